// Fuzz target of the BMP reader: any bytes, as a whole file and as a packed
// DIB, through the reader and, when accepted, the conversion to the bitmap
// and the palette, exactly as the picture loader uses them, or, for RLE
// data, the open dialog's decoder of its preview.
#include "pictures/dib_convert.h"
#include "pictures/enhanced_dib.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pictures::TEnhancedDib file;
    if (file.ReadBmp(data, size))
        Convert(file);
    pictures::TEnhancedDib packed;
    if (packed.ReadPackedDib(data, size))
        Convert(packed);
    return 0;
}
