#include "Random.h"

#include <chrono>
#include <random>

namespace core {
namespace {
// Unseeded it gives the same draws on every run, as the original runtime does before Randomize.
std::mt19937 &Generator()
{
    static std::mt19937 generator;
    return generator;
}
} // namespace

void Randomize()
{
    Generator().seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

int Random(int bound)
{
    // An empty range has no value to draw; answer 0 rather than hand the distribution a > b.
    if (bound <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, bound - 1)(Generator());
}

} // namespace core
