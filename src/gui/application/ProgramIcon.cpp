#include "ProgramIcon.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

namespace {
// The icons are PNGs, read as such: left to guess, Qt would consult the MIME database and load
// every image format plugin to ask whether it reads the file (Qt 6.4.2).
QPixmap ReadIcon(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
} // namespace

QIcon MainIcon()
{
    return QIcon(ReadIcon(QStringLiteral(":/MAINICON")));
}

QIcon WithOtherDrawings(QIcon icon)
{
    const QDir other(QStringLiteral(":/MAINICON.sizes"));
    for (const QString &name : other.entryList(QDir::Files))
        icon.addPixmap(ReadIcon(other.filePath(name)));
    return icon;
}
