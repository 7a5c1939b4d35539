#include "ModalMessage.h"

#include "FocusReturn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>

namespace {
QIcon sharedButtonIcon;

// The style gives the button of every new box an icon of its own, and Qt's pixmap cache keeps
// each one that is drawn until the cache is full, 10 MB later (Qt 6.4.2); all boxes share the
// first box's icon instead. It goes with the application object, before Qt's images do.
void ShareButtonIcon(QMessageBox &box)
{
    QAbstractButton *ok = box.button(QMessageBox::Ok);
    if (ok->icon().isNull())
        return;
    if (sharedButtonIcon.isNull()) {
        sharedButtonIcon = ok->icon();
        qAddPostRoutine([] { sharedButtonIcon = QIcon(); });
    }
    ok->setIcon(sharedButtonIcon);
}
} // namespace

void ShowModalMessage(QMessageBox::Icon icon, const QString &caption, const QString &text,
                      QWidget *focusAfter)
{
    // A widget that grabbed the mouse (QWidget::grabMouse) would go on receiving every mouse
    // event while the box is up, and the box could not be clicked (Qt 6.4.2).
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const FocusReturn focusReturn(focusAfter);

    QMessageBox box(icon, caption, text, QMessageBox::Ok,
                    focusAfter ? focusAfter->window() : QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // Left to guess, the box would take a text that looks like HTML for rich text.
    box.setTextFormat(Qt::PlainText);
    ShareButtonIcon(box);
    box.exec();
}
