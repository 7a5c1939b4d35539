#pragma once

#include "Events.h"

#include <QWidget>

class TEdit;

// The arrows of a count field. Its position lives here, within Min..Max; the associated edit
// shows it. Reading the position first takes the edit's number when that is a whole decimal
// number within Min..Max. An arrow (or Up/Down in the edit) steps by 1 without wrapping,
// shows the new value and only then raises OnClick; at a limit nothing happens. The arrows
// never take the focus, and holding one steps at a steady rate.
class TUpDown : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TEdit *Associate READ Associate WRITE SetAssociate)
    Q_PROPERTY(int Min READ Min WRITE SetMin)
    Q_PROPERTY(int Max READ Max WRITE SetMax)
    Q_PROPERTY(int Position READ Position WRITE SetPosition)
    Q_PROPERTY(TEventBase *OnClick READ OnClickEvent CONSTANT)

public:
    explicit TUpDown(QWidget *parent = nullptr);

    TEdit *Associate() const;
    void SetAssociate(TEdit *edit);
    int Min() const;
    void SetMin(int value);
    int Max() const;
    void SetMax(int value);
    short Position() const;
    void SetPosition(int value);

    TUDClickEvent OnClick;

private:
    TEventBase *OnClickEvent() { return &OnClick; }
};
