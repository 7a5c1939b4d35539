#include "Random.h"

#include <chrono>
#include <random>

namespace rtl {
namespace {
std::mt19937 &Generator()
{
    static std::mt19937 generator;
    return generator;
}
} // namespace

void Randomize()
{
    Generator().seed(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
}

int Random(int bound)
{
    return std::uniform_int_distribution<int>(0, bound - 1)(Generator());
}

} // namespace rtl
