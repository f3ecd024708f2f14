// Fuzz target of the JPEG reader: any bytes as a .jpg file through
// ReadJpegFile and, when it decodes, the conversion to the board's bitmap;
// the bitmap is then checked against the DIB, so a row the reader left short
// or a conversion reading past it would show here. The file is also decoded
// in the board's own form, as the picture loader decodes it, which must
// succeed or fail alike and give every pixel of the converted DIB, and
// under a bound, at a reduced size that still reaches the fitted one.
#include "pictures/dib_convert.h"
#include "pictures/bmp_image.h"
#include "platform/prompts.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace {

// The reader takes anything up to MaxPicturePixels, and a header of a few
// bytes may claim that much: libjpeg then makes up the missing data and
// decodes the whole picture, which under the sanitizers takes many seconds
// and, with the bitmap, over a gigabyte per input (several for a
// progressive file of many components, whose coefficients are all kept).
// Such claims are legitimate, so inputs claiming more than this but no more
// than the reader's bound are skipped. The budget keeps a run within tens
// of milliseconds, as the per-pixel loops are slow under the fuzzer's
// instrumentation, and still takes a row of the widest picture libjpeg
// decodes. Claims beyond the bound still run, since the reader must refuse
// them before decoding.
constexpr std::int64_t FuzzPixelBudget = std::int64_t(1) << 16;

struct PeekErrors {
    jpeg_error_mgr pub;  // first, so the library's pointer is also ours
    std::jmp_buf jump;
};

[[noreturn]] void PeekErrorExit(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<PeekErrors*>(cinfo->err)->jump, 1);
}

void PeekSilence(j_common_ptr) {}

// True when the header, read by the same library as the reader's, claims a
// picture the reader would decode but that is over the budget above. A
// header the library rejects is not skipped: the reader must fail on it.
bool ClaimsTooMuch(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return false;
    jpeg_decompress_struct cinfo;
    std::memset(&cinfo, 0, sizeof cinfo);
    PeekErrors errors;
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = PeekErrorExit;
    errors.pub.output_message = PeekSilence;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    const std::int64_t width = cinfo.image_width, height = cinfo.image_height;
    jpeg_destroy_decompress(&cinfo);
    return pictures::PictureSizeAllowed(width, height) && width * height > FuzzPixelBudget;
}

// Once per process, in a folder of its own that goes when the process ends
// normally; the name ends in .jpg as the loader's files do.
const QString& InputPath()
{
    static const QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();  // every run would fail to open and test nothing
    static const QString path = dir.filePath(QStringLiteral("input.jpg"));
    return path;
}

// The bitmap is the DIB's picture: same size, and every pixel of the top,
// middle and bottom rows (the reader's first, middle and last lines) the
// DIB's blue-green-red bytes made opaque.
void CheckImage(const pictures::TEnhancedDib& dib, const QImage& image)
{
    if (dib.Header.biBitCount != 24 || dib.BitsSize() < dib.Stride() * std::size_t(dib.Height()))
        std::abort();
    if (image.isNull() || image.width() != dib.Width() || image.height() != dib.Height()
        || image.format() != QImage::Format_RGB32)
        std::abort();
    for (const int y : {0, image.height() / 2, image.height() - 1}) {
        const std::uint8_t* in = dib.ScanLine(y);
        const QRgb* out = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, in += 3)
            if (out[x] != qRgb(in[2], in[1], in[0]))
                std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The library's messages are still formatted, as for the player.
    static platform::SilentPrompts prompts;
    const pictures::DecoderMessages messages{&prompts, nullptr};
    if (ClaimsTooMuch(data, size))
        return 0;
    {
        QFile f(InputPath());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        if (f.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            return 0;
    }
    pictures::TEnhancedDib dib;
    const bool ok = dib.ReadJpegFile(InputPath(), pictures::DibForm::Stored, {}, messages);
    QImage stored;
    if (ok) {
        stored = pictures::DibToImage(dib);
        CheckImage(dib, stored);
    }
    dib.ReleaseBits();
    pictures::TEnhancedDib screen;
    if (screen.ReadJpegFile(InputPath(), pictures::DibForm::Screen, {}, messages) != ok)
        std::abort();
    if (ok) {
        // Under a bound of a few pixels: the library's smallest scale that
        // reaches the fitted size, upright as the whole picture.
        const QSize box(5, 5);
        pictures::TEnhancedDib held;
        if (held.ReadJpegFile(InputPath(), pictures::DibForm::Screen, box, messages)) {
            const QSize full = screen.FullSize, got = held.ScreenImage().size();
            const QSize target = pictures::HeldTarget(full, box);
            if (held.FullSize != full || got.width() < target.width() || got.height() < target.height()
                || got.width() > full.width() || got.height() > full.height()
                || held.ScreenImage().format() != QImage::Format_RGB32)
                std::abort();
        }
    }
    if (ok) {
        const QImage direct = pictures::DibToImage(screen);
        if (direct.size() != stored.size() || direct.format() != QImage::Format_RGB32)
            std::abort();
        for (int y = 0; y < direct.height(); ++y)
            if (std::memcmp(direct.constScanLine(y), stored.constScanLine(y), std::size_t(direct.width()) * 4) != 0)
                std::abort();
    }
    return 0;
}
