// Undo and redo of the running window's table, driven by real keys and clicks: what a step
// gives back, where the keys work, and what the recalculation after them shows.

#include "app/Unit1.h"

#include "gui/application/TApplication.h"
#include "gui/grid/StringGridRows.h"
#include "support/Cases.h"
#include "support/ErrorBoxCloser.h"
#include "support/PrintQString.h"
#include "support/ShownMainWindow.h"

#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The y text of a row whose x is empty; such a row brings up no error box.
const QString ErrorText = QStringLiteral("Ошибка");

class UndoRedo : public ShownMainWindow
{
protected:
    void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

    // Lives as long as the test, so it collects the boxes of typing, pasting, undo and redo alike.
    ErrorBoxCloser boxes;
};

TEST_F(UndoRedo, APasteThatGrewTheTableGivesBackItsRowsThroughTheCountField)
{
    TypeX(1, "2");
    TypeX(2, "5");
    // Ten lines pasted from row 1 need ten data rows, so the table of three has to grow before
    // they fit.
    QGuiApplication::clipboard()->setText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
    GoTo(0, 1);
    Press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(form.EditRow->Text(), "10");

    Undo();
    // RowCount includes the header row: 4 means three data rows. The count stands in the grid, the
    // edit field and the up-down position, and a single undo has to bring back all three together.
    EXPECT_EQ(Grid()->RowCount(), 4);
    EXPECT_EQ(form.EditRow->Text(), "3");
    EXPECT_EQ(form.UpDown->Position(), 3);
    EXPECT_EQ(Column(0), QStringList({"2", "5", ""}));
    EXPECT_EQ(Column(1), QStringList({"4", "25", ErrorText}));

    Redo();
    EXPECT_EQ(Grid()->RowCount(), 11);
    EXPECT_EQ(form.EditRow->Text(), "10");
    EXPECT_EQ(Column(0), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // Row 10 exists only after the redo, so its 100 shows that the recalculation reached the rows
    // added again.
    EXPECT_EQ(Grid()->Cells(1, 10), "100");
    EXPECT_TRUE(boxes.Shown().empty());
}

struct FocusCase : NamedCase
{
    // Takes the form as an argument because the cases are made before a test has built its own
    // form.
    std::function<QWidget *(TForm1 &)> focus; // where the focus is for the keys
};

using AfterRandom = WithCases<UndoRedo, FocusCase>;

TEST_P(AfterRandom, TheUndoKeyGivesBackTheTypedXWhereverTheFocusIs)
{
    TypeX(1, "2");
    TypeX(2, "5");
    TypeX(3, "4");
    QTest::mouseClick(form.ButtonRND, Qt::LeftButton);
    // The random values can't be known beforehand, so they are kept here to compare with what the
    // redo gives.
    const QStringList randomX = Column(0);
    GetParam().focus(form)->setFocus(Qt::OtherFocusReason);

    Undo();
    EXPECT_EQ(Column(0), QStringList({"2", "5", "4"}));
    EXPECT_EQ(Column(1), QStringList({"4", "25", "16"}));
    Redo();
    EXPECT_EQ(Column(0), randomX);
}

INSTANTIATE_TEST_SUITE_P(
    UndoRedo, AfterRandom,
    testing::Values(FocusCase{"OnTheButtonJustClicked", [](TForm1 &f) { return f.ButtonRND; }},
                    FocusCase{"OnExit", [](TForm1 &f) { return f.ButtonExit; }},
                    FocusCase{"OnTheGrid", [](TForm1 &f) { return f.GridOut; }}),
    CaseName());

TEST_F(UndoRedo, TheCountFieldKeepsTheUndoKeyForItsOwnText)
{
    TypeX(1, "2");
    form.EditRow->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(form.EditRow, "7");
    // The typed digit replaces the 3 instead of following it, so undoing the field's text must
    // give 3 again.
    ASSERT_EQ(form.EditRow->Text(), "7");
    Undo();
    EXPECT_EQ(form.EditRow->Text(), "3");
    EXPECT_EQ(Grid()->Cells(0, 1), "2") << "the table's step stays";
}

TEST_F(UndoRedo, AnUndoBackToABadXShowsOneErrorBox)
{
    QGuiApplication::clipboard()->setText("abc\n");
    GoTo(0, 2);
    Press(Qt::Key_V, Qt::ControlModifier);
    TypeX(2, "5");
    // The box comes from pasting abc; typing 5 over it adds none.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    Undo();
    EXPECT_EQ(Grid()->Cells(0, 2), "abc");
    // Expects two copies of the first text: one box from the paste and one from the undo. With no
    // boxes, value(0) gives an empty string, so the comparison fails without reading past the end.
    EXPECT_EQ(boxes.Texts(), QStringList(2, boxes.Texts().value(0)));
}

} // namespace
