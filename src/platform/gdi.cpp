// GDI pixel rules over an aliased QPainter. Qt's own drawLine includes both
// end points and puts sloped lines elsewhere than Bresenham, and its no-pen
// polygon fill leaves out the left pixel of each span, so lines and polygons
// are rasterised here and handed to Qt as one-pixel-high (or wide) fills.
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

void TDC::StretchBlt(int dl, int dt, int dr, int db, const QImage& image, int sl, int st, int sr, int sb)
{
    if (dr <= dl || db <= dt || sr <= sl || sb <= st || image.isNull())
        return;
    P.drawImage(QRect(dl, dt, dr - dl, db - dt), image, QRect(sl, st, sr - sl, sb - st));
}

namespace {

// Index of the source pixel under the centre of target pixel i when n source
// pixels are stretched over m target pixels: the largest k with k < (i + 1/2) n / m.
inline int SourceIndex(int i, int n, int m) { return int(((2LL * i + 1) * n - 1) / (2LL * m)); }

} // namespace

QImage StretchSlice(const QImage& image, int l, int t, int r, int b, int width, int height)
{
    TSliceJob job{l, t, r, b, width, height, {}};
    StretchSlices(image, std::span<TSliceJob>(&job, 1));
    return job.result;
}

void StretchSlices(const QImage& image, std::span<TSliceJob> jobs)
{
    const QImage source = image.depth() == 32 ? image : image.convertToFormat(QImage::Format_RGB32);
    struct Work {
        TSliceJob* job;
        std::vector<int> columns;
    };
    std::vector<Work> work;
    int rows = 0;
    for (TSliceJob& job : jobs) {
        job.result = QImage();
        if (job.width <= 0 || job.height <= 0 || job.r <= job.l || job.b <= job.t || job.l < 0 || job.t < 0
            || job.r > source.width() || job.b > source.height())
            continue;
        job.result = QImage(job.width, job.height, source.format());
        std::vector<int> columns(job.width);
        for (int x = 0; x < job.width; ++x)
            columns[x] = job.l + SourceIndex(x, job.r - job.l, job.width);
        work.push_back({&job, std::move(columns)});
        rows = std::max(rows, job.height);
    }
    for (int y = 0; y < rows; ++y)
        for (Work& w : work) {
            TSliceJob& job = *w.job;
            if (y >= job.height)
                continue;
            const int sy = job.t + SourceIndex(y, job.b - job.t, job.height);
            const auto* from = reinterpret_cast<const quint32*>(source.constScanLine(sy));
            auto* to = reinterpret_cast<quint32*>(job.result.scanLine(y));
            const int* columns = w.columns.data();
            for (int x = 0; x < job.width; ++x)
                to[x] = from[columns[x]];
        }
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
