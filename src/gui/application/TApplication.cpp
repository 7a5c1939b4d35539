#include "TApplication.h"

#include "ApplicationTexts.h"
#include "ProgramIcon.h"
#include "QtTranslation.h"
#include "gui/base/Events.h"
#include "gui/base/ModalMessage.h"
#include "gui/forms/TForm.h"
#include "gui/platform/DisplayOpening.h"
#include "gui/platform/TerminationSignals.h"
#include "gui/platform/WindowPlacement.h"

#include <QEvent>
#include <QLocale>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <utility>

TApplication *Application = nullptr;

namespace {
void ShowEventError(const std::exception &error)
{
    Application->ShowException(error);
}

// Calls `then` once, from the event loop, after the window's first pixels have been put on the
// screen: its widgets are painted and flushed while the first expose event that shows it is
// handled, and the call waits for the loop's next round.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWindow &window, std::function<void()> then)
        : QObject(&window), then_(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::move(then_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};
} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(OpeningDisplay(argc, argv), argv)
{
    DisplayOpened();
    Application = this;
    SetEventErrorHandler(&ShowEventError);
    InstallQtTranslation(*this, QLocale());
}

TApplication::~TApplication()
{
    delete mainForm_;
    SetEventErrorHandler(nullptr);
    Application = nullptr;
}

void TApplication::Initialize()
{
    title_ = TitleFromExecutable(applicationFilePath());
    setApplicationName(title_);
    setWindowIcon(MainIcon());
    new TerminationSignals(this);
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    FitOnScreen(*mainForm_);
    mainForm_->show();
    // Asks for the focus too: without a window manager nobody else would give it.
    mainForm_->activateWindow();
    // Panels, taskbars and window switchers read the other drawings once the window is up; decoded
    // and sent after its first paint, they keep its first pixels from appearing any later.
    new AfterFirstPaint(*mainForm_->windowHandle(),
                        [] { setWindowIcon(WithOtherDrawings(windowIcon())); });
    exec();
}

// The box runs its own event loop while the handler that raised the error is still on the stack,
// as the error box of the original program did: the handler's work stops where it failed, and
// the user sees why before anything else happens. The window stays alive under that nested loop,
// so the controls must survive it: an editor whose key handler is still running must not be
// committed again or deleted, an arrow held when the box opened must stop repeating, the focus
// must come back. The places that see to it refer to this comment ("the error box's nested
// loop") and name the Qt behaviour they work around.
void TApplication::ShowException(const std::exception &error)
{
    ShowModalMessage(QMessageBox::Critical, title_, ErrorBoxText(error), focusWidget());
}
