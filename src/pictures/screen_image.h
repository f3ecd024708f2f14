// Memory for a whole picture in the board's pixel format.
#pragma once

#include <QImage>

namespace pictures {

// A Format_RGB32 image of width x height, its pixels uninitialised (the
// decoder writes each one); null when memory runs out.
QImage NewScreenImage(int width, int height);

} // namespace pictures
