// The recalculation of a full table (100 data rows), against a baseline that computes the
// same squares into a plain list, so the ratio shows what the grid adds.

#include "app/Unit1.h"

#include "vcl/SysUtils.h"
#include "vcl/TApplication.h"

#include <benchmark/benchmark.h>

namespace {

constexpr short Rows = 100;

void Recalculation(benchmark::State &state)
{
    TForm1 form;
    form.Build();
    form.UpDown->SetPosition(Rows);
    form.UpDownClick(nullptr, btNext);
    form.ButtonRNDClick(nullptr);
    for (auto _ : state)
        form.ButtonCalcClick(nullptr);
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(Recalculation);

void BaselineSquaresIntoAList(benchmark::State &state)
{
    QStringList x, y;
    for (int row = 0; row < Rows; ++row) {
        x << IntToStr(Random(21) - 10);
        y << QString();
    }
    for (auto _ : state) {
        for (int row = 0; row < Rows; ++row) {
            const qint64 value = StrToInt(x[row]);
            y[row] = IntToStr(value * value);
        }
        benchmark::DoNotOptimize(y);
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BaselineSquaresIntoAList);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
