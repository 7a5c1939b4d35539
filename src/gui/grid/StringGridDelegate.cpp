#include "StringGridDelegate.h"

#include "StringGridEditor.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace {
QPalette::ColorGroup ColorGroupOf(QStyle::State state)
{
    if (!state.testFlag(QStyle::State_Enabled))
        return QPalette::Disabled;
    return state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}
} // namespace

StringGridDelegate::StringGridDelegate(QObject *parent)
    : QAbstractItemDelegate(parent), cellPainter_(true, true)
{
}

void StringGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    // The current cell keeps the cell colour; only the rest of a range shows as selected.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const bool current = view && view->currentIndex() == index;
    const bool selected = option.state.testFlag(QStyle::State_Selected) && !current;
    const QPalette::ColorGroup group = ColorGroupOf(option.state);
    const CellColors colors{
        option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base),
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text),
        GridCellPainter::LineColor(option, option.widget)};

    painter->save();
    cellPainter_.Paint(*painter, option.rect, index.data(Qt::DisplayRole).toString(), colors);
    // Whatever gave the grid the focus: the style draws its focus frame only after a focus
    // change from the keyboard, which leaves no mark at all after a click. In the text's colour,
    // it reads wherever the text does.
    if (option.state.testFlag(QStyle::State_HasFocus))
        cellPainter_.PaintFocusFrame(*painter, option.rect, colors.text);
    painter->restore();
}

QSize StringGridDelegate::sizeHint(const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    return cellPainter_.SizeFor(option.fontMetrics, index.data(Qt::DisplayRole).toString());
}

QWidget *StringGridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                          const QModelIndex &index) const
{
    auto *editor = new StringGridEditor(index, parent);
    connect(editor, &StringGridEditor::CellEdited, this, &StringGridDelegate::TextEdited);
    return editor;
}

void StringGridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *lineEdit = static_cast<StringGridEditor *>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // Each keystroke is stored at once and comes back here, as the view passes every dataChanged
    // of the edited cell on to its editor (Qt 6.4.2); setting the same text again would throw
    // the caret to the end. A different text was written by the program: it replaces the
    // edit, selected, so that the next key typed replaces it in turn.
    if (lineEdit->text() == text)
        return;
    lineEdit->setText(text);
    lineEdit->selectAll();
}

void StringGridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                      const QModelIndex &index) const
{
    model->setData(index, static_cast<StringGridEditor *>(editor)->text(), Qt::EditRole);
}

void StringGridDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                              const QModelIndex &) const
{
    editor->setGeometry(cellPainter_.Interior(option.rect));
}

bool StringGridDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Taken here: passed on, the key would reach the view, whose Enter is an edit trigger,
        // and open the editor again (Qt 6.4.2).
        emit closeEditor(static_cast<QWidget *>(object));
        return true;
    case Qt::Key_Escape:
        // Nothing to undo: every keystroke is already stored. The editor stays open.
        return true;
    default:
        return false;
    }
}
