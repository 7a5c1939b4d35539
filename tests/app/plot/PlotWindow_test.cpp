// The plot window over the running window's table, driven as a user drives it: opened with
// Ctrl+G or from the grid's menu, following edits, read by pixels and by screen readers.

#include "app/Unit1.h"
#include "app/WindowAdditions.h"
#include "app/plot/PlotColors.h"
#include "app/plot/PlotPicture.h"
#include "app/plot/PlotView.h"
#include "app/plot/PlotWindow.h"
#include "app/plot/TablePoints.h"

#include "gui/base/Contrast.h"
#include "gui/grid/StringGridRows.h"
#include "support/Cases.h"
#include "support/MenuPicker.h"
#include "support/PrintQString.h"
#include "support/ShownMainWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

const QString PlotTitle = QStringLiteral("График y(x)=x^2");
const QString ErrorText = QStringLiteral("Ошибка");

class PlotWindowTest : public ShownMainWindow
{
protected:
    // The plot saves SVG through the build's module, unless a test names another.
    explicit PlotWindowTest(const QString &svgModule = QStringLiteral(SQUARES_SVG_MODULE_FILE))
    {
        // Only the SVG writing is set up here; the file name and print additions get default
        // values.
        AddWindowAdditions(form, {AskFileName(), PrintTable(), ModuleSvgWriting(svgModule)});
    }

    TStringGrid *Grid() const { return form.GridOut; }

    // One row per x, recalculated; an empty x is a row without a point.
    void Fill(const QStringList &xs)
    {
        form.UpDown->SetPosition(short(xs.size()));
        // Called by hand after the position is set, so that the grid has one row for each x before
        // the cells are filled.
        form.UpDownClick(nullptr, btNext);
        for (int i = 0; i < xs.size(); ++i)
            Grid()->SetCells(0, FirstDataRow + i, xs[i]);
        // The cells were set from code, so their y are still old, and a y that does not match its
        // x gives no point. The button is hidden, so its handler is called directly.
        form.ButtonCalcClick(nullptr);
        // Lets an open plot catch up with the table before the test reads it.
        QApplication::processEvents();
    }

    void PressCtrlG()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    }

    // Also finds a plot window that was closed, since closing only hides it and it stays a child
    // of the form.
    QList<PlotWindow *> PlotWindows() const { return form.findChildren<PlotWindow *>(); }
    // Gives null unless there is exactly one plot window, so the callers' null check also catches
    // a second one.
    PlotWindow *OpenPlot()
    {
        PressCtrlG();
        const QList<PlotWindow *> windows = PlotWindows();
        return windows.size() == 1 ? windows.front() : nullptr;
    }
};

// Where the axes put (x, y): read back from the pixels of the first and last tick labels.
QPointF ByTheAxes(const PlotPicture &picture, double x, double y)
{
    // The rectangles of the x labels come first and those of the y labels after them, so the first
    // y label is at index xs.size().
    const QList<QRectF> rects = picture.LabelRects();
    const QStringList &xs = picture.XLabels();
    const QStringList &ys = picture.YLabels();
    const QRectF firstX = rects.front(), lastX = rects[xs.size() - 1];
    const QRectF firstY = rects[xs.size()], lastY = rects.back();
    // Linear interpolation between two labels: with -2 at pixel 100 and 2 at pixel 300, the value
    // 1 gives 100 + 3 / 4 * 200 = 250.
    const auto along = [](double value, double low, double high, double from, double to) {
        return from + (value - low) / (high - low) * (to - from);
    };
    return QPointF(along(x, xs.front().toDouble(), xs.back().toDouble(), firstX.center().x(),
                         lastX.center().x()),
                   along(y, ys.front().toDouble(), ys.back().toDouble(), firstY.center().y(),
                         lastY.center().y()));
}

QColor PixelAt(const QImage &image, QPointF position)
{
    // A position of 10.7 lies in pixel 10, so it is rounded down, not to the nearest. The position
    // is used as a pixel index directly, which fits a device pixel ratio of 1.
    return image.pixelColor(int(std::floor(position.x())), int(std::floor(position.y())));
}

TEST_F(PlotWindowTest, PointsSitWhereTheAxesPutThemAndRowsWithoutOneAreCounted)
{
    // The empty x in row 4 is the one row without a point, and it moves x = 2 to row 6.
    Fill({"-2", "-1", "0", "", "1", "2"});
    // Makes x = 2 the current row's point, which is why the last expected color differs from the
    // others.
    Grid()->SetCurrentRow(6);
    PlotWindow *window = OpenPlot();
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();

    EXPECT_EQ(window->RowsWithoutPoint()->text(), "Строк без точки: 1");
    const PlotPicture picture = window->Plot()->Picture();
    const QImage image = window->Plot()->grab().toImage();
    const struct
    {
        double x;
        QColor color;
    } expected[] = {{-2, picture.Colors().point},
                    {-1, picture.Colors().point},
                    {0, picture.Colors().point},
                    {1, picture.Colors().point},
                    {2, picture.Colors().currentPoint}};
    for (const auto &point : expected) {
        SCOPED_TRACE(point.x);
        // The square is worked out here and placed by the axis labels, so a point drawn off its
        // axes is noticed even if the plot's own positions agree with each other.
        EXPECT_EQ(PixelAt(image, ByTheAxes(picture, point.x, point.x * point.x)), point.color);
    }
}

TEST_F(PlotWindowTest, FollowsEditsOfCellsAndOfTheRowCount)
{
    Fill({"-2", "2"});
    PlotWindow *window = OpenPlot();
    ASSERT_NE(window, nullptr);
    Grid()->setFocus();
    Grid()->SetCurrentRow(2);
    // Typing on the grid opens the cell's editor, so the Return after it goes to the focused
    // widget and not to the grid.
    QTest::keyClicks(Grid(), "3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();

    const PlotPicture picture = window->Plot()->Picture();
    const QImage image = window->Plot()->grab().toImage();
    EXPECT_EQ(PixelAt(image, ByTheAxes(picture, 3, 9)), picture.Colors().currentPoint);
    // The old point (2, 4) must be gone, not only the new one added.
    EXPECT_NE(PixelAt(image, ByTheAxes(picture, 2, 4)), picture.Colors().currentPoint);
    // Row 2, x = 3, y = 9.
    EXPECT_EQ(window->Plot()->Points().Points().back(), (TablePoint{2, 3, 9}));

    form.UpDown->SetPosition(1);
    // Leaves one data row, so only the point of row 1 may remain.
    form.UpDownClick(nullptr, btNext);
    QApplication::processEvents();
    EXPECT_EQ(window->Plot()->Points().Points().size(), 1);
}

TEST_F(PlotWindowTest, LabelsOfTheLargestValuesFitBesideEachOther)
{
    // The two ends of the 32-bit range give the longest x labels, and their squares reach about
    // 4.6e18.
    Fill({"-2147483648", "2147483647"});
    PlotWindow *window = OpenPlot();
    ASSERT_NE(window, nullptr);
    for (const QSize size : {QSize(480, 360), QSize(240, 180)}) {
        SCOPED_TRACE(size.width());
        // The view is resized directly; the second size is half the first in both directions,
        // where labels are most likely to collide.
        window->Plot()->resize(size);
        const PlotPicture picture = window->Plot()->Picture();
        const QList<QRectF> rects = picture.LabelRects();
        const QRectF view{QPointF(), QSizeF(size)};
        for (qsizetype i = 0; i < rects.size(); ++i) {
            EXPECT_TRUE(view.contains(rects[i])) << i;
            // Starts after i, so each pair is compared once and no label with itself.
            for (qsizetype j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(rects[i].intersects(rects[j])) << i << " " << j;
        }
        // Large y are written with a power of ten. Together with the two x labels asked for below,
        // this shows that the labels were not made to fit by leaving them out.
        EXPECT_TRUE(picture.YLabels().back().contains(u'·'));
        EXPECT_GE(picture.XLabels().size(), 2);
    }
}

TEST_F(PlotWindowTest, ADarkPaletteDrawsTheBackgroundDark)
{
    PlotWindow *window = OpenPlot();
    ASSERT_NE(window, nullptr);
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    // Set on the window, not on the plot, so the plot has to take it over from its parent.
    window->setPalette(dark);
    const QImage image = window->Plot()->grab().toImage();
    // A pixel in the corner, away from the axes and the curve, shows the background alone.
    EXPECT_EQ(image.pixelColor(1, 1), QColor(30, 30, 30));
}

TEST_F(PlotWindowTest, ScreenReadersReadAFrameAndTheListOfPoints)
{
    Fill({"-3", "", "4"});
    PlotWindow *window = OpenPlot();
    ASSERT_NE(window, nullptr);
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), PlotTitle);

    QAccessibleInterface *plot = QAccessible::queryAccessibleInterface(window->Plot());
    EXPECT_EQ(plot->role(), QAccessible::List);
    EXPECT_EQ(plot->text(QAccessible::Name), "График");
    // Three rows but two points, as the empty x has none.
    EXPECT_EQ(plot->text(QAccessible::Description), "Парабола y = x², точек: 2, x от -3 до 4");
    ASSERT_EQ(plot->childCount(), 2);
    // The children are the points, counted from 0, while the name gives the table's row: the
    // second point is in row 3 because row 2 has no point.
    EXPECT_EQ(plot->child(1)->text(QAccessible::Name), "Строка 3: x = 4, y = 16");
    EXPECT_EQ(plot->child(1)->role(), QAccessible::ListItem);
    EXPECT_EQ(plot->indexOfChild(plot->child(1)), 1);

    // The interface fetched earlier is kept across the refill and must answer for the new table,
    // not the old one.
    Fill({"5"});
    EXPECT_EQ(plot->childCount(), 1);
    EXPECT_EQ(plot->child(0)->text(QAccessible::Name), "Строка 1: x = 5, y = 25");
}

TEST_F(PlotWindowTest, PointingTellsThePointAndAClickPicksItsRow)
{
    Fill({"-1", "7"});
    PlotWindow *window = OpenPlot();
    ASSERT_NE(window, nullptr);
    // Index 1 is the second point, x = 7 in row 2.
    const QPoint seven = window->Plot()->Picture().PointPosition(1).toPoint();

    // Sent directly, so the test need not wait for the pointer to rest. The event carries the
    // place both in the plot's and in the screen's coordinates.
    QHelpEvent help(QEvent::ToolTip, seven, window->Plot()->mapToGlobal(seven));
    QApplication::sendEvent(window->Plot(), &help);
    EXPECT_EQ(QToolTip::text(), "Строка 2: x = 7, y = 49");
    QToolTip::hideText();

    QTest::mouseClick(window->Plot(), Qt::LeftButton, {}, seven);
    // Row 1 holds x = -1, so the row found here can only be that of the clicked point.
    EXPECT_EQ(Grid()->CurrentRow(), 2);
}

TEST_F(PlotWindowTest, OpensOnceFromTheKeyOrTheMenuAndClosesWithTheMainWindow)
{
    PlotWindow *window = OpenPlot();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), PlotTitle);
    EXPECT_TRUE(window->isVisible());
    // The offscreen platform adds a frame only once the window is shown, unlike window managers.
    EXPECT_TRUE(
        window->screen()->availableGeometry().contains(QRect(window->pos(), window->size())));

    // Closing hides the window but keeps the object; the menu below must show this same window
    // again instead of making another.
    window->close();
    // The main window has to be active again before its grid can take the focus.
    ASSERT_TRUE(ShowActive(form));
    Grid()->setFocus();
    // Made before the event is sent, because the menu opens while sendEvent is still running.
    MenuPicker picker(QStringLiteral("График…"));
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), Grid()->mapToGlobal(QPoint()));
    QApplication::sendEvent(Grid(), &menuKey);
    EXPECT_TRUE(picker.Opened());
    EXPECT_EQ(PlotWindows(), QList<PlotWindow *>{window});
    EXPECT_TRUE(window->isVisible());

    // Asked for once more while the plot is already showing, which must not make a second one.
    PressCtrlG();
    EXPECT_EQ(PlotWindows().size(), 1);

    form.Close();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PlotWindowTest, ItsMenuSavesWhatItShowsAsPngOrSvg)
{
    Fill({"1", "2"});
    PlotWindow *window = OpenPlot();
    ASSERT_NE(window, nullptr);
    // Gets no entry to pick; it is only asked afterwards what the menu held.
    MenuPicker closer;
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(1, 1),
                              window->Plot()->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(window->Plot(), &menuKey);
    ASSERT_TRUE(closer.Opened());
    EXPECT_EQ(closer.Entries(),
              (std::vector<ShownMenuEntry>{{"Сохранить изображение…", {}, true}}));

    const QTemporaryDir folder;
    const QString png = folder.filePath("plot.png");
    const QString svg = folder.filePath("plot.svg");

    // SaveImage gives an empty string on success and otherwise the reason. The ending of the file
    // name decides between PNG and SVG.
    EXPECT_EQ(window->Plot()->SaveImage(png), QString());
    // The PNG has the screen's own pixels: a view of 480 by 360 at a ratio of 2 gives 960 by 720.
    // The SVG's viewBox below keeps the view's size without the ratio.
    EXPECT_EQ(QImage(png).size(), window->Plot()->size() * window->Plot()->devicePixelRatio());
    EXPECT_EQ(window->Plot()->SaveImage(svg), QString());
    QFile drawing(svg);
    ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
    const QByteArray content = drawing.readAll();
    EXPECT_TRUE(content.contains("<svg"));
    EXPECT_TRUE(content.contains("<title>y(x)=x^2</title>"));
    const QSize size = window->Plot()->size();
    EXPECT_TRUE(content.contains(
        QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(size.width()).arg(size.height()).toUtf8()));
    // A folder that does not exist must give a reason in both formats, as each is written in its
    // own way.
    EXPECT_NE(window->Plot()->SaveImage(folder.filePath("no/such/folder.png")), QString());
    EXPECT_NE(window->Plot()->SaveImage(folder.filePath("no/such/folder.svg")), QString());
}

// Without its SVG module the plot still saves PNG; saving SVG writes nothing and gives the
// reason, for the plot's box.
class PlotWithoutSvgModule : public PlotWindowTest
{
protected:
    // Names a module that does not exist, so the SVG writing fails while everything else is as in
    // the base class.
    PlotWithoutSvgModule() : PlotWindowTest(QStringLiteral("no-such-module.so")) {}
};

TEST_F(PlotWithoutSvgModule, SavesNoSvgAndSaysWhy)
{
    PlotWindow *window = OpenPlot();
    ASSERT_NE(window, nullptr);
    const QTemporaryDir folder;
    const QString svg = folder.filePath("plot.svg");
    const QString reason = window->Plot()->SaveImage(svg);
    EXPECT_TRUE(reason.contains("no-such-module.so")) << reason.toStdString();
    // A failed save must not leave an empty or half-written file behind.
    EXPECT_FALSE(QFileInfo::exists(svg));
    EXPECT_EQ(window->Plot()->SaveImage(folder.filePath("plot.png")), QString());
}

struct Row : NamedCase
{
    QString x;
    QString y;
    // Whether the row gives a point; a row that gives none is counted instead.
    bool point;
};

class RowPoint : public testing::TestWithParam<Row>
{
};

TEST_P(RowPoint, IsThereOnlyWhenTheCellsAgreeWithTheRecalculation)
{
    // A grid without a form around it: nothing recalculates, so the y stays as given even where it
    // does not match the x.
    TStringGrid grid;
    grid.SetColCount(2);
    // The header row and a single data row.
    grid.SetRowCount(2);
    grid.SetCells(0, 1, GetParam().x);
    grid.SetCells(1, 1, GetParam().y);
    const TablePoints points(grid);
    EXPECT_EQ(points.Points().size(), GetParam().point ? 1 : 0);
    // The one row is either a point or counted as lacking one, so the two numbers add up to 1.
    EXPECT_EQ(points.RowsWithoutPoint(), GetParam().point ? 0 : 1);
}

// $10 is hexadecimal for 16, whose square is 256. In XBeyondInt32 the y is the right square, and
// the row fails only because x is one above the largest 32-bit integer. In YLeftFromBefore both
// cells are numbers, but 4 is not the square of 3.
INSTANTIATE_TEST_SUITE_P(
    Table, RowPoint,
    testing::Values(Row{"Square", "3", "9", true}, Row{"NegativeX", "-3", "9", true},
                    Row{"LeadingSpaces", "  3", "9", true}, Row{"Hexadecimal", "$10", "256", true},
                    Row{"LargestX", "2147483647", "4611686014132420609", true},
                    Row{"SmallestX", "-2147483648", "4611686018427387904", true},
                    Row{"EmptyX", "", ErrorText, false}, Row{"BadX", "abc", "9", false},
                    Row{"XBeyondInt32", "2147483648", "4611686018427387904", false},
                    Row{"YLeftFromBefore", "3", "4", false}, Row{"EmptyY", "3", "", false}),
    CaseName());

struct PaletteCase : NamedCase
{
    QColor base;
    QColor text;
    QColor link;
    QColor highlight;
};

class PlotPalette : public testing::TestWithParam<PaletteCase>
{
};

TEST_P(PlotPalette, KeepsTextCurveAndPointsReadable)
{
    QPalette palette;
    palette.setColor(QPalette::Base, GetParam().base);
    palette.setColor(QPalette::Text, GetParam().text);
    palette.setColor(QPalette::Link, GetParam().link);
    palette.setColor(QPalette::Highlight, GetParam().highlight);
    const PlotColors colors = PlotColors::From(palette);
    // The background is taken over unchanged, so where the contrast is too low it is the inks that
    // have to give way.
    EXPECT_EQ(colors.background, GetParam().base);
    // The ratio runs from 1 for equal colors to 21 for black on white. Text needs 4.5 and graphics
    // such as the curve and the points need 3, the usual accessibility limits.
    EXPECT_GE(ContrastRatio(colors.text, colors.background), 4.5);
    EXPECT_GE(ContrastRatio(colors.curve, colors.background), 3.0);
    EXPECT_GE(ContrastRatio(colors.point, colors.background), 3.0);
    EXPECT_GE(ContrastRatio(colors.currentPoint, colors.background), 3.0);
    // Good contrast with the background is not enough: the current row's point must also differ
    // from the others.
    EXPECT_NE(colors.currentPoint, colors.point);
}

// The last case mixes a dark background with inks meant for a light one. Black on (35, 35, 35) has
// a ratio of only about 1.3, so the palette's colors can't be used as they are.
INSTANTIATE_TEST_SUITE_P(
    Palettes, PlotPalette,
    testing::Values(PaletteCase{"Light", Qt::white, Qt::black, Qt::blue, QColor(48, 140, 198)},
                    PaletteCase{"Dark", QColor(35, 35, 35), QColor(220, 220, 220),
                                QColor(120, 170, 255), QColor(42, 130, 218)},
                    PaletteCase{"DarkWithTheLightPalettesInks", QColor(35, 35, 35), Qt::black,
                                Qt::blue, QColor(0, 0, 128)}),
    CaseName());

} // namespace
