#include "StringGridEditor.h"

namespace {
// A line editor keeps its text 2 px in from the left but only 1 px down from the top.
constexpr QMargins TextMargins(0, 1, 0, 0);
} // namespace

StringGridEditor::StringGridEditor(const QModelIndex &cell, QWidget *parent)
    : LineEditor(parent), cell_(cell)
{
    setFrame(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextMargins(TextMargins);
    connect(this, &LineEditor::textEdited, this,
            [this](const QString &text) { emit CellEdited(cell_, text); });
}
