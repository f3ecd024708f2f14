// GDI pixel rules over an aliased QPainter. Qt's own drawLine includes both
// end points and puts sloped lines elsewhere than Bresenham, and its no-pen
// polygon fill leaves out the left pixel of each span, so lines and polygons
// are rasterised here and handed to Qt as one-pixel-high (or wide) fills.
// Its nearest-neighbour scaler steps in 16.16 fixed point and lands one
// source pixel off the pixel-centre rule at some ratios, so stretches are
// sampled here too, at the device's own pixels, and handed to Qt as images
// it only copies.
#include "platform/painter.h"

#include "platform/qt_convert.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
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

Painter::Painter(QPainter& painter) : P(painter), DeviceScaleValue(DeviceScale(painter)), CurrentFont(painter.font())
{
    P.setRenderHint(QPainter::Antialiasing, false);
    P.setRenderHint(QPainter::SmoothPixmapTransform, false);
    P.setRenderHint(QPainter::TextAntialiasing, false);
    P.setBackgroundMode(Qt::TransparentMode);
}

void Painter::FillRect(int l, int t, int r, int b, ColorRef color)
{
    if (r <= l || b <= t)
        return;
    P.fillRect(QRect(l, t, r - l, b - t), ColorFromColorRef(color));
}

void Painter::FillSpan(int x0, int x1, int y, ColorRef color)
{
    if (x1 > x0)
        P.fillRect(QRect(x0, y, x1 - x0, 1), ColorFromColorRef(color));
}

void Painter::LineTo(int x, int y)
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

void Painter::Bresenham(QPoint from, QPoint to)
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

void Painter::Polygon(std::span<const QPoint> points)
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

void Painter::Rectangle(int l, int t, int r, int b) { FillRect(l, t, r - 1, b - 1, BrushColor); }

namespace {

// Writes the part `part` (target coordinates, inside 0 .. width, 0 .. height)
// of the stretch of (l, t, r, b) of a 32-bit image to width x height into
// `bits` (rows `stride` bytes apart, the part's top-left first). Computing
// only what is seen keeps a cell zoomed far beyond the window cheap and small.
void StretchRows(const QImage& source, int l, int t, int r, int b, int width, int height, const QRect& part,
                 uchar* bits, qsizetype stride)
{
    const int w = part.width(), h = part.height();
    // The source pixel under the centre of target pixel i, when n source
    // pixels are stretched over m target pixels, is the largest k with
    // k < (i + 1/2) n / m, that is ((2i + 1) n - 1) / 2m. It is stepped from
    // one target pixel to the next without a division: the numerator grows
    // by 2n each time.
    const auto stepper = [](int first, int n, int m) {
        struct Step {
            long long Den, Quot, Rem, QuotStep, RemStep;
            int Next()
            {
                const int index = int(Quot);
                Quot += QuotStep;
                Rem += RemStep;
                if (Rem >= Den) {
                    Rem -= Den;
                    ++Quot;
                }
                return index;
            }
        };
        const long long den = 2LL * m, num = (2LL * first + 1) * n - 1;
        return Step{den, num / den, num % den, (2LL * n) / den, (2LL * n) % den};
    };
    thread_local std::vector<int> columns, rows;
    columns.resize(std::size_t(w));
    rows.resize(std::size_t(h));
    auto across = stepper(part.left(), r - l, width);
    for (int x = 0; x < w; ++x)
        columns[std::size_t(x)] = l + across.Next();
    auto down = stepper(part.top(), b - t, height);
    for (int y = 0; y < h; ++y)
        rows[std::size_t(y)] = t + down.Next();
    const int* column = columns.data();
    const uchar* sourceBits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    const auto row = [&](int y) { return reinterpret_cast<const quint32*>(sourceBits + rows[std::size_t(y)] * sourceStride); };
    // A slice reads short runs of many picture rows, which the hardware does
    // not see coming; the run of a row a little further down is asked for
    // while this one is copied.
    const int runStart = column[0], runEnd = column[w - 1] + 1;
    constexpr int Ahead = 4;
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
}

QImage StretchPart(const QImage& source, int l, int t, int r, int b, int width, int height, const QRect& part)
{
    QImage out(part.size(), source.format());
    if (out.isNull())
        return out;
    StretchRows(source, l, t, r, b, width, height, part, out.bits(), out.bytesPerLine());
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

void StretchInto(QImage& target, QPoint at, const QImage& source, int l, int t, int r, int b, int width, int height,
                 const QRect& part)
{
    if (part.isEmpty() || target.depth() != 32 || source.depth() != 32)
        return;
    StretchRows(source, l, t, r, b, width, height, part,
                target.bits() + qsizetype(at.y()) * target.bytesPerLine() + qsizetype(at.x()) * 4,
                target.bytesPerLine());
}

qreal DeviceScale(const QPainter& painter)
{
    const QTransform m = painter.deviceTransform();
    if (m.type() > QTransform::TxScale || m.m11() <= 0 || m.m11() != m.m22())
        return 0;
    return m.m11();
}

QRect DeviceRect(int l, int t, int r, int b, qreal scale)
{
    if (scale == 1)
        return QRect(l, t, r - l, b - t);
    const int dl = qRound(l * scale), dt = qRound(t * scale);
    return QRect(dl, dt, qRound(r * scale) - dl, qRound(b * scale) - dt);
}

void Painter::StretchBlt(int dl, int dt, int dr, int db, const QImage& image, int sl, int st, int sr, int sb)
{
    if (dr <= dl || db <= dt || !SourceInside(image, sl, st, sr, sb))
        return;
    if (DeviceScaleValue > 0 && DeviceScaleValue != 1) {
        // Sampled at device pixels and drawn back at the device's own ratio,
        // so Qt copies the pixels one to one. Only the part inside the
        // painter's clip is made.
        const qreal scale = DeviceScaleValue;
        const QRect device = DeviceRect(dl, dt, dr, db, scale);
        if (device.isEmpty())
            return;
        QRect part(QPoint(0, 0), device.size());
        // A widget measures itself in logical pixels, an image in its own:
        // either way no more than the device's pixels are made.
        const QRect bounds(0, 0, int(std::ceil(P.device()->width() * scale)), int(std::ceil(P.device()->height() * scale)));
        part &= bounds.translated(-device.topLeft());
        if (P.hasClipping()) {
            const QRectF clip = P.clipBoundingRect();
            const int cl = int(std::floor(clip.left() * scale)), ct = int(std::floor(clip.top() * scale));
            const QRect deviceClip(cl, ct, int(std::ceil(clip.right() * scale)) - cl,
                                   int(std::ceil(clip.bottom() * scale)) - ct);
            part &= deviceClip.translated(-device.topLeft());
        }
        if (part.isEmpty())
            return;
        const QImage source = image.depth() == 32 ? image : image.convertToFormat(QImage::Format_RGB32);
        QImage piece = StretchPart(source, sl, st, sr, sb, device.width(), device.height(), part);
        piece.setDevicePixelRatio(scale);
        P.drawImage(QPointF((device.left() + part.left()) / scale, (device.top() + part.top()) / scale), piece);
        return;
    }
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

void Painter::SelectFont(const QFont& font)
{
    CurrentFont = font;
    P.setFont(font);
}

void Painter::TextOut(int x, int y, const QString& text)
{
    P.setPen(ColorFromColorRef(TextColor));
    P.drawText(QPoint(x, y + P.fontMetrics().ascent()), text);
}

QSize Painter::GetTextExtent(const QString& text) const
{
    const QFontMetrics fm = P.fontMetrics();
    return QSize(fm.horizontalAdvance(text), fm.height());
}

} // namespace platform
