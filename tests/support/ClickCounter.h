#pragma once

// Counts the OnClick events a control raises and keeps the last sender.

#include "gui/base/Types.h"

#include <QObject>

class ClickCounter : public QObject
{
    Q_OBJECT

public:
    int clicks = 0;
    TObject *sender = nullptr;

public Q_SLOTS:
    void Click(TObject *Sender)
    {
        ++clicks;
        sender = Sender;
    }
};
