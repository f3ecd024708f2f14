// Pictures in the formats Qt reads for us (PNG, GIF, WebP, TIFF), held in
// screen form like every picture the board takes. The size in the file's
// header is checked against our bound before a pixel is decoded, and Qt's
// own allocation limit backs that up for a header that lies.
#include "pictures/enhanced_dib.h"
#include "pictures/picture_names.h"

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
    return true;
}

} // namespace pictures
