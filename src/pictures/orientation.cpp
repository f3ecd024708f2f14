// Reading the orientation tag out of an Exif block: a TIFF header (byte
// order, 42, the first directory's offset) and the 12-byte entries of that
// directory, every offset checked against the block before it is followed.
#include "pictures/orientation.h"

#include <cstring>

namespace pictures {

namespace {

constexpr std::uint16_t OrientationTag = 0x0112;
constexpr std::uint16_t ShortType = 3;

struct TiffBytes {
    const std::uint8_t* Data;
    std::size_t Size;
    bool Big;  // "MM": most significant byte first

    // Subtracting after the first test avoids a sum that could wrap round. With Size 20 and offset
    // 18, a length of 12 is refused because only 2 bytes are left.
    bool Has(std::size_t offset, std::size_t length) const { return offset <= Size && length <= Size - offset; }
    // Neither U16 nor U32 checks its range; the caller must have asked Has, or tested the size,
    // first.
    std::uint16_t U16(std::size_t at) const
    {
        return Big ? std::uint16_t((Data[at] << 8) | Data[at + 1]) : std::uint16_t(Data[at] | (Data[at + 1] << 8));
    }
    std::uint32_t U32(std::size_t at) const
    {
        return Big ? (std::uint32_t(U16(at)) << 16) | U16(at + 2) : U16(at) | (std::uint32_t(U16(at + 2)) << 16);
    }
};

} // namespace

int ExifOrientation(const std::uint8_t* data, std::size_t size)
{
    static constexpr char Signature[6] = {'E', 'x', 'i', 'f', '\0', '\0'};
    if (!data || size < sizeof Signature || std::memcmp(data, Signature, sizeof Signature) != 0)
        return UprightOrientation;
    return TiffOrientation(data + sizeof Signature, size - sizeof Signature);
}

int TiffOrientation(const std::uint8_t* data, std::size_t size)
{
    if (!data || size < 8)
        return UprightOrientation;
    TiffBytes tiff{data, size, false};
    if (tiff.Data[0] == 'M' && tiff.Data[1] == 'M')
        tiff.Big = true;
    else if (tiff.Data[0] != 'I' || tiff.Data[1] != 'I')
        return UprightOrientation;
    if (tiff.U16(2) != 42)
        return UprightOrientation;
    const std::size_t directory = tiff.U32(4);
    if (!tiff.Has(directory, 2))
        return UprightOrientation;
    const std::size_t entries = tiff.U16(directory);
    for (std::size_t i = 0; i < entries; ++i) {
        // The entries follow the 2-byte count: for a directory at 8 they start at 10, 22, 34 and
        // so on.
        const std::size_t entry = directory + 2 + 12 * i;
        // The count may claim more entries than the block holds, so each is checked before it is
        // read.
        if (!tiff.Has(entry, 12))
            break;
        if (tiff.U16(entry) != OrientationTag)
            continue;
        // One SHORT, held in the first two bytes of the value field.
        if (tiff.U16(entry + 2) != ShortType || tiff.U32(entry + 4) < 1)
            return UprightOrientation;
        // A SHORT sits at the start of the 4-byte field in either byte order, so U16 reads it
        // without a shift.
        const int value = tiff.U16(entry + 8);
        return value >= 1 && value <= 8 ? value : UprightOrientation;
    }
    return UprightOrientation;
}

OrientedWalk::OrientedWalk(int orientation, int width, int height, std::ptrdiff_t rowPitch, int pixelBytes)
{
    const std::ptrdiff_t px = pixelBytes;
    const std::ptrdiff_t right = std::ptrdiff_t(width - 1) * px;    // stored top-right
    const std::ptrdiff_t bottom = std::ptrdiff_t(height - 1) * rowPitch;  // stored bottom-left
    // Turns 5 to 8 step along a stored column, so Step is a row pitch and RowStep a pixel. Take
    // orientation 6 with width 4, height 3, pitch 16 and 4 bytes a pixel: Origin is 2 * 16 = 32,
    // the stored bottom-left; the next upright pixel is at 32 - 16 = 16, one stored row up; and
    // First(1) is 32 + 4 = 36. Values outside 2 to 8 walk the picture as stored.
    switch (orientation) {
    case 2: Origin = right; Step = -px; RowStep = rowPitch; break;
    case 3: Origin = right + bottom; Step = -px; RowStep = -rowPitch; break;
    case 4: Origin = bottom; Step = px; RowStep = -rowPitch; break;
    case 5: Origin = 0; Step = rowPitch; RowStep = px; break;
    case 6: Origin = bottom; Step = -rowPitch; RowStep = px; break;
    case 7: Origin = right + bottom; Step = -rowPitch; RowStep = -px; break;
    case 8: Origin = right; Step = rowPitch; RowStep = -px; break;
    default: Origin = 0; Step = px; RowStep = rowPitch; break;
    }
}

} // namespace pictures
