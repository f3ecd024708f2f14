// Pictures in the formats Qt reads for us (PNG, GIF, WebP, TIFF), held in
// screen form like every picture the board takes. The size in the file's
// header is checked against our bound before a pixel is decoded, and Qt's
// own allocation limit backs that up for a header that lies.
#include "pictures/bmp_image.h"
#include "pictures/gif_reduced.h"
#include "pictures/orientation.h"
#include "pictures/picture_names.h"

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

bool SwapsSides(QImageIOHandler::Transformations t)
{
    return t.testFlag(QImageIOHandler::TransformationRotate90);
}

} // namespace

bool TEnhancedDib::ReadImageFile(const QString& path, const HeldBound& bound)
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
    QSize size = reader.size();
    const QSize gifScreen = format == "gif" ? GifScreenSize(path) : QSize();
    if (gifScreen.isValid())
        size = size.expandedTo(gifScreen);
    if (!size.isValid() || !PictureSizeAllowed(size.width(), size.height()))
        return false;

    // Qt turns what its readers report; a PNG's eXIf chunk is ours to read.
    const QImageIOHandler::Transformations transformation = reader.transformation();
    const int pngOrientation = format == "png" && transformation == QImageIOHandler::TransformationNone
                                   ? PngOrientation(path)
                                   : UprightOrientation;
    const bool swap = SwapsSides(transformation) || pictures::SwapsSides(pngOrientation);
    const QSize upright = swap ? size.transposed() : size;
    // Qt's GIF reader takes no scaled size and decodes onto the whole screen
    // the header claims: a big one is averaged down by our own decoder (a
    // frame larger than its screen is left to Qt's).
    if (gifScreen.isValid() && size == gifScreen && HeldReduced(size, bound)) {
        QImage reduced = ReadGifReduced(path, AreaFactor(size, HeldTarget(size, bound)));
        if (reduced.isNull())
            return false;
        TakeScreenImage(std::move(reduced));
        FullSize = size;
        return true;
    }
    // Under a bound, Qt's reader is asked for the reduced size (in the file's
    // own orientation, as it scales before it turns). The PNG and JPEG
    // readers scale as they decode; the others decode whole and then scale.
    if (HeldReduced(upright, bound)) {
        const QSize target = HeldTarget(upright, bound);
        reader.setScaledSize(swap ? target.transposed() : target);
    }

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
    if (!TurnUpright(pngOrientation)) {
        Clear();
        return false;
    }
    FullSize = upright;
    return true;
}

} // namespace pictures
