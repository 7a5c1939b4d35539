#pragma once

// The program's own options, answered before the application object exists, so that they work
// where no display can be opened. Everything else on the command line must be one of the
// options that Qt's application object takes for itself (-platform NAME, -style NAME,
// -reverse, ...); those are left to it.

#include <iosfwd>
#include <optional>

// Answers --help and --version on `out` (an answer that cannot be written is an error, told on
// `err`), and an argument that is neither ours nor Qt's on `err`, and returns the exit status to
// end with; returns nothing when the program is to start.
std::optional<int> AnswerCommandLine(int argc, const char *const *argv, std::ostream &out,
                                     std::ostream &err);
