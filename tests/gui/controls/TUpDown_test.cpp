#include "gui/controls/TEdit.h"
#include "gui/controls/TUpDown.h"

#include "support/Cases.h"
#include "support/KeyRecorder.h"
#include "support/PrintQString.h"
#include "support/WindowWithControls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

namespace {

const QString UpName = QStringLiteral("Увеличить");
const QString DownName = QStringLiteral("Уменьшить");

// What a handler saw: the edit's text at the moment the event reached it.
struct SeenClick
{
    TObject *sender;
    TUDBtnType button;
    QString shown;
};

} // namespace

class ArrowClicks : public QObject
{
    Q_OBJECT

public:
    explicit ArrowClicks(const TEdit &edit) : edit_(edit) {}

    std::vector<SeenClick> clicks;
    std::function<void()> onClick;

public Q_SLOTS:
    void Click(TObject *Sender, TUDBtnType Button)
    {
        clicks.push_back({Sender, Button, edit_.Text()});
        if (onClick)
            onClick();
    }

private:
    const TEdit &edit_;
};

// A count field as the window has it: an edit with the up-down beside it, 1..100, showing 3,
// in an active window with the focus in the edit.
class CountField : public WindowWithControls
{
protected:
    void SetUp() override
    {
        window.resize(220, 60);
        edit->setGeometry(8, 8, 129, 21);
        upDown->setGeometry(137, 8, 15, 21);
        upDown->SetAssociate(edit);
        upDown->SetMin(1);
        upDown->SetPosition(3);
        ASSERT_EQ(upDown->OnClick.Bind(&handlers, "Click"), QString());
        ASSERT_EQ(keys.Listen(), QString());
        ASSERT_TRUE(ShowActive(window));
        edit->setFocus();
    }

    QAbstractButton *Arrow(const QString &name) const
    {
        for (QAbstractButton *button : upDown->findChildren<QAbstractButton *>()) {
            if (button->accessibleName() == name)
                return button;
        }
        ADD_FAILURE() << "no arrow named " << name.toStdString();
        return nullptr;
    }

    void TypeIntoEdit(const QString &text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    TEdit *edit = new TEdit(&window);
    TUpDown *upDown = new TUpDown(&window);
    ArrowClicks handlers{*edit};
    KeyRecorder keys{*edit};
};

struct ArrowCase : NamedCase
{
    int start;
    TUDBtnType button;
    QString shown;
    bool raises;
};

using ArrowClick = WithCases<CountField, ArrowCase>;

TEST_P(ArrowClick, StepsByOneWithinTheLimitsAndRaisesOnlyOnAChange)
{
    const ArrowCase &c = GetParam();
    upDown->SetPosition(c.start);

    QTest::mouseClick(Arrow(c.button == btNext ? UpName : DownName), Qt::LeftButton);

    EXPECT_EQ(edit->Text(), c.shown);
    EXPECT_EQ(upDown->Position(), c.shown.toInt());
    ASSERT_EQ(handlers.clicks.size(), c.raises ? 1u : 0u);
    if (c.raises) {
        EXPECT_EQ(handlers.clicks[0].sender, upDown);
        EXPECT_EQ(handlers.clicks[0].button, c.button);
        EXPECT_EQ(handlers.clicks[0].shown, c.shown) << "the event comes after the edit shows it";
    }
}

INSTANTIATE_TEST_SUITE_P(CountField, ArrowClick,
                         testing::Values(ArrowCase{"UpFrom3", 3, btNext, "4", true},
                                         ArrowCase{"DownFrom3", 3, btPrev, "2", true},
                                         ArrowCase{"UpAtMax", 100, btNext, "100", false},
                                         ArrowCase{"DownAtMin", 1, btPrev, "1", false}),
                         CaseName());

struct TypedCase : NamedCase
{
    QString typed;
    QString shownAfterUp;
    bool raises;
};

using TypedThenUp = WithCases<CountField, TypedCase>;

TEST_P(TypedThenUp, StepsFromTheTypedNumberOrElseFromTheLastAcceptedOne)
{
    const TypedCase &c = GetParam();
    TypeIntoEdit(c.typed);

    QTest::mouseClick(Arrow(UpName), Qt::LeftButton);

    EXPECT_EQ(edit->Text(), c.shownAfterUp);
    EXPECT_EQ(handlers.clicks.size(), c.raises ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    CountField, TypedThenUp,
    testing::Values(TypedCase{"Number", "50", "51", true},
                    TypedCase{"LeadingZeros", "007", "8", true},
                    TypedCase{"AtMax", "100", "100", false},
                    TypedCase{"AboveMax", "500", "4", true}, TypedCase{"BelowMin", "0", "4", true},
                    TypedCase{"Negative", "-5", "4", true}, TypedCase{"Letters", "abc", "4", true},
                    TypedCase{"Blank", " 5", "4", true}, TypedCase{"Empty", "", "4", true}),
    CaseName());

TEST_F(CountField, ReadingThePositionAdoptsOnlyAValidNumberAndLeavesTheTextAlone)
{
    struct Row
    {
        QString text;
        int position;
    };
    // In order: each valid number becomes the last accepted value for the rows after it.
    const Row rows[] = {{"50", 50}, {"500", 50}, {"abc", 50}, {"", 50}, {"1", 1}, {"-1", 1}};
    for (const Row &row : rows) {
        edit->SetText(row.text);
        EXPECT_EQ(upDown->Position(), row.position) << row.text.toStdString();
        EXPECT_EQ(edit->Text(), row.text);
    }
    EXPECT_TRUE(handlers.clicks.empty());
}

TEST_F(CountField, SettingThePositionShowsItClampedAndRaisesNothing)
{
    const std::pair<int, QString> rows[] = {{42, "42"}, {500, "100"}, {-3, "1"}};
    for (const auto &[value, shown] : rows) {
        upDown->SetPosition(value);
        EXPECT_EQ(edit->Text(), shown);
        EXPECT_EQ(upDown->Position(), shown.toInt());
    }
    EXPECT_TRUE(handlers.clicks.empty());
    EXPECT_TRUE(keys.seen.empty());
}

// Limits set on the count field of the fixture, then a position, then one click on the up arrow.
struct LimitCase : NamedCase
{
    int min;
    int max;
    int position;
    int minKept;
    int maxKept;
    QString shown;
    QString shownAfterUp;
};

using Limits = WithCases<CountField, LimitCase>;

TEST_P(Limits, KeepTheLimitsAndThePositionWithinSixteenBits)
{
    const LimitCase &c = GetParam();
    upDown->SetMin(c.min);
    upDown->SetMax(c.max);
    upDown->SetPosition(c.position);

    EXPECT_EQ(upDown->Min(), c.minKept);
    EXPECT_EQ(upDown->Max(), c.maxKept);
    EXPECT_EQ(edit->Text(), c.shown);
    EXPECT_EQ(upDown->Position(), c.shown.toInt()) << "the position is the one shown";

    QTest::mouseClick(Arrow(UpName), Qt::LeftButton);
    EXPECT_EQ(edit->Text(), c.shownAfterUp);
    EXPECT_EQ(upDown->Position(), c.shownAfterUp.toInt());
    EXPECT_EQ(handlers.clicks.size(), c.shownAfterUp == c.shown ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    CountField, Limits,
    testing::Values(
        LimitCase{"Within", 1, 100, 42, 1, 100, "42", "43"},
        LimitCase{"AtTheTop", 1, 32767, 32767, 1, 32767, "32767", "32767"},
        LimitCase{"MaxAboveTheTop", 1, 100000, 40000, 1, 32767, "32767", "32767"},
        LimitCase{"BelowTheTopOfALargerMax", 1, 100000, 32766, 1, 32767, "32766", "32767"},
        LimitCase{"MinBelowTheBottom", -100000, 100, -40000, -32768, 100, "-32768", "-32767"},
        LimitCase{"EveryInt", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                  std::numeric_limits<int>::max(), -32768, 32767, "32767", "32767"}),
    CaseName());

TEST_F(CountField, ArrowKeysInTheEditStepAndAreConsumedBeforeTheEditsKeyDown)
{
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->Text(), "4");
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->Text(), "2");

    ASSERT_EQ(handlers.clicks.size(), 3u);
    EXPECT_EQ(handlers.clicks[0].button, btNext);
    EXPECT_EQ(handlers.clicks[0].shown, "4");
    EXPECT_EQ(handlers.clicks[2].button, btPrev);
    EXPECT_EQ(handlers.clicks[2].shown, "2");
    // The releases still reach the edit, so its OnKeyUp sees every arrow key.
    ASSERT_EQ(keys.seen.size(), 3u);
    EXPECT_FALSE(keys.seen[0].down);
    EXPECT_EQ(keys.seen[0].key, VK_UP);
    EXPECT_EQ(keys.seen[2].key, VK_DOWN);
}

TEST_F(CountField, TheArrowsNeverTakeTheFocus)
{
    // Created after the up-down, so its arrows lie between the edit and it in the tab chain.
    auto *next = new QPushButton(QStringLiteral("next"), &window);
    next->show();

    QTest::mouseClick(Arrow(UpName), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
}

TEST_F(CountField, HoldingAnArrowRepeatsOneStepAtATimeUntilReleased)
{
    QAbstractButton *up = Arrow(UpName);
    QTest::mousePress(up, Qt::LeftButton);
    EXPECT_EQ(handlers.clicks.size(), 1u) << "the press itself steps";
    EXPECT_TRUE(QTest::qWaitFor([this] { return handlers.clicks.size() >= 3; }));
    QTest::mouseRelease(up, Qt::LeftButton);

    const std::size_t held = handlers.clicks.size();
    for (std::size_t i = 0; i < held; ++i)
        EXPECT_EQ(handlers.clicks[i].shown, QString::number(4 + static_cast<int>(i)));
    QTest::qWait(300);
    EXPECT_EQ(handlers.clicks.size(), held);
}

TEST_F(CountField, HoldingAnArrowStopsAtTheLimitWithoutFurtherEvents)
{
    upDown->SetPosition(99);
    QAbstractButton *up = Arrow(UpName);
    QTest::mousePress(up, Qt::LeftButton);
    QTest::qWait(700);
    QTest::mouseRelease(up, Qt::LeftButton);

    EXPECT_EQ(edit->Text(), "100");
    EXPECT_EQ(handlers.clicks.size(), 1u);
}

TEST_F(CountField, AModalBoxFromTheHandlerStopsAHeldArrow)
{
    // The box takes the mouse release, as an error box shown from the handler would.
    handlers.onClick = [this] {
        QTimer::singleShot(300, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        QMessageBox box(QMessageBox::Critical, QString(), QStringLiteral("error"), QMessageBox::Ok,
                        &window);
        box.exec();
    };
    QTest::mousePress(Arrow(UpName), Qt::LeftButton);
    handlers.onClick = nullptr;
    QTest::qWait(600);

    EXPECT_EQ(edit->Text(), "4");
    EXPECT_EQ(handlers.clicks.size(), 1u);
}

TEST_F(CountField, TheArrowsAreButtonsThatAssistiveTechnologyCanPress)
{
    for (const QString &name : {UpName, DownName}) {
        QAccessibleInterface *arrow = QAccessible::queryAccessibleInterface(Arrow(name));
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->role(), QAccessible::Button);
        EXPECT_EQ(arrow->text(QAccessible::Name), name);
    }

    QAccessibleInterface *up = QAccessible::queryAccessibleInterface(Arrow(UpName));
    up->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Arrow(UpName)->isDown(); }));
    EXPECT_EQ(edit->Text(), "4");
    EXPECT_EQ(handlers.clicks.size(), 1u);
}

// A screen reader reads the edit of a count field as a spin button, as Qt's spin box, with the
// count as its value and the number as its text; an edit without an up-down stays a text field.
TEST_F(CountField, TheEditIsReadAsASpinButtonWithTheCountAsItsValue)
{
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->role(), QAccessible::SpinBox);
    QAccessibleValueInterface *value = field->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue(), QVariant(3));
    EXPECT_EQ(value->minimumValue(), QVariant(1));
    EXPECT_EQ(value->maximumValue(), QVariant(100));

    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(value->currentValue(), QVariant(4));
    ASSERT_NE(field->textInterface(), nullptr);
    EXPECT_EQ(field->textInterface()->text(0, 2), "4");

    // Set by a screen reader, the value is shown as a program's write is, clamped and silent.
    value->setCurrentValue(200);
    EXPECT_EQ(edit->Text(), "100");
    EXPECT_EQ(handlers.clicks.size(), 1u);

    auto *other = new TEdit(&window);
    QAccessibleInterface *otherField = QAccessible::queryAccessibleInterface(other);
    EXPECT_EQ(otherField->role(), QAccessible::EditableText);
    EXPECT_EQ(otherField->valueInterface(), nullptr);
    upDown->SetAssociate(other);
    EXPECT_EQ(otherField->role(), QAccessible::SpinBox);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
}

#include "TUpDown_test.moc"
