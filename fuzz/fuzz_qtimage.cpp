// Fuzz target of the pictures that Qt's readers decode for us (PNG, GIF,
// WebP, TIFF): any bytes as a file named for the format their first bytes
// suggest, through our wrapper as the picture loader reads them. Whatever
// Qt makes of the bytes, what comes back is refused with the usual message
// or is a picture in the board's form: 32-bit, within our bound, upright
// (its sides those Qt reports, swapped when the file says to turn it), with
// a header that matches it and a palette of the picture's own table.
#include "pictures/dib_convert.h"
#include "pictures/bmp_image.h"
#include "pictures/picture_loader.h"
#include "platform/prompts.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Qt decodes whatever size a header claims, up to our bound, filling in what
// the file lacks: a few bytes may cost a gigabyte and seconds under the
// sanitizers. Legitimate claims beyond this are skipped (those beyond the
// bound still run: they must be refused before decoding).
constexpr std::int64_t FuzzPixelBudget = std::int64_t(1) << 18;

const char* ExtensionFor(const std::uint8_t* data, std::size_t size)
{
    const auto starts = [&](const char* magic) {
        const std::size_t n = std::strlen(magic);
        return size >= n && std::memcmp(data, magic, n) == 0;
    };
    if (starts("\x89PNG"))
        return "png";
    if (starts("GIF8"))
        return "gif";
    if (starts("RIFF"))
        return "webp";
    if (starts("II") || starts("MM"))
        return "tiff";
    // Anything else goes to each reader in turn, by its length.
    static const char* const Any[] = {"png", "gif", "webp", "tif"};
    return Any[size % 4];
}

// Once per process, in a folder of its own that goes when the process ends
// normally.
const QTemporaryDir& Folder()
{
    static const QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    return dir;
}

bool ClaimsTooMuch(const QByteArray& bytes, const QByteArray& format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    QSize size = reader.size();
    // Qt's GIF reader gives the first frame's size but decodes onto the
    // whole logical screen that the header claims.
    if (format == "gif" && bytes.size() >= 10) {
        const auto* d = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        size = size.expandedTo(QSize(d[6] | (d[7] << 8), d[8] | (d[9] << 8)));
    }
    return size.isValid() && pictures::PictureSizeAllowed(size.width(), size.height())
           && std::int64_t(size.width()) * size.height() > FuzzPixelBudget;
}

void CheckPicture(const pictures::TEnhancedDib& dib)
{
    const QImage& image = dib.ScreenImage();
    if (image.isNull() || image.format() != QImage::Format_RGB32
        || !pictures::PictureSizeAllowed(image.width(), image.height()))
        std::abort();
    const pictures::BitmapInfoHeader& h = dib.Header;
    if (h.biWidth != image.width() || h.biHeight != -image.height() || h.biBitCount != 32
        || h.biCompression != pictures::BI_RGB || dib.BitsSize() < std::size_t(image.sizeInBytes()))
        std::abort();
    if (pictures::DibToImage(dib).constBits() != image.constBits())
        std::abort();  // the board takes the reader's memory as it is
    // Every pixel opaque, as the board's bitmap must be.
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                std::abort();
    }
    if (pictures::DibPalette(dib).size() != dib.Colors.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static platform::SilentPrompts prompts;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString extension = QString::fromLatin1(ExtensionFor(data, size));
    const QByteArray format = extension == QLatin1String("tif") ? QByteArray("tiff") : extension.toLatin1();
    if (ClaimsTooMuch(bytes, format))
        return 0;
    const QString path = Folder().filePath(QStringLiteral("input.") + extension);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return 0;
    }

    pictures::TEnhancedDib dib;
    const bool ok = dib.ReadPictureFile(path, pictures::DibForm::Screen);
    if (ok) {
        CheckPicture(dib);
        // The sides Qt reports for the file, or the same swapped when the
        // picture was turned a quarter (a GIF's are its first frame's, not
        // the screen's it is decoded onto).
        QImageReader reader(path, format);
        reader.setAutoDetectImageFormat(false);
        const QSize stored = reader.size();
        const QSize got = dib.ScreenImage().size();
        if (format != "gif" && stored.isValid() && got != stored && got != stored.transposed())
            std::abort();
    }
    // Under a bound of a few pixels, a picture read both ways has the same
    // full size and is held no smaller than it is fitted. (Either read may
    // fail alone on a damaged file: a reduced GIF goes through our own
    // decoder, a reduced PNG through another path of Qt's.)
    {
        const QSize box(4, 4);
        pictures::TEnhancedDib held;
        const bool heldOk = held.ReadPictureFile(path, pictures::DibForm::Screen, box);
        if (heldOk)
            CheckPicture(held);
        if (heldOk && ok) {
            const QSize full = dib.FullSize, got = held.ScreenImage().size();
            const QSize target = pictures::HeldTarget(full, box);
            if (held.FullSize != full || got.width() < target.width() || got.height() < target.height()
                || got.width() > full.width() || got.height() > full.height())
                std::abort();
        }
    }
    // The loader agrees, and a refusal leaves no picture.
    const auto picture = pictures::LoadPicture(prompts, nullptr, path);
    if (picture.has_value() != ok)
        std::abort();
    if (picture && picture->Bitmap.size() != dib.ScreenImage().size())
        std::abort();
    return 0;
}
