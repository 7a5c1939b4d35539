// The editor and Qt's line edit given the same steps (keys, clicks, drops, input methods, calls
// of their code), compared after every step: the same text, caret, selection, clipboard and
// undo. First named sequences, then random ones from fixed seeds; a random sequence that fails
// is shrunk to the shortest one that still fails before it is reported, and it depends only on
// its seed: SQUARES_EDITOR_SEED=<seed> runs that seed alone.

#include "gui/text/LineEditor.h"

#include "support/Cases.h"
#include "support/PrintQString.h"
#include "support/WindowWithControls.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One thing done to an editor.
struct Step
{
    enum class Kind
    {
        Key,         // `key` with `modifiers`, bringing `text`
        Click,       // at x = `at`, with `modifiers`
        DoubleClick, // at x = `at`
        Drag,        // with the left button from x = `at` to x = `length`
        Drop,        // `text` dragged in from elsewhere, dropped at x = `at`
        Preedit,     // an input method composing `text`
        Commit,      // an input method committing `text` over `length` characters from
                     // `at`, counted from the caret, and ending its composition
        SetText,     // and the calls of the editors' code
        SetCursorPosition,
        SetSelection, // from `at` for `length`
        SelectAll,
        Deselect,
        Home, // selecting when `modifiers` hold Shift, as End
        End,
        Insert,
        Undo,
        Redo,
        Cut,
        Copy,
        Paste,
        FocusAway, // to another control and back from the keyboard
    };

    Kind kind;
    QString text = QString();
    int at = 0;
    int length = 0;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// A text written as a C++ literal: what cannot be read as it is, escaped.
std::string Literal(const QString &text)
{
    std::string literal = "\"";
    for (const char32_t code : text.toUcs4()) {
        if (code >= 0x20 && code < 0x7F && code != '"' && code != '\\') {
            literal += static_cast<char>(code);
        } else {
            std::ostringstream escaped;
            escaped << (code > 0xFFFF ? "\\U" : "\\u") << std::hex << std::uppercase;
            escaped.width(code > 0xFFFF ? 8 : 4);
            escaped.fill('0');
            escaped << static_cast<unsigned>(code);
            literal += escaped.str();
        }
    }
    return literal + '"';
}

std::string Describe(const Step &step)
{
    using Kind = Step::Kind;
    const std::string text = Literal(step.text);
    const std::string at = std::to_string(step.at);
    switch (step.kind) {
    case Kind::Key: {
        const std::string with =
            step.modifiers ? " with " + QKeySequence(step.modifiers).toString().toStdString() : "";
        if (step.key == Qt::Key_unknown)
            return "type " + text + with;
        return "key " + QKeySequence(step.key | step.modifiers).toString().toStdString() +
               (step.text.isEmpty() ? "" : " bringing " + text);
    }
    case Kind::Click:
        return std::string(step.modifiers ? "shift+click" : "click") + " at x " + at;
    case Kind::DoubleClick:
        return "double click at x " + at;
    case Kind::Drag:
        return "drag from x " + at + " to x " + std::to_string(step.length);
    case Kind::Drop:
        return "drop " + text + " at x " + at;
    case Kind::Preedit:
        return "input method composes " + text;
    case Kind::Commit:
        return "input method commits " + text + " over " + std::to_string(step.length) + " from " +
               at;
    case Kind::SetText:
        return "setText(" + text + ')';
    case Kind::SetCursorPosition:
        return "setCursorPosition(" + at + ')';
    case Kind::SetSelection:
        return "setSelection(" + at + ", " + std::to_string(step.length) + ')';
    case Kind::SelectAll:
        return "selectAll()";
    case Kind::Deselect:
        return "deselect()";
    case Kind::Home:
        return std::string("home(") + (step.modifiers ? "true" : "false") + ')';
    case Kind::End:
        return std::string("end(") + (step.modifiers ? "true" : "false") + ')';
    case Kind::Insert:
        return "insert(" + text + ')';
    case Kind::Undo:
        return "undo()";
    case Kind::Redo:
        return "redo()";
    case Kind::Cut:
        return "cut()";
    case Kind::Copy:
        return "copy()";
    case Kind::Paste:
        return "paste()";
    case Kind::FocusAway:
        return "focus away and back with Tab";
    }
    return "?";
}

// What the user can tell of an editor after a step.
struct State
{
    QString text;
    int caret;
    QString selected;
    int selectionStart;
    QString clipboard;
    bool undoAvailable;
    bool redoAvailable;
    Qt::LayoutDirection direction;

    bool operator==(const State &) const = default;
};

std::string Describe(const State &state)
{
    return Literal(state.text) + " caret " + std::to_string(state.caret) + ", selected " +
           Literal(state.selected) + " from " + std::to_string(state.selectionStart) +
           ", clipboard " + Literal(state.clipboard) + ", undo " +
           (state.undoAvailable ? "yes" : "no") + ", redo " + (state.redoAvailable ? "yes" : "no") +
           (state.direction == Qt::RightToLeft ? ", laid out right to left" : "");
}

// Whether a state could be: Qt's line edit slips into some that cannot (a caret past the end
// after a redo, say), and nothing is compared from there on.
bool Possible(const State &state)
{
    return state.caret >= 0 && state.caret <= state.text.size() &&
           (state.selected.isEmpty()
                ? state.selectionStart == -1
                : state.text.mid(state.selectionStart, state.selected.size()) == state.selected);
}

template <class Editor> State StateOf(const Editor &editor)
{
    return {editor.text(),
            editor.cursorPosition(),
            editor.selectedText(),
            editor.selectionStart(),
            QGuiApplication::clipboard()->text(),
            editor.isUndoAvailable(),
            editor.isRedoAvailable(),
            editor.layoutDirection()};
}

// Where a run of both first parted: the step after which they differed, and how.
struct Parting
{
    std::size_t step;
    State ours;
    State qts;
};

std::string Describe(const std::vector<Step> &steps, const Parting &parting)
{
    std::string report;
    for (std::size_t i = 0; i <= parting.step && i < steps.size(); ++i)
        report += "  " + std::to_string(i + 1) + ". " + Describe(steps[i]) + '\n';
    return report + "then the editor holds " + Describe(parting.ours) +
           "\n     Qt's line edit holds " + Describe(parting.qts);
}

constexpr int EditorWidth = 129;

// While an input method composes, keys and the mouse go to it; what reaches the editor is
// more of the composition, its commit, or the calls and drops that end it. setText, undo and
// redo tell the input method to give up as well, which no input method on the offscreen
// platform hears: Qt's line edit goes on composing, so they come in the named cases only. Nor
// do drops come: Qt's line edit drops text as far past where it was seen as the composition
// is long.
bool ReachesAComposition(const Step &step)
{
    using Kind = Step::Kind;
    switch (step.kind) {
    case Kind::SetText:
    case Kind::Undo:
    case Kind::Redo:
    case Kind::Drop:
    case Kind::Key:
    case Kind::Click:
    case Kind::DoubleClick:
    case Kind::Drag:
    case Kind::Insert:
    case Kind::Cut:
    case Kind::Copy:
    case Kind::Paste:
    case Kind::Deselect:
    case Kind::FocusAway:
        return false;
    default:
        return true;
    }
}

// Whether a composition is open after `step`, given whether one was before: the input method
// opens and ends it, and moving the caret by code ends it (but for a caret or a selection
// placed outside the text, which Qt's line edit refuses first).
bool Composing(const Step &step, bool before)
{
    using Kind = Step::Kind;
    switch (step.kind) {
    case Kind::Preedit:
        return !step.text.isEmpty();
    case Kind::Commit:
    case Kind::SelectAll:
    case Kind::Home:
    case Kind::End:
        return false;
    default:
        return before;
    }
}

// Whether no step comes while a composition is open that would not reach it.
bool Realistic(const std::vector<Step> &steps)
{
    bool composing = false;
    for (const Step &step : steps) {
        if (composing && !ReachesAComposition(step))
            return false;
        composing = Composing(step, composing);
    }
    return true;
}

// Whether `position` falls between the halves of a surrogate pair, where no user puts the caret
// and no input method replaces text from.
bool SplitsAPair(const QString &text, int position)
{
    return position > 0 && position < text.size() && text[position].isLowSurrogate() &&
           text[position - 1].isHighSurrogate();
}

bool IsUndo(const Step &step)
{
    return step.kind == Step::Kind::Undo ||
           (step.kind == Step::Kind::Key && step.key == Qt::Key_Z &&
            step.modifiers == Qt::ControlModifier);
}

bool IsRedo(const Step &step)
{
    return step.kind == Step::Kind::Redo ||
           (step.kind == Step::Kind::Key &&
            ((step.key == Qt::Key_Z &&
              step.modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) ||
             (step.key == Qt::Key_Y && step.modifiers == Qt::ControlModifier)));
}

class BothEditors : public WindowWithControls
{
protected:
    void SetUp() override
    {
        shownMessages_ = qInstallMessageHandler(&QuietAboutInvalidSelections);
        window.resize(300, 80);
        other->setGeometry(150, 40, 100, 21);
        ASSERT_TRUE(ShowActive(window));
    }

    // Runs `steps` through a fresh editor of each kind; where they first differed, if they did.
    std::optional<Parting> Run(const std::vector<Step> &steps)
    {
        const std::vector<State> qts = Through<QLineEdit>(steps);
        const std::vector<State> ours = Through<LineEditor>(steps, &qts);
        for (std::size_t i = 0; i < ours.size() && Possible(qts[i]); ++i) {
            if (ours[i] != qts[i])
                return Parting{i, ours[i], qts[i]};
        }
        return std::nullopt;
    }

    // The state after each step. Where Qt's line edit undid several of the editor's steps at
    // once (it merges a deletion with the typing after it, and typing with text inserted by
    // code), `qts` lets the editor undo the others as well; a redo after that may leave Qt's
    // caret anywhere in what it brings back, and the states end before it.
    template <class Editor>
    std::vector<State> Through(const std::vector<Step> &steps,
                               const std::vector<State> *qts = nullptr)
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        auto *editor = new Editor(&window);
        editor->setGeometry(8, 8, EditorWidth, 21);
        editor->show();
        editor->setFocus(Qt::MouseFocusReason);
        std::vector<State> states;
        bool merged = false;
        for (const Step &step : steps) {
            if (merged && IsRedo(step))
                break;
            Apply(*editor, step);
            // A user sees every step painted, and Qt's line edit scrolls its text when painting.
            editor->repaint();
            State state = StateOf(*editor);
            while (qts && IsUndo(step) && state != (*qts)[states.size()] && state.undoAvailable) {
                editor->undo();
                state = StateOf(*editor);
                merged = true;
            }
            states.push_back(state);
        }
        delete editor;
        return states;
    }

    template <class Editor> void Apply(Editor &editor, const Step &step)
    {
        using Kind = Step::Kind;
        const QPoint at(step.at, 10);
        switch (step.kind) {
        case Kind::Key:
            // Qt's line edit takes Ctrl+Delete as a word move and a Delete, which deletes the
            // character after the caret where the move undoes a selection.
            if (step.key == Qt::Key_Delete && step.modifiers == Qt::ControlModifier &&
                editor.hasSelectedText())
                break;
            QTest::sendKeyEvent(QTest::Click, &editor, step.key, step.text, step.modifiers);
            break;
        case Kind::Click:
            QTest::mouseClick(&editor, Qt::LeftButton, step.modifiers, at);
            break;
        case Kind::DoubleClick:
            QTest::mouseDClick(&editor, Qt::LeftButton, {}, at);
            break;
        case Kind::Drag:
            QTest::mousePress(&editor, Qt::LeftButton, {}, at);
            editor.repaint();
            QTest::mouseMove(&editor, QPoint(step.length, 10));
            editor.repaint();
            QTest::mouseRelease(&editor, Qt::LeftButton, {}, QPoint(step.length, 10));
            break;
        case Kind::Drop: {
            QMimeData data;
            data.setText(step.text);
            const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
            QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&editor, &enter);
            QDropEvent drop(at, actions, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&editor, &drop);
            break;
        }
        case Kind::Preedit: {
            QInputMethodEvent event(step.text, {});
            QApplication::sendEvent(&editor, &event);
            break;
        }
        case Kind::Commit: {
            // An input method replaces text that is there, once the selection is gone: Qt's
            // line edit keeps a selection of text that is not.
            const int caret =
                editor.hasSelectedText() ? editor.selectionStart() : editor.cursorPosition();
            const int size = static_cast<int>(editor.text().size() - editor.selectedText().size());
            const int from = std::max(step.at, -caret);
            const int length = std::clamp(step.length, 0, size - caret - from);
            const bool splits = SplitsAPair(editor.text(), caret + from) ||
                                SplitsAPair(editor.text(), caret + from + length);
            QInputMethodEvent event;
            event.setCommitString(step.text, splits ? 0 : from, splits ? 0 : length);
            QApplication::sendEvent(&editor, &event);
            break;
        }
        case Kind::SetText:
            editor.setText(step.text);
            break;
        case Kind::SetCursorPosition:
            if (!SplitsAPair(editor.text(), step.at))
                editor.setCursorPosition(step.at);
            break;
        case Kind::SetSelection:
            if (!SplitsAPair(editor.text(), step.at) &&
                !SplitsAPair(editor.text(), step.at + step.length))
                editor.setSelection(step.at, step.length);
            break;
        case Kind::SelectAll:
            editor.selectAll();
            break;
        case Kind::Deselect:
            editor.deselect();
            break;
        case Kind::Home:
            editor.home(step.modifiers != Qt::NoModifier);
            break;
        case Kind::End:
            editor.end(step.modifiers != Qt::NoModifier);
            break;
        case Kind::Insert:
            editor.insert(step.text);
            break;
        case Kind::Undo:
            editor.undo();
            break;
        case Kind::Redo:
            editor.redo();
            break;
        case Kind::Cut:
            editor.cut();
            break;
        case Kind::Copy:
            editor.copy();
            break;
        case Kind::Paste:
            editor.paste();
            break;
        case Kind::FocusAway:
            other->setFocus(Qt::TabFocusReason);
            editor.setFocus(Qt::BacktabFocusReason);
            break;
        }
    }

    void TearDown() override { qInstallMessageHandler(shownMessages_); }

    QLineEdit *other = new QLineEdit(&window);

private:
    // Qt's line edit warns of a selection that starts outside the text, which the steps try on
    // purpose.
    static void QuietAboutInvalidSelections(QtMsgType type, const QMessageLogContext &context,
                                            const QString &message)
    {
        if (!message.startsWith(QLatin1String("QLineEdit::setSelection")))
            shownMessages_(type, context, message);
    }

    static inline QtMessageHandler shownMessages_ = nullptr;
};

using Kind = Step::Kind;
constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Ctrl = Qt::ControlModifier;
const QString Emoji = QStringLiteral("\U0001F600");

Step Typed(const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {Kind::Key, text, 0, 0, Qt::Key_unknown, modifiers};
}

Step Pressed(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {Kind::Key, QString(), 0, 0, key, modifiers};
}

// Steps and what they must leave in both editors.
struct StepsCase : NamedCase
{
    std::vector<Step> steps;
    QString expectedText;
    int expectedCaret;
    QString expectedSelection;
};

using Sequences = WithCases<BothEditors, StepsCase>;

TEST_P(Sequences, LeaveBothEditorsAlikeAfterEveryStep)
{
    const StepsCase &c = GetParam();
    const std::optional<Parting> parting = Run(c.steps);
    EXPECT_FALSE(parting) << Describe(c.steps, *parting);
    const std::vector<State> ours = Through<LineEditor>(c.steps);
    EXPECT_EQ(ours.back().text, c.expectedText);
    EXPECT_EQ(ours.back().caret, c.expectedCaret);
    EXPECT_EQ(ours.back().selected, c.expectedSelection);
}

INSTANTIATE_TEST_SUITE_P(
    LineEditor, Sequences,
    testing::Values(
        StepsCase{"TypingAnEmoji", {{Kind::SetText, "1"}, Typed(Emoji)}, "1" + Emoji, 3, ""},
        StepsCase{"TypingAWordJoiner",
                  {{Kind::SetText, "1"}, Typed(QStringLiteral("\u2060"))},
                  QStringLiteral("1\u2060"),
                  2,
                  ""},
        StepsCase{"CtrlWithAPrintableTextTypesNothing",
                  {{Kind::SetText, "1"}, {Kind::Key, ".", 0, 0, Qt::Key_Period, Ctrl}},
                  "1",
                  1,
                  ""},
        StepsCase{"SetTextEndsAComposition",
                  {{Kind::SetText, "1"},
                   {Kind::Preedit, "ni"},
                   {Kind::SetText, "42"},
                   {Kind::Key, "7", 0, 0, Qt::Key_7}},
                  "427",
                  3,
                  ""},
        StepsCase{"AnInputMethodEventWithNoTextKeepsTheSelection",
                  {{Kind::SetText, "12345"},
                   {Kind::SetSelection, QString(), 1, 2},
                   {Kind::Commit, QString()}},
                  "12345",
                  3,
                  "23"},
        StepsCase{"AnInputMethodDeletingBeforeTheCaretKeepsIt",
                  {{Kind::SetText, "12345"}, {Kind::Commit, QString(), -3, 1}},
                  "1245",
                  4,
                  ""},
        StepsCase{"AnInputMethodDeletingAfterTheCaretKeepsIt",
                  {{Kind::SetText, "12345"},
                   {Kind::SetCursorPosition, QString(), 1},
                   {Kind::Commit, QString(), 1, 2}},
                  "125",
                  1,
                  ""},
        StepsCase{"BackspaceTakesOneCodePoint",
                  {{Kind::SetText, QStringLiteral("e\u0301")}, Pressed(Qt::Key_Backspace)},
                  "e",
                  1,
                  ""},
        StepsCase{"CtrlLeftStopsAtAControlCharacter",
                  {{Kind::SetText, QStringLiteral("ab\x01"
                                                  "cd")},
                   Pressed(Qt::Key_Left, Ctrl)},
                  QStringLiteral("ab\x01"
                                 "cd"),
                  3,
                  ""},
        StepsCase{"ADoubleClickSelectsAWordUpToAControlCharacter",
                  {{Kind::SetText, QStringLiteral("ab\x01"
                                                  "cd")},
                   {Kind::DoubleClick, QString(), 4}},
                  QStringLiteral("ab\x01"
                                 "cd"),
                  3,
                  QStringLiteral("ab\x01")},
        StepsCase{"RightToLeftAfterAnEmoji",
                  {{Kind::SetText, Emoji + QStringLiteral(" שלום")},
                   {Kind::Home},
                   Pressed(Qt::Key_Left),
                   Pressed(Qt::Key_Left)},
                  Emoji + QStringLiteral(" שלום"),
                  3,
                  ""},
        StepsCase{
            "UndoEndsAComposition",
            {Typed("1"), {Kind::Preedit, "ni"}, {Kind::Undo}, {Kind::Key, "7", 0, 0, Qt::Key_7}},
            "7",
            1,
            ""},
        StepsCase{"TypingRightToLeftKeepsTheWidgetsDirection",
                  {{Kind::SetText, "1"}, Typed(QStringLiteral("ש"))},
                  QStringLiteral("1ש"),
                  2,
                  ""},
        StepsCase{"RedoGivesBackTheSelectionTheNextStepReplaced",
                  {Typed("a"),
                   Pressed(Qt::Key_A, Ctrl),
                   Typed("b"),
                   {Kind::Undo},
                   {Kind::Undo},
                   {Kind::Redo}},
                  "a",
                  1,
                  "a"},
        StepsCase{"RedoLeavesTheCaretAfterTheTextItBringsBack",
                  {Typed("a"),
                   Pressed(Qt::Key_Left),
                   Typed("b"),
                   {Kind::Undo},
                   {Kind::Undo},
                   {Kind::Redo}},
                  "a",
                  1,
                  ""},
        StepsCase{"AClickBesideASoftHyphenAtTheEnd",
                  {{Kind::SetText, QStringLiteral("a\u00AD")}, {Kind::Click, QString(), 11}},
                  QStringLiteral("a\u00AD"),
                  1,
                  ""},
        StepsCase{"ACaretPastTheEndIsIgnored",
                  {{Kind::SetText, "123"},
                   {Kind::SetSelection, QString(), 0, 2},
                   {Kind::SetCursorPosition, QString(), 4}},
                  "123",
                  2,
                  "12"}),
    CaseName());

// Random steps, as varied as the editors' inputs are, over texts that hold what differed once:
// control characters, marks, surrogate pairs, right-to-left letters, separators.
class RandomSteps
{
public:
    explicit RandomSteps(unsigned seed) : random_(seed) {}

    std::vector<Step> Make(int count)
    {
        std::vector<Step> steps;
        bool composing = false;
        while (static_cast<int>(steps.size()) < count) {
            Step step = Next();
            if (composing && !ReachesAComposition(step))
                continue;
            composing = Composing(step, composing);
            steps.push_back(std::move(step));
        }
        return steps;
    }

private:
    int Below(int bound) { return static_cast<int>(random_() % static_cast<unsigned>(bound)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    template <class T, std::size_t N> const T &OneOf(const T (&items)[N])
    {
        return items[Below(static_cast<int>(N))];
    }
    int X() { return Between(0, EditorWidth); }

    Step Next()
    {
        static const QString Texts[] = {
            QString(),
            QStringLiteral("12 345"),
            QStringLiteral("ab\x01"
                           "cd ef"),
            QStringLiteral("a\r\nb.c"),
            QStringLiteral("e\u0301x-y"),
            QStringLiteral("שלום 12"),
            Emoji + QStringLiteral(" שלום"),
            QStringLiteral("foo.bar--baz  qux"),
            QStringLiteral("\u0915\u094D\u0937a"),
            QStringLiteral("x\uFFFCy"),
        };
        static const QString Typing[] = {
            QStringLiteral("a"),      QStringLiteral("1"),
            QStringLiteral(" "),      QStringLiteral("."),
            QStringLiteral("-"),      QStringLiteral("\u0301"),
            QStringLiteral("ש"),      Emoji,
            QStringLiteral("\u200F"), QStringLiteral("\u00AD"),
            QStringLiteral("\u200D"), QStringLiteral("é"),
        };
        static const Qt::Key Keys[] = {
            Qt::Key_Left, Qt::Key_Right,  Qt::Key_Home,
            Qt::Key_End,  Qt::Key_Delete, Qt::Key_Backspace,
        };
        static const Qt::KeyboardModifiers Modifiers[] = {
            Qt::NoModifier,
            Shift,
            Ctrl,
            Ctrl | Shift,
        };
        static const std::pair<Qt::Key, Qt::KeyboardModifiers> Commands[] = {
            {Qt::Key_Z, Ctrl}, {Qt::Key_Z, Ctrl | Shift}, {Qt::Key_Y, Ctrl},
            {Qt::Key_A, Ctrl}, {Qt::Key_C, Ctrl},         {Qt::Key_X, Ctrl},
            {Qt::Key_V, Ctrl}, {Qt::Key_Insert, Shift},   {Qt::Key_K, Ctrl},
        };
        static const QString Composing[] = {
            QStringLiteral("n"),
            QStringLiteral("ni"),
            QStringLiteral("に"),
        };

        const int roll = Below(100);
        if (roll < 25)
            return Typed(OneOf(Typing), Below(4) == 0 ? Ctrl : Qt::NoModifier);
        if (roll < 45) {
            const Qt::Key key = OneOf(Keys);
            Qt::KeyboardModifiers modifiers = OneOf(Modifiers);
            // Qt's line edit takes Ctrl+Shift+Backspace as a word move and a Delete, which
            // deletes the character after the caret where the move selects nothing.
            if (key == Qt::Key_Backspace && modifiers == (Ctrl | Shift))
                modifiers = Ctrl;
            return Pressed(key, modifiers);
        }
        if (roll < 52) {
            const auto &[key, modifiers] = OneOf(Commands);
            return Pressed(key, modifiers);
        }
        if (roll < 55)
            return {Kind::Click, QString(),       X(),
                    0,           Qt::Key_unknown, Below(3) == 0 ? Shift : Qt::NoModifier};
        if (roll < 57)
            return {Kind::DoubleClick, QString(), X()};
        if (roll < 59)
            return {Kind::Drag, QString(), X(), X()};
        if (roll < 61)
            return {Kind::Drop, OneOf(Typing) + "Z", X()};
        if (roll < 65)
            return {Kind::Preedit, OneOf(Composing)};
        if (roll < 69) {
            const bool replacing = Below(2) == 0;
            return {Kind::Commit, Below(3) == 0 ? QString() : OneOf(Typing),
                    replacing ? Between(-3, 0) : 0, replacing ? Between(0, 3) : 0};
        }
        const int length = static_cast<int>(Texts[7].size());
        switch (Below(13)) {
        case 0:
            return {Kind::SetText, OneOf(Texts)};
        case 1:
            return {Kind::SetCursorPosition, QString(), Between(-1, length)};
        case 2:
            return {Kind::SetSelection, QString(), Between(-1, length), Between(-4, 4)};
        case 3:
            return {Kind::SelectAll};
        case 4:
            return {Kind::Deselect};
        case 5:
            return {Kind::Home, QString(), 0, 0, Qt::Key_unknown, OneOf(Modifiers) & Shift};
        case 6:
            return {Kind::End, QString(), 0, 0, Qt::Key_unknown, OneOf(Modifiers) & Shift};
        case 7:
            return {Kind::Insert, OneOf(Typing) + OneOf(Typing)};
        case 8:
            return {Kind::Undo};
        case 9:
            return {Kind::Redo};
        case 10:
            return {Kind::Cut};
        case 11:
            return {Below(2) == 0 ? Kind::Copy : Kind::Paste};
        default:
            return {Kind::FocusAway};
        }
    }

    std::mt19937 random_;
};

constexpr int StepsPerSeed = 600;
const std::vector<unsigned> FixedSeeds{1, 2, 3, 4, 5, 6, 7, 8};

struct SeedCase : NamedCase
{
    unsigned seed;
};

std::vector<SeedCase> Seeds()
{
    bool given = false;
    const unsigned seed = qEnvironmentVariable("SQUARES_EDITOR_SEED").toUInt(&given);
    std::vector<SeedCase> seeds;
    for (const unsigned each : given ? std::vector<unsigned>{seed} : FixedSeeds)
        seeds.push_back({"Seed" + std::to_string(each), each});
    return seeds;
}

class RandomRuns : public BothEditors, public testing::WithParamInterface<SeedCase>
{
protected:
    // The steps up to where they parted, without every step whose removal keeps them parting
    // and the steps realistic: chunks first, then single steps, until no step can go.
    std::vector<Step> Shrunk(std::vector<Step> steps)
    {
        for (std::size_t chunk = steps.size() / 2; chunk >= 1; chunk /= 2) {
            for (std::size_t from = 0; from < steps.size();) {
                std::vector<Step> fewer = steps;
                fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(from),
                            fewer.begin() +
                                static_cast<std::ptrdiff_t>(std::min(from + chunk, fewer.size())));
                std::optional<Parting> parting;
                if (Realistic(fewer))
                    parting = Run(fewer);
                if (parting) {
                    fewer.resize(parting->step + 1);
                    steps = std::move(fewer);
                } else {
                    from += chunk;
                }
            }
        }
        return steps;
    }
};

TEST_P(RandomRuns, LeaveBothEditorsAlikeAfterEveryStep)
{
    const std::vector<Step> steps = RandomSteps(GetParam().seed).Make(StepsPerSeed);
    const std::optional<Parting> parting = Run(steps);
    if (!parting)
        return;
    const std::vector<Step> shortest =
        Shrunk({steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(parting->step + 1)});
    const std::optional<Parting> again = Run(shortest);
    ASSERT_TRUE(again) << "the editors parted at step " << parting->step + 1
                       << " but not when run again:\n"
                       << Describe(steps, *parting);
    FAIL() << "the editors part at step " << parting->step + 1 << " of the seed; shortest:\n"
           << Describe(shortest, *again);
}

INSTANTIATE_TEST_SUITE_P(LineEditor, RandomRuns, testing::ValuesIn(Seeds()), CaseName());

} // namespace
