// One stored DIB row into one row of 32-bit screen pixels, for every pixel
// form the board takes (1, 4, 8 bits through the colour table, 16 and 32 bits
// through their masks, 24 bits as they are). Shared by the conversion of a
// whole DIB and by the BMP reader that streams rows straight into the board.
#pragma once

#include "pictures/bmp_image.h"

#include <QRgb>

#include <array>
#include <cstdint>
#include <vector>

namespace pictures {

class DibRowConverter {
public:
    // Empty (Valid() false) for RLE data, an unknown bit count or a bit-field
    // picture that is not 16 or 32 bits. `pixels` is the picture's size, which
    // decides whether a table of every 16-bit value pays off.
    DibRowConverter(const BitmapInfoHeader& header, const std::vector<RgbQuad>& colors,
                     const std::array<std::uint32_t, 3>& masks, bool hasMasks, std::int64_t pixels);

    bool Valid() const { return Bits != 0; }
    // Converts `width` pixels of the stored row `in` into `out`.
    void Convert(const std::uint8_t* in, QRgb* out, int width) const;

private:
    struct Channel {
        explicit Channel(std::uint32_t mask = 0);
        std::uint32_t Scale(std::uint32_t pixel) const;
        std::uint32_t Mask;
        int Shift;
        std::uint32_t Max;
    };
    QRgb BitFieldPixel(std::uint32_t pixel) const;

    int Bits = 0;
    std::array<QRgb, 256> IndexLut{};
    std::vector<QRgb> WordLut;  // 16 bits: every value, for larger pictures
    Channel Red, Green, Blue;
    bool Plain32 = false;       // 32 bits with the default 8-8-8 masks
};

} // namespace pictures
