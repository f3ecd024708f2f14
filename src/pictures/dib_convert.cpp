// Conversion of DIB pixel rows into the board's 32-bit bitmap. Each pixel
// format has its own tight row loop (and lookup tables for palettes and
// 16-bit masks), since a photo of tens of megapixels passes through here
// every time a picture is opened. RLE pictures, which the board refuses,
// are decoded here too, but only for the open dialog's preview.
#include "pictures/dib_convert.h"

#include "pictures/dib_rows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <system_error>
#include <thread>
#include <vector>

namespace pictures {

namespace {

constexpr QRgb Opaque = 0xFF000000u;

// Runs rows(first, last) over the picture's rows, split across threads when
// the picture is big: converting a photo of tens of megapixels is mostly
// first touches of fresh memory, which spread well over cores.
template <typename Rows>
void ForRowBlocks(int width, int height, const Rows& rows)
{
    constexpr std::int64_t PixelsPerThread = std::int64_t(1) << 21;
    const std::int64_t pixels = std::int64_t(width) * height;
    const int hardware = int(std::max(1u, std::thread::hardware_concurrency()));
    const int threads = int(std::min<std::int64_t>({std::int64_t(std::min(hardware, 8)), pixels / PixelsPerThread, height}));
    if (threads <= 1) {
        rows(0, height);
        return;
    }
    std::vector<std::thread> workers;
    workers.reserve(std::size_t(threads - 1));
    const int block = (height + threads - 1) / threads;
    for (int t = 1; t < threads; ++t) {
        const int first = t * block, last = std::min(height, first + block);
        if (first >= last)
            continue;
        try {
            workers.emplace_back([&rows, first, last] { rows(first, last); });
        } catch (const std::system_error&) {
            rows(first, last);  // no thread to be had: this one does the block
        }
    }
    rows(0, std::min(height, block));
    for (auto& w : workers)
        w.join();
}

// The colour of every possible palette index; indices past the table read
// black rather than beyond it.
std::array<QRgb, 256> IndexColors(const std::vector<RgbQuad>& colors)
{
    std::array<QRgb, 256> lut;
    for (std::size_t i = 0; i < lut.size(); ++i) {
        if (i < colors.size()) {
            const RgbQuad& c = colors[i];
            lut[i] = Opaque | (QRgb(c.rgbRed) << 16) | (QRgb(c.rgbGreen) << 8) | c.rgbBlue;
        } else {
            lut[i] = Opaque;
        }
    }
    return lut;
}

std::array<std::uint32_t, 3> EffectiveMasks(const BitmapInfoHeader& h, const std::array<std::uint32_t, 3>& masks,
                                            bool hasMasks)
{
    if (hasMasks && h.biCompression == BI_BITFIELDS)
        return masks;
    if (h.biBitCount == 16)
        return {0x7C00u, 0x03E0u, 0x001Fu};
    return {0x00FF0000u, 0x0000FF00u, 0x000000FFu};
}

} // namespace

// ---------------------------------------------------------------- rows

DibRowConverter::Channel::Channel(std::uint32_t mask)
    : Mask(mask), Shift(mask ? std::countr_zero(mask) : 0), Max(mask ? mask >> Shift : 0)
{
}

std::uint32_t DibRowConverter::Channel::Scale(std::uint32_t pixel) const
{
    if (Max == 0)
        return 0;
    const std::uint64_t v = (pixel & Mask) >> Shift;
    return std::uint32_t((v * 255 + Max / 2) / Max);
}

QRgb DibRowConverter::BitFieldPixel(std::uint32_t pixel) const
{
    return Opaque | (Red.Scale(pixel) << 16) | (Green.Scale(pixel) << 8) | Blue.Scale(pixel);
}

DibRowConverter::DibRowConverter(const BitmapInfoHeader& h, const std::vector<RgbQuad>& colors,
                                   const std::array<std::uint32_t, 3>& masks, bool hasMasks, std::int64_t pixels)
{
    if (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS)
        return;
    const int bits = h.biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return;
    if (h.biCompression == BI_BITFIELDS && bits != 16 && bits != 32)
        return;
    Bits = bits;
    if (bits <= 8) {
        IndexLut = IndexColors(colors);
        return;
    }
    if (bits == 24)
        return;
    const auto m = EffectiveMasks(h, masks, hasMasks);
    Red = Channel(m[0]);
    Green = Channel(m[1]);
    Blue = Channel(m[2]);
    if (bits == 16) {
        // A table of every 16-bit value pays off only on larger pictures.
        if (pixels > 65536) {
            WordLut.resize(65536);
            for (std::uint32_t v = 0; v < 65536; ++v)
                WordLut[v] = BitFieldPixel(v);
        }
        return;
    }
    Plain32 = m[0] == 0x00FF0000u && m[1] == 0x0000FF00u && m[2] == 0x000000FFu;
}

void DibRowConverter::Convert(const std::uint8_t* in, QRgb* out, int width) const
{
    switch (Bits) {
    case 1:
        for (int x = 0; x < width; ++x)
            out[x] = IndexLut[(in[x >> 3] >> (7 - (x & 7))) & 1];
        break;
    case 4:
        for (int x = 0; x < width; ++x)
            out[x] = IndexLut[(x & 1) ? (in[x >> 1] & 0x0F) : (in[x >> 1] >> 4)];
        break;
    case 8:
        for (int x = 0; x < width; ++x)
            out[x] = IndexLut[in[x]];
        break;
    case 16:
        for (int x = 0; x < width; ++x, in += 2) {
            const std::uint32_t v = in[0] | (in[1] << 8);
            out[x] = WordLut.empty() ? BitFieldPixel(v) : WordLut[v];
        }
        break;
    case 24:
        for (int x = 0; x < width; ++x, in += 3)
            out[x] = Opaque | (QRgb(in[2]) << 16) | (QRgb(in[1]) << 8) | in[0];
        break;
    case 32:
        if (Plain32) {
            for (int x = 0; x < width; ++x, in += 4)
                out[x] = Opaque | (QRgb(in[2]) << 16) | (QRgb(in[1]) << 8) | in[0];
        } else {
            for (int x = 0; x < width; ++x, in += 4) {
                const std::uint32_t v = std::uint32_t(in[0]) | (std::uint32_t(in[1]) << 8)
                                        | (std::uint32_t(in[2]) << 16) | (std::uint32_t(in[3]) << 24);
                out[x] = BitFieldPixel(v);
            }
        }
        break;
    default: break;
    }
}

// ---------------------------------------------------------------- whole pictures

QImage DibToImage(const TEnhancedDib& dib)
{
    // A picture read straight into screen form already is the bitmap.
    if (!dib.ScreenImage().isNull())
        return dib.ScreenImage();
    const BitmapInfoHeader& h = dib.Header;
    const int width = dib.Width();
    const int height = dib.Height();
    const DibRowConverter rows(h, dib.Colors, dib.Masks, dib.HasMasks, std::int64_t(width) * height);
    if (!rows.Valid())
        return {};
    if (!PictureSizeAllowed(width, height) || !dib.Bits() || dib.BitsSize() < dib.Stride() * std::size_t(height))
        return {};

    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    uchar* const base = image.bits();
    const qsizetype pitch = image.bytesPerLine();
    ForRowBlocks(width, height, [&](int first, int last) {
        for (int y = first; y < last; ++y)
            rows.Convert(dib.ScanLine(y), reinterpret_cast<QRgb*>(base + y * pitch), width);
    });
    return image;
}

QImage DecodeRleDib(const TEnhancedDib& dib)
{
    const BitmapInfoHeader& h = dib.Header;
    const bool rle4 = h.biCompression == BI_RLE4 && h.biBitCount == 4;
    if (!rle4 && !(h.biCompression == BI_RLE8 && h.biBitCount == 8))
        return {};
    const int width = dib.Width();
    const int height = dib.Height();
    // A header that gives no compressed bytes at all is a broken file, not a
    // picture of one colour.
    if (!PictureSizeAllowed(width, height) || !dib.Bits() || dib.BitsSize() == 0)
        return {};
    // A few compressed bytes may claim any size the reader allows, and the
    // header cannot be checked against the file as for plain pixels; a
    // preview is worth no more than a photograph's memory.
    if (std::int64_t(width) * height > MaxRlePreviewPixels)
        return {};

    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const auto lut = IndexColors(dib.Colors);
    // Pixels the stream never reaches (skipped by a delta, left by an early
    // end of line or end of bitmap, or cut off with the data) show the first
    // colour of the table, as if decoded into an index buffer of zeroes: the
    // preview has no see-through, and this is a colour of the picture's own
    // rather than one we make up.
    image.fill(lut[0]);

    uchar* const base = image.bits();
    const qsizetype pitch = image.bytesPerLine();
    const std::uint8_t* const in = dib.Bits();
    const std::size_t size = dib.BitsSize();
    std::size_t pos = 0;
    // The position in stored rows, so bottom row first unless the height is
    // negative: Windows refuses top-down RLE, but our reader takes it and
    // drawing it the way its header says costs nothing. x stops at the width,
    // since pixels past the row end are dropped rather than wrapped, which
    // also keeps it from growing on a hostile stream of runs.
    int x = 0;
    int line = 0;
    auto row = [&] {
        const int y = dib.TopDown() ? line : height - 1 - line;
        return reinterpret_cast<QRgb*>(base + qsizetype(y) * pitch);
    };

    // Every step consumes at least two bytes, and nothing is written once
    // the position leaves the last row, so the loop ends on any input.
    while (line < height && size - pos >= 2) {
        const int count = in[pos];
        const int code = in[pos + 1];
        pos += 2;
        if (count > 0) {
            // A run of one byte: its value in RLE8, its two nibbles in turn
            // (high first) in RLE4.
            const int n = std::min(count, width - x);
            QRgb* out = row() + x;
            if (rle4) {
                const QRgb high = lut[std::size_t(code >> 4)], low = lut[std::size_t(code & 0x0F)];
                for (int i = 0; i < n; ++i)
                    out[i] = (i & 1) ? low : high;
            } else {
                std::fill_n(out, n, lut[std::size_t(code)]);
            }
            x += n;
        } else if (code == 0) {  // end of line
            x = 0;
            ++line;
        } else if (code == 1) {  // end of bitmap
            break;
        } else if (code == 2) {  // delta: move right and up (down when top-down)
            if (size - pos < 2)
                break;
            x = std::min(width, x + in[pos]);
            line += in[pos + 1];
            pos += 2;
        } else {
            // An absolute run of code pixels given one by one, its bytes
            // padded to a 16-bit boundary. A cut stream still gives the
            // pixels it holds.
            const std::size_t bytes = rle4 ? (std::size_t(code) + 1) / 2 : std::size_t(code);
            const std::size_t present = std::min(bytes, size - pos);
            const int pixels = rle4 ? std::min(code, int(present) * 2) : int(present);
            const int n = std::min(pixels, width - x);
            const std::uint8_t* literal = in + pos;
            QRgb* out = row() + x;
            if (rle4) {
                for (int i = 0; i < n; ++i)
                    out[i] = lut[std::size_t((i & 1) ? (literal[i >> 1] & 0x0F) : (literal[i >> 1] >> 4))];
            } else {
                for (int i = 0; i < n; ++i)
                    out[i] = lut[literal[i]];
            }
            x += n;
            pos += std::min((bytes + 1) & ~std::size_t(1), size - pos);
        }
    }
    return image;
}

std::vector<engine::TColor> DibPalette(const TEnhancedDib& dib)
{
    std::vector<engine::TColor> palette;
    palette.reserve(dib.Colors.size());
    for (const RgbQuad& c : dib.Colors)
        palette.push_back(engine::RGB(c.rgbRed, c.rgbGreen, c.rgbBlue));
    return palette;
}

} // namespace pictures
