// The table with 100 data rows: the recalculation alone, against a baseline that computes the
// same squares into a plain list, and a key typed into an open x cell until the y column holds
// the new values (then also until it is repainted), against the same key typed into the open
// cell editor of a plain QTableWidget, which stores nothing and recalculates nothing. With the
// plot window open, a recalculation until the plot is drawn again and a keystroke until both
// windows are repainted, against the same without the plot.

#include "app/Unit1.h"
#include "app/WindowAdditions.h"
#include "gui/forms/FormBuilder.h"

#include "gui/base/Numbers.h"
#include "gui/base/RandomNumbers.h"
#include "support/BenchMain.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

constexpr short Rows = 100;

// The window on screen with all rows filled at random.
class FilledForm
{
public:
    FilledForm()
    {
        BuildForm(form_);
        form_.UpDown->SetPosition(Rows);
        form_.UpDownClick(nullptr, btNext);
        form_.ButtonRNDClick(nullptr);
        form_.show();
        QApplication::processEvents();
    }

    TForm1 &Form() { return form_; }

    // Opens the plot window beside the table, as Ctrl+G does, and waits until it is drawn.
    void OpenPlot()
    {
        AddWindowAdditions(form_);
        form_.actions().front()->trigger();
        QApplication::processEvents();
    }

    // Opens the editor on the first x cell and returns it.
    QWidget *EditFirstX()
    {
        TStringGrid *grid = form_.GridOut;
        grid->setCurrentIndex(grid->model()->index(0, 0));
        grid->edit(grid->currentIndex());
        return grid->indexWidget(grid->currentIndex());
    }

private:
    TForm1 form_;
};

// A plain table of the same size, with its editor open on the first x cell.
class PlainTable
{
public:
    PlainTable() : table_(Rows, 2)
    {
        for (int row = 0; row < Rows; ++row) {
            const int x = Random(21) - 10;
            table_.setItem(row, 0, new QTableWidgetItem(IntToStr(x)));
            table_.setItem(row, 1, new QTableWidgetItem(IntToStr(x * x)));
        }
        table_.resize(321, 233);
        table_.show();
        table_.setCurrentCell(0, 0);
        table_.editItem(table_.currentItem());
        QApplication::processEvents();
    }

    QLineEdit *Editor()
    {
        return qobject_cast<QLineEdit *>(table_.indexWidget(table_.currentIndex()));
    }

private:
    QTableWidget table_;
};

// Types "1", then alternately "2" and Backspace, so that x goes 12, 1, 12, ...; each keystroke
// changes the text. Returns the x the next keystroke gives.
class Typist
{
public:
    explicit Typist(QWidget *editor) : editor_(editor) { QTest::keyClick(editor_, Qt::Key_1); }

    int Type()
    {
        longer_ = !longer_;
        QTest::keyClick(editor_, longer_ ? Qt::Key_2 : Qt::Key_Backspace);
        return longer_ ? 12 : 1;
    }

private:
    QWidget *editor_;
    bool longer_ = false;
};

void CheckSquare(benchmark::State &state, TForm1 &form, int x)
{
    if (form.GridOut->Cells(1, 1) != IntToStr(x * x))
        state.SkipWithError("the y column does not hold the square of the typed x");
}

void Recalculation(benchmark::State &state)
{
    TForm1 form;
    BuildForm(form);
    form.UpDown->SetPosition(Rows);
    form.UpDownClick(nullptr, btNext);
    form.ButtonRNDClick(nullptr);
    for (auto _ : state)
        form.ButtonCalcClick(nullptr);
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(Recalculation);

void RecalculationAndRepaint(benchmark::State &state)
{
    FilledForm window;
    for (auto _ : state) {
        // A changed y, so that the table is drawn again each time.
        window.Form().GridOut->SetCells(1, 1, QString());
        window.Form().ButtonCalcClick(nullptr);
        QApplication::processEvents();
    }
}
BENCHMARK(RecalculationAndRepaint);

void RecalculationAndRepaintWithThePlotOpen(benchmark::State &state)
{
    FilledForm window;
    window.OpenPlot();
    for (auto _ : state) {
        // As above; the plot then reads and draws the table again.
        window.Form().GridOut->SetCells(1, 1, QString());
        window.Form().ButtonCalcClick(nullptr);
        QApplication::processEvents();
    }
}
BENCHMARK(RecalculationAndRepaintWithThePlotOpen);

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

void Keystroke(benchmark::State &state)
{
    FilledForm window;
    Typist typist(window.EditFirstX());
    for (auto _ : state)
        CheckSquare(state, window.Form(), typist.Type());
}
BENCHMARK(Keystroke);

void BaselineKeystroke(benchmark::State &state)
{
    PlainTable table;
    Typist typist(table.Editor());
    for (auto _ : state)
        benchmark::DoNotOptimize(typist.Type());
}
BENCHMARK(BaselineKeystroke);

void KeystrokeAndRepaint(benchmark::State &state)
{
    FilledForm window;
    Typist typist(window.EditFirstX());
    for (auto _ : state) {
        CheckSquare(state, window.Form(), typist.Type());
        QApplication::processEvents();
    }
}
BENCHMARK(KeystrokeAndRepaint);

void KeystrokeAndRepaintWithThePlotOpen(benchmark::State &state)
{
    FilledForm window;
    window.OpenPlot();
    Typist typist(window.EditFirstX());
    for (auto _ : state) {
        CheckSquare(state, window.Form(), typist.Type());
        QApplication::processEvents();
    }
}
BENCHMARK(KeystrokeAndRepaintWithThePlotOpen);

void BaselineKeystrokeAndRepaint(benchmark::State &state)
{
    PlainTable table;
    Typist typist(table.Editor());
    for (auto _ : state) {
        benchmark::DoNotOptimize(typist.Type());
        QApplication::processEvents();
    }
}
BENCHMARK(BaselineKeystrokeAndRepaint);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarks(argc, argv,
                         {{"Recalculation", "BaselineSquaresIntoAList"},
                          {"Keystroke", "BaselineKeystroke"},
                          {"KeystrokeAndRepaint", "BaselineKeystrokeAndRepaint"},
                          {"RecalculationAndRepaintWithThePlotOpen", "RecalculationAndRepaint"},
                          {"KeystrokeAndRepaintWithThePlotOpen", "KeystrokeAndRepaint"}});
}
