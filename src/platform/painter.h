// A small drawing layer with the pixel rules of the Windows GDI on top of an
// aliased QPainter: lines that stop one pixel short of their end point,
// rectangles whose right and bottom edges are excluded, polygons filled by
// our own span rule, nearest-neighbour stretching and text placed by its
// top-left corner. The board and the clock gadget draw through it so that
// their pixels come out where the original drawing code put them.
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <span>

class QPainter;

namespace platform {

using ColorRef = std::uint32_t;  // 0x00BBGGRR

// The nearest-neighbour stretch of StretchBlt into an image of its own: the
// source rectangle (l, t, r, b), which must lie inside the image, scaled to
// width x height. Each target pixel takes the source pixel under its centre,
// the lower one on an exact boundary. The result has the image's format when
// that is 32-bit, else Format_RGB32; it is null for an empty source or size.
QImage StretchSlice(const QImage& image, int l, int t, int r, int b, int width, int height);

// The same stretch written into `target` (32-bit, the source's format or
// compatible) with its top-left at `at`: the part `part` of the width x height
// result, which must lie inside it and, moved to `at`, inside the target.
// The source must be 32-bit and (l, t, r, b) inside it.
void StretchInto(QImage& target, QPoint at, const QImage& source, int l, int t, int r, int b, int width, int height,
                 const QRect& part);

// Device pixels per logical pixel of what the painter draws on (2 on a
// high-density screen, or into a QImage whose device pixel ratio is 2); 0
// when its transformation is more than a uniform scale and a move.
qreal DeviceScale(const QPainter& painter);

// The device-pixel rectangle a logical rectangle covers at the scale, its
// edges rounded to the nearest device pixel (the same rectangle at scale 1).
QRect DeviceRect(int l, int t, int r, int b, qreal scale);

class Painter {
public:
    // Switches antialiasing and smooth image scaling off on the painter; the
    // painter must outlive the Painter.
    explicit Painter(QPainter& painter);

    QPainter& Qt() const { return P; }

    // The current pen: solid, one pixel wide.
    void SelectPen(ColorRef color) { PenColor = color; }
    ColorRef Pen() const { return PenColor; }
    // The current brush, used by Polygon and Rectangle.
    void SelectBrush(ColorRef color) { BrushColor = color; }
    ColorRef Brush() const { return BrushColor; }

    // MoveTo sets the current point; LineTo draws from it up to, but not
    // including, (x, y) and makes (x, y) the current point.
    void MoveTo(int x, int y) { Current = QPoint(x, y); }
    void LineTo(int x, int y);
    QPoint CurrentPosition() const { return Current; }

    // Fills (l, t) .. (r, b) with the right column and bottom row excluded.
    void FillRect(int l, int t, int r, int b, ColorRef color);

    // Fills the polygon with the current brush and draws no outline. On every
    // scanline y from the lowest vertex y up to (not including) the highest,
    // the pixels from ceil(x of the left crossing) up to (not including)
    // ceil(x of the right crossing) are filled; crossings pair up alternately
    // (the even-odd rule, GDI's ALTERNATE mode).
    void Polygon(std::span<const QPoint> points);

    // Rectangle with no outline (a null pen): as in GDI, the filled area is one
    // pixel narrower and lower than the bounding box, (l, t) .. (r - 1, b - 1)
    // with the right and bottom edges excluded.
    void Rectangle(int l, int t, int r, int b);

    // Copies the source rectangle of the image onto the destination rectangle,
    // scaled with nearest-neighbour sampling (COLORONCOLOR) by the rule of
    // StretchSlice. Both rectangles are (left, top, right, bottom); an empty
    // one, or a source reaching outside the image, draws nothing. Only the
    // part of the destination inside the device and the painter's clip is
    // computed. On a device with more pixels than logical ones (DeviceScale
    // above 1) the source is sampled at device pixels, so a picture shown
    // smaller than its size keeps the detail the screen can show.
    void StretchBlt(int dl, int dt, int dr, int db, const QImage& image, int sl, int st, int sr, int sb);

    // DeviceScale of the painter, taken when the Painter was made.
    qreal Scale() const { return DeviceScaleValue; }

    // Text: drawn with its cell's top-left at (x, y), transparent background,
    // in the current text colour and font.
    void SelectFont(const QFont& font);
    const QFont& Font() const { return CurrentFont; }
    void SetTextColor(ColorRef color) { TextColor = color; }
    void TextOut(int x, int y, const QString& text);
    // Width (sum of advances) and height (ascent + descent) of the text in the
    // current font.
    QSize GetTextExtent(const QString& text) const;

private:
    void FillSpan(int x0, int x1, int y, ColorRef color);
    void Bresenham(QPoint from, QPoint to);

    QPainter& P;
    qreal DeviceScaleValue = 1;
    QPoint Current;
    ColorRef PenColor = 0;
    ColorRef BrushColor = 0xFFFFFF;
    ColorRef TextColor = 0;
    QFont CurrentFont;
};

} // namespace platform
