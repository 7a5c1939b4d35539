#pragma once

// A fixture with the program's window built, shown and active, and set as the main window
// its handlers refer to.

#include "app/Unit1.h"
#include "gui/forms/FormBuilder.h"
#include "support/ShowActive.h"

#include <gtest/gtest.h>

class ShownMainWindow : public testing::Test
{
protected:
    ShownMainWindow()
    {
        Form1 = &form;
        BuildForm(form);
        EXPECT_TRUE(ShowActive(form));
    }
    ~ShownMainWindow() override { Form1 = nullptr; }

    TForm1 form;
};
