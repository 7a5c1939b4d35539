#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// A modal message box with an OK button and a plain text, over the window of `focusAfter` (or the
// active window when that is nullptr). It runs its own event loop while the caller waits (the error
// box's nested loop: see TApplication::ShowException), and once closed gives the focus to
// `focusAfter`.
void ShowModalMessage(QMessageBox::Icon icon, const QString &caption, const QString &text,
                      QWidget *focusAfter);
