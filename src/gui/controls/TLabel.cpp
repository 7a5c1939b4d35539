#include "TLabel.h"

#include <QEvent>

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    // A caption is shown as written, never read as markup.
    setTextFormat(Qt::PlainText);
}

QString TLabel::Caption() const
{
    return text();
}

void TLabel::SetCaption(const QString &caption)
{
    setText(caption);
    FitCaption();
}

QWidget *TLabel::FocusControl() const
{
    return buddy();
}

void TLabel::SetFocusControl(QWidget *control)
{
    setBuddy(control);
}

void TLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitCaption();
}

void TLabel::FitCaption()
{
    setMinimumSize(sizeHint());
    adjustSize();
}
