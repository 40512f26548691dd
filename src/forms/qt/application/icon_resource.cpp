#include "application/icon_resource.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QtEndian>

namespace forms {

namespace {

quint32 read32(const uchar *at) { return qFromLittleEndian<quint32>(at); }
quint16 read16(const uchar *at) { return qFromLittleEndian<quint16>(at); }

// The first image of an icon file, or a null image when it is not a
// palette bitmap of 1, 4 or 8 bits per pixel.
QImage firstPaletteImage(const QByteArray &file)
{
    const auto *data = reinterpret_cast<const uchar *>(file.constData());
    const qsizetype size = file.size();
    if (size < 22 || read16(data) != 0 || read16(data + 2) != 1 || read16(data + 4) == 0)
        return {};
    const quint32 length = read32(data + 14), offset = read32(data + 18);
    if (offset > quint32(size) || length > quint32(size) - offset || length < 40)
        return {};
    const uchar *header = data + offset;
    const qint32 width = qint32(read32(header + 4));
    const qint32 height = qint32(read32(header + 8)) / 2;  // colour rows, then the mask's
    const int bits = read16(header + 14);
    const quint32 headerSize = read32(header), compression = read32(header + 16);
    if ((bits != 1 && bits != 4 && bits != 8) || compression != 0 || width <= 0 || height <= 0 ||
        width > 256 || height > 256)
        return {};
    const quint32 colours = read32(header + 32) ? read32(header + 32) : 1u << bits;
    // Both are positive from here on.
    const auto columns = static_cast<quint32>(width), rows = static_cast<quint32>(height);
    const quint32 colourStride = ((columns * static_cast<quint32>(bits) + 31) / 32) * 4,
                  maskStride = ((columns + 31) / 32) * 4;
    const quint64 needed = quint64(headerSize) + 4 * colours + (colourStride + maskStride) * quint64(rows);
    if (colours > (1u << bits) || needed > length)
        return {};

    const uchar *palette = header + headerSize;
    const uchar *pixels = palette + 4 * colours;
    const uchar *mask = pixels + colourStride * rows;
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const auto fromBottom = static_cast<quint32>(height - 1 - y);
        const uchar *row = pixels + colourStride * fromBottom;  // stored bottom-up
        const uchar *maskRow = mask + maskStride * fromBottom;
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int bit = x * bits;
            const quint32 index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
            const bool transparent = (maskRow[x / 8] >> (7 - x % 8)) & 1;
            const uchar *entry = palette + 4 * std::min(index, colours - 1);
            out[x] = transparent ? qRgba(0, 0, 0, 0) : qRgb(entry[2], entry[1], entry[0]);
        }
    }
    return image;
}

}  // namespace

QIcon loadIconResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray contents = file.readAll();
    const QImage image = firstPaletteImage(contents);
    return QIcon(QPixmap::fromImage(image.isNull() ? QImage::fromData(contents) : image));
}

}  // namespace forms
