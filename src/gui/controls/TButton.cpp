#include "TButton.h"

#include <QKeyEvent>

TButton::TButton(QWidget *parent) : QPushButton(parent)
{
    // Enter belongs to the focused control, never to a default button of the window.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { OnClick(this); });
}

QString TButton::Caption() const
{
    return text();
}

void TButton::SetCaption(const QString &caption)
{
    setText(caption);
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    // Without auto-default, QPushButton ignores Enter and passes it on to the window (Qt 6.4.2).
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
