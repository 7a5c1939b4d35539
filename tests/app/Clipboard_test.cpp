// The clipboard of the running window's table, driven by real keys, as a user copies from it
// and pastes into it: the recalculation, the count field and the boxes that follow.

#include "app/Unit1.h"

#include "gui/application/TApplication.h"
#include "gui/grid/StringGridRows.h"
#include "support/Cases.h"
#include "support/ErrorBoxCloser.h"
#include "support/PrintQString.h"
#include "support/RefusedBoxText.h"
#include "support/ShownMainWindow.h"
#include "support/UnreadableMimeData.h"

#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const QString ErrorText = QStringLiteral("Ошибка");

struct Key : NamedCase
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
const Key CtrlC{"CtrlC", Qt::Key_C, Qt::ControlModifier};
const Key CtrlInsert{"CtrlInsert", Qt::Key_Insert, Qt::ControlModifier};
const Key CtrlV{"CtrlV", Qt::Key_V, Qt::ControlModifier};
const Key ShiftInsert{"ShiftInsert", Qt::Key_Insert, Qt::ShiftModifier};

QStringList Repeated(const QString &text, int times)
{
    QStringList texts;
    for (int i = 0; i < times; ++i)
        texts << text;
    return texts;
}

class Clipboard : public ShownMainWindow
{
protected:
    // The boxes carry the program's title.
    static void SetUpTestSuite() { Application->Initialize(); }

    using ShownMainWindow::Press;
    void Press(const Key &key) { Press(key.key, key.modifiers); }

    void SetCount(int count)
    {
        form.EditRow->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(form.EditRow, QString::number(count));
        QTest::keyClick(form.EditRow, Qt::Key_Return);
    }

    void PasteAt(int column, int row, const QString &text, const Key &key = CtrlV)
    {
        QGuiApplication::clipboard()->setText(text);
        GoTo(column, row);
        Press(key);
    }

    QStringList BoxTexts(QMessageBox::Icon icon) const
    {
        QStringList texts;
        for (const ShownErrorBox &box : boxes.Shown()) {
            if (box.icon == icon)
                texts << box.text;
        }
        return texts;
    }

    ErrorBoxCloser boxes;
};

using CopyKey = WithCases<Clipboard, Key>;

TEST_P(CopyKey, CopiesTheSelectionAsTabSeparatedLinesAndAnHtmlTable)
{
    TypeX(1, "2");
    TypeX(2, "-3");
    GoTo(0, 1);
    Press(Qt::Key_Down, Qt::ShiftModifier);
    Press(Qt::Key_Right, Qt::ShiftModifier);
    Press(GetParam());
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(copied->text(), "2\t4\n-3\t9\n");
    EXPECT_EQ(copied->html(), "<meta charset=\"utf-8\"><table><tr><td>2</td><td>4</td></tr>"
                              "<tr><td>-3</td><td>9</td></tr></table>\n");
}

INSTANTIATE_TEST_SUITE_P(Clipboard, CopyKey, testing::Values(CtrlC, CtrlInsert), CaseName());

using PasteKey = WithCases<Clipboard, Key>;

TEST_P(PasteKey, GrowsTheTableThroughTheCountFieldAndSquaresTheColumn)
{
    PasteAt(0, 1, "1\n-2\n3\n4\n", GetParam());
    EXPECT_EQ(Grid()->RowCount(), 5);
    EXPECT_EQ(form.EditRow->Text(), "4");
    EXPECT_EQ(form.UpDown->Position(), 4);
    EXPECT_EQ(Column(0), QStringList({"1", "-2", "3", "4"}));
    EXPECT_EQ(Column(1), QStringList({"1", "4", "9", "16"}));
    EXPECT_TRUE(boxes.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Clipboard, PasteKey, testing::Values(CtrlV, ShiftInsert), CaseName());

TEST_F(Clipboard, PasteOverTheWholeTableStartsAtItsTopRow)
{
    GoTo(1, 3);
    Press(Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText("2\n-3\n");
    Press(CtrlV);
    EXPECT_EQ(Column(0), QStringList({"2", "-3", ""}));
    EXPECT_EQ(Column(1), QStringList({"4", "9", ErrorText}));
    EXPECT_EQ(Grid()->RowCount(), 4);
}

TEST_F(Clipboard, PasteWithTheCurrentCellInYStillFillsX)
{
    PasteAt(1, 2, "5\t7\n");
    EXPECT_EQ(Column(0), QStringList({"", "5", ""}));
    EXPECT_EQ(Column(1), QStringList({ErrorText, "25", ErrorText}));
}

struct OverflowCase : NamedCase
{
    int count;
    int row;
    int lines;
    int leftOut;
};

using PastePastRow100 = WithCases<Clipboard, OverflowCase>;

TEST_P(PastePastRow100, KeepsTheCountAt100AndTellsTheLinesLeftOut)
{
    const OverflowCase &c = GetParam();
    SetCount(c.count);
    PasteAt(0, c.row, Repeated("7", c.lines).join('\n'));
    EXPECT_EQ(Grid()->RowCount(), 101);
    EXPECT_EQ(form.EditRow->Text(), "100");
    EXPECT_EQ(Grid()->Cells(0, 100), "7");
    EXPECT_EQ(Grid()->Cells(1, 100), "49");
    EXPECT_EQ(Grid()->Cells(0, 101), QString()) << "a line past row 100 was written";
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const ShownErrorBox &box = boxes.Shown()[0];
    EXPECT_EQ(
        box.text,
        QStringLiteral("Не вставлено строк: %1 (в таблице не больше 100 строк).").arg(c.leftOut));
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.title, Application->Title());
}

INSTANTIATE_TEST_SUITE_P(Clipboard, PastePastRow100,
                         testing::Values(OverflowCase{"FromThreeRows", 3, 1, 105, 5},
                                         OverflowCase{"AtTheFullTable", 100, 98, 5, 2}),
                         CaseName());

TEST_F(Clipboard, ABadLineStopsTheRecalculationWithOneErrorBox)
{
    TypeX(3, "5");
    PasteAt(0, 1, "1\t-\nabc\t7\n");
    EXPECT_EQ(BoxTexts(QMessageBox::Critical), QStringList(RefusedBoxText("abc")));
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(Column(0), QStringList({"1", "abc", "5"}));
    EXPECT_EQ(Column(1), QStringList({"1", "7", "25"}))
        << "the pasted y from the bad row down stays, and so does the old one";
}

TEST_F(Clipboard, APasteThatRunsOutOfMemoryLeavesTheTableAndTheProgramAsTheyWere)
{
    TypeX(2, "4");
    for (const bool inTheEditor : {false, true}) {
        GoTo(0, 1);
        if (inTheEditor)
            Press(Qt::Key_F2);
        QGuiApplication::clipboard()->setMimeData(new UnreadableMimeData);
        Press(CtrlV);
        if (inTheEditor)
            Press(Qt::Key_Return);
    }
    ASSERT_EQ(boxes.Shown().size(), 2u);
    for (const ShownErrorBox &box : boxes.Shown()) {
        EXPECT_EQ(box.text, "Недостаточно памяти: текст не вставлен.");
        EXPECT_EQ(box.title, Application->Title());
        EXPECT_EQ(box.icon, QMessageBox::Warning);
    }
    EXPECT_EQ(Column(0), QStringList({"", "4", ""}));
    EXPECT_EQ(Column(1), QStringList({ErrorText, "16", ErrorText}));

    PasteAt(0, 3, "5");
    EXPECT_EQ(Column(1), QStringList({ErrorText, "16", "25"})) << "the program goes on";
}

TEST_F(Clipboard, TheLinesLeftOutAreToldAfterTheErrorBox)
{
    SetCount(100);
    PasteAt(0, 100, "x\n1\n");
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, RefusedBoxText("x"));
    EXPECT_EQ(boxes.Shown()[1].text, "Не вставлено строк: 1 (в таблице не больше 100 строк).");
}

struct ClearCase : NamedCase
{
    std::vector<Key> keys;
    QString copied;
    QStringList x;
};

using ClearingKeys = WithCases<Clipboard, ClearCase>;

TEST_P(ClearingKeys, EmptyTheSelectedCellsAndRecalculateOnce)
{
    TypeX(1, "2");
    TypeX(2, "3");
    TypeX(3, "4");
    QGuiApplication::clipboard()->setText("before");
    GoTo(0, 2);
    for (const Key &key : GetParam().keys)
        Press(key);
    EXPECT_EQ(Column(0), GetParam().x);
    QStringList y;
    for (const QString &x : GetParam().x)
        y << (x.isEmpty() ? ErrorText : QString::number(x.toInt() * x.toInt()));
    EXPECT_EQ(Column(1), y);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), GetParam().copied);
    EXPECT_TRUE(boxes.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Clipboard, ClearingKeys,
    testing::Values(
        ClearCase{"Cut",
                  {{"", Qt::Key_Down, Qt::ShiftModifier}, {"", Qt::Key_X, Qt::ControlModifier}},
                  "3\n4\n",
                  {"2", "", ""}},
        ClearCase{"CutWithY",
                  {{"", Qt::Key_Right, Qt::ShiftModifier}, {"", Qt::Key_X, Qt::ControlModifier}},
                  "3\t9\n",
                  {"2", "", "4"}},
        ClearCase{"Delete", {{"", Qt::Key_Delete, Qt::NoModifier}}, "before", {"2", "", "4"}},
        ClearCase{"SelectAllAndDelete",
                  {{"", Qt::Key_A, Qt::ControlModifier}, {"", Qt::Key_Delete, Qt::NoModifier}},
                  "before",
                  {"", "", ""}}),
    CaseName());

struct EditorCase : NamedCase
{
    std::vector<Key> keys;
    QString cell;
    QString clipboard;
};

using KeysInTheEditor = WithCases<Clipboard, EditorCase>;

TEST_P(KeysInTheEditor, KeepTheirMeaningWithinTheCellsText)
{
    TypeX(1, "2");
    TypeX(2, "123");
    GoTo(0, 2);
    QGuiApplication::clipboard()->setText("45\n6");
    Press(Qt::Key_F2);
    for (const Key &key : GetParam().keys)
        Press(key);
    EXPECT_NE(QApplication::focusWidget(), Grid()) << "the editor is still open";
    EXPECT_EQ(Grid()->Cells(0, 2), GetParam().cell);
    EXPECT_EQ(Grid()->Cells(0, 1), "2");
    EXPECT_EQ(Grid()->RowCount(), 4);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), GetParam().clipboard);
    EXPECT_EQ(Grid()->selectionModel()->selectedIndexes().size(), 1);
}

const Key CtrlA{"CtrlA", Qt::Key_A, Qt::ControlModifier};
const Key CtrlX{"CtrlX", Qt::Key_X, Qt::ControlModifier};
const Key Home{"Home", Qt::Key_Home, Qt::NoModifier};
const Key Delete{"Delete", Qt::Key_Delete, Qt::NoModifier};

INSTANTIATE_TEST_SUITE_P(
    Clipboard, KeysInTheEditor,
    testing::Values(EditorCase{"SelectAllAndCopy", {CtrlA, CtrlC}, "123", "123"},
                    EditorCase{"SelectAllAndCut", {CtrlA, CtrlX}, "", "123"},
                    EditorCase{"Paste", {CtrlV}, "12345\n6", "45\n6"},
                    EditorCase{"Delete", {Home, Delete}, "23", "45\n6"}),
    CaseName());

struct BadContentCase : NamedCase
{
    std::function<QMimeData *()> content;
    QString x1;
    int rowCount;
    int boxes;
};

using BadContent = WithCases<Clipboard, BadContentCase>;

TEST_P(BadContent, ChangesNothingButThePastedCells)
{
    const BadContentCase &c = GetParam();
    TypeX(2, "3");
    GoTo(0, 1);
    QGuiApplication::clipboard()->setMimeData(c.content());
    Press(CtrlV);
    EXPECT_TRUE(Grid()->Cells(0, 1) == c.x1)
        << "x of row 1: " << Grid()->Cells(0, 1).size() << " characters";
    EXPECT_EQ(Grid()->RowCount(), c.rowCount);
    EXPECT_EQ(boxes.Shown().size(), c.boxes);
    if (c.rowCount == 4) {
        EXPECT_EQ(Column(0).mid(1), QStringList({"3", ""}));
        EXPECT_EQ(Column(1).mid(1), QStringList({"9", ErrorText}));
    }
    // The window goes on taking keys.
    Press(Qt::Key_Down);
    EXPECT_EQ(Grid()->currentIndex().row(), 1);
}

QMimeData *TextData(const QByteArray &bytes)
{
    auto *data = new QMimeData;
    data->setData("text/plain", bytes);
    return data;
}

QMimeData *ImageData()
{
    auto *data = new QMimeData;
    data->setData("image/png", QByteArray("\x89PNG\r\n\x1a\n", 8));
    return data;
}

const QString Nul(1, QChar(u'\0'));

INSTANTIATE_TEST_SUITE_P(
    Clipboard, BadContent,
    testing::Values(BadContentCase{"Empty", [] { return new QMimeData; }, "", 4, 0},
                    BadContentCase{"ImageOnly", ImageData, "", 4, 0},
                    BadContentCase{"TextWithNul",
                                   [] {
                                       return TextData(QByteArray("1\0"
                                                                  "2\n",
                                                                  4));
                                   },
                                   "1" + Nul + "2", 4, 1},
                    BadContentCase{"InvalidUtf8",
                                   [] {
                                       return TextData("\xff\xfe"
                                                       "7\n");
                                   },
                                   QString(2, QChar::ReplacementCharacter) + "7", 4, 1},
                    BadContentCase{"HundredThousandLines",
                                   [] { return TextData(QByteArray("1\n").repeated(100000)); }, "1",
                                   101, 1},
                    BadContentCase{"TenMegabyteLine",
                                   [] { return TextData(QByteArray(10 << 20, '7')); },
                                   QString(10 << 20, u'7'), 4, 1}),
    CaseName());

} // namespace
