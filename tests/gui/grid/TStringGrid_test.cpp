/*
 * Drives a TStringGrid through its own calls and through simulated keys, clicks and focus changes,
 * then checks what it stores, reports, paints and tells a screen reader. Each test starts from a
 * fresh fixture: a shown, active window with a focused grid of two columns and four rows, whose
 * OnSetEditText is bound to a recording handler. Tests name cells by column and row, with row 0 as
 * the header, and the fixture turns that into a model index one row lower. Typed keys go to
 * whichever widget has the focus, so the window must be active before a test types. Parameterised
 * suites reuse the same fixture for change notices, opening keys, the focus frame and the header
 * text colour.
 */
#include "gui/grid/TStringGrid.h"

#include "core/Exception.h"

#include "gui/grid/StringGridRows.h"
#include "gui/text/LineEditor.h"
#include "support/Cases.h"
#include "support/CaughtMessages.h"
#include "support/ErrorBoxCloser.h"
#include "support/PrintQString.h"
#include "support/ShowActive.h"
#include "support/WindowFont.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

const QString HeaderX = QStringLiteral("x");
const QString HeaderY = QStringLiteral("y(x)=x^2");
constexpr TGridOptions ProgramOptions =
    goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goEditing;

// One OnSetEditText as the handler saw it, with the grid's row count at that moment.
struct Raised
{
    int column;
    int row;
    QString text;
    // Tells whether an event came before or after a change of the row count: closing the editor by
    // shrinking the grid from 7 rows to 4 must be recorded with 4 here.
    int rowCount;

    bool operator==(const Raised &) const = default;
};

// GoogleTest finds this by its name and argument type and uses it when a comparison fails; without
// it a Raised would be printed as raw bytes.
void PrintTo(const Raised &raised, std::ostream *os)
{
    *os << "(" << raised.column << ", " << raised.row << ", \"" << raised.text.toStdString()
        << "\", rows " << raised.rowCount << ")";
}

// Records every OnSetEditText. Told to, it writes an answer into the edited cell, as the
// recalculation does for a y cell, or throws the conversion error for a text it refuses.
class EditTextHandler : public QObject
{
    Q_OBJECT

public:
    std::vector<Raised> raised;
    // An empty answer means the handler writes nothing, so it cannot be used to blank the edited
    // cell.
    QString answer;
    // Compared with the reported text exactly. Empty means nothing is refused, even when the
    // reported text is itself empty.
    QString refused;

public slots:
    void SetEditText(TObject *Sender, int ACol, int ARow, const QString &Value)
    {
        auto *grid = static_cast<TStringGrid *>(Sender);
        // Recorded before the answer is written and before the throw, so a refused text still
        // appears in the list, and the row count is the one the grid had on entry.
        raised.push_back({ACol, ARow, Value, grid->RowCount()});
        if (!answer.isEmpty())
            grid->SetCells(ACol, ARow, answer);
        if (!refused.isEmpty() && Value == refused)
            throw core::EConvertError("'" + Value.toStdString() + "' is not a valid integer value");
    }
};

// The grid as the program sets it up, in an active window beside a second focusable widget.
class StringGridTest : public testing::Test
{
protected:
    // Leaves a header row and data rows 1 to 3, with cell (0, 1) current: tests that type without
    // calling GoTo first rely on that cell. The assertions stop a test at once if the slot was not
    // bound or the focus did not arrive, since later failures would then say nothing about the
    // grid.
    void SetUp() override
    {
        window_->setFont(WindowFont(11));
        window_->resize(514, 280);

        // Tests that read pixels depend on these sizes. Two columns of 64 pixels end at 128, which
        // leaves empty header space to the right of them for the header test to sample.
        grid_->setGeometry(8, 8, 321, 233);
        grid_->SetColCount(2);
        // With no fixed column, column 0 holds ordinary cells that can be edited like those of
        // column 1.
        grid_->SetFixedCols(0);
        grid_->SetFixedColor(clAqua);
        grid_->SetOptions(ProgramOptions);
        grid_->SetCells(0, 0, HeaderX);
        grid_->SetCells(1, 0, HeaderY);
        grid_->SetRowCount(4);
        // Bind looks the slot up by its name at run time and gives back an empty string on
        // success, so a renamed slot shows up here and not at compile time.
        ASSERT_EQ(grid_->OnSetEditText.Bind(&handler_, "SetEditText"), QString());
        other_->setGeometry(344, 40, 129, 21);

        // Must come before setFocus: QApplication::focusWidget() names a widget only while its
        // window is active.
        ASSERT_TRUE(ShowActive(*window_));
        grid_->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), grid_);
    }

    // Deleting the window deletes the grid and the line edit too, so grid_ and other_ must not be
    // used afterwards. The check then catches top-level widgets a test left behind, such as an
    // error box still open.
    void TearDown() override
    {
        window_.reset();
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    }

    // Data row r of the grid is row r - FirstDataRow of its model: the header row is none.
    QModelIndex CellIndex(int column, int row) const
    {
        return grid_->model()->index(row - FirstDataRow, column);
    }

    void GoTo(int column, int row) { grid_->setCurrentIndex(CellIndex(column, row)); }
    QPoint CellCentre(int column, int row) const
    {
        // The point is in viewport coordinates, which is why the mouse helpers send their events
        // to the viewport and not to the grid.
        return grid_->visualRect(CellIndex(column, row)).center();
    }

    // Finds an editor on the current cell only, and gives null when that cell has none. An editor
    // left open on another cell is invisible to this helper.
    LineEditor *Editor() const
    {
        return qobject_cast<LineEditor *>(grid_->indexWidget(grid_->currentIndex()));
    }

    // Keys go where the user's keys would go: to the widget with the focus.
    static void Type(const QString &text)
    {
        // The focus widget is asked for again before each character, because the first key goes to
        // the grid and opens an editor, which has to receive the next one.
        for (const QChar character : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(character));
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    void Click(int column, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, modifiers, CellCentre(column, row));
    }

    QModelIndexList Selected() const { return grid_->selectionModel()->selectedIndexes(); }

    // Declared before window_ and so destroyed after it, which keeps the handler alive for as long
    // as the grid that calls it.
    EditTextHandler handler_;
    // Has to stay above grid_ and other_, whose initialisers take it as their parent; it owns
    // both.
    std::unique_ptr<QWidget> window_ = std::make_unique<QWidget>();
    TStringGrid *grid_ = new TStringGrid(window_.get());
    QLineEdit *other_ = new QLineEdit(window_.get());
};

// Shrinking must act as a view on the texts and not as a deletion. With 3 rows the model keeps 2,
// yet the text of row 5 can still be read, and it is shown again once the count reaches 8.
TEST_F(StringGridTest, RowCountHidesRowsButKeepsTheirTexts)
{
    grid_->SetRowCount(6);
    for (int row = FirstDataRow; row < 6; ++row)
        grid_->SetCells(0, row, QString::number(row * 10));

    grid_->SetRowCount(3);
    EXPECT_EQ(grid_->RowCount(), 3);
    EXPECT_EQ(grid_->model()->rowCount(), 2);
    EXPECT_EQ(grid_->Cells(0, 5), "50");

    grid_->SetCells(0, 7, "70"); // beyond the table, shown once the table reaches it
    grid_->SetRowCount(8);
    EXPECT_EQ(CellIndex(0, 5).data().toString(), "50");
    EXPECT_EQ(CellIndex(0, 7).data().toString(), "70");
    EXPECT_EQ(CellIndex(1, 5).data().toString(), "");
    EXPECT_EQ(grid_->Cells(1, 5), "");
    EXPECT_EQ(grid_->Cells(0, 1000), "");

    // A negative column or row is ignored on writing and reads as empty, just as a cell that was
    // never written does.
    grid_->SetCells(-1, 2, "none");
    grid_->SetCells(0, -1, "none");
    EXPECT_EQ(grid_->Cells(-1, 2), "");
    EXPECT_EQ(grid_->Cells(0, -1), "");
}

// The header row cannot be taken away, so the smallest count is 1, which leaves the model with 0
// rows.
TEST_F(StringGridTest, RowCountRequestBelowOneGivesOne)
{
    const struct
    {
        int request;
        int rows;
    } cases[] = {{-5, 1}, {0, 1}, {1, 1}, {2, 2}, {101, 101}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.request);
        grid_->SetRowCount(c.request);
        EXPECT_EQ(grid_->RowCount(), c.rows);
        EXPECT_EQ(grid_->model()->rowCount(), c.rows - FirstDataRow);
    }
}

// Five calls give two dataChanged signals: writing "4" again changes nothing, and the row count is
// announced by other means than dataChanged or a reset. A reset would make the view drop its
// current cell and any open editor.
TEST_F(StringGridTest, ProgramWritesRaiseNoEventAndAnnounceOnlyTheirCell)
{
    QSignalSpy changed(grid_->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(grid_->model(), &QAbstractItemModel::modelReset);
    // Makes (0, 3) current, so that the later write of "-2" shows that even the current cell
    // raises no event when it is written by the program.
    GoTo(0, 3);

    grid_->SetCells(1, 2, "4");
    grid_->SetCells(1, 2, "4");
    grid_->SetCells(0, 3, "-2");
    grid_->SetRowCount(2);
    grid_->SetRowCount(5);

    EXPECT_TRUE(handler_.raised.empty());
    ASSERT_EQ(changed.count(), 2);
    // The spy's two arguments are the top left and bottom right of the changed range. Model
    // indexes compare by position, so the recorded one still matches although row 2 has been
    // removed and added again since.
    EXPECT_EQ(changed[0][0].toModelIndex(), CellIndex(1, 2));
    EXPECT_EQ(changed[0][1].toModelIndex(), CellIndex(1, 2));
    EXPECT_EQ(reset.count(), 0);
}

// The key that opens the editor already counts as an edit: it is stored and reported by itself,
// and the next key reports the whole text "73" and not just "3".
TEST_F(StringGridTest, TypingStoresAndReportsEveryKeystroke)
{
    Type("7");
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(grid_->Cells(0, 1), "7");
    EXPECT_EQ(handler_.raised, (std::vector<Raised>{{0, 1, "7", 4}}));

    Type("3");
    EXPECT_EQ(Editor()->text(), "73");
    EXPECT_EQ(CellIndex(0, 1).data().toString(), "73");
    EXPECT_EQ(handler_.raised.back(), (Raised{0, 1, "73", 4}));
    EXPECT_EQ(handler_.raised.size(), 2u);
}

// A second holder of the editor's text would make each key copy it whole, which a cell with
// megabytes of text feels; the cell is read from the editor instead, and owns the text again
// once the editor is gone.
TEST_F(StringGridTest, TheEditorAloneHoldsItsTextBetweenKeys)
{
    Type("73");
    handler_.raised.clear(); // it keeps the texts it was given
    // A QString is detached only while nobody else shares its buffer, so this fails if the grid,
    // its model or the recorder still holds a copy of the text.
    EXPECT_TRUE(Editor()->text().isDetached());
    EXPECT_EQ(grid_->Cells(0, 1), "73");
    EXPECT_EQ(CellIndex(0, 1).data().toString(), "73");

    Press(Qt::Key_Return);
    ASSERT_EQ(Editor(), nullptr);
    // Runs the editor's delayed deletion now. The reads after it can then no longer be served from
    // the editor and prove that the cell took its text back; the header is read to see that it was
    // left alone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(grid_->Cells(0, 1), "73");
    EXPECT_EQ(grid_->Cells(0, 0), HeaderX);
}

// Removing the column takes away the cell under the open editor. The text typed there must reach
// the stored cells before the editor is destroyed, and column 1 shows it again when it returns.
TEST_F(StringGridTest, TheEditedCellKeepsItsTextWhenItsColumnGoes)
{
    GoTo(1, 2);
    Type("5");
    grid_->SetColCount(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(grid_->Cells(1, 2), "5");
    grid_->SetColCount(2);
    EXPECT_EQ(CellIndex(1, 2).data().toString(), "5");
}

// A change the grid tells with Changed, made within one event.
struct GridChange : NamedCase
{
    std::function<void(TStringGrid &)> make;
    int told; // 0 for what changes nothing
};

using StringGridChangedTest = WithCases<StringGridTest, GridChange>;

// Changed is held back until the event loop runs, so callers see no signal during the change
// itself and a single one afterwards, however many changes were made.
TEST_P(StringGridChangedTest, IsToldOnceTheEventIsOver)
{
    // Gives the SameText case its equal text. The row count of 4 from SetUp does the same for
    // SameRowCount, and the current row 1 makes moving to row 3 a real change.
    grid_->SetCells(0, 2, "5");
    GoTo(0, 1);
    // Lets the notice caused by the set-up go out before the spy listens; otherwise it would be
    // counted with the change under test.
    QApplication::processEvents();
    QSignalSpy changed(grid_, &TStringGrid::Changed);

    GetParam().make(*grid_);
    EXPECT_EQ(changed.count(), 0);
    QApplication::processEvents();
    EXPECT_EQ(changed.count(), GetParam().told);
}

// A write outside the table is stored but alters nothing on show, so it is not told, while a
// header cell counts like any other visible cell.
INSTANTIATE_TEST_SUITE_P(
    Changes, StringGridChangedTest,
    testing::Values(
        GridChange{"Cell", [](TStringGrid &grid) { grid.SetCells(1, 2, "25"); }, 1},
        GridChange{"HeaderCell", [](TStringGrid &grid) { grid.SetCells(0, 0, "t"); }, 1},
        GridChange{"SameText", [](TStringGrid &grid) { grid.SetCells(0, 2, "5"); }, 0},
        GridChange{"CellOutsideTheTable", [](TStringGrid &grid) { grid.SetCells(0, 9, "5"); }, 0},
        GridChange{"MoreRows", [](TStringGrid &grid) { grid.SetRowCount(9); }, 1},
        GridChange{"FewerRows", [](TStringGrid &grid) { grid.SetRowCount(2); }, 1},
        GridChange{"SameRowCount", [](TStringGrid &grid) { grid.SetRowCount(4); }, 0},
        GridChange{"CurrentRow", [](TStringGrid &grid) { grid.SetCurrentRow(3); }, 1},
        GridChange{"ManyAtOnce",
                   [](TStringGrid &grid) {
                       // Three cell writes, a new row count and a new current row make five
                       // changes for one signal. The row count has to grow to 6 first, because row
                       // 5 does not exist before that.
                       for (int row = 1; row < 4; ++row)
                           grid.SetCells(1, row, QString::number(row));
                       grid.SetRowCount(6);
                       grid.SetCurrentRow(5);
                   },
                   1}),
    CaseName());

// Typing "7" stores it, and the handler replaces it with "49" inside the same event. Listeners
// hear one Changed, by which time the cell holds the final text.
TEST_F(StringGridTest, AKeystrokeAndTheHandlersWritesAreToldOnce)
{
    handler_.answer = "49";
    GoTo(1, 2);
    QApplication::processEvents();
    QSignalSpy changed(grid_, &TStringGrid::Changed);

    Type("7");
    QApplication::processEvents();
    EXPECT_EQ(grid_->Cells(1, 2), "49");
    EXPECT_EQ(changed.count(), 1);
}

// A grid without a current cell answers -1. Setting the row keeps the column: from (1, 3), going
// to row 1 leads to (1, 1) and not back to column 0.
TEST_F(StringGridTest, CurrentRowFollowsTheCurrentCellAndKeepsItsColumn)
{
    EXPECT_EQ(TStringGrid().CurrentRow(), -1);
    grid_->SetCurrentRow(2);
    EXPECT_EQ(grid_->currentIndex(), CellIndex(0, 2));
    GoTo(1, 3);
    EXPECT_EQ(grid_->CurrentRow(), 3);
    grid_->SetCurrentRow(1);
    EXPECT_EQ(grid_->currentIndex(), CellIndex(1, 1));
}

struct OpeningKey : NamedCase
{
    Qt::Key key;
    QString typed;
};

using StringGridOpeningKeyTest = WithCases<StringGridTest, OpeningKey>;

// Each of these keys opens the editor and discards the old "12" in one step, with a single event.
// Backspace counts as typing an empty text, so the cell is cleared and the event carries "".
TEST_P(StringGridOpeningKeyTest, ReplacesTheText)
{
    grid_->SetCells(1, 2, "12");
    GoTo(1, 2);
    // Sent straight to the grid, since no editor is open yet and it is the grid's own handling of
    // the key that is tested.
    QTest::keyClick(grid_, GetParam().key);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), GetParam().typed);
    EXPECT_EQ(grid_->Cells(1, 2), GetParam().typed);
    EXPECT_EQ(handler_.raised, (std::vector<Raised>{{1, 2, GetParam().typed, 4}}));
}

INSTANTIATE_TEST_SUITE_P(Keys, StringGridOpeningKeyTest,
                         testing::Values(OpeningKey{"Digit", Qt::Key_5, "5"},
                                         OpeningKey{"Minus", Qt::Key_Minus, "-"},
                                         OpeningKey{"Space", Qt::Key_Space, " "},
                                         OpeningKey{"Backspace", Qt::Key_Backspace, ""}),
                         CaseName());

// The exception thrown by the handler becomes an error box while the key is still being handled.
// Once the box closes, the same editor must still be open with its text and take the next key.
TEST_F(StringGridTest, ErrorBoxFromTheHandlerLeavesTheEditorTyping)
{
    handler_.refused = "-";
    // A QPointer turns null if the editor is destroyed, so the later comparison also fails when
    // the grid closed its editor and opened another.
    QPointer<LineEditor> editorDuringBox;
    // Starts as true so that the test fails if the callback never runs.
    bool focusOnEditorDuringBox = true;
    ErrorBoxCloser closer([&] {
        editorDuringBox = Editor();
        focusOnEditorDuringBox = QApplication::focusWidget() == editorDuringBox;
    });

    Type("-");
    // The handler's message has no full stop; the box adds one.
    EXPECT_EQ(closer.Texts(), QStringList("'-' is not a valid integer value."));
    EXPECT_FALSE(focusOnEditorDuringBox); // the box took the focus from the open editor
    // The window gets its activation back from the event loop.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor(), editorDuringBox);
    EXPECT_EQ(QApplication::focusWidget(), Editor());
    EXPECT_EQ(Editor()->text(), "-");

    // "-7" is not the refused text, so no second box appears. Both texts are in the record because
    // the handler notes them before it throws.
    Type("7");
    EXPECT_EQ(closer.Shown().size(), 1u);
    EXPECT_EQ(Editor()->text(), "-7");
    EXPECT_EQ(grid_->Cells(0, 1), "-7");
    EXPECT_EQ(handler_.raised, (std::vector<Raised>{{0, 1, "-", 4}, {0, 1, "-7", 4}}));
}

// F2 edits the existing text where a typed character would replace it: "4" typed after "23" gives
// "234". Opening alone reports nothing.
TEST_F(StringGridTest, F2OpensWithTheCaretAfterTheText)
{
    grid_->SetCells(0, 1, "23");
    Press(Qt::Key_F2);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_FALSE(Editor()->hasSelectedText());
    EXPECT_EQ(Editor()->cursorPosition(), 2);
    EXPECT_TRUE(handler_.raised.empty());

    Type("4");
    EXPECT_EQ(grid_->Cells(0, 1), "234");
}

// Storing a keystroke must not reload the editor. If it did, the caret would leave its place after
// "9", and typing "98" before "23" would no longer give "9823".
TEST_F(StringGridTest, TypingInsideTheTextKeepsTheCaret)
{
    grid_->SetCells(0, 1, "23");
    Press(Qt::Key_F2);
    Press(Qt::Key_Home);
    Type("98");
    EXPECT_EQ(grid_->Cells(0, 1), "9823");
    EXPECT_EQ(Editor()->cursorPosition(), 2);
}

// Only a write to the edited cell touches the editor. A write to its neighbour leaves text and
// caret alone, while "12" written to the cell itself is loaded and fully selected. The one
// recorded event is the typed "5".
TEST_F(StringGridTest, WritingTheEditedCellReloadsTheEditorSelected)
{
    Type("5");
    Press(Qt::Key_Home);

    grid_->SetCells(1, 1, "25");
    EXPECT_EQ(Editor()->text(), "5");
    EXPECT_EQ(Editor()->cursorPosition(), 0);
    EXPECT_FALSE(Editor()->hasSelectedText());

    grid_->SetCells(0, 1, "12");
    EXPECT_EQ(Editor()->text(), "12");
    EXPECT_EQ(Editor()->selectedText(), "12");
    EXPECT_EQ(handler_.raised.size(), 1u);
}

// The answer is loaded selected, so the next key replaces it all: the second event carries "6" and
// not the answer with a 6 behind it. The handler then writes its answer once more.
TEST_F(StringGridTest, HandlerWritingTheEditedCellReplacesWhatWasTyped)
{
    handler_.answer = QStringLiteral("Ошибка");
    GoTo(1, 1);
    Type("5");
    EXPECT_EQ(Editor()->text(), handler_.answer);
    EXPECT_EQ(Editor()->selectedText(), handler_.answer);

    Type("6");
    EXPECT_EQ(Editor()->text(), handler_.answer);
    EXPECT_EQ(handler_.raised, (std::vector<Raised>{{1, 1, "5", 4}, {1, 1, "6", 4}}));
}

// Closing reports the text even when nothing was typed, hence one event with the unchanged "8",
// while opening reports none. Key_Return is the main key and Key_Enter the one on the keypad; both
// open the editor.
TEST_F(StringGridTest, EnterOpensAndClosesTheEditor)
{
    grid_->SetCells(0, 1, "8");
    Press(Qt::Key_Return);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), "8");
    EXPECT_TRUE(handler_.raised.empty());

    Press(Qt::Key_Return);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), grid_);
    EXPECT_EQ(handler_.raised, (std::vector<Raised>{{0, 1, "8", 4}}));

    Press(Qt::Key_Enter);
    EXPECT_NE(Editor(), nullptr);
}

// Two equal events are expected: one for the keystroke and one for closing. Both name the cell
// that was edited, not the one the arrow moved to.
TEST_F(StringGridTest, MovingTheCurrentCellClosesTheEditorAndReports)
{
    Type("5");
    Press(Qt::Key_Down);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(grid_->currentIndex(), CellIndex(0, 2));
    EXPECT_EQ(handler_.raised, (std::vector<Raised>{{0, 1, "5", 4}, {0, 1, "5", 4}}));
}

// The old "8" is gone with the first key, because each keystroke is stored at once. Escape neither
// restores it nor closes the editor, and it reports nothing.
TEST_F(StringGridTest, EscapeKeepsTheEditAndTheEditor)
{
    grid_->SetCells(0, 1, "8");
    Type("5");
    Press(Qt::Key_Escape);
    EXPECT_EQ(grid_->Cells(0, 1), "5");
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), "5");
    EXPECT_EQ(handler_.raised.size(), 1u);
}

// 40000 characters is more than the 32767 a QLineEdit accepts by default, so a limit of that kind
// would cut the text and lose the added "2".
TEST_F(StringGridTest, EditorAcceptsTextsOfAnyLength)
{
    const QString longText(40000, u'1');
    grid_->SetCells(0, 1, longText);
    Press(Qt::Key_F2);
    Type("2");
    EXPECT_EQ(grid_->Cells(0, 1), longText + u'2');
}

TEST_F(StringGridTest, TabLeavesTheGrid)
{
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), other_);
}

// Losing the focus does not close the editor, so no second event is raised. Focus given to the
// grid is passed on to the open editor, where "6" lands behind "5".
TEST_F(StringGridTest, EditorStaysOpenWhileTheFocusIsElsewhere)
{
    Type("5");
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), other_);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(handler_.raised.size(), 1u);

    grid_->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), Editor());
    Type("6");
    EXPECT_EQ(grid_->Cells(0, 1), "56");
}

// The window has just two stops in its tab order, so going backwards from the grid wraps round to
// the other control. The key must also leave the editor itself, not just move from it to the grid.
TEST_F(StringGridTest, ShiftTabLeavesTheEditorForTheControlBefore)
{
    Type("5");
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), other_);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), "5");
}

// The editor sits in row 1 and only row 3 is removed, so it has to survive and still be the one
// that receives the grid's focus.
TEST_F(StringGridTest, TheOpenEditorTakesTheKeysAgainAfterRowsWereRemoved)
{
    Type("5");
    Press(Qt::Key_Tab);
    grid_->SetRowCount(3); // as the count field's down arrow does while the editor is open
    grid_->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), Editor());
    Type("6");
    EXPECT_EQ(grid_->Cells(0, 1), "56");
}

// Going from 7 rows to 4 removes row 5 under the current cell. The current cell moves to row 3,
// the last one left, keeps column 1 and is the only cell selected.
TEST_F(StringGridTest, ShrinkingMovesTheCurrentCellToTheLastRow)
{
    grid_->SetRowCount(7);
    GoTo(1, 5);
    grid_->SetRowCount(4);
    EXPECT_EQ(grid_->currentIndex(), CellIndex(1, 3));
    EXPECT_EQ(Selected(), QModelIndexList{CellIndex(1, 3)});
    EXPECT_TRUE(handler_.raised.empty());
}

TEST_F(StringGridTest, ShrinkingClosesTheEditorAndReportsOverTheNewRowCount)
{
    grid_->SetRowCount(7);
    GoTo(0, 5);
    Type("4");
    // Drops the event of the keystroke, so that what remains is the one raised by closing.
    handler_.raised.clear();

    grid_->SetRowCount(4);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(grid_->currentIndex(), CellIndex(0, 3));
    EXPECT_EQ(grid_->Cells(0, 5), "4");
    // The event names row 5, which no longer exists, together with the new count of 4. Handlers
    // must therefore expect a row beyond the table.
    EXPECT_EQ(handler_.raised, (std::vector<Raised>{{0, 5, "4", 4}}));
}

// The first click only moves the current cell; it takes a click on the cell that is already
// current to open the editor. Neither of them raises an event.
TEST_F(StringGridTest, ClickMovesTheCurrentCellAndAClickOnItOpensTheEditor)
{
    Click(1, 2);
    EXPECT_EQ(grid_->currentIndex(), CellIndex(1, 2));
    EXPECT_EQ(Editor(), nullptr);

    Click(1, 2);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_TRUE(handler_.raised.empty());
}

TEST_F(StringGridTest, AClickOnTheLinesOfTheEditedCellKeepsItsEditorAndWarnsOfNothing)
{
    Click(0, 2);
    Click(0, 2);
    LineEditor *editor = Editor();
    ASSERT_NE(editor, nullptr);

    // Created after the clicks that open the editor, so that it covers the click under test alone.
    const CaughtMessages messages;
    // The cell's last pixel is on its lines, beside the editor.
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {},
                      grid_->visualRect(CellIndex(0, 2)).bottomRight());
    EXPECT_EQ(Editor(), editor);
    EXPECT_EQ(messages.Texts(), QStringList());
}

TEST_F(StringGridTest, ADoubleClickAfterTheKeyboardMovedOnOnlyMakesItsCellCurrent)
{
    // A second press soon after a click is a double click, even when a key came in between.
    Click(0, 2);
    Press(Qt::Key_Up);
    QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, {}, CellCentre(0, 2));
    QTest::mouseRelease(grid_->viewport(), Qt::LeftButton, {}, CellCentre(0, 2));
    EXPECT_EQ(grid_->currentIndex(), CellIndex(0, 2));
    // Editor() looks at the current cell only, so stray editors are searched for among the
    // viewport's children. Visibility decides, because a closed editor can remain a child until
    // its delayed deletion runs.
    for (const LineEditor *editor : grid_->viewport()->findChildren<LineEditor *>())
        EXPECT_FALSE(editor->isVisible()) << "an editor off the current cell";

    Click(1, 3);
    Type("5");
    EXPECT_EQ(grid_->Cells(1, 3), "5") << "the keys reach an editor on the new current cell";
}

// Shift with a click acts like a plain click, and a drag from (0, 1) to (1, 3) leaves the pressed
// cell selected. A click on the header of column 0 must not select that column either.
TEST_F(StringGridTest, MouseNeverSelectsARange)
{
    Click(0, 1);
    Click(1, 3, Qt::ShiftModifier);
    EXPECT_EQ(grid_->currentIndex(), CellIndex(1, 3));
    EXPECT_EQ(Selected(), QModelIndexList{CellIndex(1, 3)});

    QTest::mousePress(grid_->viewport(), Qt::LeftButton, {}, CellCentre(0, 1));
    QTest::mouseMove(grid_->viewport(), CellCentre(1, 3));
    QTest::mouseRelease(grid_->viewport(), Qt::LeftButton, {}, CellCentre(1, 3));
    EXPECT_EQ(Selected(), QModelIndexList{CellIndex(0, 1)});

    QTest::mouseClick(grid_->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(30, 12));
    EXPECT_EQ(Selected(), QModelIndexList{CellIndex(0, 1)});
}

TEST_F(StringGridTest, ShiftWithArrowsSelectsARectangleDrawnAroundTheCurrentCell)
{
    GoTo(0, 1);
    Press(Qt::Key_Down, Qt::ShiftModifier);
    Press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid_->currentIndex(), CellIndex(1, 2));
    QModelIndexList selected = Selected();
    // The selection comes in no promised order. Sorting puts model indexes in order of row and
    // then column, which is the order of the expected list.
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (QModelIndexList{CellIndex(0, 1), CellIndex(1, 1), CellIndex(0, 2),
                                         CellIndex(1, 2)}));

    // The current cell keeps the cell colour; the rest of the range is drawn selected.
    const QImage shot = grid_->viewport()->grab().toImage();
    // Four pixels in from the corner avoids both the grid lines and the focus frame, so the sample
    // shows the fill of the cell.
    const auto cornerOf = [&](int column, int row) {
        return grid_->visualRect(CellIndex(column, row)).bottomRight() - QPoint(4, 4);
    };
    const QPalette palette = grid_->palette();
    EXPECT_EQ(shot.pixelColor(cornerOf(1, 2)), palette.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(shot.pixelColor(cornerOf(0, 1)),
              palette.color(QPalette::Active, QPalette::Highlight));
}

struct PaletteCase : NamedCase
{
    QColor base;
    QColor text;
};

using FocusFrame = WithCases<StringGridTest, PaletteCase>;

TEST_P(FocusFrame, MarksTheCurrentCellInTheTextColourWhileTheGridHasTheFocus)
{
    QPalette palette = grid_->palette();
    palette.setColor(QPalette::Base, GetParam().base);
    palette.setColor(QPalette::Text, GetParam().text);
    grid_->setPalette(palette);
    // The cell's rectangle includes its right and bottom grid lines, so the frame's right and
    // bottom edges lie one pixel inside it. The last point, two pixels further in than the right
    // edge, must show the plain cell colour.
    const QRect cell = grid_->visualRect(CellIndex(1, 2));
    // The middle of each edge of the frame, just inside the cell's grid lines, and a point inside.
    const std::vector<QPoint> points{{cell.center().x(), cell.top()},
                                     {cell.center().x(), cell.bottom() - 1},
                                     {cell.left(), cell.center().y()},
                                     {cell.right() - 1, cell.center().y()},
                                     {cell.right() - 3, cell.center().y()}};
    const auto seen = [&] {
        const QImage shot = grid_->viewport()->grab().toImage();
        std::vector<QColor> colours;
        for (const QPoint &point : points)
            colours.push_back(shot.pixelColor(point));
        return colours;
    };
    const QColor base = GetParam().base;
    const QColor text = GetParam().text;
    const std::vector<QColor> framed{text, text, text, text, base};

    // Takes the focus away first, so that the click has to bring it back to the grid.
    other_->setFocus();
    Click(1, 2);
    ASSERT_EQ(QApplication::focusWidget(), grid_);
    EXPECT_EQ(seen(), framed) << "after a click";
    // Selects every cell. The current one must still show its frame and the plain cell colour, not
    // the selection colour.
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(seen(), framed) << "inside the selection";
    other_->setFocus();
    EXPECT_EQ(seen(), std::vector<QColor>(points.size(), base)) << "without the focus";
}

INSTANTIATE_TEST_SUITE_P(StringGrid, FocusFrame,
                         testing::Values(PaletteCase{"Light", Qt::white, Qt::black},
                                         PaletteCase{"Dark", QColor(0x1e, 0x1e, 0x1e),
                                                     QColor(0xfc, 0xfc, 0xfc)}),
                         CaseName());

// The cell tested is not the current one, so no focus frame can be mistaken for text. A single
// underscore first proves that the edge is empty when the text is short; the long text must then
// reach it.
TEST_F(StringGridTest, AMegabyteOfTextIsDrawnUpToTheEdgeOfItsCell)
{
    // Drawing cuts a long text short, but never so short that it ends inside the cell.
    const QRect cell = grid_->visualRect(CellIndex(0, 2));
    const auto inkAtTheRightEdge = [&] {
        const QImage shot = grid_->viewport()->grab(cell).toImage();
        const int x = shot.width() - 3; // left of the grid line
        // The top row of pixels lies above the underscores and serves as the background. The scan
        // stops before the bottom row, which is the grid line.
        const QColor background = shot.pixelColor(x, 0);
        for (int y = 1; y < shot.height() - 1; ++y) {
            if (shot.pixelColor(x, y) != background)
                return true;
        }
        return false;
    };
    grid_->SetCells(0, 2, "_");
    ASSERT_FALSE(inkAtTheRightEdge());
    grid_->SetCells(0, 2, QString(1 << 20, u'_'));
    EXPECT_TRUE(inkAtTheRightEdge());
}

TEST_F(StringGridTest, HeaderRowShowsTheColumnNamesOnTheFixedColour)
{
    const QAbstractItemModel *model = grid_->model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), HeaderX);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), HeaderY);

    const QHeaderView *header = grid_->horizontalHeader();
    EXPECT_EQ(header->height(), 24);
    EXPECT_EQ(grid_->columnWidth(0), 64);
    EXPECT_EQ(grid_->columnWidth(1), 64);
    EXPECT_EQ(grid_->rowHeight(0), 24);
    EXPECT_TRUE(grid_->verticalHeader()->isHidden());

    const QImage shot = header->viewport()->grab().toImage();
    const QColor aqua(0, 255, 255);
    // Both points lie below the header text, one in each column. Column 1 covers x from 64 to 127,
    // so the later scan from 66 to 123 looks for text in that column alone.
    EXPECT_EQ(shot.pixelColor(40, 20), aqua);
    EXPECT_EQ(shot.pixelColor(100, 20), aqua);
    EXPECT_NE(shot.pixelColor(200, 12), aqua); // right of the last column
    bool textDrawn = false;
    for (int x = 64 + 2; x < 64 + 60; ++x)
        for (int y = 2; y < 18; ++y)
            textDrawn = textDrawn || shot.pixelColor(x, y) != aqua;
    EXPECT_TRUE(textDrawn);
}

// The palette's text colour on a fixed header colour, and the colour the header's text is drawn in.
struct HeaderInkCase : NamedCase
{
    TColor fixedColor;
    QColor paletteText;
    QColor ink;
};

using HeaderInk = WithCases<StringGridTest, HeaderInkCase>;

// The palette's text colour is used where it can be read on the fixed colour, and black or white
// replaces it where it cannot.
TEST_P(HeaderInk, StaysReadableOnTheFixedColour)
{
    const HeaderInkCase &c = GetParam();
    QPalette palette = grid_->palette();
    palette.setColor(QPalette::Text, c.paletteText);
    grid_->setPalette(palette);
    grid_->SetFixedColor(c.fixedColor);

    // The ink is the text's pixel that differs most from the cell colour.
    const QImage shot = grid_->horizontalHeader()->viewport()->grab().toImage();
    const QColor background = shot.pixelColor(100, 20);
    // Sums the differences of the three channels, so black and white are 765 apart.
    const auto distance = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue());
    };
    // Starts from the background, so a header without any text fails the check below.
    QColor ink = background;
    for (int x = 64 + 2; x < 64 + 60; ++x)
        for (int y = 2; y < 18; ++y)
            if (distance(shot.pixelColor(x, y), background) > distance(ink, background))
                ink = shot.pixelColor(x, y);
    // Smoothed edges and a stroke narrower than a pixel keep the ink a shade off its colour.
    EXPECT_LE(distance(ink, c.ink), 8) << "drawn in " << ink.name().toStdString();
}

// On aqua, the light text of a dark scheme gives way to black. On the darker colour that same
// light text is kept, while black text gives way to white.
INSTANTIATE_TEST_SUITE_P(
    StringGrid, HeaderInk,
    testing::Values(HeaderInkCase{"LightDesktop", clAqua, Qt::black, Qt::black},
                    HeaderInkCase{"DarkScheme", clAqua, QColor(0xfc, 0xfc, 0xfc), Qt::black},
                    HeaderInkCase{"DarkSchemeOnNavy", static_cast<TColor>(0x000080),
                                  QColor(0xfc, 0xfc, 0xfc), QColor(0xfc, 0xfc, 0xfc)},
                    HeaderInkCase{"LightDesktopOnNavy", static_cast<TColor>(0x000080), Qt::black,
                                  Qt::white}),
    CaseName());

// 101 rows are the header and 100 data rows. The two columns keep 64 pixels each and fit beside
// the vertical bar, so no horizontal bar appears. With tracking off, the cells scroll when the
// thumb is let go and not while it is dragged.
TEST_F(StringGridTest, HundredRowsScrollVerticallyOnThumbRelease)
{
    grid_->SetRowCount(101);
    // The scroll bars follow the new size once the view has laid itself out again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid_->verticalScrollBar()->isVisible(); }));
    EXPECT_FALSE(grid_->horizontalScrollBar()->isVisible());
    EXPECT_EQ(grid_->columnWidth(1), 64);
    EXPECT_FALSE(grid_->verticalScrollBar()->hasTracking());
    EXPECT_FALSE(grid_->horizontalScrollBar()->hasTracking());
}

TEST_F(StringGridTest, ScreenReadersReadTheEditedTextAndTheColumnNames)
{
    GoTo(0, 2);
    Type("12");
    QAccessibleTableInterface *table =
        QAccessible::queryAccessibleInterface(grid_)->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->columnCount(), 2);
    // Here the row comes first and counts from 0 without the header, so (1, 0) is grid cell (0,
    // 2). Its text must be current even while the editor is still open.
    EXPECT_EQ(table->cellAt(1, 0)->text(QAccessible::Name), "12");
    const auto headers = [&](int column) {
        QStringList names;
        for (QAccessibleInterface *cell :
             table->cellAt(0, column)->tableCellInterface()->columnHeaderCells()) {
            // Header cells come new and unowned; registering them, as the screen-reader bridge
            // does, hands them to Qt's cache.
            QAccessible::registerAccessibleInterface(cell);
            names.append(cell->text(QAccessible::Name));
        }
        return names;
    };
    EXPECT_EQ(headers(0), QStringList(HeaderX));
    EXPECT_EQ(headers(1), QStringList(HeaderY));
}

TEST_F(StringGridTest, ScreenReadersNameTheOpenEditorByItsCell)
{
    // Closes the editor again with Return, so that the next call starts from a closed one;
    // otherwise F2 would go to the editor already open.
    const auto editorName = [&](int column, int row) {
        GoTo(column, row);
        Press(Qt::Key_F2);
        const QString name =
            QAccessible::queryAccessibleInterface(Editor())->text(QAccessible::Name);
        Press(Qt::Key_Return);
        return name;
    };
    // The name joins the column's header text and the grid's row number: row 2, although the model
    // counts it as 1. A column with an empty header is named by its position counted from one, so
    // column 1 reads as 2.
    EXPECT_EQ(editorName(0, 2), "x, строка 2");
    EXPECT_EQ(editorName(1, 3), "y(x)=x^2, строка 3");
    grid_->SetCells(1, 0, QString());
    EXPECT_EQ(editorName(1, 3), "столбец 2, строка 3") << "a column without a name";
}

// Records the role and name of what each focus event names, as a screen reader hears them. Qt
// passes on no event until the platform says a screen reader listens, which only its private
// interface can say without one: the offscreen platform never does.
class ListeningScreenReader
{
public:
    using Heard = std::pair<QAccessible::Role, QString>;

    // The target list and the handler are in place before the platform is switched on, because
    // Record uses heard_ without checking it for null.
    ListeningScreenReader()
    {
        heard_ = &focus;
        previous_ = QAccessible::installUpdateHandler(&Record);
        Platform()->setActive(true);
    }
    // Undone in the reverse order: events stop first, then the earlier handler returns, and only
    // then is the pointer to this object's list cleared.
    ~ListeningScreenReader()
    {
        Platform()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        heard_ = nullptr;
    }

    std::vector<Heard> focus;

private:
    static void Record(QAccessibleEvent *event)
    {
        if (event->type() == QAccessible::Focus)
            heard_->emplace_back(event->accessibleInterface()->role(),
                                 event->accessibleInterface()->text(QAccessible::Name));
    }
    static QPlatformAccessibility *Platform()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

    // Static because Qt takes a plain function as its handler, which cannot carry an object. Only
    // one listener may therefore exist at a time.
    static inline std::vector<Heard> *heard_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(StringGridTest, AScreenReaderHearsTheCurrentCellWhenTheGridTakesTheFocus)
{
    grid_->SetCells(1, 3, "9");
    GoTo(1, 3);
    // The focus has to be elsewhere before the listener starts, so that what it hears comes from
    // the grid gaining the focus.
    other_->setFocus();
    ListeningScreenReader reader;
    grid_->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    ASSERT_FALSE(reader.focus.empty());
    // Only the last thing heard matters: the grid itself may be announced first, but the user must
    // end up on the current cell and its text.
    EXPECT_EQ(reader.focus.back(), ListeningScreenReader::Heard(QAccessible::Cell, "9"));
}

} // namespace

#include "TStringGrid_test.moc"
