// The DIB storage and our reader of Windows BMP files: the 14-byte "BM"
// file header, a 40-byte, 108-byte, 124-byte or 12-byte (OS/2 core) info
// header, the colour masks and colour table, and the pixel rows. Every size
// is checked against the bytes actually present before anything is
// allocated. Read for the board, the rows go from the file straight into the
// screen-form image, a slab at a time, so the file's pixels are never held
// whole.
#include "pictures/bmp_image.h"

#include "pictures/area_reducer.h"

#include "pictures/dib_rows.h"
#include "pictures/orientation.h"
#include "pictures/picture_names.h"
#include "pictures/screen_image.h"
#include "platform/regular_file.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>

namespace pictures {

namespace {

std::uint16_t U16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

constexpr std::size_t FileHeaderSize = 14;

// Nothing is read past what the largest picture we accept could need.
constexpr qint64 MaxBmpFile = MaxPicturePixels * 4 + 16 * 1024 * 1024;

// Everything of a DIB before its pixels, and where the pixels are.
struct DibLayout {
    BitmapInfoHeader Header;
    std::vector<RgbQuad> Colors;
    std::array<std::uint32_t, 3> Masks{};
    bool HasMasks = false;
    std::size_t PixelStart = 0;
    std::uint64_t ImageSize = 0;
};

enum class LayoutParse { Ok, Bad, NeedMore };

// Parses the headers, masks and colour table of a DIB of `size` bytes of
// which the first `available` are in `data`. NeedMore sets `needed` to the
// byte count that must be present to go on; it never exceeds `size`, as
// every part is checked against the whole before it is asked for.
LayoutParse ParseDibLayout(const std::uint8_t* data, std::size_t available, std::size_t size, std::size_t infoOffset,
                           std::size_t bitsOffset, DibLayout& out, std::size_t& needed)
{
    // A file's header says where its pixels start. A packed DIB says not,
    // and writers of the later header forms disagree on whether bit-field
    // masks follow the header as well, so there those forms stay refused.
    const bool fileLayout = infoOffset == FileHeaderSize;
    auto need = [&](std::size_t end) {
        if (end <= available)
            return false;
        needed = end;
        return true;
    };
    if (size < infoOffset + 4)
        return LayoutParse::Bad;
    if (need(infoOffset + 4))
        return LayoutParse::NeedMore;
    const std::uint8_t* info = data + infoOffset;
    const std::uint32_t infoSize = U32(info);
    const bool core = infoSize == 12;
    // The 108- and 124-byte forms (V4 and V5, what GIMP and ImageMagick
    // write by default) are the 40-byte one followed by the colour masks, an
    // alpha mask, colour-space data and, in V5, where a colour profile lies.
    // The masks are taken; alpha is ignored as for every 32-bit picture; the
    // profile, embedded after the pixels or linked by name, is skipped.
    const bool extended = fileLayout && (infoSize == 108 || infoSize == 124);
    if (infoSize != 40 && !core && !extended)
        return LayoutParse::Bad;
    if (size - infoOffset < infoSize)
        return LayoutParse::Bad;
    if (need(infoOffset + infoSize))
        return LayoutParse::NeedMore;

    BitmapInfoHeader h;
    if (core) {
        h.biWidth = U16(info + 4);
        h.biHeight = U16(info + 6);
        h.biPlanes = U16(info + 8);
        h.biBitCount = U16(info + 10);
    } else {
        h.biWidth = std::int32_t(U32(info + 4));
        h.biHeight = std::int32_t(U32(info + 8));
        h.biPlanes = U16(info + 12);
        h.biBitCount = U16(info + 14);
        h.biCompression = U32(info + 16);
        h.biSizeImage = U32(info + 20);
        h.biXPelsPerMeter = std::int32_t(U32(info + 24));
        h.biYPelsPerMeter = std::int32_t(U32(info + 28));
        h.biClrUsed = U32(info + 32);
        h.biClrImportant = U32(info + 36);
    }
    h.biSize = 40;

    if (h.biPlanes != 1)
        return LayoutParse::Bad;
    switch (h.biBitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return LayoutParse::Bad;
    }
    switch (h.biCompression) {
    case BI_RGB: case BI_RLE8: case BI_RLE4: break;
    case BI_BITFIELDS:
        if (h.biBitCount != 16 && h.biBitCount != 32)
            return LayoutParse::Bad;
        break;
    default: return LayoutParse::Bad;  // JPEG, PNG and alpha-bitfield payloads are not ours
    }
    const std::int64_t height = h.biHeight < 0 ? -std::int64_t(h.biHeight) : std::int64_t(h.biHeight);
    if (!PictureSizeAllowed(h.biWidth, height))
        return LayoutParse::Bad;

    std::size_t pos = infoOffset + infoSize;
    std::array<std::uint32_t, 3> masks{};
    const bool hasMasks = h.biCompression == BI_BITFIELDS;
    if (hasMasks && extended) {
        masks = {U32(info + 40), U32(info + 44), U32(info + 48)};
    } else if (hasMasks) {
        if (size - pos < 12)
            return LayoutParse::Bad;
        if (need(pos + 12))
            return LayoutParse::NeedMore;
        masks = {U32(data + pos), U32(data + pos + 4), U32(data + pos + 8)};
        pos += 12;
    }

    std::uint64_t tableCount = h.biClrUsed;
    if (tableCount == 0 && h.biBitCount <= 8)
        tableCount = std::uint64_t(1) << h.biBitCount;
    const std::size_t entrySize = core ? 3 : 4;
    if (tableCount > (size - pos) / entrySize)
        return LayoutParse::Bad;  // a table that does not fit the file
    if (need(pos + std::size_t(tableCount) * entrySize))
        return LayoutParse::NeedMore;
    std::vector<RgbQuad> colors(tableCount);
    for (std::size_t i = 0; i < tableCount; ++i) {
        const std::uint8_t* e = data + pos + i * entrySize;
        colors[i] = {e[0], e[1], e[2], core ? std::uint8_t(0) : e[3]};
    }
    pos += std::size_t(tableCount) * entrySize;

    std::uint64_t imageSize;
    if (h.biCompression == BI_RGB || h.biCompression == BI_BITFIELDS)
        imageSize = (std::uint64_t(h.biBitCount) * std::uint64_t(h.biWidth) + 31) / 32 * 4 * std::uint64_t(height);
    else
        imageSize = h.biSizeImage;
    const std::size_t start = bitsOffset != 0 ? bitsOffset : pos;
    if (start > size || imageSize > size - start)
        return LayoutParse::Bad;  // the file ends before the pixels do

    out.Header = h;
    out.Colors = std::move(colors);
    out.Masks = masks;
    out.HasMasks = hasMasks;
    out.PixelStart = start;
    out.ImageSize = imageSize;
    return LayoutParse::Ok;
}

} // namespace

bool PictureSizeAllowed(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width <= MaxPictureSide && height <= MaxPictureSide
           && width * height <= MaxPicturePixels;
}

std::size_t TEnhancedDib::Stride() const
{
    return std::size_t((std::uint64_t(Header.biBitCount) * std::uint64_t(std::uint32_t(Header.biWidth)) + 31) / 32 * 4);
}

const std::uint8_t* TEnhancedDib::ScanLine(int y) const
{
    const int row = TopDown() ? y : Height() - 1 - y;
    return Bits() + std::size_t(row) * Stride();
}

std::uint8_t* TEnhancedDib::ScanLine(int y)
{
    const int row = TopDown() ? y : Height() - 1 - y;
    return Bits() + std::size_t(row) * Stride();
}

void TEnhancedDib::Clear()
{
    Header = {};
    FullSize = QSize();
    Colors.clear();
    Masks = {};
    HasMasks = false;
    ReleaseBits();
}

void TEnhancedDib::ReleaseBits()
{
    BitsStorage.reset();
    Screen = QImage();
    BitsLength = 0;
}

void TEnhancedDib::TakeScreenImage(QImage image)
{
    Screen = std::move(image);
    BitsLength = std::size_t(Screen.sizeInBytes());
    Header.biBitCount = 32;
    Header.biCompression = BI_RGB;
    Header.biWidth = Screen.width();
    Header.biHeight = -Screen.height();
    Header.biSizeImage = std::uint32_t(BitsLength);
    Header.biClrUsed = std::uint32_t(Colors.size());
    HasMasks = false;
    Masks = {};
}

bool TEnhancedDib::CreateScreen(int width, int height)
{
    Clear();
    if (!PictureSizeAllowed(width, height))
        return false;
    // Left uninitialised, as in Create24: the reader writes every row.
    QImage image = NewScreenImage(width, height);
    if (image.isNull())
        return false;
    TakeScreenImage(std::move(image));
    return true;
}

bool TEnhancedDib::Create24(int width, int height)
{
    Clear();
    if (!PictureSizeAllowed(width, height))
        return false;
    Header.biWidth = width;
    Header.biHeight = height;
    Header.biBitCount = 24;
    const std::size_t size = Stride() * std::size_t(height);
    // Left uninitialised on purpose: the decoder writes every row, and
    // zero-filling a picture of this size costs as much as a tenth of the
    // decode.
    BitsStorage.reset(new (std::nothrow) std::uint8_t[size]);
    if (!BitsStorage) {
        Clear();
        return false;
    }
    BitsLength = size;
    Header.biSizeImage = std::uint32_t(size);
    return true;
}

bool TEnhancedDib::ReadBmp(const QByteArray& bytes)
{
    return ReadBmp(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
}

bool TEnhancedDib::ReadBmp(const std::uint8_t* data, std::size_t size)
{
    Clear();
    if (size < FileHeaderSize || data[0] != 'B' || data[1] != 'M')
        return false;
    return ParseDib(data, size, FileHeaderSize, U32(data + 10));
}

bool TEnhancedDib::ReadPackedDib(const std::uint8_t* data, std::size_t size)
{
    Clear();
    return ParseDib(data, size, 0, 0);
}

bool TEnhancedDib::ParseDib(const std::uint8_t* data, std::size_t size, std::size_t infoOffset, std::size_t bitsOffset)
{
    DibLayout layout;
    std::size_t needed = 0;
    if (ParseDibLayout(data, size, size, infoOffset, bitsOffset, layout, needed) != LayoutParse::Ok) {
        Clear();
        return false;
    }
    // Nothing has been allocated for the pixels until here, and what is
    // allocated is never more than the file holds.
    const std::uint64_t imageSize = layout.ImageSize;
    std::unique_ptr<std::uint8_t[]> bits(new (std::nothrow) std::uint8_t[imageSize ? imageSize : 1]);
    if (!bits) {
        Clear();
        return false;
    }
    if (imageSize)
        std::memcpy(bits.get(), data + layout.PixelStart, imageSize);

    Header = layout.Header;
    Colors = std::move(layout.Colors);
    Masks = layout.Masks;
    HasMasks = layout.HasMasks;
    BitsStorage = std::move(bits);
    BitsLength = std::size_t(imageSize);
    FullSize = QSize(Width(), Height());
    return true;
}

bool TEnhancedDib::StreamBmp(QFile& file, std::size_t size, const HeldBound& bound)
{
    // The headers and the colour table first, read as far as they reach.
    QByteArray head;
    DibLayout layout;
    std::size_t needed = std::min<std::size_t>(size, 4096);
    for (;;) {
        const std::size_t have = std::size_t(head.size());
        try {
            head.resize(qsizetype(needed));
        } catch (const std::bad_alloc&) {
            return false;
        }
        const qint64 got = file.read(head.data() + have, qint64(needed - have));
        if (got != qint64(needed - have))
            return false;
        const auto* data = reinterpret_cast<const std::uint8_t*>(head.constData());
        const LayoutParse parsed = ParseDibLayout(data, needed, size, FileHeaderSize, U32(data + 10), layout, needed);
        if (parsed == LayoutParse::Bad)
            return false;
        if (parsed == LayoutParse::Ok)
            break;
    }
    head = QByteArray();

    const BitmapInfoHeader& h = layout.Header;
    const int width = h.biWidth;
    const int height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    const DibRowConverter rows(h, layout.Colors, layout.Masks, layout.HasMasks, std::int64_t(width) * height);
    if (!rows.Valid()) {
        // RLE: kept as stored, for the loader to refuse and the preview to
        // decode. The compressed bytes are no bigger than the file.
        QByteArray all;
        try {
            all.resize(qsizetype(size));
        } catch (const std::bad_alloc&) {
            return false;
        }
        if (!file.seek(0) || file.read(all.data(), qint64(size)) != qint64(size))
            return false;
        return ReadBmp(all);
    }

    // Under a bound, a big picture is averaged down as its rows come.
    const int factor = HeldReduced(QSize(width, height), bound)
                           ? AreaFactor(QSize(width, height), HeldTarget(QSize(width, height), bound))
                           : 1;
    QImage image = NewScreenImage((width + factor - 1) / factor, (height + factor - 1) / factor);
    if (image.isNull())
        return false;
    std::optional<AreaReducer> reducer;
    std::vector<QRgb> line;
    if (factor > 1) {
        try {
            line.resize(std::size_t(width));
            reducer.emplace(image, width, height, factor);
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    // A slab of whole rows at a time, as stored (bottom row first unless the
    // height is negative); the file's padding bytes are read and dropped.
    const std::size_t stride = std::size_t((std::uint64_t(h.biBitCount) * std::uint64_t(width) + 31) / 32 * 4);
    const int slabRows = int(std::max<std::size_t>(1, (std::size_t(4) << 20) / stride));
    std::unique_ptr<std::uint8_t[]> slab(new (std::nothrow) std::uint8_t[stride * std::size_t(std::min(slabRows, height))]);
    if (!slab || !file.seek(qint64(layout.PixelStart)))
        return false;
    const bool topDown = h.biHeight < 0;
    for (int stored = 0; stored < height;) {
        const int count = std::min(slabRows, height - stored);
        const qint64 bytes = qint64(stride) * count;
        if (file.read(reinterpret_cast<char*>(slab.get()), bytes) != bytes)
            return false;
        for (int i = 0; i < count; ++i) {
            const int y = topDown ? stored + i : height - 1 - (stored + i);
            const std::uint8_t* in = slab.get() + std::size_t(i) * stride;
            if (reducer) {
                rows.Convert(in, line.data(), width);
                reducer->Add(y, line.data());
            } else {
                rows.Convert(in, reinterpret_cast<QRgb*>(image.scanLine(y)), width);
            }
        }
        stored += count;
    }

    Header = h;
    Colors = std::move(layout.Colors);
    TakeScreenImage(std::move(image));
    FullSize = QSize(width, height);
    return true;
}

bool TEnhancedDib::ReadBmpFile(const QString& path, DibForm form, const HeldBound& bound)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Read, not mapped: a mapped file that shrinks or fails underneath
    // (a network share, a stick pulled out) kills the program on the
    // first touch, where a read merely comes back short. A file that is
    // no BMP costs two bytes.
    const qint64 size = file.size();
    if (size <= 2 || size > MaxBmpFile || file.peek(2) != "BM")
        return false;
    if (form == DibForm::Screen) {
        if (size >= qint64(FileHeaderSize) && StreamBmp(file, std::size_t(size), bound))
            return true;
        Clear();
        return false;
    }
    QByteArray bytes;
    try {
        bytes.resize(size);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const qint64 got = file.read(bytes.data(), size);
    if (got <= 0)
        return false;
    bytes.truncate(got);
    return ReadBmp(bytes);
}

bool TEnhancedDib::ReadPictureFile(const QString& path, DibForm form, const HeldBound& bound,
                                   const DecoderMessages& messages)
{
    Clear();
    if (!platform::IsRegularFile(path))  // a named pipe or a device would block the read
        return false;
    switch (PictureKindOf(path)) {
    case PictureKind::Bmp: return ReadBmpFile(path, form, bound);
    case PictureKind::Jpeg: return ReadJpegFile(path, form, bound, messages);
    case PictureKind::ByQt: return ReadImageFile(path, bound);
    case PictureKind::None: break;
    }
    return false;
}

} // namespace pictures
