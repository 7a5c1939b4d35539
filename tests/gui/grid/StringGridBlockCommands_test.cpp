// The string grid's block commands as any program sees them: which events a command raises,
// in which order, which cells it writes, and what it tells the user.

#include "gui/grid/StringGridRows.h"
#include "gui/grid/TStringGrid.h"

#include "core/Exception.h"

#include "support/Cases.h"
#include "support/ErrorBoxCloser.h"
#include "support/MenuPicker.h"
#include "support/PrintQString.h"
#include "support/ShowActive.h"
#include "support/UnreadableMimeData.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr TGridOptions ProgramOptions =
    goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goEditing;

// Logs the grid's events and the message boxes in the order they came. Asked for rows, it
// grants them up to `rowLimit`; it refuses `refused` with the conversion error.
class GridEvents : public QObject
{
    Q_OBJECT

public:
    QStringList log;
    int rowLimit = 1000;
    QString refused;

    void LogBox(const QMessageBox &box)
    {
        const char *kind = box.icon() == QMessageBox::Information ? "information: "
                           : box.icon() == QMessageBox::Warning   ? "warning: "
                                                                  : "error: ";
        log.append(kind + box.text());
    }

public slots:
    void RowCountNeeded(TObject *Sender, int ARowCount)
    {
        log.append(QStringLiteral("rows %1").arg(ARowCount));
        static_cast<TStringGrid *>(Sender)->SetRowCount(std::min(ARowCount, rowLimit));
    }
    void SetEditText(TObject *, int ACol, int ARow, const QString &Value)
    {
        log.append(QStringLiteral("edit %1 %2 %3").arg(ACol).arg(ARow).arg(Value));
        if (!refused.isEmpty() && Value == refused)
            throw core::EConvertError("'" + Value.toStdString() + "' is not a valid integer value");
    }
};

// A grid of two columns and three data rows, x holding 1 2 3 and y "old", focused in an active
// window, with its events logged.
class GridBlockCommands : public testing::Test
{
protected:
    void SetUp() override
    {
        window_->resize(400, 300);
        grid_->setGeometry(8, 8, 321, 233);
        grid_->SetColCount(2);
        grid_->SetOptions(ProgramOptions);
        grid_->SetRowCount(4);
        for (int row = FirstDataRow; row < 4; ++row) {
            grid_->SetCells(0, row, QString::number(row));
            grid_->SetCells(1, row, QStringLiteral("old"));
        }
        ASSERT_TRUE(ShowActive(*window_));
        grid_->setFocus();
        GoTo(0, 1);
    }

    void TearDown() override
    {
        window_.reset();
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    }

    void Listen()
    {
        ASSERT_EQ(grid_->OnSetEditText.Bind(&events_, "SetEditText"), QString());
        ASSERT_EQ(grid_->OnRowCountNeeded.Bind(&events_, "RowCountNeeded"), QString());
    }

    void GoTo(int column, int row)
    {
        grid_->setCurrentIndex(grid_->model()->index(row - FirstDataRow, column));
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Through the window, as the platform delivers it: only then does a context menu follow.
    void RightClick(int column, int row)
    {
        RightClickAt(grid_->visualRect(grid_->model()->index(row - FirstDataRow, column)).center());
    }
    void RightClickAt(const QPoint &inViewport)
    {
        QTest::mouseClick(window_->windowHandle(), Qt::RightButton, {},
                          grid_->viewport()->mapTo(window_.get(), inViewport));
    }
    void Paste(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        Press(Qt::Key_V, Qt::ControlModifier);
    }

    QStringList Column(int column) const
    {
        QStringList texts;
        for (int row = FirstDataRow; row < grid_->RowCount(); ++row)
            texts << grid_->Cells(column, row);
        return texts;
    }

    GridEvents events_;
    ErrorBoxCloser boxes_{[this] {
        events_.LogBox(*qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
    }};
    std::unique_ptr<QWidget> window_ = std::make_unique<QWidget>();
    TStringGrid *grid_ = new TStringGrid(window_.get());
};

TEST_F(GridBlockCommands, CopyPutsTheSelectedBlockOnTheClipboardAsTextAndTable)
{
    Listen();
    GoTo(0, 2);
    Press(Qt::Key_Down, Qt::ShiftModifier);
    Press(Qt::Key_Right, Qt::ShiftModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(copied->text(), "2\told\n3\told\n");
    EXPECT_EQ(copied->html(), "<meta charset=\"utf-8\"><table><tr><td>2</td><td>old</td></tr>"
                              "<tr><td>3</td><td>old</td></tr></table>\n");
    EXPECT_TRUE(events_.log.isEmpty());
}

TEST_F(GridBlockCommands, CopyWithNothingSelectedTakesTheCurrentCell)
{
    GoTo(1, 3);
    grid_->selectionModel()->clearSelection();
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "old\n");
}

TEST_F(GridBlockCommands, PasteWritesFromColumnZeroOfTheCurrentRowAndReportsOnce)
{
    Listen();
    GoTo(1, 2);
    Paste("7\t49\t343\n8\n");
    EXPECT_EQ(Column(0), QStringList({"1", "7", "8"}));
    EXPECT_EQ(Column(1), QStringList({"old", "49", "old"})) << "a line without a tab keeps y";
    EXPECT_EQ(events_.log, QStringList("edit 0 2 7"));
    EXPECT_EQ(grid_->currentIndex(), grid_->model()->index(1, 1)) << "the current cell stays";
}

// Keys that select a block from a current cell in column y, the clipboard's text pasted over it,
// and the x column and the events that follow.
struct SelectedPasteCase : NamedCase
{
    int fromRow;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    QString clipboard;
    QStringList x;
    QStringList log;
};

using PasteOverASelection = WithCases<GridBlockCommands, SelectedPasteCase>;

TEST_P(PasteOverASelection, StartsAtTheTopRowOfTheBlockOnceAndKeepsCurrentCellAndSelection)
{
    const SelectedPasteCase &c = GetParam();
    Listen();
    GoTo(1, c.fromRow);
    for (const auto &[key, modifiers] : c.keys)
        Press(key, modifiers);
    const QModelIndex current = grid_->currentIndex();
    const QItemSelection selection = grid_->selectionModel()->selection();
    Paste(c.clipboard);
    EXPECT_EQ(Column(0), c.x);
    EXPECT_EQ(events_.log, c.log);
    EXPECT_EQ(grid_->currentIndex(), current);
    EXPECT_EQ(grid_->selectionModel()->selection(), selection);
}

constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Ctrl = Qt::ControlModifier;

INSTANTIATE_TEST_SUITE_P(
    GridBlockCommands, PasteOverASelection,
    testing::Values(
        SelectedPasteCase{"SelectAllFromRowThree",
                          3,
                          {{Qt::Key_A, Ctrl}},
                          "a\nb",
                          {"a", "b", "3"},
                          {"edit 0 1 a"}},
        SelectedPasteCase{"SelectAllGrowsFromRowOne",
                          3,
                          {{Qt::Key_A, Ctrl}},
                          "a\nb\nc\nd",
                          {"a", "b", "c", "d"},
                          {"rows 5", "edit 0 1 a"}},
        SelectedPasteCase{"ShiftDownNotRepeated",
                          1,
                          {{Qt::Key_Down, Shift}, {Qt::Key_Down, Shift}},
                          "a",
                          {"a", "2", "3"},
                          {"edit 0 1 a"}},
        SelectedPasteCase{
            "ShiftUp", 3, {{Qt::Key_Up, Shift}}, "a\nb", {"1", "a", "b"}, {"edit 0 2 a"}},
        SelectedPasteCase{"NoRangeAtTheCurrentRow", 2, {}, "a", {"1", "a", "3"}, {"edit 0 2 a"}}),
    CaseName());

TEST_F(GridBlockCommands, CellsWithTabsBreaksAndQuotesComeBackAsTheyWere)
{
    const QStringList texts{"77\n88", "a\tb"};
    grid_->SetCells(0, 1, texts[0]);
    grid_->SetCells(1, 1, texts[1]);
    grid_->SetCells(0, 2, "\"5\"");
    GoTo(0, 1);
    Press(Qt::Key_Down, Qt::ShiftModifier);
    Press(Qt::Key_Right, Qt::ShiftModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->html(),
              "<meta charset=\"utf-8\"><table><tr><td>77<br>88</td><td>a\tb</td></tr>"
              "<tr><td>&quot;5&quot;</td><td>old</td></tr></table>\n");

    Listen();
    GoTo(0, 2);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Column(0), QStringList({texts[0], texts[0], "\"5\""}));
    EXPECT_EQ(Column(1), QStringList({texts[1], texts[1], "old"}));
    EXPECT_EQ(events_.log, QStringList("edit 0 2 77\n88")) << "no row asked for, none left out";
}

struct GrowCase : NamedCase
{
    int rowLimit;
    bool bound;
    QStringList x;
    QStringList log;
};

using PastePastTheLastRow = WithCases<GridBlockCommands, GrowCase>;

TEST_P(PastePastTheLastRow, AsksForTheRowsThenLeavesOutWhatStillDoesNotFit)
{
    const GrowCase &c = GetParam();
    events_.rowLimit = c.rowLimit;
    if (c.bound) {
        Listen();
    } else {
        ASSERT_EQ(grid_->OnSetEditText.Bind(&events_, "SetEditText"), QString());
    }
    GoTo(0, 2);
    Paste("a\nb\nc\nd\n");
    EXPECT_EQ(Column(0), c.x);
    EXPECT_EQ(events_.log, c.log);
    EXPECT_EQ(grid_->Cells(0, c.x.size() + 1), QString()) << "a line left out was written";
}

INSTANTIATE_TEST_SUITE_P(
    GridBlockCommands, PastePastTheLastRow,
    testing::Values(
        GrowCase{"Granted", 100, true, {"1", "a", "b", "c", "d"}, {"rows 6", "edit 0 2 a"}},
        GrowCase{"GrantedInPart",
                 5,
                 true,
                 {"1", "a", "b", "c"},
                 {"rows 6", "edit 0 2 a",
                  "information: Не вставлено строк: 1 (в таблице не больше 4 строк)."}},
        GrowCase{
            "NotAskedWithoutAHandler",
            100,
            false,
            {"1", "a", "b"},
            {"edit 0 2 a", "information: Не вставлено строк: 2 (в таблице не больше 3 строк)."}}),
    CaseName());

TEST_F(GridBlockCommands, TheLinesLeftOutAreToldAfterTheErrorBoxOfTheEdit)
{
    Listen();
    events_.rowLimit = 4;
    events_.refused = "a";
    GoTo(0, 3);
    Paste("a\nb\n");
    EXPECT_EQ(events_.log,
              QStringList({"rows 5", "edit 0 3 a", "error: 'a' is not a valid integer value.",
                           "information: Не вставлено строк: 1 (в таблице не больше 3 строк)."}));
    ASSERT_EQ(boxes_.Shown().size(), 2u);
    EXPECT_EQ(boxes_.Shown()[1].title, QGuiApplication::applicationDisplayName());
    // The window gets its activation back from the event loop.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    EXPECT_EQ(QApplication::focusWidget(), grid_) << "the focus comes back";
}

TEST_F(GridBlockCommands, PasteWithoutTextChangesNothing)
{
    Listen();
    auto *image = new QMimeData;
    image->setData("image/png", QByteArray("\x89PNG", 4));
    QGuiApplication::clipboard()->setMimeData(image);
    Press(Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Column(0), QStringList({"1", "2", "3"}));
    EXPECT_TRUE(events_.log.isEmpty());
}

TEST_F(GridBlockCommands, APasteThatRunsOutOfMemoryChangesNothingAndSaysSo)
{
    Listen();
    QGuiApplication::clipboard()->setMimeData(new UnreadableMimeData);
    Press(Qt::Key_V, Qt::ControlModifier);
    {
        MenuPicker picker(QStringLiteral("Вставить"));
        RightClick(0, 1);
        ASSERT_TRUE(picker.Opened());
    }
    EXPECT_EQ(Column(0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(Column(1), QStringList({"old", "old", "old"}));
    EXPECT_EQ(events_.log, QStringList(2, "warning: Недостаточно памяти: текст не вставлен."))
        << "one warning for each paste, and no edit";

    events_.log.clear();
    Paste(QStringLiteral("7"));
    EXPECT_EQ(Column(0), QStringList({"7", "2", "3"})) << "the grid goes on pasting";
    EXPECT_EQ(events_.log, QStringList("edit 0 1 7"));
}

struct ClearCase : NamedCase
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString copied;
};

using ClearingKey = WithCases<GridBlockCommands, ClearCase>;

TEST_P(ClearingKey, EmptiesTheSelectedBlockAsOneEdit)
{
    Listen();
    QGuiApplication::clipboard()->setText("before");
    GoTo(0, 2);
    Press(Qt::Key_Down, Qt::ShiftModifier);
    Press(GetParam().key, GetParam().modifiers);
    EXPECT_EQ(Column(0), QStringList({"1", "", ""}));
    EXPECT_EQ(Column(1), QStringList({"old", "old", "old"}));
    EXPECT_EQ(events_.log, QStringList("edit 0 2 "));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), GetParam().copied);
}

INSTANTIATE_TEST_SUITE_P(
    GridBlockCommands, ClearingKey,
    testing::Values(ClearCase{"Cut", Qt::Key_X, Qt::ControlModifier, "2\n3\n"},
                    ClearCase{"CutWithShiftDelete", Qt::Key_Delete, Qt::ShiftModifier, "2\n3\n"},
                    ClearCase{"Delete", Qt::Key_Delete, Qt::NoModifier, "before"}),
    CaseName());

TEST_F(GridBlockCommands, WithoutEditingOnlyCopyWorks)
{
    Listen();
    grid_->SetOptions(ProgramOptions & ~TGridOptions(goEditing));
    QGuiApplication::clipboard()->setText("9\n9\n");
    Press(Qt::Key_V, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Column(0), QStringList({"1", "2", "3"}));
    EXPECT_TRUE(events_.log.isEmpty());
    Press(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1\n");
}

TEST_F(GridBlockCommands, SelectAllSelectsEveryDataCellAndKeepsTheCurrentOne)
{
    GoTo(1, 2);
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid_->selectionModel()->selectedIndexes().size(), 6);
    EXPECT_EQ(grid_->currentIndex(), grid_->model()->index(1, 1));
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1\told\n2\told\n3\told\n");
}

TEST_F(GridBlockCommands, TheMenuKeyOpensTheCommandsWithTheirKeysOnTheCurrentCell)
{
    QGuiApplication::clipboard()->clear();
    GoTo(1, 2);
    MenuPicker closer;
    // What the platform makes of the Menu key: a point from the view's input cursor rectangle.
    const QPoint cursor = grid_->visualRect(grid_->currentIndex()).center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, cursor, grid_->mapToGlobal(cursor));
    QApplication::sendEvent(grid_, &menuKey);
    ASSERT_TRUE(closer.Opened());
    EXPECT_EQ(closer.Position(), grid_->viewport()->mapToGlobal(cursor));
    EXPECT_EQ(closer.Entries(), (std::vector<ShownMenuEntry>{
                                    {"Отменить", QKeySequence::Undo, false},
                                    {"Повторить", QKeySequence::Redo, false},
                                    {"", {}, true},
                                    {"Вырезать", QKeySequence(Qt::CTRL | Qt::Key_X), true},
                                    {"Копировать", QKeySequence(Qt::CTRL | Qt::Key_C), true},
                                    {"Вставить", QKeySequence(Qt::CTRL | Qt::Key_V), false},
                                    {"Удалить", QKeySequence(Qt::Key_Delete), true},
                                    {"", {}, true},
                                    {"Выделить всё", QKeySequence(Qt::CTRL | Qt::Key_A), true}}));

    QGuiApplication::clipboard()->setText("5");
    MenuPicker picker;
    QApplication::sendEvent(grid_, &menuKey);
    ASSERT_TRUE(picker.Opened());
    EXPECT_TRUE(picker.Entries()[5].enabled) << "Вставить, with text on the clipboard";
}

TEST_F(GridBlockCommands, TableWideCommandsFollowTheBlockCommandsInGroupsOfTheirOwn)
{
    QAction save(QStringLiteral("Сохранить"));
    save.setShortcut(QKeySequence::Save);
    QAction plot(QStringLiteral("График"));
    grid_->AddTableCommands({&save});
    grid_->AddTableCommands({&plot});
    int plotted = 0;
    QObject::connect(&plot, &QAction::triggered, [&plotted] { ++plotted; });

    MenuPicker picker(QStringLiteral("График"));
    RightClick(0, 1);
    ASSERT_TRUE(picker.Opened());
    std::vector<ShownMenuEntry> tail(picker.Entries().end() - 4, picker.Entries().end());
    EXPECT_EQ(tail, (std::vector<ShownMenuEntry>{{"", {}, true},
                                                 {"Сохранить", QKeySequence::Save, true},
                                                 {"", {}, true},
                                                 {"График", {}, true}}));
    EXPECT_EQ(plotted, 1);
}

struct EmptySpaceCase : NamedCase
{
    QPoint inViewport;
};

using RightClickOffTheCells = WithCases<GridBlockCommands, EmptySpaceCase>;

TEST_P(RightClickOffTheCells, OffersOnlyTheCommandsThatActOnNoParticularCell)
{
    QGuiApplication::clipboard()->setText("5");
    QAction save(QStringLiteral("Сохранить"));
    grid_->AddTableCommands({&save});
    GoTo(1, 3);
    Press(Qt::Key_Up, Qt::ShiftModifier);
    {
        MenuPicker closer;
        RightClickAt(GetParam().inViewport);
        ASSERT_TRUE(closer.Opened());
    }
    EXPECT_EQ(grid_->selectionModel()->selectedIndexes().size(), 2) << "the selection stays";
    MenuPicker picker(QStringLiteral("Выделить всё"));
    RightClickAt(GetParam().inViewport);
    ASSERT_TRUE(picker.Opened());
    EXPECT_EQ(picker.Entries(), (std::vector<ShownMenuEntry>{
                                    {"Отменить", QKeySequence::Undo, false},
                                    {"Повторить", QKeySequence::Redo, false},
                                    {"", {}, true},
                                    {"Выделить всё", QKeySequence(Qt::CTRL | Qt::Key_A), true},
                                    {"", {}, true},
                                    {"Сохранить", {}, true}}));
    EXPECT_EQ(grid_->selectionModel()->selectedIndexes().size(), 6);
    EXPECT_EQ(grid_->currentIndex(), grid_->model()->index(1, 1)) << "the current cell stays";
}

// The three data rows end 72 px down the viewport, the two columns 128 px across.
INSTANTIATE_TEST_SUITE_P(GridBlockCommands, RightClickOffTheCells,
                         testing::Values(EmptySpaceCase{"BelowTheCells", {30, 150}},
                                         EmptySpaceCase{"RightOfTheCells", {200, 30}},
                                         EmptySpaceCase{"BelowAndRight", {200, 150}}),
                         CaseName());

TEST_F(GridBlockCommands, ARightClickInsideTheSelectionKeepsItForTheMenu)
{
    Listen();
    GoTo(0, 1);
    Press(Qt::Key_Down, Qt::ShiftModifier);
    {
        MenuPicker picker(QStringLiteral("Удалить"));
        RightClick(0, 1);
        ASSERT_TRUE(picker.Opened());
    }
    EXPECT_EQ(Column(0), QStringList({"", "", "3"}));
    EXPECT_EQ(events_.log, QStringList("edit 0 1 "));

    MenuPicker picker(QStringLiteral("Копировать"));
    RightClick(1, 3);
    ASSERT_TRUE(picker.Opened());
    EXPECT_EQ(grid_->currentIndex(), grid_->model()->index(2, 1));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "old\n");
}

struct ReplaceCase : NamedCase
{
    CellBlock rows;
    qsizetype linesNotRead;
    int rowLimit;
    QStringList x;
    QStringList y;
    QStringList log;
};

using ReplaceRows = WithCases<GridBlockCommands, ReplaceCase>;

TEST_P(ReplaceRows, AsksForExactlyTheirRowsAndWritesThemAsOneEdit)
{
    const ReplaceCase &c = GetParam();
    Listen();
    events_.rowLimit = c.rowLimit;
    GoTo(1, 3);
    grid_->ReplaceRows(c.rows, c.rows.size() + c.linesNotRead);
    EXPECT_EQ(Column(0), c.x);
    EXPECT_EQ(Column(1), c.y);
    EXPECT_EQ(events_.log, c.log);
}

INSTANTIATE_TEST_SUITE_P(
    GridBlockCommands, ReplaceRows,
    testing::Values(
        ReplaceCase{"Fewer",
                    {{"7", "49"}, {"8"}},
                    0,
                    100,
                    {"7", "8"},
                    {"49", ""},
                    {"rows 3", "edit 0 1 7"}},
        ReplaceCase{
            "AsMany", {{"4"}, {"5"}, {"6"}}, 0, 100, {"4", "5", "6"}, {"", "", ""}, {"edit 0 1 4"}},
        ReplaceCase{"More",
                    {{"a", "b", "c"}, {"d"}, {"e"}, {"f"}},
                    0,
                    100,
                    {"a", "d", "e", "f"},
                    {"b", "", "", ""},
                    {"rows 5", "edit 0 1 a"}},
        ReplaceCase{"MoreThanGranted",
                    {{"a"}, {"b"}, {"c"}, {"d"}},
                    1,
                    4,
                    {"a", "b", "c"},
                    {"", "", ""},
                    {"rows 6", "edit 0 1 a",
                     "information: Не вставлено строк: 2 (в таблице не больше 3 строк)."}},
        ReplaceCase{"None", {}, 0, 100, {"1", "2", "3"}, {"old", "old", "old"}, {}}),
    CaseName());

TEST_F(GridBlockCommands, ReplaceRowsClosesAnOpenEditorWithoutLettingItWriteLater)
{
    Listen();
    GoTo(0, 2);
    Press(Qt::Key_9);
    ASSERT_NE(QApplication::focusWidget(), grid_) << "an editor is open";
    grid_->ReplaceRows({{"4"}, {"5"}, {"6"}}, 3);
    EXPECT_EQ(QApplication::focusWidget(), grid_);
    Press(Qt::Key_Down);
    EXPECT_EQ(Column(0), QStringList({"4", "5", "6"}));
    EXPECT_EQ(events_.log, QStringList({"edit 0 2 9", "edit 0 1 4"}));
}

// What a drag from another program brings: text, or files as URLs with their names as text.
std::unique_ptr<QMimeData> Dragged(const QString &text, const QList<QUrl> &urls = {})
{
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    if (!urls.isEmpty())
        data->setUrls(urls);
    return data;
}

class GridDrops : public GridBlockCommands
{
protected:
    // Enters the cells and drops at `at` in the viewport; whether the grid took it.
    bool Drop(const QMimeData &data, QPoint at)
    {
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(grid_->viewport(), &enter);
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(grid_->viewport(), &move);
        QDropEvent drop(at, actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(grid_->viewport(), &drop);
        QCoreApplication::processEvents();
        EXPECT_EQ(move.isAccepted(), drop.isAccepted());
        EXPECT_TRUE(!drop.isAccepted() || drop.dropAction() == Qt::CopyAction)
            << "the source keeps its text";
        return drop.isAccepted();
    }
    QPoint CellCentre(int column, int row) const
    {
        return grid_->visualRect(grid_->model()->index(row - FirstDataRow, column)).center();
    }
};

TEST_F(GridDrops, TextDroppedOnARowIsPastedFromItWhateverIsSelected)
{
    Listen();
    GoTo(0, 1);
    Press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_TRUE(Drop(*Dragged("7\t49\n8\n9"), CellCentre(1, 2)));
    EXPECT_EQ(Column(0), QStringList({"1", "7", "8", "9"}));
    EXPECT_EQ(Column(1), QStringList({"old", "49", "old", ""}));
    EXPECT_EQ(events_.log, QStringList({"rows 5", "edit 0 2 7"}));
}

TEST_F(GridDrops, ATextThatRunsOutOfMemoryChangesNothingAndSaysSo)
{
    Listen();
    Drop(UnreadableMimeData(), CellCentre(0, 2));
    EXPECT_EQ(Column(0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(events_.log, QStringList("warning: Недостаточно памяти: текст не вставлен."));
}

struct RefusedDropCase : NamedCase
{
    QString text;
    QList<QUrl> urls;
    bool editorOpen;
    bool belowTheRows;
};

using RefusedDrop = WithCases<GridDrops, RefusedDropCase>;

TEST_P(RefusedDrop, LeavesTheCellsAndGoesOnToTheWindow)
{
    const RefusedDropCase &c = GetParam();
    Listen();
    if (c.editorOpen) {
        GoTo(0, 3);
        Press(Qt::Key_F2);
        ASSERT_NE(QApplication::focusWidget(), grid_);
    }
    const QPoint at =
        c.belowTheRows ? QPoint(10, grid_->viewport()->height() - 2) : CellCentre(0, 1);
    EXPECT_FALSE(Drop(*Dragged(c.text, c.urls), at));
    EXPECT_EQ(Column(0), QStringList({"1", "2", "3"}));
    EXPECT_TRUE(events_.log.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    GridBlockCommands, RefusedDrop,
    testing::Values(
        RefusedDropCase{"AFile", "/home/u/x.csv", {QUrl("file:///home/u/x.csv")}, false, false},
        RefusedDropCase{
            "AWebAddress", "https://a.example/x", {QUrl("https://a.example/x")}, false, false},
        RefusedDropCase{"WhileEditing", "5", {}, true, false},
        RefusedDropCase{"BelowTheRows", "5", {}, false, true}),
    CaseName());

} // namespace

#include "StringGridBlockCommands_test.moc"
