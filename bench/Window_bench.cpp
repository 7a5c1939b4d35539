// Building the window in-process: our form, with its description read, its controls made and
// bound and the design fitted to the screen, against the same window made from plain Qt
// widgets; once only built, once also shown and painted for the first time.

#include "app/Unit1.h"
#include "baseline/BaselineWindow.h"
#include "gui/forms/FormBuilder.h"
#include "support/BenchMain.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void WindowBuild(benchmark::State &state)
{
    for (auto _ : state) {
        TForm1 form;
        BuildForm(form);
        benchmark::DoNotOptimize(form.GridOut);
    }
}
BENCHMARK(WindowBuild);

void BaselineWindowBuild(benchmark::State &state)
{
    for (auto _ : state) {
        const std::unique_ptr<QWidget> window = MakeBaselineWindow();
        benchmark::DoNotOptimize(window.get());
    }
}
BENCHMARK(BaselineWindowBuild);

void WindowBuildAndShow(benchmark::State &state)
{
    for (auto _ : state) {
        TForm1 form;
        BuildForm(form);
        form.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(WindowBuildAndShow);

void BaselineWindowBuildAndShow(benchmark::State &state)
{
    for (auto _ : state) {
        const std::unique_ptr<QWidget> window = MakeBaselineWindow();
        window->show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BaselineWindowBuildAndShow);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarks(argc, argv,
                         {{"WindowBuild", "BaselineWindowBuild"},
                          {"WindowBuildAndShow", "BaselineWindowBuildAndShow"}});
}
