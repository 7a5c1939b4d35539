#include "ModalMessage.h"

#include <QApplication>
#include <QPointer>

void ShowModalMessage(QMessageBox::Icon icon, const QString &caption, const QString &text,
                      QWidget *focusAfter)
{
    // A widget that grabbed the mouse (QWidget::grabMouse) would go on receiving every mouse
    // event while the box is up, and the box could not be clicked (Qt 6.4.2).
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const QPointer<QWidget> focus = focusAfter;

    QMessageBox box(icon, caption, text, QMessageBox::Ok,
                    focusAfter ? focusAfter->window() : QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    // Without a window manager nobody hands the focus back, so the box does it itself.
    if (focus) {
        focus->activateWindow();
        focus->setFocus(Qt::ActiveWindowFocusReason);
    }
}
