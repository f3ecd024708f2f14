// Fuzz target of the BMP reader: any bytes, as a whole file and as a packed
// DIB, through the reader and, when accepted, the conversion to the bitmap
// and the palette, or, for RLE data, the open dialog's decoder of its
// preview. The bytes are also read as a .bmp file in the board's own form,
// as the picture loader reads them, rows streamed from the file into the
// bitmap, which must come out as the whole-file reading converted, and
// under a bound of a few pixels, as its exact block averages.
#include "pictures/dib_convert.h"
#include "pictures/bmp_image.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void Convert(const pictures::TEnhancedDib& dib)
{
    // The loader refuses RLE data before converting; only the preview
    // decodes it.
    const bool compressed = dib.Header.biCompression == pictures::BI_RLE8 || dib.Header.biCompression == pictures::BI_RLE4;
    const QImage image = compressed ? pictures::DecodeRleDib(dib) : pictures::DibToImage(dib);
    if (compressed && !pictures::DibToImage(dib).isNull())
        std::abort();  // the board's conversion must go on refusing them
    if (!image.isNull()) {
        // Touch the corners so a short buffer would show.
        volatile QRgb sink = image.pixel(0, 0) ^ image.pixel(image.width() - 1, image.height() - 1);
        (void)sink;
    }
    const auto palette = pictures::DibPalette(dib);
    (void)palette;
}

// Once per process, in a folder of its own that goes when the process ends
// normally.
const QString& InputPath()
{
    static const QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    static const QString path = dir.filePath(QStringLiteral("input.bmp"));
    return path;
}

// Read under a bound of a few pixels, a picture comes as the exact k x k
// block averages of the whole one, or whole when it is small enough.
void CompareHeldReduced(const QImage& full)
{
    if (full.isNull())
        return;
    const QSize box(3, 3);
    pictures::TEnhancedDib held;
    if (!held.ReadPictureFile(InputPath(), pictures::DibForm::Screen, box))
        std::abort();
    const QImage image = pictures::DibToImage(held);
    if (held.FullSize != full.size())
        std::abort();
    const int k = pictures::HeldReduced(full.size(), box)
                      ? pictures::AreaFactor(full.size(), pictures::HeldTarget(full.size(), box))
                      : 1;
    if (image.size() != QSize((full.width() + k - 1) / k, (full.height() + k - 1) / k))
        std::abort();
    for (int by = 0; by < image.height(); ++by)
        for (int bx = 0; bx < image.width(); ++bx) {
            std::uint64_t r = 0, g = 0, b = 0, n = 0;
            for (int y = by * k; y < std::min(full.height(), (by + 1) * k); ++y)
                for (int x = bx * k; x < std::min(full.width(), (bx + 1) * k); ++x, ++n) {
                    const QRgb p = full.pixel(x, y);
                    r += std::uint64_t(qRed(p));
                    g += std::uint64_t(qGreen(p));
                    b += std::uint64_t(qBlue(p));
                }
            const QRgb expected = qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
            if (image.pixel(bx, by) != expected)
                std::abort();
        }
}

void CompareScreenForm(const std::uint8_t* data, std::size_t size, const pictures::TEnhancedDib& whole, bool wholeOk)
{
    {
        QFile f(InputPath());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || f.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            return;
    }
    pictures::TEnhancedDib screen;
    const bool ok = screen.ReadPictureFile(InputPath(), pictures::DibForm::Screen);
    if (ok != wholeOk)
        std::abort();
    if (!ok)
        return;
    if (pictures::DibPalette(screen) != pictures::DibPalette(whole))
        std::abort();
    const QImage a = pictures::DibToImage(screen), b = pictures::DibToImage(whole);
    if (a.isNull() != b.isNull() || a.size() != b.size())
        std::abort();
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), std::size_t(a.width()) * 4) != 0)
            std::abort();
    CompareHeldReduced(a);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pictures::TEnhancedDib file;
    const bool wholeOk = file.ReadBmp(data, size);
    if (wholeOk)
        Convert(file);
    // The file reader refuses what is no "BM" file before reading it, as the
    // whole-file reader of ReadBmp does.
    if (size > 2)
        CompareScreenForm(data, size, file, wholeOk);
    pictures::TEnhancedDib packed;
    if (packed.ReadPackedDib(data, size))
        Convert(packed);
    return 0;
}
