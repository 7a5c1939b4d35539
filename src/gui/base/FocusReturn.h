#pragma once

#include <QPointer>
#include <QWidget>

// Gives the focus back, once it goes, to the widget that had it when it was made, if that widget
// still lives: after a modal dialog without a window manager, nobody else does.
class FocusReturn
{
public:
    explicit FocusReturn(QWidget *focus) : focus_(focus) {}
    ~FocusReturn();
    FocusReturn(const FocusReturn &) = delete;
    FocusReturn &operator=(const FocusReturn &) = delete;

private:
    QPointer<QWidget> focus_;
};
