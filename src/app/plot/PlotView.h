#pragma once

#include "TablePoints.h"

#include "app/svg/SvgWriting.h"

#include <QWidget>

class PlotPicture;

// The plot of y = x² with the table's points, drawn to fit the widget. Pointing at a point tells
// its row, x and y; a click on it picks its row. Its context menu saves the plot as an image, an
// SVG one through `writeSvg`. Screen readers read it as a list of its points, described by their
// count and span.
class PlotView : public QWidget
{
    Q_OBJECT

public:
    explicit PlotView(WriteSvg writeSvg, QWidget *parent = nullptr);
    ~PlotView() override;

    void SetPoints(const TablePoints &points, int currentRow);
    const TablePoints &Points() const { return points_; }
    PlotPicture Picture() const;
    // "Парабола y = x², точек: 5, x от -3 до 4".
    QString Description() const;

    // Saves the plot as it is shown, as SVG when the name ends in .svg and as PNG otherwise;
    // returns the reason when it cannot.
    QString SaveImage(const QString &fileName) const;

    QSize sizeHint() const override;

signals:
    void RowPicked(int row);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void AskAndSaveImage();

    WriteSvg writeSvg_;
    TablePoints points_;
    int currentRow_ = -1;
};
