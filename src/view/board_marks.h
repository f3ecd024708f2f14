// The rings the board's overlays draw around a cell: a dark ring around a
// light one, so that one of the two stands out on any picture and any tile
// colour.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace view {

struct Rings {
    QColor Outer, Inner;
};
inline const Rings HintRings{QColor(0, 0, 0), QColor(255, 255, 0)};
inline const Rings CursorRings{QColor(255, 255, 255), QColor(0, 0, 0)};
constexpr int RingWidth = 2;

void DrawRings(QPainter& painter, const QRect& r, const Rings& rings);

} // namespace view
