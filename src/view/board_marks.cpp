/*
 * Paints two nested rings as solid bands, the outer along the rectangle's edge and the inner
 * directly inside it.
 */
#include "view/board_marks.h"

#include <QPainter>
#include <algorithm>

namespace view {

void DrawRings(QPainter& painter, const QRect& r, const Rings& rings)
{
    const auto ring = [&painter](const QRect& a, const QColor& colour) {
        // At most half a side, so opposite bands never overlap: a side of 3 gives 1, and a side of
        // 1 gives 0 and draws nothing.
        const int w = std::min({RingWidth, a.width() / 2, a.height() / 2});
        if (w <= 0)
            return;
        painter.fillRect(QRect(a.left(), a.top(), a.width(), w), colour);
        painter.fillRect(QRect(a.left(), a.bottom() - w + 1, a.width(), w), colour);
        painter.fillRect(QRect(a.left(), a.top() + w, w, a.height() - 2 * w), colour);
        painter.fillRect(QRect(a.right() - w + 1, a.top() + w, w, a.height() - 2 * w), colour);
    };
    ring(r, rings.Outer);
    ring(r.adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth), rings.Inner);
}

} // namespace view
