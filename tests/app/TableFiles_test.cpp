// The table saved to files and opened from them in the running window, through its commands'
// keys and through files dropped on it, with a function in place of the file dialog.

#include "app/Unit1.h"
#include "app/WindowAdditions.h"

#include "gui/application/TApplication.h"
#include "gui/grid/StringGridEditor.h"
#include "gui/grid/StringGridRows.h"
#include "support/Cases.h"
#include "support/ErrorBoxCloser.h"
#include "support/MenuPicker.h"
#include "support/PrintQString.h"
#include "support/ShownMainWindow.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

const QString ErrorText = QStringLiteral("Ошибка");

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The name as the boxes set it apart from their words.
QString Isolated(const QString &name)
{
    return QChar(0x2068) + name + QChar(0x2069);
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Makes the test's thread bound by file permissions while it lives, as a user is, even when the
// tests run as root: it drops the capabilities that override them.
class BoundByPermissions
{
public:
    BoundByPermissions()
    {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct bound[2] = {saved_[0], saved_[1]};
        bound[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_FOWNER));
        syscall(SYS_capset, &header_, bound);
    }
    ~BoundByPermissions() { syscall(SYS_capset, &header_, saved_); }
    BoundByPermissions(const BoundByPermissions &) = delete;
    BoundByPermissions &operator=(const BoundByPermissions &) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
};

class TableFiles : public ShownMainWindow
{
protected:
    // The boxes carry the program's title.
    static void SetUpTestSuite() { Application->Initialize(); }

    TableFiles()
    {
        const AskFileName ask = [this](QWidget *parent, const FileQuestion &question) {
            questions.push_back(question);
            EXPECT_EQ(parent, &form);
            return answer;
        };
        AddWindowAdditions(form, {ask, PrintTable(), WriteSvg()});
    }

    QString InFolder(const QString &name) const { return QDir(folder.path()).filePath(name); }

    void SetTable(const std::vector<QStringList> &rows)
    {
        Grid()->SetRowCount(static_cast<int>(rows.size()) + FirstDataRow);
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            for (int column = 0; column < rows[row].size(); ++column)
                Grid()->SetCells(column, row + FirstDataRow, rows[row][column]);
        }
    }

    // The command's key, pressed where the focus is, as a user presses it.
    void Press(QKeySequence::StandardKey command)
    {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        const QKeyCombination key = QKeySequence(command)[0];
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    }
    void SaveAs(const QString &path)
    {
        answer = path;
        Grid()->setFocus();
        Press(QKeySequence::Save);
    }
    void Open(const QString &path)
    {
        answer = path;
        Grid()->setFocus();
        Press(QKeySequence::Open);
    }

    QTemporaryDir folder;
    QString answer;
    std::vector<FileQuestion> questions;
    ErrorBoxCloser boxes;
};

TEST_F(TableFiles, SaveWritesTheTableAsCsvUnderTheNameTyped)
{
    SetTable({{"1,5", ""}, {"say \"hi\"", "4"}, {"", ErrorText}});
    SaveAs(InFolder("table"));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].purpose, FileQuestion::Save);
    EXPECT_EQ(questions[0].caption, "Сохранить таблицу");
    EXPECT_EQ(questions[0].filters, QStringList("CSV (*.csv)"));
    EXPECT_EQ(questions[0].defaultSuffix, "csv");
    EXPECT_TRUE(questions[0].proposed.endsWith("/squares.csv"));
    EXPECT_EQ(ReadBytes(InFolder("table.csv")),
              QByteArray("x,y(x)=x^2\r\n"
                         "\"1,5\",\r\n"
                         "\"say \"\"hi\"\"\",4\r\n"
                         ",\xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0\r\n"));
    EXPECT_TRUE(boxes.Shown().empty());

    SaveAs(QString());
    EXPECT_EQ(questions[1].proposed, InFolder("table.csv")) << "the last file is proposed";
}

TEST_F(TableFiles, AFailedSaveLeavesTheOldFileAndTellsWhy)
{
    const QString path = InFolder("table.csv");
    WriteBytes(path, "old");
    SetTable({{"2", "4"}});
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    {
        BoundByPermissions user;
        SaveAs(path);
    }
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList("table.csv"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const ShownErrorBox &box = boxes.Shown()[0];
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.title, Application->Title());
    const QString start = "Не удалось сохранить файл \"" + Isolated(path) + "\": ";
    EXPECT_TRUE(box.text.startsWith(start)) << box.text.toStdString();
    EXPECT_GT(box.text.size(), start.size()) << "the reason follows";
    EXPECT_EQ(Column(0), QStringList("2"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), Grid()) << "the focus comes back";
}

struct OpenCase : NamedCase
{
    QByteArray bytes;
    QStringList x;
    QStringList y;
};

using OpenFile = WithCases<TableFiles, OpenCase>;

TEST_P(OpenFile, ReplacesTheRowsAndRecalculates)
{
    const OpenCase &c = GetParam();
    SetTable({{"9", "81"}, {"8", "64"}, {"7", "49"}, {"6", "36"}});
    WriteBytes(InFolder("list"), c.bytes);
    Open(InFolder("list"));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].purpose, FileQuestion::Open);
    EXPECT_EQ(questions[0].caption, "Открыть таблицу");
    EXPECT_EQ(questions[0].filters,
              QStringList({"CSV и текст (*.csv *.tsv *.txt)", "Все файлы (*)"}));
    EXPECT_EQ(Column(0), c.x);
    EXPECT_EQ(Column(1), c.y);
    EXPECT_EQ(form.EditRow->Text(), QString::number(c.x.size())) << "through the count field";
    EXPECT_TRUE(boxes.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    TableFiles, OpenFile,
    testing::Values(OpenCase{"OneColumnList", "3\n-2\n7\n", {"3", "-2", "7"}, {"9", "4", "49"}},
                    OpenCase{"SemicolonsAfterAByteOrderMark",
                             "\xEF\xBB\xBF"
                             "x;y(x)=x^2\r\n5;1\r\n;\r\n",
                             {"5", ""},
                             {"25", ErrorText}},
                    OpenCase{"TabsAndMoreRows",
                             "1\t0\n2\n3\n4\n5\n6\n",
                             {"1", "2", "3", "4", "5", "6"},
                             {"1", "4", "9", "16", "25", "36"}}),
    CaseName());

TEST_F(TableFiles, WhatIsSavedOpensAsTheSameTable)
{
    SetTable({{"12", ""}, {"", ""}, {"-3", ""}});
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_Delete); // recalculates as the user's edit
    const QStringList x = Column(0);
    const QStringList y = Column(1);
    SaveAs(InFolder("round.csv"));
    SetTable({{"1"}});
    Open(InFolder("round.csv"));
    EXPECT_EQ(Column(0), x);
    EXPECT_EQ(Column(1), y);
}

TEST_F(TableFiles, AnOpenedFileIsOneStepOfUndo)
{
    SetTable({{"9", "81"}, {"8", "64"}, {"7", "49"}, {"6", "36"}});
    QCoreApplication::processEvents(); // the program's writes end their own step
    WriteBytes(InFolder("list"), "3\n-2\n");
    Open(InFolder("list"));
    ASSERT_EQ(Column(0), QStringList({"3", "-2"}));

    Press(QKeySequence::Undo);
    EXPECT_EQ(Column(0), QStringList({"9", "8", "7", "6"}));
    EXPECT_EQ(Column(1), QStringList({"81", "64", "49", "36"}));
    EXPECT_EQ(form.EditRow->Text(), "4");
    Press(QKeySequence::Redo);
    EXPECT_EQ(Column(0), QStringList({"3", "-2"}));
    EXPECT_EQ(Column(1), QStringList({"9", "4"}));
    EXPECT_EQ(form.EditRow->Text(), "2");
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(TableFiles, A150LineFileFillsTheHundredRowsAndTellsTheRest)
{
    WriteBytes(InFolder("long.txt"), QByteArray("4\n").repeated(150));
    Open(InFolder("long.txt"));
    EXPECT_EQ(Grid()->RowCount(), 101);
    EXPECT_EQ(Grid()->Cells(1, 100), "16");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].icon, QMessageBox::Information);
    EXPECT_EQ(boxes.Shown()[0].text, "Не вставлено строк: 50 (в таблице не больше 100 строк).");
}

struct UnreadableCase : NamedCase
{
    std::optional<QByteArray> bytes; // none: no such file
    QString reason;
    bool folder = false;
};

using UnreadableFile = WithCases<TableFiles, UnreadableCase>;

TEST_P(UnreadableFile, IsToldAndLeavesTheTable)
{
    const UnreadableCase &c = GetParam();
    SetTable({{"2", "4"}, {"3", "9"}});
    const QString path = InFolder("file");
    if (c.bytes)
        WriteBytes(path, *c.bytes);
    if (c.folder) {
        ASSERT_TRUE(QDir(folder.path()).mkdir("file"));
    }
    Open(path);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const ShownErrorBox &box = boxes.Shown()[0];
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.title, Application->Title());
    const QString start = "Не удалось открыть файл \"" + Isolated(path) + "\": ";
    EXPECT_TRUE(box.text.startsWith(start)) << box.text.toStdString();
    if (!c.reason.isEmpty()) {
        EXPECT_EQ(box.text, start + c.reason);
    }
    EXPECT_EQ(Column(0), QStringList({"2", "3"}));
    EXPECT_EQ(Column(1), QStringList({"4", "9"}));
}

INSTANTIATE_TEST_SUITE_P(
    TableFiles, UnreadableFile,
    testing::Values(UnreadableCase{"Missing", std::nullopt, ""},
                    UnreadableCase{"AFolder", std::nullopt, "", true},
                    UnreadableCase{"Binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                                   "это не текст в кодировке UTF-8"},
                    UnreadableCase{"Latin1", "1\n\xe9t\xe9\n", "это не текст в кодировке UTF-8"},
                    UnreadableCase{"CutInAUtf8Character", "1\n\xD0",
                                   "это не текст в кодировке UTF-8"},
                    UnreadableCase{"Empty", "", "в нём нет строк"},
                    UnreadableCase{"OnlyTheHeader", "x,y(x)=x^2\r\n", "в нём нет строк"},
                    UnreadableCase{"LargerThan16MB", QByteArray(16 * 1024 * 1024 + 1, '1'),
                                   "файл больше 16 МБ"}),
    CaseName());

// Which control the focus is in when a command's key is pressed.
struct FocusCase : NamedCase
{
    bool countField;
    bool cellEditor;
};

using CommandKey = WithCases<TableFiles, FocusCase>;

TEST_P(CommandKey, WorksWhereverTheFocusIsInTheWindow)
{
    answer = QString(); // cancelled
    if (GetParam().countField) {
        form.EditRow->setFocus();
    } else {
        Grid()->setFocus();
        if (GetParam().cellEditor)
            QTest::keyClick(Grid(), Qt::Key_F2);
    }
    QWidget *focus = QApplication::focusWidget();
    Press(QKeySequence::Save);
    Press(QKeySequence::Open);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].purpose, FileQuestion::Save);
    EXPECT_EQ(questions[1].purpose, FileQuestion::Open);
    EXPECT_EQ(QApplication::focusWidget(), focus) << "the focus goes back where it was";
}

INSTANTIATE_TEST_SUITE_P(TableFiles, CommandKey,
                         testing::Values(FocusCase{"Grid", false, false},
                                         FocusCase{"CellEditor", false, true},
                                         FocusCase{"CountField", true, false}),
                         CaseName());

TEST_F(TableFiles, TheCommandsAreOneGroupOfTheGridsMenu)
{
    Grid()->setFocus();
    MenuPicker picker(QStringLiteral("Открыть…"));
    const QPoint cell = Grid()->visualRect(Grid()->model()->index(0, 0)).center();
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {},
                      Grid()->viewport()->mapTo(&form, cell));
    ASSERT_TRUE(picker.Opened());
    const std::vector<ShownMenuEntry> &entries = picker.Entries();
    const auto open = std::find_if(entries.begin(), entries.end(), [](const ShownMenuEntry &e) {
        return e.text == QStringLiteral("Открыть…");
    });
    ASSERT_NE(open, entries.end());
    ASSERT_GE(open - entries.begin(), 1);
    ASSERT_GE(entries.end() - open, 3);
    const auto groupEnd = std::min(open + 4, entries.end());
    EXPECT_EQ(std::vector<ShownMenuEntry>(open - 1, groupEnd),
              (std::vector<ShownMenuEntry>{{"", {}, true},
                                           {"Открыть…", QKeySequence::Open, true},
                                           {"Сохранить как…", QKeySequence::Save, true},
                                           {"Печать…", QKeySequence::Print, true},
                                           {"", {}, true}}))
        << "a group of its own, after the clipboard's and before the next";
    EXPECT_EQ(questions.size(), 1u);
}

class Drops : public TableFiles
{
protected:
    // Drags `data` over the window to `at` in `target` (its centre by default) and drops it
    // there, as the platform delivers a drag from another program; whether the window took it.
    bool DropOn(QWidget &target, const QMimeData &data, std::optional<QPoint> at = {})
    {
        return DropAt(target.mapTo(&form, at.value_or(target.rect().center())), data);
    }
    bool DropAt(QPoint at, const QMimeData &data)
    {
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QWindowSystemInterface::handleDrag(form.windowHandle(), &data, at, actions, Qt::LeftButton,
                                           {});
        const QPlatformDropQtResponse dropped = QWindowSystemInterface::handleDrop(
            form.windowHandle(), &data, at, actions, Qt::LeftButton, {});
        QCoreApplication::processEvents();
        return dropped.isAccepted();
    }
    // As a file manager drags a file: its URL alone.
    std::unique_ptr<QMimeData> FileDragged(const QString &path)
    {
        auto data = std::make_unique<QMimeData>();
        data->setUrls({QUrl::fromLocalFile(path)});
        return data;
    }
};

struct DropTargetCase : NamedCase
{
    QWidget *(*target)(TForm1 &form);
};

using FileDroppedOn = WithCases<Drops, DropTargetCase>;

TEST_P(FileDroppedOn, OpensIt)
{
    WriteBytes(InFolder("dropped.txt"), "6\n7\n");
    EXPECT_TRUE(DropOn(*GetParam().target(form), *FileDragged(InFolder("dropped.txt"))));
    EXPECT_EQ(Column(0), QStringList({"6", "7"}));
    EXPECT_EQ(Column(1), QStringList({"36", "49"}));
    EXPECT_TRUE(questions.empty());
}

INSTANTIATE_TEST_SUITE_P(
    TableFiles, FileDroppedOn,
    testing::Values(
        DropTargetCase{"TheCells", [](TForm1 &f) -> QWidget * { return f.GridOut->viewport(); }},
        DropTargetCase{"TheButton", [](TForm1 &f) -> QWidget * { return f.ButtonRND; }},
        DropTargetCase{"TheLabel", [](TForm1 &f) -> QWidget * { return f.Label1; }},
        DropTargetCase{"TheCountField", [](TForm1 &f) -> QWidget * { return f.EditRow; }},
        DropTargetCase{"AnOpenCellEditor",
                       [](TForm1 &f) -> QWidget * {
                           f.GridOut->setFocus();
                           QTest::keyClick(f.GridOut, Qt::Key_F2);
                           return QApplication::focusWidget();
                       }}),
    CaseName());

TEST_F(Drops, TextDroppedOnARowOfCellsIsPastedFromIt)
{
    SetTable({{"1"}, {"2"}, {"3"}});
    auto data = std::make_unique<QMimeData>();
    data->setText("5\n-6\n7\n");
    const QRect row2 = Grid()->visualRect(Grid()->model()->index(1, 1));
    EXPECT_TRUE(DropOn(*Grid()->viewport(), *data, row2.center()));
    EXPECT_EQ(Column(0), QStringList({"1", "5", "-6", "7"}));
    EXPECT_EQ(Column(1), QStringList({"1", "25", "36", "49"}));
    EXPECT_EQ(form.EditRow->Text(), "4");

    QTest::keyClick(Grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Column(0), QStringList({"1", "2", "3"})) << "the drop, one step of undo";
    EXPECT_EQ(form.EditRow->Text(), "3");
}

} // namespace
