// Memory for a whole picture in the board's pixel format.
#pragma once

#include <QImage>

namespace pictures {

// A Format_RGB32 image of width x height, its pixels uninitialised; null
// when memory runs out. On Linux a big one is placed where the kernel may
// back it with huge pages: painting samples a picture on rows far apart, and
// with small pages nearly every row read costs a walk of the page tables;
// decoding into it takes a few hundred page faults instead of tens of
// thousands.
QImage NewScreenImage(int width, int height);

} // namespace pictures
