// Picture memory: plain QImage pixels. Huge pages were tried here and cost
// far more than they gave: the kernel clears each 2 MB page whole at its
// first touch, which on a 24 MP photo held whole put about 170 ms of page
// clearing between the decode and the first paint; a picture held at the
// size it is shown is small enough for ordinary pages.
#include "pictures/screen_image.h"

namespace pictures {

QImage NewScreenImage(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    return QImage(width, height, QImage::Format_RGB32);
}

} // namespace pictures
