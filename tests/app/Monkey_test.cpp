// A monkey over the running window: thousands of random key and mouse events per seed, as a
// restless user would make them, with what must always hold checked after every one.
//
// The events depend only on the seed, so a failure, which names its seed and the index of the
// event, comes back with SQUARES_MONKEY_SEED=<seed>: that variable runs its seed alone. Only
// the x values that "Случайно" draws differ from run to run; they come from the program's own
// generator, seeded from the clock.

#include "app/Unit1.h"

#include "core/Exception.h"
#include "gui/application/ApplicationTexts.h"
#include "gui/base/Numbers.h"
#include "gui/grid/StringGridRows.h"
#include "gui/text/LineEditor.h"
#include "support/Cases.h"
#include "support/ErrorBoxCloser.h"
#include "support/ShownMainWindow.h"

#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int EventsPerSeed = 8000;
const std::vector<unsigned> FixedSeeds{1, 2, 3, 4};

// A seed, named Seed<n>.
struct SeedCase : NamedCase
{
    unsigned seed;
};

std::vector<SeedCase> Seeds()
{
    bool given = false;
    const unsigned seed = qEnvironmentVariable("SQUARES_MONKEY_SEED").toUInt(&given);
    std::vector<SeedCase> seeds;
    for (const unsigned each : given ? std::vector<unsigned>{seed} : FixedSeeds)
        seeds.push_back({"Seed" + std::to_string(each), each});
    return seeds;
}

const QString HeaderX = QStringLiteral("x");
const QString HeaderY = QStringLiteral("y(x)=x^2");
const QString ErrorText = QStringLiteral("Ошибка");

// Stands in the way of the two events that recalculate, notes that they came and passes them
// on to the window's handlers.
class RecalculationWatch : public QObject
{
    Q_OBJECT

public:
    explicit RecalculationWatch(TForm1 &form) : form_(form)
    {
        EXPECT_EQ(form.GridOut->OnSetEditText.Bind(this, "GridOutSetEditText"), QString());
        EXPECT_EQ(form.ButtonRND->OnClick.Bind(this, "ButtonRNDClick"), QString());
    }

    // Whether a recalculation ran since the last call.
    bool Ran() { return std::exchange(ran_, false); }

public slots:
    void GridOutSetEditText(TObject *Sender, int ACol, int ARow, const QString &Value)
    {
        ran_ = true;
        form_.GridOutSetEditText(Sender, ACol, ARow, Value);
    }
    void ButtonRNDClick(TObject *Sender)
    {
        ran_ = true;
        form_.ButtonRNDClick(Sender);
    }

private:
    TForm1 &form_;
    bool ran_ = false;
};

// One event as a failure reports it and as the checks need it: Enter in the count field
// applies the count, and so does a step of the count field (an arrow, Up or Down in the edit)
// that moved it.
struct Event
{
    enum Count
    {
        Untouched,
        Stepped,
        Entered
    };

    // A character typed into the count field (row 0) or into the x cell of a data row, and
    // the text that it must have made there, since nothing else rewrites those texts.
    struct Typed
    {
        int row;
        QString text;
    };

    Event() = default;
    explicit Event(std::string text) : description(std::move(text)) {}

    std::string description;
    Count count = Untouched;
    short countBefore = 0;
    std::optional<Typed> typed;

    bool AppliedCount(short countAfter) const
    {
        return count == Entered || (count == Stepped && countAfter != countBefore);
    }
};

struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *name;
};

const Key Keys[] = {
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_F2, Qt::NoModifier, "F2"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Up, Qt::ShiftModifier, "Shift+Up"},
    {Qt::Key_Down, Qt::ShiftModifier, "Shift+Down"},
    {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
    {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
    {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
    {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
};

// Digits most often, then what makes a text of a number, or not one.
const char TypedCharacters[] = "01234567890123456789--++  $$xXaAgz";

// Makes the random events, one at a time. It never presses "Выход": a key that would press
// it is sent as Tab instead.
class Monkey
{
public:
    Monkey(TForm1 &form, unsigned seed) : form_(form), random_(seed) {}

    Event Act()
    {
        switch (actions_(random_)) {
        case 0:
            return TypeCharacter();
        case 1:
            return PressKey();
        case 2:
            return ClickCell(false);
        case 3:
            return ClickCell(true);
        case 4:
            return ClickArrow();
        case 5:
            return ClickCountField();
        default:
            return ClickRandom();
        }
    }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    // Keys go where a user's keys go: to the widget with the focus.
    static QWidget *KeyTarget()
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus : Form1;
    }

    static std::string NameOf(const QWidget *widget)
    {
        const QString name = widget->objectName();
        return (name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name)
            .toStdString();
    }

    Event PressInstead(QWidget *target)
    {
        QTest::keyClick(target, Qt::Key_Tab);
        return Event("Tab, instead of pressing ButtonExit");
    }

    Event TypeCharacter()
    {
        const char character = TypedCharacters[Pick(sizeof TypedCharacters - 1)];
        QWidget *target = KeyTarget();
        if (target == form_.ButtonExit && character == ' ')
            return PressInstead(target);
        Event event("type '" + std::string(1, character) + "' into " + NameOf(target));
        event.typed = Typing(target, QChar::fromLatin1(character));
        QTest::keyClick(target, character);
        return event;
    }

    // Typed into the grid, the character opens the editor and replaces the cell's text; typed
    // into a line edit, it replaces the selection or goes in at the caret.
    std::optional<Event::Typed> Typing(QWidget *target, QChar character) const
    {
        const QModelIndex current = form_.GridOut->currentIndex();
        const bool xCell = current.isValid() && current.column() == 0;
        if (target == form_.GridOut)
            return xCell ? std::optional<Event::Typed>({current.row() + 1, character})
                         : std::nullopt;
        const auto *edit = qobject_cast<const LineEditor *>(target);
        if (!edit || (edit != form_.EditRow && !xCell))
            return std::nullopt;
        QString text = edit->text();
        if (edit->hasSelectedText())
            text.replace(edit->selectionStart(), edit->selectedText().size(), character);
        else
            text.insert(edit->cursorPosition(), character);
        return Event::Typed{edit == form_.EditRow ? 0 : current.row() + 1, text};
    }

    Event PressKey()
    {
        const Key &key = Keys[Pick(std::size(Keys))];
        QWidget *target = KeyTarget();
        if (target == form_.ButtonExit && key.key == Qt::Key_Return)
            return PressInstead(target);
        Event event(std::string(key.name) + " in " + NameOf(target));
        if (target == form_.EditRow && key.key == Qt::Key_Return)
            event.count = Event::Entered;
        if (target == form_.EditRow && (key.key == Qt::Key_Up || key.key == Qt::Key_Down))
            event = Stepped(std::move(event));
        QTest::keyClick(target, key.key, key.modifiers);
        return event;
    }

    // Reading the count takes the edit's number, as the step itself does first.
    Event Stepped(Event event) const
    {
        event.count = Event::Stepped;
        event.countBefore = form_.UpDown->Position();
        return event;
    }

    // A point in the part of the grid that cells cover. A double click is the second press of
    // one, soon after whatever came before.
    Event ClickCell(bool twice)
    {
        TStringGrid *grid = form_.GridOut;
        QWidget *viewport = grid->viewport();
        const int width = std::min(viewport->width(), grid->horizontalHeader()->length());
        const int height = std::min(viewport->height(), grid->verticalHeader()->length());
        const QPoint point(Pick(width), Pick(height));
        // An open editor covers its cell and takes the clicks there.
        QWidget *editor = viewport->childAt(point);
        QWidget *target = editor ? editor : viewport;
        const QPoint at = target->mapFrom(viewport, point);
        if (twice) {
            QTest::mouseDClick(target, Qt::LeftButton, {}, at);
            QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        } else {
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
        }
        const QModelIndex cell = grid->indexAt(point);
        return Event(std::string(twice ? "double-click" : "click") + " on cell (" +
                     std::to_string(cell.column()) + ", " + std::to_string(cell.row() + 1) + ")");
    }

    Event ClickArrow()
    {
        const bool up = Pick(2) == 0;
        TUpDown *upDown = form_.UpDown;
        const QPoint point(upDown->width() / 2, up ? 3 : upDown->height() - 3);
        QWidget *arrow = upDown->childAt(point);
        QWidget *target = arrow ? arrow : upDown;
        Event event =
            Stepped(Event(std::string("click on the ") + (up ? "up" : "down") + " arrow"));
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(upDown, point));
        return event;
    }

    Event ClickCountField()
    {
        TEdit *edit = form_.EditRow;
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(1 + Pick(edit->width() - 2), 5));
        return Event("click into EditRow");
    }

    Event ClickRandom()
    {
        QTest::mouseClick(form_.ButtonRND, Qt::LeftButton);
        return Event("click on ButtonRND");
    }

    TForm1 &form_;
    std::mt19937 random_;
    // Typing, keys, clicks and double-clicks on cells, arrows, the count field, "Случайно".
    std::discrete_distribution<int> actions_{36, 34, 10, 2, 9, 5, 4};
};

class MonkeyTest : public ShownMainWindow, public testing::WithParamInterface<SeedCase>
{
protected:
    TStringGrid *Grid() const { return form.GridOut; }

    void ExpectConsistentWindow(const Event &event, bool recalculated, std::size_t boxesBefore)
    {
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "an error box stayed open";
        EXPECT_EQ(Grid()->Cells(0, 0).toStdString(), HeaderX.toStdString());
        EXPECT_EQ(Grid()->Cells(1, 0).toStdString(), HeaderY.toStdString());
        const short count = form.UpDown->Position();
        EXPECT_TRUE(count >= 1 && count <= 100) << count;
        if (event.AppliedCount(count)) {
            EXPECT_EQ(Grid()->RowCount(), count + 1);
        }
        ExpectEditorOnTheCurrentCell();
        if (event.typed) {
            const QString text =
                event.typed->row == 0 ? form.EditRow->Text() : Grid()->Cells(0, event.typed->row);
            EXPECT_EQ(text.toStdString(), event.typed->text.toStdString()) << "a keystroke lost";
        }
        if (recalculated)
            ExpectRecalculatedYColumn(boxesBefore);
        else
            EXPECT_EQ(boxes.Shown().size(), boxesBefore) << "an error box without a recalculation";
    }

    // An open editor sits on the current cell, where it takes the grid's keys, and shows what
    // the cell holds, since every keystroke is stored at once.
    void ExpectEditorOnTheCurrentCell()
    {
        const QModelIndex current = Grid()->currentIndex();
        for (const LineEditor *editor : Grid()->viewport()->findChildren<LineEditor *>()) {
            if (!editor->isVisible())
                continue;
            EXPECT_EQ(editor, Grid()->indexWidget(current)) << "an editor off the current cell";
            EXPECT_EQ(editor->text().toStdString(),
                      Grid()->Cells(current.column(), current.row() + 1).toStdString());
        }
    }

    // From row 1 down: "Ошибка" for an empty x, the exact square of a whole number, and at the
    // first x that is none, a stop that the last error box reports.
    void ExpectRecalculatedYColumn(std::size_t boxesBefore)
    {
        for (int row = FirstDataRow; row < Grid()->RowCount(); ++row) {
            const QString x = Grid()->Cells(0, row);
            QString expected = ErrorText;
            if (!x.isEmpty()) {
                try {
                    const qint64 value = StrToInt(x);
                    expected = QString::number(value * value);
                } catch (const core::EConvertError &error) {
                    // A paste may tell the lines it left out after the error box.
                    const auto errorBox = std::find_if(
                        boxes.Shown().rbegin(), boxes.Shown().rend() - boxesBefore,
                        [](const ShownErrorBox &box) { return box.icon == QMessageBox::Critical; });
                    ASSERT_NE(errorBox, boxes.Shown().rend() - boxesBefore)
                        << "no error box for row " << row;
                    EXPECT_EQ(errorBox->text.toStdString(), ErrorBoxText(error).toStdString());
                    return;
                }
            }
            ASSERT_EQ(Grid()->Cells(1, row).toStdString(), expected.toStdString())
                << "y of row " << row;
        }
    }

    ErrorBoxCloser boxes;
};

TEST_P(MonkeyTest, RandomEventsKeepTheWindowConsistent)
{
    RecalculationWatch watch(form);
    Monkey monkey(form, GetParam().seed);
    for (int index = 0; index < EventsPerSeed && !HasFailure(); ++index) {
        SCOPED_TRACE("replay with SQUARES_MONKEY_SEED=" + std::to_string(GetParam().seed) +
                     ", event " + std::to_string(index));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        const std::size_t boxesBefore = boxes.Shown().size();
        Event event;
        EXPECT_NO_THROW(event = monkey.Act());
        // What the event loop does between two events of a user: posted events, painting and
        // the deletion of closed editors.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        SCOPED_TRACE(event.description);
        ExpectConsistentWindow(event, watch.Ran(), boxesBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::ValuesIn(Seeds()), CaseName());

} // namespace

#include "Monkey_test.moc"
