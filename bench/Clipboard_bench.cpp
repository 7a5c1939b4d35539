// The clipboard of the table with 100 data rows, as the user waits for it. A paste of 100 lines
// of "x<tab>y" from the first row, with the one recalculation it runs, against the program's own
// cell writes filling the same 100 x 2 cells followed by the same recalculation; a copy of all
// 100 x 2 cells against those writes alone. A paste of 100,000 lines, which leaves 99,900 out and
// says so in the information box (accepted as soon as it is up), against the writes and the
// recalculation too. The undo of a 100-line paste, and its redo, each with the one recalculation
// that follows, against the paste.

#include "app/Unit1.h"
#include "gui/forms/FormBuilder.h"

#include "gui/base/Numbers.h"
#include "support/BenchMain.h"
#include "support/BoxAcceptor.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr short Rows = 100;

// The x of row `row` in round `round`: two rounds in a row never give a cell the same text, so
// that every round writes every cell.
int XOf(int row, int round)
{
    return (row + round % 2) % 21 - 10;
}

// `lines` lines of "x<tab>x²" for `round`, as copied from another table of squares.
QString Lines(int lines, int round)
{
    QString text;
    for (int row = 1; row <= lines; ++row) {
        const int x = XOf(row, round);
        text += IntToStr(x) + u'\t' + IntToStr(x * x) + u'\n';
    }
    return text;
}

// The window on screen and active, with 100 data rows and the grid focused on the first x.
class ShownForm
{
public:
    ShownForm()
    {
        Form1 = &form_;
        BuildForm(form_);
        form_.UpDown->SetPosition(Rows);
        form_.UpDownClick(nullptr, btNext);
        form_.show();
        form_.activateWindow();
        if (!QTest::qWaitForWindowActive(&form_))
            qFatal("the window did not become active");
        Grid()->setFocus();
        Grid()->setCurrentIndex(Grid()->model()->index(0, 0));
    }
    ~ShownForm() { Form1 = nullptr; }

    TForm1 &Form() { return form_; }
    TStringGrid *Grid() { return form_.GridOut; }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(Grid(), key, modifiers);
    }

private:
    TForm1 form_;
};

void CheckFirstRow(benchmark::State &state, ShownForm &window, int round)
{
    const int x = XOf(1, round);
    if (window.Grid()->Cells(0, 1) != IntToStr(x) || window.Grid()->Cells(1, 1) != IntToStr(x * x))
        state.SkipWithError("the first row does not hold the pasted x and its square");
}

void PasteRounds(benchmark::State &state, int lines)
{
    BoxAcceptor boxes;
    ShownForm window;
    const std::array<QString, 2> texts{Lines(lines, 0), Lines(lines, 1)};
    int round = 0;
    for (auto _ : state) {
        ++round;
        QGuiApplication::clipboard()->setText(texts[round % 2]);
        window.Press(Qt::Key_V);
    }
    CheckFirstRow(state, window, round);
}

void Paste100Lines(benchmark::State &state)
{
    PasteRounds(state, Rows);
}
BENCHMARK(Paste100Lines);

void Paste100000Lines(benchmark::State &state)
{
    PasteRounds(state, 100000);
}
BENCHMARK(Paste100000Lines)->Unit(benchmark::kMillisecond)->UseRealTime();

// Undoes and redoes a paste of 100 lines into the empty table, 200 cells, timing only `timed`.
void UndoAndRedoRounds(benchmark::State &state, QKeySequence::StandardKey timed)
{
    ShownForm window;
    QGuiApplication::clipboard()->setText(Lines(Rows, 1));
    window.Press(Qt::Key_V);
    const auto press = [&window](QKeySequence::StandardKey key) {
        const QKeyCombination combination = QKeySequence(key)[0];
        window.Press(combination.key(), combination.keyboardModifiers());
    };
    for (auto _ : state) {
        for (const QKeySequence::StandardKey key : {QKeySequence::Undo, QKeySequence::Redo}) {
            if (key != timed)
                state.PauseTiming();
            press(key);
            if (key != timed)
                state.ResumeTiming();
        }
    }
    CheckFirstRow(state, window, 1);
}

void Undo100LinePaste(benchmark::State &state)
{
    UndoAndRedoRounds(state, QKeySequence::Undo);
}
BENCHMARK(Undo100LinePaste);

void Redo100LinePaste(benchmark::State &state)
{
    UndoAndRedoRounds(state, QKeySequence::Redo);
}
BENCHMARK(Redo100LinePaste);

void Copy100x2Cells(benchmark::State &state)
{
    ShownForm window;
    window.Form().ButtonRNDClick(nullptr);
    window.Press(Qt::Key_A);
    for (auto _ : state)
        window.Press(Qt::Key_C);
    if (QGuiApplication::clipboard()->text().count(u'\n') != Rows)
        state.SkipWithError("the copy does not hold 100 lines");
}
BENCHMARK(Copy100x2Cells);

void WriteCells(TStringGrid &grid, int round)
{
    for (int row = 1; row <= Rows; ++row) {
        const int x = XOf(row, round);
        grid.SetCells(0, row, IntToStr(x));
        grid.SetCells(1, row, IntToStr(x * x));
    }
}

void BaselineCellWrites(benchmark::State &state)
{
    ShownForm window;
    int round = 0;
    for (auto _ : state)
        WriteCells(*window.Grid(), ++round);
    CheckFirstRow(state, window, round);
}
BENCHMARK(BaselineCellWrites);

void BaselineCellWritesAndRecalculation(benchmark::State &state)
{
    ShownForm window;
    int round = 0;
    for (auto _ : state) {
        WriteCells(*window.Grid(), ++round);
        window.Form().ButtonCalcClick(nullptr);
    }
    CheckFirstRow(state, window, round);
}
BENCHMARK(BaselineCellWritesAndRecalculation);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarks(argc, argv,
                         {{"Paste100Lines", "BaselineCellWritesAndRecalculation"},
                          {"Undo100LinePaste", "Paste100Lines"},
                          {"Redo100LinePaste", "Paste100Lines"},
                          {"Copy100x2Cells", "BaselineCellWrites"},
                          {"Paste100000Lines", "BaselineCellWritesAndRecalculation"}});
}
