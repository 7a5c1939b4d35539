#pragma once

#include <QAccessible>

// Assistive technology sees a form as a window named by its caption, with its controls as the
// window's children: the scroll area's viewport and the client area that hold them are layout
// and are not shown. Every form installs it (gui/base/AccessibleFactory.h).
QAccessibleInterface *CreateFormAccessible(const QString &className, QObject *object);
