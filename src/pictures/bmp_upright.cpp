// Turning a picture upright as its orientation tag says, once, in both the
// stored and the screen form.
#include "pictures/bmp_image.h"

#include "pictures/orientation.h"
#include "pictures/screen_image.h"

#include <cstring>

namespace pictures {

namespace {

// Copies the upright picture out of the stored one, a square tile at a time:
// for a quarter turn each upright row runs down a stored column, and tiles
// keep the stored rows they cross in the cache for the rows after.
template <int PixelBytes>
void CopyUpright(const std::uint8_t* from, const OrientedWalk& walk, TEnhancedDib& to)
{
    constexpr int Tile = 32;
    const int width = to.Width(), height = to.Height();
    for (int y0 = 0; y0 < height; y0 += Tile) {
        const int y1 = std::min(height, y0 + Tile);
        for (int x0 = 0; x0 < width; x0 += Tile) {
            const int x1 = std::min(width, x0 + Tile);
            for (int y = y0; y < y1; ++y) {
                const std::uint8_t* in = from + walk.First(y) + std::ptrdiff_t(x0) * walk.Step;
                std::uint8_t* out = to.ScanLine(y) + std::size_t(x0) * PixelBytes;
                for (int x = x0; x < x1; ++x, in += walk.Step, out += PixelBytes)
                    std::memcpy(out, in, PixelBytes);
            }
        }
    }
}

} // namespace

bool TEnhancedDib::TurnUpright(int orientation)
{
    if (orientation <= UprightOrientation || orientation > 8 || !Bits())
        return true;
    const bool screen = !Screen.isNull();
    if (!screen && (Header.biBitCount != 24 || Header.biCompression != BI_RGB))
        return true;
    const int width = Width(), height = Height();
    const bool swap = SwapsSides(orientation);
    TEnhancedDib upright;
    if (!(screen ? upright.CreateScreen(swap ? height : width, swap ? width : height)
                 : upright.Create24(swap ? height : width, swap ? width : height)))
        return false;
    const std::ptrdiff_t pitch = height > 1 ? ScanLine(1) - ScanLine(0) : 0;
    const OrientedWalk walk(orientation, width, height, pitch, screen ? 4 : 3);
    if (screen) {
        CopyUpright<4>(ScanLine(0), walk, upright);
    } else {
        CopyUpright<3>(ScanLine(0), walk, upright);
        const std::size_t used = std::size_t(upright.Width()) * 3, padding = upright.Stride() - used;
        for (int y = 0; padding && y < upright.Height(); ++y)
            std::memset(upright.ScanLine(y) + used, 0, padding);
    }
    std::vector<RgbQuad> colors = std::move(Colors);
    const BitmapInfoHeader old = Header;
    Header = upright.Header;
    Header.biXPelsPerMeter = swap ? old.biYPelsPerMeter : old.biXPelsPerMeter;
    Header.biYPelsPerMeter = swap ? old.biXPelsPerMeter : old.biYPelsPerMeter;
    Header.biClrUsed = old.biClrUsed;
    Colors = std::move(colors);
    if (swap)
        FullSize.transpose();
    BitsStorage = std::move(upright.BitsStorage);
    Screen = std::move(upright.Screen);
    BitsLength = upright.BitsLength;
    return true;
}

} // namespace pictures
