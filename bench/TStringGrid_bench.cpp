// What a recalculation costs the grid: it writes the y cells of all hundred data rows on every
// keystroke, while the editor is open on an x cell, and the user then waits for the repaint.

#include "gui/grid/TStringGrid.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {
constexpr int DataRows = 100;

// A grid on screen with the editor open on its first x cell.
class EditedGrid
{
public:
    EditedGrid()
    {
        grid_.SetColCount(2);
        grid_.SetRowCount(DataRows + 1);
        grid_.resize(321, 233);
        grid_.show();
        grid_.setCurrentIndex(grid_.model()->index(0, 0));
        grid_.edit(grid_.currentIndex());
    }

    void Recalculate(int round)
    {
        const QString text = QString::number(round);
        for (int row = 1; row <= DataRows; ++row)
            grid_.SetCells(1, row, text);
    }

private:
    TStringGrid grid_;
};

void RecalculationWrites(benchmark::State &state)
{
    EditedGrid grid;
    int round = 0;
    for (auto _ : state)
        grid.Recalculate(++round);
    state.SetItemsProcessed(state.iterations() * DataRows);
}
BENCHMARK(RecalculationWrites);

void RecalculationWritesAndRepaint(benchmark::State &state)
{
    EditedGrid grid;
    int round = 0;
    for (auto _ : state) {
        grid.Recalculate(++round);
        QApplication::processEvents();
    }
}
BENCHMARK(RecalculationWritesAndRepaint);
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
