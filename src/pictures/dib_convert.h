// Turns a TEnhancedDib into what the board keeps: its picture as a 32-bit
// QImage, and its palette as data (one colour per colour-table entry).
#pragma once

#include "engine/types.h"
#include "pictures/enhanced_dib.h"

#include <QImage>

#include <vector>

namespace pictures {

// The picture in Format_RGB32, the right way up. Handles 1, 4, 8, 16, 24
// and 32 bits per pixel with BI_RGB or BI_BITFIELDS (16 bits default to
// 5-5-5, 32 bits to 8-8-8). Palette indices past the colour table come out
// black. A null image for RLE data, a missing pixel buffer or when memory
// runs out.
QImage DibToImage(const TEnhancedDib& dib);

// The palette of the picture: one entry per colour-table entry, in table
// order; empty when the picture has no colour table.
std::vector<engine::TColor> DibPalette(const TEnhancedDib& dib);

} // namespace pictures
