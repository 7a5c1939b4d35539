/*
 * Opens the file before drawing, so that a file that cannot be opened is told without calling
 * `draw`, then paints through an SVG generator into it.
 */
#include "SvgFile.h"

#include <QFile>
#include <QPainter>
#include <QSvgGenerator>

QString WriteSvgFile(const QString &fileName, QSize size, const QString &title,
                     const DrawPicture &draw)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    QSvgGenerator drawing;
    drawing.setOutputDevice(&file);
    drawing.setSize(size);
    drawing.setViewBox(QRect(QPoint(), size));
    drawing.setTitle(title);
    QPainter painter(&drawing);
    draw(painter);
    // Ending the painter makes the generator write its document to the file, so the file's error
    // is read only after this.
    painter.end();
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}
