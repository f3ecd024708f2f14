// Turns a TEnhancedDib into what the board keeps: its picture as a 32-bit
// QImage, and its palette as data (one colour per colour-table entry).
#pragma once

#include "engine/types.h"
#include "pictures/bmp_image.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace pictures {

// The picture in Format_RGB32, the right way up. Handles 1, 4, 8, 16, 24
// and 32 bits per pixel with BI_RGB or BI_BITFIELDS (16 bits default to
// 5-5-5, 32 bits to 8-8-8). Palette indices past the colour table come out
// black. A null image for RLE data, a missing pixel buffer or when memory
// runs out: the board takes no compressed picture, and this is its
// conversion.
QImage DibToImage(const TEnhancedDib& dib);

// The picture of a BI_RLE8 (8 bits) or BI_RLE4 (4 bits) DIB in
// Format_RGB32, the right way up, for the open dialog's preview. Pixels the
// stream leaves unwritten take colour-table entry 0; runs past the row end
// are cut, and a stream cut short gives the pixels before the cut. A null
// image for any other compression or bit count, no compressed bytes, more
// than MaxRlePreviewPixels pixels, or when memory runs out.
constexpr std::int64_t MaxRlePreviewPixels = std::int64_t(1) << 24;
QImage DecodeRleDib(const TEnhancedDib& dib);

// The palette of the picture: one entry per colour-table entry, in table
// order; empty when the picture has no colour table.
std::vector<engine::TColor> DibPalette(const TEnhancedDib& dib);

} // namespace pictures
