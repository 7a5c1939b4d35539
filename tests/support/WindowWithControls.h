#pragma once

// A fixture with a top-level window for the controls under test; a suite that types or clicks
// brings it up with ShowActive. After the suite no top-level window may be left: a leftover
// one would compete for the activation that later tests wait for.

#include "support/ShowActive.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

class WindowWithControls : public testing::Test
{
protected:
    static void TearDownTestSuite()
    {
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty())
            << "a top-level window was left behind";
    }

    QWidget window;
};
