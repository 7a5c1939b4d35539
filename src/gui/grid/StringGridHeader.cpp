#include "StringGridHeader.h"

#include "gui/base/Contrast.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>

StringGridHeader::StringGridHeader(int height, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent), cellPainter_(true, true)
{
    setSectionResizeMode(QHeaderView::Fixed);
    setFixedHeight(height);
}

void StringGridHeader::SetColor(const QColor &color)
{
    color_ = color;
    viewport()->update();
}

void StringGridHeader::SetCellPainter(const GridCellPainter &painter)
{
    cellPainter_ = painter;
    viewport()->update();
}

QSize StringGridHeader::sizeHint() const
{
    return QSize(length(), height());
}

void StringGridHeader::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    // Right of the last column the header row shows the grid's background, as the data rows do.
    painter.fillRect(event->rect(), palette().color(QPalette::Base));

    QStyleOption option;
    option.initFrom(this);
    // The header's colour is fixed while its text follows the palette, whose text colour may be
    // meant for a dark background.
    const CellColors colors{color_, ReadableTextColor(palette().color(QPalette::Text), color_),
                            GridCellPainter::LineColor(option, this)};
    for (int section = 0; section < count(); ++section) {
        const QRect cell(sectionViewportPosition(section), 0, sectionSize(section),
                         viewport()->height());
        if (cell.intersects(event->rect()))
            cellPainter_.Paint(painter, cell,
                               model()->headerData(section, orientation()).toString(), colors);
    }
}
