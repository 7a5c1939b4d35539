// The table of 100 data rows saved to a file and opened from one, as the user waits for it once
// the file dialog has answered. A save through the window's key against writing the same bytes
// through QSaveFile alone; an open of 100 lines of "x,y" against the program's own cell writes
// of the same rows followed by the same recalculation.

#include "app/Unit1.h"
#include "app/WindowAdditions.h"
#include "gui/forms/FormBuilder.h"

#include "gui/base/Numbers.h"
#include "support/BenchMain.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr short Rows = 100;

int XOf(int row, int round)
{
    return (row + round % 2) % 21 - 10;
}

// The table saved in `round`, as the window writes it.
QByteArray Csv(int round)
{
    QByteArray csv = "x,y(x)=x^2\r\n";
    for (int row = 1; row <= Rows; ++row) {
        const int x = XOf(row, round);
        csv += IntToStr(x).toUtf8() + ',' + IntToStr(x * x).toUtf8() + "\r\n";
    }
    return csv;
}

// The window on screen and active with 100 data rows, its file dialog answering `path`.
class ShownForm
{
public:
    ShownForm()
    {
        Form1 = &form_;
        BuildForm(form_);
        AddWindowAdditions(form_, {[this](QWidget *, const FileQuestion &) { return path_; },
                                   PrintTable(), WriteSvg()});
        form_.UpDown->SetPosition(Rows);
        form_.UpDownClick(nullptr, btNext);
        form_.show();
        form_.activateWindow();
        if (!QTest::qWaitForWindowActive(&form_))
            qFatal("the window did not become active");
        Grid()->setFocus();
    }
    ~ShownForm() { Form1 = nullptr; }

    TForm1 &Form() { return form_; }
    TStringGrid *Grid() { return form_.GridOut; }
    QString Path() const { return path_; }
    QString InFolder(const QString &name) const { return folder_.filePath(name); }
    void Answer(const QString &path) { path_ = path; }

    void Press(Qt::Key key) { QTest::keyClick(Grid(), key, Qt::ControlModifier); }

private:
    QTemporaryDir folder_;
    QString path_ = folder_.filePath(QStringLiteral("table.csv"));
    TForm1 form_;
};

void SaveTable(benchmark::State &state)
{
    ShownForm window;
    window.Form().ButtonRNDClick(nullptr);
    for (auto _ : state)
        window.Press(Qt::Key_S);
    QFile saved(window.Path());
    if (!saved.open(QIODevice::ReadOnly) || saved.readAll().count('\n') != Rows + 1)
        state.SkipWithError("the file does not hold the header and 100 rows");
}
BENCHMARK(SaveTable);

void BaselineSaveFile(benchmark::State &state)
{
    ShownForm window;
    const QByteArray csv = Csv(0);
    for (auto _ : state) {
        QSaveFile file(window.Path());
        if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit())
            state.SkipWithError("the file was not written");
    }
}
BENCHMARK(BaselineSaveFile);

void OpenTable(benchmark::State &state)
{
    ShownForm window;
    // Each round opens the other file, so that every cell changes.
    std::array<QString, 2> paths;
    for (int round = 0; round < 2; ++round) {
        paths[round] = window.InFolder(QStringLiteral("%1.csv").arg(round));
        QFile file(paths[round]);
        if (!file.open(QIODevice::WriteOnly) || file.write(Csv(round)) < 0)
            state.SkipWithError("the files to open were not written");
    }
    int round = 0;
    for (auto _ : state) {
        window.Answer(paths[++round % 2]);
        window.Press(Qt::Key_O);
    }
    const int x = XOf(1, round);
    if (window.Grid()->Cells(0, 1) != IntToStr(x) || window.Grid()->Cells(1, 1) != IntToStr(x * x))
        state.SkipWithError("the first row does not hold the opened x and its square");
}
BENCHMARK(OpenTable);

void BaselineCellWritesAndRecalculation(benchmark::State &state)
{
    ShownForm window;
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int row = 1; row <= Rows; ++row) {
            const int x = XOf(row, round);
            window.Grid()->SetCells(0, row, IntToStr(x));
            window.Grid()->SetCells(1, row, IntToStr(x * x));
        }
        window.Form().ButtonCalcClick(nullptr);
    }
}
BENCHMARK(BaselineCellWritesAndRecalculation);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarks(
        argc, argv,
        {{"SaveTable", "BaselineSaveFile"}, {"OpenTable", "BaselineCellWritesAndRecalculation"}});
}
