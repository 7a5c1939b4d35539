#pragma once

#include "gui/base/Events.h"

#include <QPushButton>

// A push button that raises OnClick when it is clicked (mouse, Space or Enter on it).
class TButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TEventBase *OnClick READ OnClickEvent CONSTANT)

public:
    explicit TButton(QWidget *parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString &caption);

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    TEventBase *OnClickEvent() { return &OnClick; }
};
