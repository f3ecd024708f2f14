// The DIB storage and our reader of Windows BMP files: the 14-byte "BM"
// file header, a 40-byte or 12-byte (OS/2 core) info header, the colour
// masks and colour table, and the pixel rows. Every size is checked against
// the bytes actually present before anything is allocated.
#include "pictures/enhanced_dib.h"
#include "platform/regular_file.h"

#include <QFile>

#include <cstring>
#include <new>

namespace pictures {

namespace {

std::uint16_t U16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

constexpr std::size_t FileHeaderSize = 14;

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
    return BitsStorage.get() + std::size_t(row) * Stride();
}

std::uint8_t* TEnhancedDib::ScanLine(int y)
{
    return const_cast<std::uint8_t*>(static_cast<const TEnhancedDib*>(this)->ScanLine(y));
}

void TEnhancedDib::Clear()
{
    Header = {};
    Colors.clear();
    Masks = {};
    HasMasks = false;
    ReleaseBits();
}

void TEnhancedDib::ReleaseBits()
{
    BitsStorage.reset();
    BitsLength = 0;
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
    auto fail = [this] {
        Clear();
        return false;
    };
    if (size < infoOffset + 4)
        return fail();
    const std::uint8_t* info = data + infoOffset;
    const std::uint32_t infoSize = U32(info);
    const bool core = infoSize == 12;
    if (infoSize != 40 && !core)
        return fail();
    if (size - infoOffset < infoSize)
        return fail();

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
        return fail();
    switch (h.biBitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return fail();
    }
    switch (h.biCompression) {
    case BI_RGB: case BI_RLE8: case BI_RLE4: break;
    case BI_BITFIELDS:
        if (h.biBitCount != 16 && h.biBitCount != 32)
            return fail();
        break;
    default: return fail();  // JPEG, PNG and alpha-bitfield payloads are not ours
    }
    const std::int64_t height = h.biHeight < 0 ? -std::int64_t(h.biHeight) : std::int64_t(h.biHeight);
    if (!PictureSizeAllowed(h.biWidth, height))
        return fail();

    std::size_t pos = infoOffset + infoSize;
    std::array<std::uint32_t, 3> masks{};
    const bool hasMasks = h.biCompression == BI_BITFIELDS;
    if (hasMasks) {
        if (size - pos < 12)
            return fail();
        masks = {U32(data + pos), U32(data + pos + 4), U32(data + pos + 8)};
        pos += 12;
    }

    std::uint64_t tableCount = h.biClrUsed;
    if (tableCount == 0 && h.biBitCount <= 8)
        tableCount = std::uint64_t(1) << h.biBitCount;
    const std::size_t entrySize = core ? 3 : 4;
    if (tableCount > (size - pos) / entrySize)
        return fail();  // a table that does not fit the file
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
        return fail();  // the file ends before the pixels do

    // Nothing has been allocated for the pixels until here, and what is
    // allocated is never more than the file holds.
    std::unique_ptr<std::uint8_t[]> bits(new (std::nothrow) std::uint8_t[imageSize ? imageSize : 1]);
    if (!bits)
        return fail();
    if (imageSize)
        std::memcpy(bits.get(), data + start, imageSize);

    Header = h;
    Colors = std::move(colors);
    Masks = masks;
    HasMasks = hasMasks;
    BitsStorage = std::move(bits);
    BitsLength = std::size_t(imageSize);
    return true;
}

bool TEnhancedDib::ReadPictureFile(const QString& path)
{
    Clear();
    if (!platform::IsRegularFile(path))  // a named pipe or a device would block the read
        return false;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString extension = path.mid(dot);
    if (extension.compare(QLatin1String(".BMP"), Qt::CaseInsensitive) == 0) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // Read, not mapped: a mapped file that shrinks or fails underneath
        // (a network share, a stick pulled out) kills the program on the
        // first touch, where a read merely comes back short. Nothing is read
        // past what the largest picture we accept could need, and a file
        // that is no BMP costs two bytes.
        constexpr qint64 MaxBmpFile = MaxPicturePixels * 4 + 16 * 1024 * 1024;
        const qint64 size = file.size();
        if (size <= 2 || size > MaxBmpFile || file.peek(2) != "BM")
            return false;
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
    if (extension.compare(QLatin1String(".JPG"), Qt::CaseInsensitive) == 0)
        return ReadJpegFile(path);
    return false;
}

} // namespace pictures
