/*
 * Keeps one plot window for a main window and feeds it from the grid. Showing the window reads the
 * table, and the grid's Changed signal reads it again while the window is visible. Each reading
 * builds the points anew and sets both the plot and the count of rows without a point, so the two
 * agree. A row picked in the plot goes to the grid.
 */
#include "PlotWindow.h"

#include "PlotAccessible.h"
#include "PlotView.h"
#include "TablePoints.h"

#include "gui/base/AccessibleFactory.h"
#include "gui/grid/TStringGrid.h"
#include "gui/platform/WindowPlacement.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString Title = QStringLiteral("График y(x)=x^2");
const QString RowsWithoutPointText = QStringLiteral("Строк без точки: %1");
constexpr int GapToMainWindow = 8;
} // namespace

void PlotWindow::Open(QWidget &mainWindow, TStringGrid &grid, const WriteSvg &writeSvg)
{
    // Closing the window only hides it, so a closed one is found here again and keeps its size and
    // place; only a new one is sized and placed.
    auto *window = mainWindow.findChild<PlotWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new PlotWindow(mainWindow, grid, writeSvg);
        window->adjustSize();
        window->move(mainWindow.frameGeometry().topRight() + QPoint(GapToMainWindow, 0));
        FitOnScreen(*window);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

PlotWindow::PlotWindow(QWidget &mainWindow, TStringGrid &grid, const WriteSvg &writeSvg)
    : QWidget(&mainWindow, Qt::Window), grid_(grid), plot_(new PlotView(writeSvg, this)),
      rowsWithoutPoint_(new QLabel(this))
{
    InstallAccessibleFactory<CreatePlotAccessible>();
    setWindowTitle(Title);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(plot_, 1);
    layout->addWidget(rowsWithoutPoint_);
    connect(&grid_, &TStringGrid::Changed, this, &PlotWindow::Follow);
    connect(plot_, &PlotView::RowPicked, &grid_, &TStringGrid::SetCurrentRow);
    // Lets eventFilter see the main window's Hide event, on which this window closes.
    mainWindow.installEventFilter(this);
}

bool PlotWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Closing the main window hides it; minimizing it hides it too, but spontaneously.
    if (watched == parent() && event->type() == QEvent::Hide && !event->spontaneous())
        close();
    return QWidget::eventFilter(watched, event);
}

void PlotWindow::showEvent(QShowEvent *event)
{
    // Read before the window appears, since Follow skips the changes made while it was hidden.
    Read();
    QWidget::showEvent(event);
}

void PlotWindow::Follow()
{
    // A closed plot reads the table again when it is opened.
    if (isVisible())
        Read();
}

void PlotWindow::Read()
{
    const TablePoints points(grid_);
    plot_->SetPoints(points, grid_.CurrentRow());
    rowsWithoutPoint_->setText(RowsWithoutPointText.arg(points.RowsWithoutPoint()));
}
