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

#include <QLocale>
#include <QTimer>

TApplication *Application = nullptr;

namespace {
void ShowEventError(const std::exception &error)
{
    Application->ShowException(error);
}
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
    // after it is shown, they keep the window from appearing any later.
    QTimer::singleShot(0, this, [] { setWindowIcon(WithOtherDrawings(windowIcon())); });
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
