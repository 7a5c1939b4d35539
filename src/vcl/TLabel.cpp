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
    adjustSize();
}

void TLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustSize();
}
