#pragma once

#include "gui/base/Events.h"

#include <QPointer>
#include <QWidget>

class QToolButton;
class TEdit;

// The arrows of a count field. Its position lives here, within Min..Max; the associated edit
// shows it. The position is a signed 16-bit number, and so are the limits: a limit set beyond
// -32768..32767 is kept at the end of that range. Reading the position first takes the edit's
// number when that is a whole decimal number within Min..Max. An arrow (or Up/Down in the edit)
// steps by 1 without wrapping, shows the new value and only then raises OnClick; at a limit nothing
// happens. The arrows never take the focus, and holding one steps at a steady rate.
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
    // Not const: reading first adopts the edit's number, as described above.
    short Position();
    void SetPosition(int value);

    TUDClickEvent OnClick;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    TEventBase *OnClickEvent() { return &OnClick; }
    int Clamped(int value) const;
    int AdoptTypedPosition();
    void Step(int delta, TUDBtnType button);

    QToolButton *up_;
    QToolButton *down_;
    QPointer<TEdit> associate_;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};
