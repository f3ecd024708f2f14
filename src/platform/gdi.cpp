// GDI pixel rules over an aliased QPainter. Qt's own drawLine includes both
// end points and puts sloped lines elsewhere than Bresenham, and its no-pen
// polygon fill leaves out the left pixel of each span, so lines and polygons
// are rasterised here and handed to Qt as one-pixel-high (or wide) fills.
// Its nearest-neighbour scaler steps in 16.16 fixed point and lands one
// source pixel off the pixel-centre rule at some ratios, so stretches are
// sampled here too and handed to Qt as unscaled images.
#include "platform/gdi.h"

#include "platform/qt_convert.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

// Ceiling of num / den for den > 0.
int CeilDiv(long long num, long long den)
{
    long long q = num / den;
    if (num % den != 0 && num > 0)
        ++q;
    return int(q);
}

} // namespace

TDC::TDC(QPainter& painter) : P(painter), CurrentFont(painter.font())
{
    P.setRenderHint(QPainter::Antialiasing, false);
    P.setRenderHint(QPainter::SmoothPixmapTransform, false);
    P.setRenderHint(QPainter::TextAntialiasing, false);
    P.setBackgroundMode(Qt::TransparentMode);
}

void TDC::FillRect(int l, int t, int r, int b, ColorRef color)
{
    if (r <= l || b <= t)
        return;
    P.fillRect(QRect(l, t, r - l, b - t), ColorFromColorRef(color));
}

void TDC::FillSpan(int x0, int x1, int y, ColorRef color)
{
    if (x1 > x0)
        P.fillRect(QRect(x0, y, x1 - x0, 1), ColorFromColorRef(color));
}

void TDC::LineTo(int x, int y)
{
    const QPoint from = Current;
    const QPoint to(x, y);
    Current = to;
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    if (dx == 0 && dy == 0)
        return;
    const QColor color = ColorFromColorRef(PenColor);
    if (dy == 0) {
        // Horizontal: from.x toward to.x, the end column left out.
        const int x0 = dx > 0 ? from.x() : to.x() + 1;
        P.fillRect(QRect(x0, from.y(), std::abs(dx), 1), color);
    } else if (dx == 0) {
        const int y0 = dy > 0 ? from.y() : to.y() + 1;
        P.fillRect(QRect(from.x(), y0, 1, std::abs(dy)), color);
    } else if (std::abs(dx) == std::abs(dy)) {
        // Qt's aliased diagonal hits exactly the 45-degree pixels; stop one
        // step before the end point.
        QPen pen(color, 1);
        pen.setCapStyle(Qt::SquareCap);
        P.setPen(pen);
        P.drawLine(from, to - QPoint(Sign(dx), Sign(dy)));
    } else {
        Bresenham(from, to);
    }
}

void TDC::Bresenham(QPoint from, QPoint to)
{
    // Steps along the major axis from the start point, one pixel per step, and
    // stops before the end point; pixels that share a row (or column) are
    // filled as one run.
    const QColor color = ColorFromColorRef(PenColor);
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int adx = std::abs(dx), ady = std::abs(dy);
    const int sx = Sign(dx), sy = Sign(dy);
    int x = from.x(), y = from.y();
    if (adx > ady) {
        int err = 2 * ady - adx;
        int runStart = x;
        for (int i = 0; i < adx; ++i) {
            const bool last = i == adx - 1;
            const bool stepMinor = err > 0;
            if (stepMinor || last) {
                const int a = std::min(runStart, x), b = std::max(runStart, x);
                P.fillRect(QRect(a, y, b - a + 1, 1), color);
            }
            if (stepMinor) {
                y += sy;
                err -= 2 * adx;
                runStart = x + sx;
            }
            err += 2 * ady;
            x += sx;
        }
    } else {
        int err = 2 * adx - ady;
        int runStart = y;
        for (int i = 0; i < ady; ++i) {
            const bool last = i == ady - 1;
            const bool stepMinor = err > 0;
            if (stepMinor || last) {
                const int a = std::min(runStart, y), b = std::max(runStart, y);
                P.fillRect(QRect(x, a, 1, b - a + 1), color);
            }
            if (stepMinor) {
                x += sx;
                err -= 2 * ady;
                runStart = y + sy;
            }
            err += 2 * adx;
            y += sy;
        }
    }
}

void TDC::Polygon(std::span<const QPoint> points)
{
    const int n = int(points.size());
    if (n < 3)
        return;
    int ymin = points[0].y(), ymax = points[0].y();
    for (const QPoint& p : points) {
        ymin = std::min(ymin, p.y());
        ymax = std::max(ymax, p.y());
    }
    std::vector<int> crossings;
    crossings.reserve(n);
    for (int y = ymin; y < ymax; ++y) {
        crossings.clear();
        for (int i = 0; i < n; ++i) {
            QPoint p = points[i];
            QPoint q = points[(i + 1) % n];
            if (p.y() > q.y())
                std::swap(p, q);
            // Half-open in y, so a vertex shared by two edges counts once and
            // horizontal edges not at all.
            if (y < p.y() || y >= q.y())
                continue;
            const long long num = (long long)(y - p.y()) * (q.x() - p.x());
            crossings.push_back(p.x() + CeilDiv(num, q.y() - p.y()));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
            FillSpan(crossings[k], crossings[k + 1], y, BrushColor);
    }
}

void TDC::Rectangle(int l, int t, int r, int b) { FillRect(l, t, r - 1, b - 1, BrushColor); }

namespace {

// Index of the source pixel under the centre of target pixel i when n source
// pixels are stretched over m target pixels: the largest k with k < (i + 1/2) n / m.
inline int SourceIndex(int i, int n, int m) { return int(((2LL * i + 1) * n - 1) / (2LL * m)); }

// The part `part` (target coordinates, inside 0 .. width, 0 .. height) of the
// stretch of (l, t, r, b) of a 32-bit image to width x height. Computing only
// what is seen keeps a cell zoomed far beyond the window cheap and small.
QImage StretchPart(const QImage& source, int l, int t, int r, int b, int width, int height, const QRect& part)
{
    QImage out(part.size(), source.format());
    if (out.isNull())
        return out;
    std::vector<int> columns(part.width());
    for (int x = 0; x < part.width(); ++x)
        columns[x] = l + SourceIndex(part.left() + x, r - l, width);
    const int* column = columns.data();
    const int w = part.width(), h = part.height();
    uchar* bits = out.bits();
    const qsizetype stride = out.bytesPerLine();
    const uchar* sourceBits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    const auto row = [&](int y) {
        return reinterpret_cast<const quint32*>(sourceBits
                                                + (t + SourceIndex(part.top() + y, b - t, height)) * sourceStride);
    };
    // A slice reads short runs of many picture rows, which the hardware does
    // not see coming; the run of the next row is asked for while this one is
    // copied.
    const int runStart = column[0], runEnd = column[w - 1] + 1;
    constexpr int Ahead = 2;
    for (int y = 0; y < h; ++y) {
        if (y + Ahead < h) {
            const quint32* next = row(y + Ahead);
#if defined(__GNUC__) || defined(__clang__)
            for (int x = runStart; x < runEnd; x += 16)
                __builtin_prefetch(next + x);
#else
            (void)next;
#endif
        }
        const quint32* from = row(y);
        auto* to = reinterpret_cast<quint32*>(bits + y * stride);
        for (int x = 0; x < w; ++x)
            to[x] = from[column[x]];
    }
    return out;
}

bool SourceInside(const QImage& image, int l, int t, int r, int b)
{
    return r > l && b > t && l >= 0 && t >= 0 && r <= image.width() && b <= image.height();
}

} // namespace

QImage StretchSlice(const QImage& image, int l, int t, int r, int b, int width, int height)
{
    if (width <= 0 || height <= 0 || !SourceInside(image, l, t, r, b))
        return QImage();
    const QImage source = image.depth() == 32 ? image : image.convertToFormat(QImage::Format_RGB32);
    return StretchPart(source, l, t, r, b, width, height, QRect(0, 0, width, height));
}

void TDC::StretchBlt(int dl, int dt, int dr, int db, const QImage& image, int sl, int st, int sr, int sb)
{
    if (dr <= dl || db <= dt || !SourceInside(image, sl, st, sr, sb))
        return;
    QRect part(0, 0, dr - dl, db - dt);
    // Clip in device pixels; under any other transform the whole is made.
    if (P.worldTransform().type() == QTransform::TxNone) {
        QRect visible(0, 0, P.device()->width(), P.device()->height());
        if (P.hasClipping())
            visible &= P.clipBoundingRect().toAlignedRect();
        part &= visible.translated(-dl, -dt);
        if (part.isEmpty())
            return;
    }
    const QImage source = image.depth() == 32 ? image : image.convertToFormat(QImage::Format_RGB32);
    P.drawImage(QPoint(dl + part.left(), dt + part.top()), StretchPart(source, sl, st, sr, sb, dr - dl, db - dt, part));
}

void TDC::SelectFont(const QFont& font)
{
    CurrentFont = font;
    P.setFont(font);
}

void TDC::TextOut(int x, int y, const QString& text)
{
    P.setPen(ColorFromColorRef(TextColor));
    P.drawText(QPoint(x, y + P.fontMetrics().ascent()), text);
}

QSize TDC::GetTextExtent(const QString& text) const
{
    const QFontMetrics fm = P.fontMetrics();
    return QSize(fm.horizontalAdvance(text), fm.height());
}

} // namespace platform
