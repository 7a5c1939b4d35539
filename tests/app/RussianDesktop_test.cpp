// The window on a Russian desktop: the texts that Qt supplies are Russian, the program's own
// texts are what they are everywhere. This test program has its own main, which sets the
// language before the application object reads it.

#include "app/Unit1.h"

#include "gui/application/TApplication.h"
#include "gui/text/LineEditor.h"
#include "support/ErrorBoxCloser.h"
#include "support/PrintQString.h"
#include "support/RefusedBoxText.h"
#include "support/ShownMainWindow.h"

#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The items of an editor's context menu, separators left out.
QStringList ContextMenuTexts(LineEditor &edit)
{
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

const QStringList RussianContextMenu = {"&Отменить действие\tCtrl+Z", "&Повторить действие\tCtrl+Y",
                                        "&Вырезать\tCtrl+X",          "&Копировать\tCtrl+C",
                                        "В&ставить\tCtrl+V",          "Удалить",
                                        "Выделить всё\tCtrl+A"};

using RussianDesktop = ShownMainWindow;

TEST_F(RussianDesktop, TheCountFieldsContextMenuIsRussian)
{
    EXPECT_EQ(ContextMenuTexts(*form.EditRow), RussianContextMenu);
}

TEST_F(RussianDesktop, TheCellEditorsContextMenuIsRussian)
{
    form.GridOut->setFocus();
    QTest::keyClick(form.GridOut, Qt::Key_F2);
    auto *editor = qobject_cast<LineEditor *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor, static_cast<LineEditor *>(form.EditRow));
    EXPECT_EQ(ContextMenuTexts(*editor), RussianContextMenu);
}

TEST_F(RussianDesktop, TheProgramsOwnTextsAreUnchanged)
{
    EXPECT_EQ(form.windowTitle(), "Form1");
    EXPECT_EQ(form.Label1->Caption(), "Количество строк");
    EXPECT_EQ(form.ButtonRND->Caption(), "Случайно");
    EXPECT_EQ(form.ButtonCalc->Caption(), "Вычислить");
    EXPECT_EQ(form.ButtonExit->Caption(), "Выход");
    EXPECT_EQ(form.GridOut->Cells(0, 0), "x");
    EXPECT_EQ(form.GridOut->Cells(1, 0), "y(x)=x^2");
    EXPECT_EQ(form.layoutDirection(), Qt::LeftToRight);

    ErrorBoxCloser boxes;
    const QRect cell = form.GridOut->visualRect(form.GridOut->model()->index(0, 0));
    QTest::mouseClick(form.GridOut->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::keyClicks(QApplication::focusWidget(), "-");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, RefusedBoxText("-"));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("LANG", "ru_RU.UTF-8");
    for (const char *overriding : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(overriding);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
