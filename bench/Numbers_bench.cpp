// The window's integer text: IntToStr writes every x of a random fill and every y on every
// keystroke, so wrapping the digits that core writes must cost no more than QString::number,
// which the window used before core decided how integers are written.

#include "gui/base/Numbers.h"
#include "support/BenchMain.h"

#include <benchmark/benchmark.h>

#include <limits>
#include <vector>

namespace {

// What the table shows after a random fill: x from -10 to 10 and the squares 0 to 100.
std::vector<qint64> TableValues()
{
    std::vector<qint64> values;
    for (qint64 x = -10; x <= 10; ++x) {
        values.push_back(x);
        values.push_back(x * x);
    }
    return values;
}

// The longest texts: squares of typed 32-bit values, and the extremes of 64 bits.
const std::vector<qint64> LongValues{4611686014132420609, 4611686018427387904,
                                     std::numeric_limits<qint64>::min(),
                                     std::numeric_limits<qint64>::max()};

template <QString (*Write)(qint64)>
void Writes(benchmark::State &state, const std::vector<qint64> &values)
{
    for (auto _ : state)
        for (const qint64 value : values)
            benchmark::DoNotOptimize(Write(value));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

QString QtNumber(qint64 value)
{
    return QString::number(value);
}

const int Registered = [] {
    benchmark::RegisterBenchmark("IntToStrTable", Writes<&IntToStr>, TableValues());
    benchmark::RegisterBenchmark("QStringNumberTable", Writes<&QtNumber>, TableValues());
    benchmark::RegisterBenchmark("IntToStrLong", Writes<&IntToStr>, LongValues);
    benchmark::RegisterBenchmark("QStringNumberLong", Writes<&QtNumber>, LongValues);
    return 0;
}();

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarks(
        argc, argv,
        {{"IntToStrTable", "QStringNumberTable"}, {"IntToStrLong", "QStringNumberLong"}});
}
