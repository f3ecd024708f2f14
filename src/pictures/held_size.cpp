// The arithmetic of the held size, in whole numbers so that a size on the
// edge of a rule falls the same way on every machine.
#include "pictures/held_size.h"

#include <algorithm>
#include <cstdint>

namespace pictures {

QSize FittedSize(QSize picture, QSize box)
{
    const std::int64_t w = picture.width(), h = picture.height();
    const std::int64_t bw = box.width(), bh = box.height();
    if (w <= 0 || h <= 0 || bw <= 0 || bh <= 0)
        return picture;
    // Width-bound when bw / w <= bh / h.
    if (bw * h <= bh * w)
        return QSize(int(bw), int(std::max<std::int64_t>(1, (h * bw + w - 1) / w)));
    return QSize(int(std::max<std::int64_t>(1, (w * bh + h - 1) / h)), int(bh));
}

bool HeldReduced(QSize picture, const HeldBound& bound)
{
    if (!bound || bound->width() <= 0 || bound->height() <= 0 || picture.width() <= 0 || picture.height() <= 0)
        return false;
    const QSize fitted = FittedSize(picture, *bound);
    return 2 * std::int64_t(fitted.width()) < picture.width() && 2 * std::int64_t(fitted.height()) < picture.height();
}

QSize HeldTarget(QSize picture, const HeldBound& bound)
{
    return HeldReduced(picture, bound) ? FittedSize(picture, *bound) : picture;
}

int JpegScaleEighths(QSize picture, QSize target)
{
    for (int m = 1; m < 8; ++m) {
        const std::int64_t w = (std::int64_t(picture.width()) * m + 7) / 8;
        const std::int64_t h = (std::int64_t(picture.height()) * m + 7) / 8;
        if (w >= target.width() && h >= target.height())
            return m;
    }
    return 8;
}

int AreaFactor(QSize picture, QSize target)
{
    if (target.width() <= 0 || target.height() <= 0)
        return 1;
    // Blocks of up to 4096 x 4096 pixels keep a block's sum of 8-bit values
    // within 32 bits; a larger factor would only come of a box a few pixels
    // wide.
    constexpr int MaxFactor = 4096;
    return std::clamp(std::min(picture.width() / target.width(), picture.height() / target.height()), 1, MaxFactor);
}

} // namespace pictures
