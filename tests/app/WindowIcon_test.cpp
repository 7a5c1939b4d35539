// The program's icon is MAINICON, the 32x32 picture the program is built with, pixel for pixel,
// and the other drawings of it: a menu or a panel takes a smaller one, a scaled taskbar a larger
// one, instead of scaling MAINICON. (That the window gets it is shown under a virtual X server, in
// tests/shell/x11-window-icon.sh.)

#include "gui/application/ProgramIcon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(WindowIcon, HoldsMainIconAndItsOtherDrawings)
{
    const QIcon icon = WithOtherDrawings(MainIcon());

    QList<int> widths;
    for (const QSize &size : icon.availableSizes()) {
        EXPECT_EQ(size.height(), size.width());
        widths.append(size.width());
    }
    std::sort(widths.begin(), widths.end());
    EXPECT_EQ(widths, (QList<int>{16, 22, 24, 32, 48, 64, 128, 256}));

    const QImage mainIcon(QStringLiteral(":/MAINICON"));
    ASSERT_FALSE(mainIcon.isNull());
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32),
              mainIcon.convertToFormat(QImage::Format_ARGB32));
}

// What the window shows first is read from raw pixels, as they lie in the program, so that no PNG
// is decoded before the window is shown; MainIcon above shows that they are MAINICON's.
TEST(WindowIcon, KeepsMainIconAlsoAsRawPixels)
{
    const QResource pixels(QStringLiteral(":/MAINICON.pixels"));
    ASSERT_TRUE(pixels.isValid());
    EXPECT_EQ(pixels.compressionAlgorithm(), QResource::NoCompression);
    EXPECT_EQ(pixels.size(), 2 * 4 + 32 * 32 * 4);
}

} // namespace
