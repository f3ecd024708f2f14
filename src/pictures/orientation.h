// The way up of a photo: the orientation a camera or phone records in the
// Exif block of a JPEG (tag 0x0112 of the first image directory), and the
// turn that makes the picture upright. A phone stores a portrait photo as
// the sensor saw it, lying on its side, and only says how to hold it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pictures {

// Orientation values as Exif numbers them: 1 is upright; 2 mirrored left to
// right; 3 turned half round; 4 mirrored top to bottom; 5 mirrored about the
// main diagonal; 6 to be turned a quarter clockwise; 7 mirrored about the
// other diagonal; 8 to be turned a quarter anticlockwise.
constexpr int UprightOrientation = 1;

// The orientation in an APP1 segment's payload ("Exif\0\0" and a TIFF block,
// either byte order). 1 for anything else: no Exif block, no such tag, a
// value outside 1..8, or a block cut short. Never reads past `size`.
int ExifOrientation(const std::uint8_t* data, std::size_t size);
// The same for a bare TIFF block, as a PNG's eXIf chunk holds it.
int TiffOrientation(const std::uint8_t* data, std::size_t size);

// True when the orientation swaps width and height (5 to 8).
constexpr bool SwapsSides(int orientation) { return orientation >= 5 && orientation <= 8; }

// Walks the upright picture's pixels in the stored one: the upright pixel
// (x, y) is the stored pixel at First(y) + x * Step, offsets in bytes from
// the stored picture's top-left pixel, for a stored picture of width x
// height whose row y + 1 lies `rowPitch` bytes after its row y (negative
// for rows stored bottom up) with `pixelBytes` bytes a pixel.
struct OrientedWalk {
    OrientedWalk(int orientation, int width, int height, std::ptrdiff_t rowPitch, int pixelBytes);
    std::ptrdiff_t First(int uprightY) const { return Origin + std::ptrdiff_t(uprightY) * RowStep; }
    std::ptrdiff_t Origin = 0;  // the stored offset of upright (0, 0)
    std::ptrdiff_t Step = 0;    // one pixel right in the upright picture
    std::ptrdiff_t RowStep = 0; // one row down in the upright picture
};

} // namespace pictures
