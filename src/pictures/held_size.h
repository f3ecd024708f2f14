// How large a picture is held. The board never shows a picture much larger
// than its window, and the window is at most the screen: a picture more
// than twice as large (both sides) as it is when fitted into the largest
// window it can have is decoded straight to a reduced size, never smaller
// than that fitted size. Any other picture is held exactly as it is.
#pragma once

#include <QSize>

#include <optional>

namespace pictures {

// The largest size the board can show a picture at (the largest screen
// attached, say). None: every picture is held whole.
using HeldBound = std::optional<QSize>;

// The picture fitted into the box, keeping its shape: one side the box's,
// the other rounded up, each at least 1.
QSize FittedSize(QSize picture, QSize box);

// True when a picture of this size is held reduced under the bound.
bool HeldReduced(QSize picture, const HeldBound& bound);

// The size a reduced picture must reach at least: fitted into the bound.
// The picture's own size when it is held whole.
QSize HeldTarget(QSize picture, const HeldBound& bound);

// The smallest scale of M/8 (M from 1 to 8, as libjpeg's DCT scaling gives
// them) whose picture, sides rounded up as the library rounds them, reaches
// the target in both sides.
int JpegScaleEighths(QSize picture, QSize target);

// The largest whole factor k whose k x k blocks, the last ones cut short at
// the edges, give a picture reaching the target in both sides; from 1 to
// 4096.
int AreaFactor(QSize picture, QSize target);

} // namespace pictures
