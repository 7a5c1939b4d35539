// The running window driven by real key and mouse events, as a user drives it.

#include "app/Unit1.h"

#include "gui/application/TApplication.h"
#include "gui/grid/StringGridRows.h"
#include "gui/text/LineEditor.h"
#include "support/Cases.h"
#include "support/ErrorBoxCloser.h"
#include "support/PrintQString.h"
#include "support/RefusedBoxText.h"
#include "support/ShownMainWindow.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class RunningWindow : public ShownMainWindow
{
protected:
    // Makes (column, row) the current cell by clicking it.
    void ClickCell(int column, int row)
    {
        // The model holds no header row, so grid row 1 is model row 0.
        const QRect cell = Grid()->visualRect(Grid()->model()->index(row - FirstDataRow, column));
        // The view gets its mouse events through the viewport, and visualRect is given in the
        // viewport's coordinates as well.
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Types like a user: each key goes to whatever has the focus once the window is active
    // again, since an error box in between takes the activation away for a moment.
    void TypeIntoCell(int column, int row, const QString &text)
    {
        // The first key goes to the grid and opens the cell's editor, which has the focus for the
        // keys after it. The editor is still open on return. A failed ASSERT here leaves only this
        // helper, and the calling test goes on.
        ClickCell(column, row);
        for (const QChar c : text) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
        }
        // The last key can bring up a box too, so the window must be active again before the
        // caller looks at the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    void ClickArrow(bool up)
    {
        // Three pixels from the top edge is on the up arrow, three from the bottom edge on the
        // down arrow.
        const QPoint point(form.UpDown->width() / 2, up ? 3 : form.UpDown->height() - 3);
        // childAt gives null where no child widget lies under the point; the click then goes to
        // the control itself.
        QWidget *arrow = form.UpDown->childAt(point);
        QWidget *target = arrow ? arrow : form.UpDown;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(form.UpDown, point));
    }

    void TypeCount(const QString &text)
    {
        form.EditRow->setFocus(Qt::TabFocusReason);
        // The typed text has to replace the old count, not join it. Enter is left to the caller,
        // since the rows change only then.
        form.EditRow->selectAll();
        QTest::keyClicks(form.EditRow, text);
    }
};

TEST_F(RunningWindow, AnArrowChangesTheCountAndTheRowsAtOnce)
{
    ClickArrow(true);
    EXPECT_EQ(form.EditRow->text(), QStringLiteral("4"));
    EXPECT_EQ(Grid()->RowCount(), 5);
    // Two clicks down take the count from 4 to 2, and RowCount, with the header row, from 5 to 3.
    ClickArrow(false);
    ClickArrow(false);
    EXPECT_EQ(form.EditRow->text(), QStringLiteral("2"));
    EXPECT_EQ(Grid()->RowCount(), 3);
}

TEST_F(RunningWindow, ArrowsStopAtTheLimits)
{
    TypeCount(QStringLiteral("100"));
    QTest::keyClick(form.EditRow, Qt::Key_Return);
    ASSERT_EQ(Grid()->RowCount(), 101);
    // At 100 one more click up must change neither the text nor the rows.
    ClickArrow(true);
    EXPECT_EQ(form.EditRow->text(), QStringLiteral("100"));
    EXPECT_EQ(Grid()->RowCount(), 101);

    TypeCount(QStringLiteral("1"));
    QTest::keyClick(form.EditRow, Qt::Key_Return);
    ASSERT_EQ(Grid()->RowCount(), 2);
    ClickArrow(false);
    // The Down key in the field is tried as well as the arrow; at 1 neither may lower the count.
    QTest::keyClick(form.EditRow, Qt::Key_Down);
    EXPECT_EQ(form.EditRow->text(), QStringLiteral("1"));
    EXPECT_EQ(Grid()->RowCount(), 2);
}

struct CountCase
{
    const char *typed;
    // The expected RowCount with the header row: 50 gives 51, and 4 means that the three starting
    // rows stay.
    int rows;
    // Found by googletest through the argument's type, so a failure shows the typed text instead
    // of the struct's bytes.
    friend void PrintTo(const CountCase &c, std::ostream *out) { *out << '"' << c.typed << '"'; }
};

using TypedCount = WithCases<RunningWindow, CountCase>;

TEST_P(TypedCount, TakesEffectOnEnterOnly)
{
    TypeCount(QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(Grid()->RowCount(), 4) << "nothing changes before Enter";
    QTest::keyClick(form.EditRow, Qt::Key_Return);
    EXPECT_EQ(Grid()->RowCount(), GetParam().rows);
    EXPECT_EQ(form.EditRow->text(), QString::fromUtf8(GetParam().typed))
        << "the text is left alone";
}

// 500 lies above the limit of 100 and 0 below the limit of 1, and abc is no number, so Enter
// leaves the rows as they were for these three.
INSTANTIATE_TEST_SUITE_P(RunningWindow, TypedCount,
                         testing::Values(CountCase{"50", 51}, CountCase{"500", 4},
                                         CountCase{"abc", 4}, CountCase{"0", 4}),
                         CaseNameFrom(&CountCase::typed));

TEST_F(RunningWindow, AnEmptiedCountGetsOneBackSelected)
{
    // The window opens with the count selected, so one Backspace empties the field.
    ASSERT_EQ(form.EditRow->selectedText(), QStringLiteral("3"));
    QTest::keyClick(form.EditRow, Qt::Key_Backspace);
    EXPECT_EQ(form.EditRow->text(), QStringLiteral("1"));
    EXPECT_EQ(form.EditRow->selectedText(), QStringLiteral("1"));
    EXPECT_EQ(Grid()->RowCount(), 4) << "not before Enter";
    QTest::keyClick(form.EditRow, Qt::Key_Return);
    EXPECT_EQ(Grid()->RowCount(), 2);
    QTest::keyClicks(form.EditRow, QStringLiteral("7"));
    EXPECT_EQ(form.EditRow->text(), QStringLiteral("7")) << "the next digit replaces the 1";
}

TEST_F(RunningWindow, TypingAnXShowsItsSquareWhileTheEditorIsOpen)
{
    TypeIntoCell(0, 2, QStringLiteral("7"));
    EXPECT_NE(QApplication::focusWidget(), Grid()) << "the cell editor is open";
    // Enter has not been pressed, so the 49 comes from the recalculation that follows typing. The
    // empty x in rows 1 and 3 give the error text.
    EXPECT_EQ(Column(1), QStringList({"Ошибка", "49", "Ошибка"}));
}

TEST_F(RunningWindow, ALoneMinusIsReportedAndTheTypingGoesOn)
{
    // Must exist before the typing, because the box comes up while the key is being handled.
    ErrorBoxCloser boxes;
    TypeIntoCell(0, 2, QStringLiteral("-"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, RefusedBoxText("-"));
    EXPECT_EQ(boxes.Shown()[0].title, Application->Title());
    EXPECT_EQ(boxes.Shown()[0].icon, QMessageBox::Critical);
    // The recalculation runs from the top and stops at the bad x: row 1 is empty and gets the
    // error text, while rows 2 and 3 still hold the empty y they started with.
    EXPECT_EQ(Column(1), QStringList({"Ошибка", "", ""}))
        << "rows from the bad one down keep theirs";

    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    EXPECT_NE(editor, Grid()) << "the cell editor keeps the focus";
    EXPECT_EQ(qobject_cast<LineEditor *>(editor)->text(), QStringLiteral("-"));
    // The 7 makes the text -7, a number again, so the recalculation passes row 2 without a second
    // box and reaches row 3.
    QTest::keyClicks(editor, QStringLiteral("7"));
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(Grid()->Cells(0, 2), QStringLiteral("-7"));
    EXPECT_EQ(Column(1), QStringList({"Ошибка", "49", "Ошибка"}));
}

TEST_F(RunningWindow, ClearingAnXPutsTheErrorTextIntoItsY)
{
    TypeIntoCell(0, 1, QStringLiteral("5"));
    ASSERT_EQ(Grid()->Cells(1, 1), QStringLiteral("25"));
    // The editor is still open with the single digit 5, so one Backspace leaves an empty x.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(Grid()->Cells(0, 1), QString());
    EXPECT_EQ(Grid()->Cells(1, 1), QStringLiteral("Ошибка"));
}

TEST_F(RunningWindow, TextTypedIntoAYCellIsReplacedAtOnce)
{
    TypeIntoCell(0, 1, QStringLiteral("3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Typing into y also sets off a recalculation, which writes the square of the 3 over the typed
    // text.
    TypeIntoCell(1, 1, QStringLiteral("hello"));
    EXPECT_EQ(Grid()->Cells(1, 1), QStringLiteral("9"));
}

TEST_F(RunningWindow, ShrinkingBelowTheCurrentRowMovesItToTheLastRow)
{
    TypeCount(QStringLiteral("5"));
    QTest::keyClick(form.EditRow, Qt::Key_Return);
    // Row 5 exists only once the count of 5 is applied. A click makes the cell current without
    // opening an editor, which is what sets this test apart from the next one.
    ClickCell(0, 5);
    TypeCount(QStringLiteral("3"));
    QTest::keyClick(form.EditRow, Qt::Key_Return);
    EXPECT_EQ(Grid()->RowCount(), 4);
    // The model counts data rows from 0, so adding 1 gives the grid's row number.
    EXPECT_EQ(Grid()->currentIndex().row() + 1, 3);
    EXPECT_EQ(Column(1), QStringList({"", "", ""})) << "no recalculation without an open editor";
}

TEST_F(RunningWindow, ShrinkingWithAnOpenEditorStoresItsTextAndRecalculates)
{
    TypeCount(QStringLiteral("5"));
    QTest::keyClick(form.EditRow, Qt::Key_Return);
    TypeIntoCell(0, 5, QStringLiteral("4"));
    TypeCount(QStringLiteral("3"));
    QTest::keyClick(form.EditRow, Qt::Key_Return);
    EXPECT_EQ(Grid()->RowCount(), 4);
    // Row 5 is now beyond RowCount, yet its cell still gives the text that the closing editor
    // stored.
    EXPECT_EQ(Grid()->Cells(0, 5), QStringLiteral("4"));
    EXPECT_EQ(Grid()->currentIndex().row() + 1, 3);
    EXPECT_EQ(Column(1), QStringList({"Ошибка", "Ошибка", "Ошибка"}));
}

TEST_F(RunningWindow, RandomReplacesWhatWasTyped)
{
    ErrorBoxCloser boxes;
    TypeIntoCell(0, 1, QStringLiteral("abc"));
    // One box for each key, since a, ab and abc are all bad numbers.
    ASSERT_EQ(boxes.Shown().size(), 3u);
    QTest::mouseClick(form.ButtonRND, Qt::LeftButton);
    for (int row = FirstDataRow; row < Grid()->RowCount(); ++row) {
        bool ok = false;
        const int x = Grid()->Cells(0, row).toInt(&ok);
        EXPECT_TRUE(ok && x >= -10 && x <= 10) << Grid()->Cells(0, row).toStdString();
        // The y must belong to the new x: -10 gives 100, for example.
        EXPECT_EQ(Grid()->Cells(1, row), QString::number(x * x));
    }
}

TEST_F(RunningWindow, ExitEndsTheMessageLoop)
{
    // The zero timer fires only once the loop runs; a click before exec would have no loop to end.
    QTimer::singleShot(0, form.ButtonExit,
                       [this] { QTest::mouseClick(form.ButtonExit, Qt::LeftButton); });
    QTimer guard;
    guard.setSingleShot(true);
    // Ends a loop that the Exit button failed to end, so the test fails after five seconds instead
    // of hanging. The code 1 tells this end from the button's 0.
    QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(1); });
    guard.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form.isVisible());
}

} // namespace
