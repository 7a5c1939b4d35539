// Integer text conversions: StrToInt runs for every row on every keystroke in the table.

#include "core/Exception.h"
#include "core/IntegerText.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view ValidTexts[] = {"5", "-7", "$10", " 12", "2147483647"};
constexpr std::string_view InvalidTexts[] = {"abc", "12 ", "-"};
constexpr std::int64_t Values[] = {0, -10, 100, 4611686018427387904,
                                   std::numeric_limits<std::int64_t>::min()};
constexpr std::size_t Megabyte = 1 << 20;

void StrToIntValid(benchmark::State &state)
{
    const std::string_view text = ValidTexts[state.range(0)];
    state.SetLabel(std::string(text));
    for (auto _ : state)
        benchmark::DoNotOptimize(core::StrToInt(text));
}
BENCHMARK(StrToIntValid)->DenseRange(0, std::size(ValidTexts) - 1);

// Includes throwing and catching the conversion error, as the window's caller pays it.
void StrToIntInvalid(benchmark::State &state, std::string text)
{
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(core::StrToInt(text));
        } catch (const core::EConvertError &e) {
            benchmark::DoNotOptimize(e.what());
        }
    }
}

void IntToStr(benchmark::State &state)
{
    const std::int64_t value = Values[state.range(0)];
    state.SetLabel(std::to_string(value));
    for (auto _ : state)
        benchmark::DoNotOptimize(core::IntToStr(value));
}
BENCHMARK(IntToStr)->DenseRange(0, std::size(Values) - 1);

// What the error message alone costs for a 1 MB text: one copy of it.
void CopyMegabyte(benchmark::State &state)
{
    const std::string text(Megabyte, 'a');
    for (auto _ : state) {
        std::string copy = "'" + text + "' is not a valid integer value";
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(CopyMegabyte);

// A valid 1 MB text has to be read to its end: leading zeros before the digits.
void StrToIntValidMegabyte(benchmark::State &state)
{
    const std::string text = std::string(Megabyte - 1, '0') + "7";
    for (auto _ : state)
        benchmark::DoNotOptimize(core::StrToInt(text));
}
BENCHMARK(StrToIntValidMegabyte);

const int Registered = [] {
    for (const std::string_view text : InvalidTexts)
        benchmark::RegisterBenchmark(("StrToIntInvalid/\"" + std::string(text) + "\"").c_str(),
                                     StrToIntInvalid, std::string(text));
    // Both stop scanning early (overflow after 11 digits, a letter at once); the message still
    // quotes the whole megabyte.
    benchmark::RegisterBenchmark("StrToIntInvalid/1MB of digits", StrToIntInvalid,
                                 std::string(Megabyte, '1'));
    benchmark::RegisterBenchmark("StrToIntInvalid/1MB of a", StrToIntInvalid,
                                 std::string(Megabyte, 'a'));
    return 0;
}();

} // namespace

BENCHMARK_MAIN();
