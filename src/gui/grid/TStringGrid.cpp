// How an edit travels: the editor reports each change of its text (StringGridEditor ->
// StringGridDelegate::TextEdited -> EditorTextEdited), which lets the model read the cell from the
// editor from then on and raises OnSetEditText.
// Every way of closing the editor (Enter, the current cell moving, the row count cutting it off)
// goes through FinishEditing, which stores the text; the close is then reported the same way.
// The editor is never closed by losing the focus, so an error box opened by the handler leaves
// it alone (the error box's nested loop: see TApplication::ShowException).

#include "TStringGrid.h"

#include "GridCellPainter.h"
#include "StringGridBlockCommands.h"
#include "StringGridDelegate.h"
#include "StringGridEditor.h"
#include "StringGridHeader.h"
#include "StringGridModel.h"
#include "StringGridRows.h"
#include "gui/base/Colors.h"
#include "gui/base/OutOfMemory.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace {
constexpr int DefaultColCount = 5;
constexpr int DefaultRowCount = 5;
constexpr int DefaultColWidth = 64;
constexpr int DefaultRowHeight = 24;
constexpr TGridOptions DefaultOptions =
    goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
constexpr QAbstractItemView::EditTriggers EditingTriggers = QAbstractItemView::DoubleClicked |
                                                            QAbstractItemView::EditKeyPressed |
                                                            QAbstractItemView::AnyKeyPressed;

// Backspace and every character from the space up open the editor; the key then goes on to it.
bool TypesIntoCell(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    return !text.isEmpty() &&
           (text.front() == u'\b' || text.front().category() != QChar::Other_Control);
}
} // namespace

TStringGrid::TStringGrid(QWidget *parent)
    : QTableView(parent), model_(new StringGridModel(DefaultColCount, DefaultRowCount, this)),
      header_(new StringGridHeader(DefaultRowHeight, this)),
      delegate_(new StringGridDelegate(this)),
      history_(new StringGridHistory(
          *this, *model_,
          StringGridHistory::Grid{[this] { FinishOpenEditing(); },
                                  [this](int rowCount) { OnRowCountNeeded(this, rowCount); },
                                  [this](int column, int row) {
                                      Report({column, row, model_->Cell(column, row)});
                                  }})),
      blockCommands_(std::make_unique<StringGridBlockCommands>(
          *this, *model_, *history_,
          StringGridBlockCommands::Grid{[this] { return EditingAllowed(); },
                                        [this](int rowCount) { OnRowCountNeeded(this, rowCount); },
                                        [this](int column, int row, const QString &text) {
                                            Report({column, row, text});
                                        }}))
{
    // Hidden before the model comes: a visible row header measures its numbers on every
    // geometry pass (Qt 6.4.2).
    verticalHeader()->hide();
    setHorizontalHeader(header_);
    setModel(model_);
    setItemDelegate(delegate_);
    header_->setDefaultSectionSize(DefaultColWidth);
    verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
    setShowGrid(false); // the cells draw the lines that the options ask for
    setTabKeyNavigation(false);
    // The view scrolls when the scroll-bar thumb is released, not while it is dragged.
    verticalScrollBar()->setTracking(false);
    horizontalScrollBar()->setTracking(false);
    viewport()->setAcceptDrops(true);
    connect(delegate_, &StringGridDelegate::TextEdited, this, &TStringGrid::EditorTextEdited);
    connect(model_, &StringGridModel::dataChanged, this, &TStringGrid::NoteChange);
    connect(model_, &StringGridModel::headerDataChanged, this, &TStringGrid::NoteChange);
    connect(model_, &StringGridModel::rowsInserted, this, &TStringGrid::NoteChange);
    connect(model_, &StringGridModel::rowsRemoved, this, &TStringGrid::NoteChange);
    connect(model_, &StringGridModel::columnsInserted, this, &TStringGrid::NoteChange);
    connect(model_, &StringGridModel::columnsRemoved, this, &TStringGrid::NoteChange);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &TStringGrid::NoteChange);
    SetFixedColor(fixedColor_);
    SetOptions(DefaultOptions);
}

TStringGrid::~TStringGrid()
{
    // The model outlives the open editor, whose text it may be reading.
    model_->FinishCellEdit();
}

int TStringGrid::ColCount() const
{
    return model_->columnCount();
}

void TStringGrid::SetColCount(int count)
{
    model_->SetColumnCount(std::max(count, 1));
}

int TStringGrid::RowCount() const
{
    return model_->GridRowCount();
}

void TStringGrid::SetRowCount(int count)
{
    const int rows = std::max(count, 1);
    const QModelIndex current = currentIndex();
    if (!current.isValid() || StringGridModel::GridRow(current) < rows) {
        // QAbstractItemView leaves the editing state when rows are removed, though the editor
        // stays open (Qt 6.4.2); keys typed into the grid would then no longer reach it.
        const State before = state();
        model_->SetGridRowCount(rows);
        setState(before);
        return;
    }
    // The current cell moves up to the new last row. An editor open on it is closed first, and
    // its edit reported once the rows are gone, so that the handler works on the new row count.
    const int column = current.column();
    std::optional<CellEdit> edit;
    if (StringGridEditor *editor = CurrentEditor())
        edit = FinishEditing(editor, QAbstractItemDelegate::NoHint);
    model_->SetGridRowCount(rows);
    if (rows > FirstDataRow)
        setCurrentIndex(model_->CellIndex(column, rows - 1));
    if (edit)
        Report(*edit);
    editStep_.reset(); // the edit's step ends with its report
}

int TStringGrid::FixedCols() const
{
    return 0;
}

void TStringGrid::SetFixedCols(int count)
{
    // Only the header row is fixed; a fixed column is not drawn.
    if (count != 0)
        throw std::invalid_argument("TStringGrid has no fixed columns: FixedCols must be 0, not " +
                                    std::to_string(count));
}

TColor TStringGrid::FixedColor() const
{
    return fixedColor_;
}

void TStringGrid::SetFixedColor(TColor color)
{
    fixedColor_ = color;
    header_->SetColor(ColorToQColor(color));
}

TGridOptions TStringGrid::Options() const
{
    return options_;
}

void TStringGrid::SetOptions(TGridOptions options)
{
    options_ = options;
    header_->SetCellPainter(
        GridCellPainter(options.testFlag(goFixedVertLine), options.testFlag(goFixedHorzLine)));
    delegate_->SetCellPainter(
        GridCellPainter(options.testFlag(goVertLine), options.testFlag(goHorzLine)));
    viewport()->update();
    setSelectionMode(options.testFlag(goRangeSelect) ? ContiguousSelection : SingleSelection);
    setEditTriggers(EditingAllowed() ? EditingTriggers : NoEditTriggers);
}

int TStringGrid::CurrentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? StringGridModel::GridRow(current) : -1;
}

void TStringGrid::SetCurrentRow(int row)
{
    const QModelIndex current = currentIndex();
    setCurrentIndex(model_->CellIndex(current.isValid() ? current.column() : 0, row));
}

void TStringGrid::keyPressEvent(QKeyEvent *event)
{
    if (!CurrentEditor() && blockCommands_->RunKey(*event))
        return;
    if (EditingAllowed()) {
        switch (event->key()) {
        case Qt::Key_F2:
            // F2 puts the caret after the text instead of selecting it.
            if (edit(currentIndex(), EditKeyPressed, event))
                CurrentEditor()->end(false);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            edit(currentIndex(), EditKeyPressed, event);
            return;
        default:
            if (TypesIntoCell(event) && edit(currentIndex(), AnyKeyPressed, event))
                return;
        }
    }
    QTableView::keyPressEvent(event);
}

void TStringGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // A right click inside the selection keeps it, for the context menu to act on; off the cells
    // it keeps the selection too, for that menu acts on none of them.
    if (event->button() == Qt::RightButton &&
        (!index.isValid() || selectionModel()->isSelected(index)))
        return;
    const bool onCurrentCell =
        event->button() == Qt::LeftButton && index.isValid() && index == currentIndex();
    QTableView::mousePressEvent(event);
    // The press may land on the cell's lines beside its open editor; asking for a second editor
    // would only make Qt warn that editing failed.
    if (onCurrentCell && EditingAllowed() && !CurrentEditor())
        edit(index);
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // QAbstractItemView opens an editor on the cell pressed last, even when a key has moved the
    // current cell away between the two presses (Qt 6.4.2); an editor off the current cell would
    // never close and would take the grid's keys. Off the current cell, the second press is just
    // a press.
    if (indexAt(event->position().toPoint()) != currentIndex()) {
        QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->scenePosition(),
                          event->globalPosition(), event->button(), event->buttons(),
                          event->modifiers(), event->pointingDevice());
        mousePressEvent(&press);
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void TStringGrid::mouseMoveEvent(QMouseEvent *event)
{
    // A drag would span a range from the pressed cell; the mouse picks single cells only.
    if (event->buttons() == Qt::NoButton)
        QTableView::mouseMoveEvent(event);
}

void TStringGrid::AddTableCommands(const QList<QAction *> &commands)
{
    blockCommands_->AddTableCommands(commands);
}

CellBlock TStringGrid::Rows() const
{
    CellBlock rows;
    for (int row = 0; row < RowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < ColCount(); ++column)
            cells.append(Cells(column, row));
        rows.append(cells);
    }
    return rows;
}

void TStringGrid::ReplaceRows(const CellBlock &firstRows, qsizetype lines)
{
    // Closed later, the editor would write its text over the new rows; its edit is a step of its
    // own, before theirs.
    FinishOpenEditing();
    blockCommands_->ReplaceRows(firstRows, lines);
}

void TStringGrid::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu is that of the current cell from the keyboard and of the cell under the mouse
    // otherwise. Off the cells, where the current cell may be out of view, it offers only the
    // commands that act on none of them.
    const bool fromKeyboard = event->reason() == QContextMenuEvent::Keyboard;
    const QModelIndex cell = fromKeyboard ? currentIndex() : indexAt(event->pos());
    // Qt places a keyboard menu by the view's input cursor rectangle, which the view gives in its
    // viewport's coordinates and Qt takes for the view's own: a header's height too high
    // (Qt 6.4.2).
    const QPoint position = fromKeyboard && cell.isValid()
                                ? viewport()->mapToGlobal(visualRect(cell).center())
                                : event->globalPos();
    blockCommands_->ShowMenu(position, cell.isValid()
                                           ? StringGridBlockCommands::MenuPlace::OnCells
                                           : StringGridBlockCommands::MenuPlace::OffCells);
}

void TStringGrid::dragEnterEvent(QDragEnterEvent *event)
{
    // Taken wherever it enters, so that the moves over the cells come; each move decides.
    if (TakesDrop(*event))
        AcceptAsCopy(*event);
    else
        event->ignore();
}

void TStringGrid::dragMoveEvent(QDragMoveEvent *event)
{
    if (TakesDropAt(*event))
        AcceptAsCopy(*event);
    else
        event->ignore();
}

void TStringGrid::dropEvent(QDropEvent *event)
{
    if (!TakesDropAt(*event)) {
        event->ignore();
        return;
    }
    AcceptAsCopy(*event);
    const int row = StringGridModel::GridRow(indexAt(event->position().toPoint()));
    RunCommand(CommandKind::Insertion, this, [this, event, row] {
        // Pasted once the drop is over: a box that the paste shows would keep the source waiting.
        QMetaObject::invokeMethod(
            this, [this, text = event->mimeData()->text(), row] { PasteDropped(text, row); },
            Qt::QueuedConnection);
    });
}

void TStringGrid::PasteDropped(const QString &text, int row)
{
    RunCommand(CommandKind::Insertion, this, [&] { blockCommands_->PasteText(text, row); });
}

void TStringGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    // Keys go on into an editor that stayed open while the focus was elsewhere (under the error
    // box's nested loop: see TApplication::ShowException); QAbstractItemView keeps the focus for
    // itself when it gets it back (Qt 6.4.2).
    if (StringGridEditor *editor = CurrentEditor())
        editor->setFocus();
    // A screen reader hears the current cell, not only the table. Qt tells of the table's focus
    // after this handler has returned (Qt 6.4.2), so the cell's focus follows from the event loop.
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(this, &TStringGrid::TellCurrentCellFocused, Qt::QueuedConnection);
}

bool TStringGrid::focusNextPrevChild(bool next)
{
    StringGridEditor *editor = CurrentEditor();
    if (next || !editor || !editor->hasFocus())
        return QTableView::focusNextPrevChild(next);
    // Shift+Tab in the editor would stop at the grid, the editor's parent and the previous stop in
    // Qt's focus chain (Qt 6.4.2), which hands the focus straight back to the editor. Like Tab, it
    // leaves the grid: for the control before it.
    for (QWidget *w = previousInFocusChain(); w != this; w = w->previousInFocusChain()) {
        if (!isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

QItemSelectionModel::SelectionFlags TStringGrid::selectionCommand(const QModelIndex &index,
                                                                  const QEvent *event) const
{
    // Ranges are spanned with Shift and the keyboard only; a click selects just its cell.
    if (event && event->isPointerEvent())
        return QItemSelectionModel::ClearAndSelect;
    return QTableView::selectionCommand(index, event);
}

bool TStringGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (!QTableView::edit(index, trigger, event))
        return false;
    if (!editStep_ && CurrentEditor())
        editStep_.emplace(*history_);
    return true;
}

void TStringGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    Report(FinishEditing(static_cast<StringGridEditor *>(editor), hint));
    editStep_.reset(); // the edit's step ends with its report
}

void TStringGrid::FinishOpenEditing()
{
    // Unreported: the undo or redo that closes the edit reports the one edit of its own.
    if (StringGridEditor *editor = CurrentEditor()) {
        FinishEditing(editor, QAbstractItemDelegate::NoHint);
        editStep_.reset();
    }
}

void TStringGrid::TellCurrentCellFocused()
{
    if (!hasFocus() || !currentIndex().isValid())
        return;
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface *cell =
        table->tableInterface()->cellAt(currentIndex().row(), currentIndex().column());
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
}

StringGridEditor *TStringGrid::CurrentEditor() const
{
    if (state() != EditingState)
        return nullptr;
    return qobject_cast<StringGridEditor *>(indexWidget(currentIndex()));
}

// Text, while no editor is open; a drop of URLs (files, most often) is the window's to take,
// even when it carries their names as text too.
bool TStringGrid::TakesDrop(const QDropEvent &event) const
{
    const QMimeData *dragged = event.mimeData();
    return EditingAllowed() && !CurrentEditor() && dragged && dragged->hasText() &&
           !dragged->hasUrls();
}

bool TStringGrid::TakesDropAt(const QDropEvent &event) const
{
    return TakesDrop(event) && indexAt(event.position().toPoint()).isValid();
}

// The source keeps what was dragged from it.
void TStringGrid::AcceptAsCopy(QDropEvent &event)
{
    event.setDropAction(Qt::CopyAction);
    event.accept();
}

void TStringGrid::EditorTextEdited(StringGridEditor *editor)
{
    const CellEdit edit{editor->Cell().column(), StringGridModel::GridRow(editor->Cell()),
                        editor->text()};
    model_->EditCell(edit.column, edit.row, editor->text());
    Report(edit);
}

TStringGrid::CellEdit TStringGrid::FinishEditing(StringGridEditor *editor,
                                                 QAbstractItemDelegate::EndEditHint hint)
{
    const CellEdit edit{editor->Cell().column(), StringGridModel::GridRow(editor->Cell()),
                        editor->text()};
    model_->FinishCellEdit();
    QTableView::closeEditor(editor, hint);
    return edit;
}

void TStringGrid::Report(const CellEdit &edit)
{
    OnSetEditText(this, edit.column, edit.row, edit.text);
}

void TStringGrid::NoteChange()
{
    if (std::exchange(changeNoted_, true))
        return;
    // Queued: it runs once the event that made the change is over, after all of its changes.
    QMetaObject::invokeMethod(
        this,
        [this] {
            changeNoted_ = false;
            emit Changed();
        },
        Qt::QueuedConnection);
}
