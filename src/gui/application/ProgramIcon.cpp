#include "ProgramIcon.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>
#include <QResource>

#include <cstring>

namespace {
// The icons are PNGs, read as such: left to guess, Qt would consult the MIME database and load
// every image format plugin to ask whether it reads the file (Qt 6.4.2).
QPixmap ReadIcon(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// The pixels of the resource MAINICON.pixels, as the program's build writes them from MAINICON
// (tools/IconPixels.cpp); a null image without it.
QImage RawMainIcon()
{
    const QByteArray pixels = QResource(QStringLiteral(":/MAINICON.pixels")).uncompressedData();
    quint32 size[2] = {};
    if (pixels.size() < qsizetype(sizeof size))
        return {};
    std::memcpy(size, pixels.constData(), sizeof size);
    const qsizetype rowBytes = qsizetype(size[0]) * 4;
    if (pixels.size() != qsizetype(sizeof size) + rowBytes * qsizetype(size[1]))
        return {};
    QImage image(static_cast<int>(size[0]), static_cast<int>(size[1]),
                 QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < image.height(); ++row)
        std::memcpy(image.scanLine(row), pixels.constData() + sizeof size + row * rowBytes,
                    std::size_t(rowBytes));
    return image;
}
} // namespace

QIcon MainIcon()
{
    // Raw where the build made them: the icon is set before the window is first shown, and a PNG
    // read then delays it by its decoding and by the image format plugins, which Qt asks even
    // about a PNG (Qt 6.4.2).
    const QImage raw = RawMainIcon();
    return QIcon(raw.isNull() ? ReadIcon(QStringLiteral(":/MAINICON")) : QPixmap::fromImage(raw));
}

QIcon WithOtherDrawings(QIcon icon)
{
    const QDir other(QStringLiteral(":/MAINICON.sizes"));
    for (const QString &name : other.entryList(QDir::Files))
        icon.addPixmap(ReadIcon(other.filePath(name)));
    return icon;
}
