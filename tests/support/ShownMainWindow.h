#pragma once

// A fixture with the program's window built, shown and active, and set as the main window
// its handlers refer to, with what tests of its grid do as a user would.

#include "app/Unit1.h"
#include "gui/forms/FormBuilder.h"
#include "gui/grid/StringGridRows.h"
#include "support/ShowActive.h"

#include <QApplication>
#include <QTest>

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

    TStringGrid *Grid() const { return form.GridOut; }

    // Makes (column, row) the current cell with the grid focused and no editor open.
    void GoTo(int column, int row)
    {
        Grid()->setFocus();
        Grid()->setCurrentIndex(Grid()->model()->index(row - FirstDataRow, column));
    }

    // Keys go where a user's keys go: to the widget with the focus, once the window is active
    // again after a box.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Types `text` into the x cell of `row`, a key at a time, and confirms it with Enter.
    void TypeX(int row, const QString &text)
    {
        GoTo(0, row);
        for (const QChar c : text) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
        }
        Press(Qt::Key_Return);
    }

    // The texts of a column's data rows.
    QStringList Column(int column) const
    {
        QStringList texts;
        for (int row = FirstDataRow; row < Grid()->RowCount(); ++row)
            texts << Grid()->Cells(column, row);
        return texts;
    }

    TForm1 form;
};
