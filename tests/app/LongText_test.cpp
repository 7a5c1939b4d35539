// A megabyte of text in a cell, pasted as a user pastes it: nothing of it is lost, typing goes
// on, and the error box that it raises shows it shortened, whole, in a box that fits the screen.

#include "app/Unit1.h"

#include "gui/application/ApplicationTexts.h"
#include "support/ErrorBoxCloser.h"
#include "support/ShownMainWindow.h"

#include <QClipboard>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr qsizetype Megabyte = 1 << 20;

class LongText : public ShownMainWindow
{
protected:
    // Opens the editor on the x cell of data row 1 and pastes `text` into it.
    QWidget *PasteIntoX(const QString &text)
    {
        TStringGrid *grid = form.GridOut;
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 0));
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget *editor = QApplication::focusWidget();
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(editor, QKeySequence::Paste);
        return editor;
    }
};

TEST_F(LongText, APastedMegabyteIsKeptWholeAndTheTypingGoesOn)
{
    ErrorBoxCloser boxes;
    const QString pasted(Megabyte, u'1');
    QWidget *editor = PasteIntoX(pasted);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(editor, '2');
    EXPECT_TRUE(form.GridOut->Cells(0, 1) == pasted + u'2') << "a keystroke lost";
    EXPECT_EQ(boxes.Shown().size(), 2u) << "one error box for the paste, one for the keystroke";
}

TEST_F(LongText, TheErrorBoxShowsTheTextShortenedAndWholeWithinTheScreen)
{
    ErrorBoxCloser boxes;
    const QString pasted = QString(Megabyte / 2, u'1') + QString(Megabyte / 2, u'9');
    PasteIntoX(pasted);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const ShownErrorBox &box = boxes.Shown()[0];
    EXPECT_LE(box.text.size(), ErrorBoxMessageLimit + 3) << "the isolates and the full stop";
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("'\u2068111")));
    EXPECT_TRUE(box.text.endsWith(QStringLiteral("999\u2069' is not a valid integer value.")));
    EXPECT_TRUE(box.textWhole) << "a line of the box is cut off";
    const QSize screen = form.screen()->availableGeometry().size();
    EXPECT_LE(box.frame.width(), screen.width());
    EXPECT_LE(box.frame.height(), screen.height());
}

} // namespace
