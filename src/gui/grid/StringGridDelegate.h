#pragma once

#include "GridCellPainter.h"

#include <QAbstractItemDelegate>

// Draws the data cells of a string grid and serves its in-place editor.
//
// It derives from QAbstractItemDelegate, not QStyledItemDelegate, for the error box's nested loop
// (see TApplication::ShowException): the stock editor filter commits and closes the editor when
// it loses the focus (Qt 6.4.2), and the error box that an edit handler may open takes the focus
// while the editor's own key handler is still running; the editor would be committed a second
// time and deleted under that handler. Here the editor closes only on Enter (or when the view
// closes it), and every change of its text is reported at once.
class StringGridEditor;

class StringGridDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit StringGridDelegate(QObject *parent);

    void SetCellPainter(const GridCellPainter &painter) { cellPainter_ = painter; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

signals:
    // The user changed the text of `editor`.
    void TextEdited(StringGridEditor *editor);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    GridCellPainter cellPainter_;
};
