// A GIF's first frame averaged straight down to a reduced size, for a
// picture held smaller than its file: Qt's GIF reader takes no scaled size
// and decodes onto the whole logical screen the header claims, which a file
// of a few dozen bytes may make 11000 x 11000 pixels.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace pictures {

// The logical screen of the GIF file, as its header gives it; invalid when
// the file is no GIF or too short to say.
QSize GifScreenSize(const QString& path);

// The first frame on the logical screen, each k x k block of the screen
// averaged into one pixel of a Format_RGB32 image of the screen's size / k
// (sides rounded up): the block averages of the picture Qt's reader gives.
// Pixels outside the frame take the background colour, those a frame cut
// short leaves unwritten are black, see-through ones are white (as the
// board shows every see-through pixel). A null image for a file that is no
// GIF, has no frame or when memory runs out.
QImage ReadGifReduced(const QString& path, int k);

} // namespace pictures
