#include "FocusReturn.h"

FocusReturn::~FocusReturn()
{
    if (focus_) {
        focus_->activateWindow();
        focus_->setFocus(Qt::ActiveWindowFocusReason);
    }
}
