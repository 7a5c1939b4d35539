// Brings up a plain QApplication on Qt's offscreen platform unless a platform was chosen, so
// that the tests of the library's folders run headless, without the application layer, and
// test discovery finds them without a display.

#include "gui/base/Events.h"
#include "gui/base/ModalMessage.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {
// What the application's error box shows of a short message: the message with a full stop, in
// a critical box that runs its nested loop while the handler waits.
void ShowEventError(const std::exception &error)
{
    ShowModalMessage(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                     QString::fromUtf8(error.what()) + u'.', QApplication::focusWidget());
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SetEventErrorHandler(&ShowEventError);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
