// Pictures in the formats Qt reads for us (PNG, GIF, WebP, TIFF), held in
// screen form like every picture the board takes. The size in the file's
// header is checked against our bound before a pixel is decoded, and Qt's
// own allocation limit backs that up for a header that lies.
#include "pictures/enhanced_dib.h"
#include "pictures/picture_names.h"

#include "pictures/orientation.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace pictures {

namespace {

// Qt's limit is in megabytes of decoded image: what our largest picture
// takes at 32 bits a pixel.
constexpr int AllocationLimitMb = int((MaxPicturePixels * 4) >> 20);

// Pixels that let the background through are shown over white, the colour
// a picture with holes is usually drawn on; the board has no see-through.
void FlattenOntoWhite(QImage& image)
{
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const unsigned a = unsigned(qAlpha(p));
            if (a == 255)
                continue;
            const auto over = [a](unsigned c) { return (c * a + 255 * (255 - a) + 127) / 255; };
            line[x] = qRgb(int(over(unsigned(qRed(p)))), int(over(unsigned(qGreen(p)))), int(over(unsigned(qBlue(p)))));
        }
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

// The orientation in a PNG's eXIf chunk, which Qt's PNG reader passes over:
// the chunks before the pixel data are walked, their bodies skipped but for
// that one. 1 when there is none or the file is cut short.
int PngOrientation(const QString& path)
{
    // Far more than any Exif block: a TIFF block in an APP1 segment of a
    // JPEG, where phones write it, holds at most 64 kB.
    constexpr quint32 MaxExif = 1 << 20;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(8))
        return UprightOrientation;
    for (;;) {
        const QByteArray head = file.read(8);
        if (head.size() != 8)
            return UprightOrientation;
        const auto* h = reinterpret_cast<const std::uint8_t*>(head.constData());
        const quint32 length = (quint32(h[0]) << 24) | (quint32(h[1]) << 16) | (quint32(h[2]) << 8) | h[3];
        const QByteArray type = head.mid(4);
        if (type == "IDAT" || type == "IEND")
            return UprightOrientation;
        if (type == "eXIf") {
            if (length > MaxExif)
                return UprightOrientation;
            const QByteArray body = file.read(length);
            if (body.size() != qsizetype(length))
                return UprightOrientation;
            return TiffOrientation(reinterpret_cast<const std::uint8_t*>(body.constData()), body.size());
        }
        if (!file.seek(file.pos() + qint64(length) + 4))
            return UprightOrientation;
    }
}

} // namespace

bool TEnhancedDib::ReadImageFile(const QString& path)
{
    Clear();
    const QByteArray format = QtImageFormatOf(path);
    if (format.isEmpty() || QFileInfo(path).isDir())
        return false;
    QImageReader reader(path, format);
    reader.setAllocationLimit(AllocationLimitMb);
    // Only the reader the name asks for: a BMP or JPEG under another name
    // is not handed to Qt's readers of those formats behind our own.
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    // Upright as the file says (a TIFF's orientation tag), turned once here.
    reader.setAutoTransform(true);
    if (!reader.canRead() || reader.format() != format)
        return false;
    const QSize size = reader.size();
    if (!size.isValid() || !PictureSizeAllowed(size.width(), size.height()))
        return false;

    QImage image;
    if (!reader.read(&image) || image.isNull() || !PictureSizeAllowed(image.width(), image.height()))
        return false;
    // A picture with a colour table keeps it as its palette, as a paletted
    // BMP does.
    std::vector<RgbQuad> colors;
    for (const QRgb c : image.colorTable())
        colors.push_back({std::uint8_t(qBlue(c)), std::uint8_t(qGreen(c)), std::uint8_t(qRed(c)), 0});
    if (image.hasAlphaChannel())
        FlattenOntoWhite(image);
    else
        image.convertTo(QImage::Format_RGB32);
    if (image.isNull() || image.format() != QImage::Format_RGB32)
        return false;
    Colors = std::move(colors);
    TakeScreenImage(std::move(image));
    // Qt turns what its readers report (a TIFF's tag); a PNG's eXIf chunk is
    // ours to read, unless the reader has turned the picture already.
    if (format == "png" && reader.transformation() == QImageIOHandler::TransformationNone)
        return TurnUpright(PngOrientation(path));
    return true;
}

} // namespace pictures
