// The string grid's undo history as any program sees it: what one step is, what Undo and Redo
// put back and report, the menu's entries, and how much the history keeps.

#include "gui/grid/StringGridHistory.h"
#include "gui/grid/StringGridRows.h"
#include "gui/grid/TStringGrid.h"

#include "support/Cases.h"
#include "support/MenuPicker.h"
#include "support/PrintQString.h"
#include "support/ShowActive.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The cases need two of these flags: goEditing for the typed edits, and goRangeSelect for the cut
// and delete that cover several cells.
constexpr TGridOptions ProgramOptions =
    goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goEditing;
constexpr int Columns = 2;
// Contents reads this many rows whatever the row count is, so a text left behind in a row that is
// no longer shown still makes two tables differ. The cases compared that way write no row past 5.
constexpr int StoredRows = 12;

// Handlers as a program writes them: rows are granted in full, and every edit recomputes column
// 1 from column 0 with the program's own writes, which the history must count into the step.
class Program : public QObject
{
    Q_OBJECT

public:
    // Holds both kinds of event in the order they arrive. Tests clear it just before the undo or
    // redo they check, so earlier typing does not count.
    QStringList log;

public slots:
    void RowCountNeeded(TObject *Sender, int ARowCount)
    {
        log.append(QStringLiteral("rows %1").arg(ARowCount));
        static_cast<TStringGrid *>(Sender)->SetRowCount(ARowCount);
    }
    void SetEditText(TObject *Sender, int ACol, int ARow, const QString &Value)
    {
        log.append(QStringLiteral("edit %1 %2 %3").arg(ACol).arg(ARow).arg(Value));
        auto *grid = static_cast<TStringGrid *>(Sender);
        // Each edit rewrites the whole column, not just the edited row: "5" gives "55" and an
        // empty text stays empty. A repeated run changes nothing, so the report after an undo
        // leaves a table alone if its column 1 already holds the doubles.
        for (int row = FirstDataRow; row < grid->RowCount(); ++row)
            grid->SetCells(1, row, grid->Cells(0, row) + grid->Cells(0, row));
    }
};

// Every text the grid stores in its first rows, shown or not, and its row count.
struct Table
{
    QStringList texts;
    int rowCount;

    // Compares the texts and the row count, so a step that restores the cells but not the count is
    // still unequal.
    bool operator==(const Table &) const = default;
    // GoogleTest finds this by argument-dependent lookup and prints a failed comparison as
    // readable text.
    friend void PrintTo(const Table &table, std::ostream *os)
    {
        *os << table.rowCount << " rows: " << table.texts.join('|').toStdString();
    }
};

// A grid of two columns and three data rows, x holding 1 2 3 and y its doubles, focused in an
// active window, with the program's handlers bound.
class GridHistory : public testing::Test
{
protected:
    void SetUp() override
    {
        window_->resize(400, 300);
        grid_->setGeometry(8, 8, 321, 233);
        grid_->SetColCount(Columns);
        grid_->SetOptions(ProgramOptions);
        grid_->SetRowCount(4);
        for (int row = FirstDataRow; row < 4; ++row) {
            grid_->SetCells(0, row, QString::number(row));
            // The doubling is of text, "2" to "22", just as the handler does it. Any other start
            // value would be overwritten by the handler at the first undo, and the comparison with
            // the table before the step would fail.
            grid_->SetCells(1, row, QString::number(row) + QString::number(row));
        }
        // Bind takes the slot by name and an empty string means success, so a failure shows its
        // message here. Binding comes after the first texts are in place.
        ASSERT_EQ(grid_->OnSetEditText.Bind(&program_, "SetEditText"), QString());
        ASSERT_EQ(grid_->OnRowCountNeeded.Bind(&program_, "RowCountNeeded"), QString());
        ASSERT_TRUE(ShowActive(*window_));
        grid_->setFocus();
        GoTo(0, 1);
    }

    void TearDown() override
    {
        // Deletes the grid along with its parent window, so grid_ must not be used afterwards. The
        // check below then catches a menu or other top-level widget left open by a test.
        window_.reset();
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    }

    void GoTo(int column, int row)
    {
        // Tests count rows as the grid does, while the model starts at the first data row: grid
        // row 1 is model row 0.
        grid_->setCurrentIndex(grid_->model()->index(row - FirstDataRow, column));
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to whatever has the focus, not always to the grid. This is how the same
        // Undo helper reaches an open editor in one test and a button in another.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    static void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }
    static void Redo() { Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    void Type(int column, int row, const QString &text)
    {
        GoTo(column, row);
        // The text is sent to the grid itself, and its first character starts the edit. Callers
        // pass one character; the Return that follows goes to the widget that has the focus by
        // then.
        QTest::keyClicks(grid_, text);
        Press(Qt::Key_Return);
    }
    void Paste(int row, const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        GoTo(0, row);
        Press(Qt::Key_V, Qt::ControlModifier);
    }
    void OpenMenu(int column, int row)
    {
        // visualRect answers in viewport coordinates, so the point is mapped to the window before
        // the click. Clicking the window handle sends the press through normal window event
        // delivery, which a context menu needs. Callers create their MenuPicker first.
        const QPoint cell =
            grid_->visualRect(grid_->model()->index(row - FirstDataRow, column)).center();
        QTest::mouseClick(window_->windowHandle(), Qt::RightButton, {},
                          grid_->viewport()->mapTo(window_.get(), cell));
    }
    // Lets the event loop turn once, ending a step of the program's own writes.
    static void NextTurn() { QCoreApplication::processEvents(); }

    Table Contents() const
    {
        Table table{{}, grid_->RowCount()};
        // Texts are listed row by row, so the cell at a column and row sits at index row * 2 +
        // column.
        for (int row = 0; row < StoredRows; ++row) {
            for (int column = 0; column < Columns; ++column)
                table.texts << grid_->Cells(column, row);
        }
        return table;
    }

    // Declared before the window, so it is destroyed after it and the bound handlers outlive the
    // grid.
    Program program_;
    std::unique_ptr<QWidget> window_ = std::make_unique<QWidget>();
    // Owned by window_ as its child, which is why window_ must be declared first.
    TStringGrid *grid_ = new TStringGrid(window_.get());
};

// Declared ahead because StepCase takes a OneStep in its function, while OneStep needs the
// complete StepCase as its parameter type.
class OneStep;

struct StepCase : NamedCase
{
    std::function<void(OneStep &)> act;
    QString undoneEdit; // what the undo reports
    QString redoneEdit;
};

// The cases' lambdas are not members of the fixture, so the protected helpers they call are made
// public here.
class OneStep : public GridHistory, public testing::WithParamInterface<StepCase>
{
public:
    using GridHistory::GoTo;
    using GridHistory::NextTurn;
    using GridHistory::Paste;
    using GridHistory::Press;
    using GridHistory::Type;
    TStringGrid &Grid() { return *grid_; }
};

TEST_P(OneStep, IsUndoneAndRedoneAsAWholeWithOneReportEach)
{
    const Table before = Contents();
    GetParam().act(*this);
    NextTurn();
    const Table after = Contents();
    // Guards against a case that does nothing, for which the undo checks would pass without
    // proving anything.
    ASSERT_NE(after, before);
    // Taken after the action, so the undo must leave the current cell where the action put it, not
    // where it was before.
    const QModelIndex current = grid_->currentIndex();

    program_.log.clear();
    Undo();
    EXPECT_EQ(Contents(), before);
    // The filter drops row count requests, which may come with a step that changes the count. What
    // remains must be exactly one edit, naming the step's first changed cell with its restored
    // text.
    EXPECT_EQ(program_.log.filter("edit"), QStringList(GetParam().undoneEdit));
    EXPECT_EQ(grid_->currentIndex(), current) << "the current cell stays";

    program_.log.clear();
    Redo();
    EXPECT_EQ(Contents(), after);
    EXPECT_EQ(program_.log.filter("edit"), QStringList(GetParam().redoneEdit));
}

INSTANTIATE_TEST_SUITE_P(
    GridHistory, OneStep,
    testing::Values(
        StepCase{
            "EditInPlace",
            [](OneStep &test) {
                test.GoTo(0, 2);
                // Each key in a turn of the event loop of its own.
                for (const Qt::Key key : {Qt::Key_4, Qt::Key_5, Qt::Key_Backspace, Qt::Key_7}) {
                    // The text goes 4, 45, 4, 47. One undo must jump from 47 straight back to 2,
                    // although four turns of the event loop passed in between.
                    test.Press(key);
                    OneStep::NextTurn();
                }
                test.Press(Qt::Key_Return);
            },
            "edit 0 2 2", "edit 0 2 47"},
        StepCase{"PasteThatRaisesTheRowCount",
                 [](OneStep &test) { test.Paste(2, "7\t0\n8\n9\n10\n"); }, "edit 0 2 2",
                 "edit 0 2 7"},
        StepCase{"Cut",
                 [](OneStep &test) {
                     test.GoTo(0, 2);
                     // Extends the selection to row 3, so the cut empties two cells. The single
                     // report still names row 2, and on redo it ends in an empty text.
                     test.Press(Qt::Key_Down, Qt::ShiftModifier);
                     test.Press(Qt::Key_X, Qt::ControlModifier);
                 },
                 "edit 0 2 2", "edit 0 2 "},
        StepCase{"DeleteOfABlock",
                 [](OneStep &test) {
                     test.GoTo(0, 1);
                     test.Press(Qt::Key_A, Qt::ControlModifier);
                     test.Press(Qt::Key_Delete);
                 },
                 "edit 0 1 1", "edit 0 1 "},
        StepCase{"TheProgramsWritesInOneTurn",
                 [](OneStep &test) {
                     // As a button's handler fills x and recomputes y, raising no
                     // event.
                     for (int row = FirstDataRow; row < 4; ++row)
                         test.Grid().SetCells(0, row, QString::number(-row));
                     // Row 1 gets "-1-1", the same text the handler would compute, so the
                     // recalculation after the redo changes nothing.
                     for (int row = FirstDataRow; row < 4; ++row)
                         test.Grid().SetCells(1, row,
                                              QString::number(-row) + QString::number(-row));
                 },
                 "edit 0 1 1", "edit 0 1 -1"},
        StepCase{"HeldAcrossTurnsOfTheEventLoop",
                 [](OneStep &test) {
                     // While this object lives, all writes belong to one step; it ends when the
                     // lambda returns.
                     const StringGridHistory::Step step = test.Grid().UndoStep();
                     // A count change alone makes no step, but inside this one it is recorded, and
                     // the undo must bring the count back from 6 to 4.
                     test.Grid().SetRowCount(6);
                     test.Grid().SetCells(0, 4, QStringLiteral("a"));
                     test.Grid().SetCells(1, 4, QStringLiteral("aa"));
                     // Without the held step this turn would end it, and one undo would take back
                     // only row 5.
                     OneStep::NextTurn();
                     test.Grid().SetCells(0, 5, QStringLiteral("b"));
                     test.Grid().SetCells(1, 5, QStringLiteral("bb"));
                 },
                 "edit 0 4 ", "edit 0 4 a"}),
    CaseName());

TEST_F(GridHistory, UndoPutsBackTheRowCountOnlyWhenTheStepChangedIt)
{
    Type(0, 1, "5");
    grid_->SetRowCount(8); // the count alone: no step
    program_.log.clear();
    Undo();
    EXPECT_EQ(grid_->Cells(0, 1), "1");
    EXPECT_EQ(grid_->RowCount(), 8);
    // The whole log is compared, unfiltered, so a row count request during the undo would fail
    // here.
    EXPECT_EQ(program_.log, QStringList("edit 0 1 1")) << "no rows asked for";
}

TEST_F(GridHistory, ANewStepAfterAnUndoDropsTheRedo)
{
    Type(0, 1, "5");
    Type(0, 2, "6");
    Undo();
    // Column 0 reads 5, 2, 3 after the undo, and this edit makes it 5, 2, 7. The redo that follows
    // has nothing left to apply, and the two undos take back the 7 and then the 5.
    Type(0, 3, "7");
    Redo();
    EXPECT_EQ(grid_->Cells(0, 2), "2") << "the undone edit came back";
    Undo();
    Undo();
    // Two texts per row, so six from index 2 are the data rows 1 to 3.
    EXPECT_EQ(Contents().texts.mid(2, 6), QStringList({"1", "11", "2", "22", "3", "33"}));
}

TEST_F(GridHistory, AnOpenEditorKeepsTheUndoKeyForItsOwnText)
{
    Type(0, 1, "5");
    GoTo(0, 2);
    Press(Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), "6");
    Undo();
    EXPECT_EQ(grid_->Cells(0, 2), "2") << "the editor's text was undone";
    EXPECT_EQ(grid_->Cells(0, 1), "5") << "the grid's last step was not";
    // Closing the editor with its text back at "2" adds no step, so the next undo reaches the 5
    // typed in row 1.
    Press(Qt::Key_Return);
    Undo();
    EXPECT_EQ(grid_->Cells(0, 1), "1");
}

TEST_F(GridHistory, AnUndoFromOutsideAnOpenEditorUndoesTheEditWithOneReport)
{
    auto *button = new QPushButton(QStringLiteral("other"), window_.get());
    // The grid ends at x 329, so the button stands beside it within the 400 wide window.
    button->move(340, 8);
    button->show();
    GoTo(0, 2);
    Press(Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), "6");
    button->setFocus(Qt::TabFocusReason); // the editor stays open
    program_.log.clear();
    // The key goes to the focused button, so the undo has to reach the grid from there and deal
    // with the open editor itself.
    Undo();
    EXPECT_EQ(grid_->Cells(0, 2), "2");
    EXPECT_EQ(program_.log, QStringList("edit 0 2 2")) << "one recalculation, not two";
    EXPECT_EQ(grid_->indexWidget(grid_->currentIndex()), nullptr) << "the editor is closed";
}

// As a file opened while a cell is being edited: the edit ends first, a step of its own.
TEST_F(GridHistory, RowsReplacedUnderAnOpenEditorAreAStepAfterTheEdit)
{
    const Table before = Contents();
    GoTo(0, 2);
    Press(Qt::Key_7);
    ASSERT_NE(grid_->indexWidget(grid_->currentIndex()), nullptr) << "an editor is open";
    // Taken while the editor is still open. The first undo must return to exactly this table, the
    // second to the one before the key.
    const Table edited = Contents();
    grid_->ReplaceRows({{"4", "44"}}, 1);
    NextTurn();
    ASSERT_NE(Contents(), edited);

    Undo();
    EXPECT_EQ(Contents(), edited);
    Undo();
    EXPECT_EQ(Contents(), before);
}

TEST_F(GridHistory, UndoScrollsTheFirstChangedCellIntoView)
{
    grid_->SetRowCount(60);
    NextTurn();
    Paste(50, "7\n8\n");
    // Pasting left the current cell at row 50. Moving it away and scrolling to the top puts the
    // changed cells out of view, so only the undo can bring them back.
    GoTo(1, 1);
    grid_->scrollToTop();
    Undo();
    const QRect changed = grid_->visualRect(grid_->model()->index(50 - FirstDataRow, 0));
    EXPECT_TRUE(grid_->viewport()->rect().contains(changed));
    EXPECT_EQ(grid_->currentIndex(), grid_->model()->index(0, 1)) << "the current cell stays";
}

TEST_F(GridHistory, TheMenuOffersUndoAndRedoOnTopGreyedWhenThereIsNothingToDo)
{
    const auto head = [](const MenuPicker &picker) {
        // Takes undo, redo and the separator. It needs at least three entries, so callers first
        // assert that the menu opened.
        return std::vector<ShownMenuEntry>(picker.Entries().begin(), picker.Entries().begin() + 3);
    };
    {
        MenuPicker picker;
        OpenMenu(0, 1);
        ASSERT_TRUE(picker.Opened());
        EXPECT_EQ(head(picker),
                  (std::vector<ShownMenuEntry>{{"Отменить", QKeySequence::Undo, false},
                                               {"Повторить", QKeySequence::Redo, false},
                                               {"", {}, true}}))
            << "the texts written before the grid was shown are no step";
    }
    Type(0, 1, "5");
    {
        // Given an entry's text, the picker chooses it, so the cell checked after this block shows
        // that the menu entry really undoes.
        MenuPicker picker(QStringLiteral("Отменить"));
        OpenMenu(0, 1);
        ASSERT_TRUE(picker.Opened());
        EXPECT_TRUE(picker.Entries()[0].enabled);
        EXPECT_FALSE(picker.Entries()[1].enabled);
    }
    EXPECT_EQ(grid_->Cells(0, 1), "1");
    {
        MenuPicker picker(QStringLiteral("Повторить"));
        OpenMenu(0, 1);
        ASSERT_TRUE(picker.Opened());
        EXPECT_FALSE(picker.Entries()[0].enabled);
        EXPECT_TRUE(picker.Entries()[1].enabled);
    }
    EXPECT_EQ(grid_->Cells(0, 1), "5");
}

TEST_F(GridHistory, KeepsTheLastStepsUpToItsLimit)
{
    // One step more than fits. The first, from 1 to 10, is dropped, so the last of the undos finds
    // nothing and the cell stops at 10.
    const int steps = static_cast<int>(StringGridHistory::StepLimit) + 1;
    for (int step = 1; step <= steps; ++step) {
        grid_->SetCells(0, 1, QString::number(step * 10));
        NextTurn();
    }
    for (int step = 0; step < steps; ++step)
        Undo();
    EXPECT_EQ(grid_->Cells(0, 1), "10") << "the oldest step went first";
}

TEST_F(GridHistory, KeepsAboutTheTextLimitButAlwaysTheNewestStep)
{
    // In hidden rows, which keep their texts and need no painting.
    const int first = StoredRows - 2;
    const int second = StoredRows - 1;
    const QString half(StringGridHistory::TextLimit / 2, u'7');
    const QString whole(StringGridHistory::TextLimit, u'8');
    grid_->SetCells(0, first, half);
    NextTurn();
    grid_->SetCells(0, second, half);
    NextTurn();
    grid_->SetCells(0, second, whole); // over the limit with the two before, within it alone
    NextTurn();
    grid_->SetCells(0, first, whole); // over the limit alone
    NextTurn();
    Undo();
    EXPECT_EQ(grid_->Cells(0, first), half) << "the newest step is kept";
    Undo();
    // Had the step before survived, this second undo would have put the half-length text back.
    EXPECT_EQ(grid_->Cells(0, second), whole) << "the older steps are gone";
}

} // namespace

#include "StringGridHistory_test.moc"
