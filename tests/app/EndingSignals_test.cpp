// SIGTERM, SIGINT and SIGHUP end the message loop with exit code 0 even while an error box is
// open or a cell is being edited: the loops of the box and of the program both end, and the
// key handler that opened the box returns.

#include "app/Unit1.h"

#include "gui/application/TApplication.h"
#include "support/Cases.h"
#include "support/PrintQString.h"
#include "support/ShownMainWindow.h"

#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace {

constexpr int GuardMs = 5000;

struct Ending : NamedCase
{
    int signal;
};

class EndingSignal : public ShownMainWindow, public testing::WithParamInterface<Ending>
{
protected:
    // Lets the termination signals end the loop, as the program's start does.
    static void SetUpTestSuite() { Application->Initialize(); }

    EndingSignal()
    {
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(1); });
        guard.start(GuardMs);
    }

    // Types `text` into the x cell of data row 1, once the loop runs.
    void TypeIntoXSoon(const QString &text)
    {
        QTimer::singleShot(0, &form, [this, text] {
            TStringGrid *grid = form.GridOut;
            const QRect cell = grid->visualRect(grid->model()->index(0, 0));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::keyClicks(QApplication::focusWidget(), text);
            typingReturned = true;
        });
    }

    QTimer guard;
    bool typingReturned = false;
};

TEST_P(EndingSignal, WhileTheErrorBoxIsOpenEndsTheLoopWithZero)
{
    QPointer<QMessageBox> box;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (box)
            return;
        box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box)
            std::raise(GetParam().signal);
    });
    watch.start(5);
    TypeIntoXSoon(QStringLiteral("-"));

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(typingReturned) << "the key handler under the box returned";
    EXPECT_TRUE(box.isNull()) << "the box is gone";
    EXPECT_EQ(form.GridOut->Cells(0, 1), QStringLiteral("-"));
}

TEST_P(EndingSignal, WhileACellIsEditedEndsTheLoopWithZero)
{
    TypeIntoXSoon(QStringLiteral("7"));
    QTimer::singleShot(0, &form, [signal = GetParam().signal] { std::raise(signal); });

    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(typingReturned);
    EXPECT_NE(QApplication::focusWidget(), form.GridOut) << "the editor is still open";
    EXPECT_EQ(form.GridOut->Cells(1, 1), QStringLiteral("49"));
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal,
                         testing::Values(Ending{"SIGTERM", SIGTERM}, Ending{"SIGINT", SIGINT},
                                         Ending{"SIGHUP", SIGHUP}),
                         CaseName());

} // namespace
