// Writes a PNG's pixels raw, for a program that shows the picture before it has time to decode
// one: the width and the height as 32-bit numbers, then the rows of premultiplied ARGB32 pixels,
// all in the byte order of the machine that builds (and so runs) the program.
//
// Usage: icon_pixels PNG OUTPUT

#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PNG OUTPUT\n", argv[0]);
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1]), "png")
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    QFile output(QString::fromLocal8Bit(argv[2]));
    const quint32 size[] = {quint32(image.width()), quint32(image.height())};
    const qsizetype rowBytes = qsizetype(image.width()) * 4;
    bool written = output.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   output.write(reinterpret_cast<const char *>(size), sizeof size) == sizeof size;
    for (int row = 0; written && row < image.height(); ++row)
        written = output.write(reinterpret_cast<const char *>(image.constScanLine(row)),
                               rowBytes) == rowBytes;
    if (!written || !output.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
