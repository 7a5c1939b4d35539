#pragma once

#include "gui/base/Events.h"
#include "gui/text/LineEditor.h"

// A one-line edit. It selects all of its text when it takes the focus by the keyboard (as every
// LineEditor does) or at the window's activation, and raises OnKeyDown / OnKeyUp with the key's
// virtual key code; the key then reaches the edit unless the handler swallowed it by setting
// the code to 0. Screen readers read it through TEditAccessible.
class TEdit : public LineEditor
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(TEventBase *OnKeyDown READ OnKeyDownEvent CONSTANT)
    Q_PROPERTY(TEventBase *OnKeyUp READ OnKeyUpEvent CONSTANT)

public:
    explicit TEdit(QWidget *parent = nullptr);

    QString Text() const;
    void SetText(const QString &text);
    void SetSelStart(int start);
    void SetSelLength(int length);

    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    TEventBase *OnKeyDownEvent() { return &OnKeyDown; }
    TEventBase *OnKeyUpEvent() { return &OnKeyUp; }

    bool leftWithWindow_ = false;
};

// What a screen reader reads of a TEdit (TEditAccessible), defined beside it. A TEdit installs
// it after LineEditor's own, and Qt asks the newest factory first.
QAccessibleInterface *CreateEditAccessible(const QString &className, QObject *object);
