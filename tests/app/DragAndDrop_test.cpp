// Text dropped into the running window's table, as a user drags a number in from elsewhere: the
// cell keeps it and the table is recalculated, as after typing it.

#include "app/Unit1.h"

#include "gui/grid/StringGridEditor.h"
#include "support/Cases.h"
#include "support/ErrorBoxCloser.h"
#include "support/PrintQString.h"
#include "support/ShownMainWindow.h"

#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The x cell of row 1 opened for editing with `typed`, then "5" dropped before its text.
struct DropCase : NamedCase
{
    QString typed;
    QString expectedX;
    QString expectedY;
};

using DropIntoACell = WithCases<ShownMainWindow, DropCase>;

TEST_P(DropIntoACell, RecalculatesTheTableAsTypingDoes)
{
    const DropCase &c = GetParam();
    ErrorBoxCloser boxes;
    TStringGrid *grid = form.GridOut;
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClick(grid, Qt::Key_F2);
    auto *editor = qobject_cast<StringGridEditor *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, c.typed);
    QMimeData data;
    data.setText(QStringLiteral("5"));
    const QRect first = editor->CharacterRect(0);
    const QPoint at = first.isEmpty() ? editor->rect().center() : first.topLeft() + QPoint(1, 1);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, {});
    QApplication::sendEvent(editor, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, actions, &data, Qt::LeftButton, {});
    QApplication::sendEvent(editor, &drop);

    EXPECT_EQ(grid->Cells(0, 1), c.expectedX);
    EXPECT_EQ(grid->Cells(1, 1), c.expectedY);
}

INSTANTIATE_TEST_SUITE_P(DragAndDrop, DropIntoACell,
                         testing::Values(DropCase{"Empty", "", "5", "25"},
                                         DropCase{"BeforeATypedDigit", "2", "52", "2704"}),
                         CaseName());

} // namespace
