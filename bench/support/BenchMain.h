#pragma once

#include <vector>

// A benchmark and the baseline it is measured against, both by function name.
struct Comparison
{
    const char *benchmark;
    const char *baseline;
};

// Runs the registered benchmarks with the application up (on Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise), repeated so that medians are reported, and prints after
// them each compared benchmark's median as a ratio to its baseline's median.
int RunBenchmarks(int argc, char **argv, const std::vector<Comparison> &comparisons);
