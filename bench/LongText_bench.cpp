// What a cell holding a long text costs. Each keystroke into it stores the whole text, runs the
// recalculation, which converts that text, and repaints; a long text of ones is no integer, so
// the error box comes up too, while a long text of zeros is one. A user should never wait for
// a keystroke. Run with lengths from a kilobyte to a megabyte, the times also show how the cost
// grows with the length.

#include "app/Unit1.h"

#include "core/Exception.h"
#include "gui/application/TApplication.h"
#include "gui/base/Numbers.h"
#include "support/BoxAcceptor.h"

#include <QClipboard>
#include <QTest>

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

namespace {

constexpr qsizetype Kilobyte = 1 << 10;
constexpr qsizetype Megabyte = 1 << 20;

// The window on screen with the editor open on the first x cell, holding `length` times the
// digit `digit`, pasted into it.
class WindowWithALongX
{
public:
    WindowWithALongX(qsizetype length, char16_t digit)
    {
        Form1 = &form_;
        BuildForm(form_);
        form_.show();
        form_.activateWindow();
        if (!QTest::qWaitForWindowActive(&form_))
            qFatal("the window did not become active");
        TStringGrid *grid = form_.GridOut;
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 0));
        QTest::keyClick(grid, Qt::Key_F2);
        editor_ = QApplication::focusWidget();
        QGuiApplication::clipboard()->setText(QString(length, digit));
        QTest::keySequence(editor_, QKeySequence::Paste);
        QApplication::processEvents();
    }
    ~WindowWithALongX() { Form1 = nullptr; }

    // A keystroke as the user waits for it: handled, and the window repainted.
    void Type(char character)
    {
        QTest::keyClick(editor_, character);
        QApplication::processEvents();
    }

    void PasteOverAll()
    {
        QTest::keySequence(editor_, QKeySequence::SelectAll);
        QTest::keySequence(editor_, QKeySequence::Paste);
        QApplication::processEvents();
    }

private:
    TForm1 form_;
    QWidget *editor_ = nullptr;
};

void KeystrokeIntoALongBadX(benchmark::State &state)
{
    BoxAcceptor boxes;
    WindowWithALongX window(state.range(0), u'1');
    for (auto _ : state)
        window.Type('1');
    state.counters["box_width"] = boxes.LastSize().width();
    state.counters["box_height"] = boxes.LastSize().height();
}
BENCHMARK(KeystrokeIntoALongBadX)
    ->RangeMultiplier(32)
    ->Range(Kilobyte, Megabyte)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void KeystrokeIntoALongValidX(benchmark::State &state)
{
    WindowWithALongX window(state.range(0), u'0');
    for (auto _ : state)
        window.Type('0');
}
BENCHMARK(KeystrokeIntoALongValidX)
    ->RangeMultiplier(32)
    ->Range(Kilobyte, Megabyte)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void PasteALongX(benchmark::State &state)
{
    BoxAcceptor boxes;
    WindowWithALongX window(state.range(0), u'1');
    for (auto _ : state)
        window.PasteOverAll();
}
BENCHMARK(PasteALongX)
    ->RangeMultiplier(32)
    ->Range(Kilobyte, Megabyte)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The conversion of a long x alone, as the recalculation does it on every keystroke.
void ConversionOfALongX(benchmark::State &state)
{
    const QString text(state.range(0), u'0');
    for (auto _ : state)
        benchmark::DoNotOptimize(StrToInt(text));
}
BENCHMARK(ConversionOfALongX)->RangeMultiplier(32)->Range(Kilobyte, Megabyte);

// The error box alone, for the conversion error of a text of the given length.
void ErrorBoxForALongText(benchmark::State &state)
{
    BoxAcceptor boxes;
    // Appended, not "'" + std::string: GCC 12 at -O3 warns of that, falsely, as overlapping.
    std::string message(1, '\'');
    message.append(static_cast<std::size_t>(state.range(0)), '1')
        .append("' is not a valid integer value");
    const core::EConvertError error(std::move(message));
    for (auto _ : state)
        Application->ShowException(error);
    state.counters["box_width"] = boxes.LastSize().width();
    state.counters["box_height"] = boxes.LastSize().height();
}
BENCHMARK(ErrorBoxForALongText)
    ->RangeMultiplier(32)
    ->Range(Kilobyte, Megabyte)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    application.Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
