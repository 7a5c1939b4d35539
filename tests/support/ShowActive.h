#pragma once

// Keys and the focus reach a window's controls only while it is the active window, so tests
// that type or click wait until it is.

#include <QTest>
#include <QWidget>

// Shows `window` and makes it active; false if it did not become active in time.
[[nodiscard]] inline bool ShowActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}
