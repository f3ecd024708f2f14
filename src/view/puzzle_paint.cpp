// Painting the board window. Pieces are always painted from state in
// paintEvent. A picture slice is stretched once per layout, picture and
// pixel density into the piece cache and copied from there afterwards.
#include "view/puzzle.h"

#include "platform/painter.h"
#include "platform/qt_convert.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace view {

using engine::TTombol;

bool TPuzzle::IsPressed(const TTombol& cell) const
{
    if (&cell == Model.PressedPiece)
        return true;
    if (Model.IsSliding())
        return false;
    return (cell.PosX == Model.CurEmptyX && cell.PosY == Model.CurEmptyY) || &cell == PendingPick;
}

void TPuzzle::paintEvent(QPaintEvent* event)
{
    Glide.Painted();
    QPainter painter(this);
    Paint(painter, event->region());
}

void TPuzzle::Paint(QPainter& painter, const QRegion& region)
{
    platform::Painter dc(painter);

    // Cells outside the region would be clipped away whole; skip them. A
    // label may reach a little past its tile, so tiles get a margin. A
    // raised picture piece whose bevel and slice cover its cell gets no
    // background beneath it: whether copied whole or drawn, it covers it.
    const QRect bounds = region.boundingRect();
    const bool tiles = Model.GameKind != engine::Picture;
    const bool pictureShown = !tiles && !Bitmap.isNull();
    std::vector<const TTombol*> cells;
    std::vector<QRect> covered;
    for (int row = 0; row < Model.PiecesY; ++row)
        for (int column = 0; column < Model.PiecesX; ++column) {
            const TTombol& cell = *Model.Pieces[row][column];
            QRect reach = CellRect(cell);
            if (tiles)
                reach.adjust(-cell.CellWidth / 4 - 3, -cell.CellHeight / 4 - 3, cell.CellWidth / 4 + 3,
                             cell.CellHeight / 4 + 3);
            if (!reach.intersects(bounds) || Glide.Hides(cell))
                continue;
            if (pictureShown && cell.Shown && !IsPressed(cell) && Covers(dc, cell))
                covered.push_back(CellRect(cell));
            cells.push_back(&cell);
        }

    QRegion background = region;
    if (!covered.empty()) {
        // Row by row, left to right, cells of a row alike in height: the
        // banded order a region is made of.
        QRegion pieces;
        pieces.setRects(covered.data(), int(covered.size()));
        background -= pieces;
    }
    for (const QRect& r : background)
        dc.FillRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1, Background);

    if (Model.GameKind == engine::Picture) {
        const engine::TRect& b = Look.BoardRect;
        dc.SelectPen(DarkPenColor);
        dc.MoveTo(b.left - 1, b.top - 1);
        dc.LineTo(b.right, b.top - 1);
        dc.LineTo(b.right, b.bottom);
        dc.LineTo(b.left - 1, b.bottom);
        dc.LineTo(b.left - 1, b.top - 1);
    }

    // Each piece is copied out as soon as it is made, while it is still in
    // the processor's cache.
    for (const TTombol* cell : cells)
        Draw(dc, *cell, IsPressed(*cell), true);
    if (Glide.Running())
        Glide.Paint(painter, dc, bounds);
    Hints.Paint(painter);
    Drag.Paint(painter);
    Cursor.Paint(painter);
}

void TPuzzle::Draw(platform::Painter& dc, const TTombol& cell, bool pressed, bool erase)
{
    if (!cell.Shown)
        return;
    if (Model.GameKind == engine::Picture && !Bitmap.isNull() && !pressed) {
        if (const QImage* whole = KeptPiece(dc, cell)) {
            DrawWhole(dc, cell, *whole);
            return;
        }
    }
    const int l = cell.CellX, t = cell.CellY;
    const int r = cell.CellX + cell.CellWidth, b = cell.CellY + cell.CellHeight;
    if (Model.GameKind != engine::Picture && erase)
        dc.FillRect(l, t, r, b, cell.Color);
    if (Look.Effect3D)
        DrawBevel(dc, l, t, r, b, pressed);
    if (Model.GameKind == engine::Alphabet || Model.GameKind == engine::Numeric)
        DrawLabel(dc, cell, l, t, r, b, pressed);
    else if (Model.GameKind == engine::Picture && !Bitmap.isNull())
        DrawSlice(dc, cell, l, t, r, b, pressed);
}

const PieceFrame* TPuzzle::FrameOf(const platform::Painter& dc, const TTombol& cell)
{
    const qreal scale = dc.Scale();
    if (scale <= 0)
        return nullptr;
    const int w = cell.CellWidth, h = cell.CellHeight;
    const QSize device = platform::DeviceRect(cell.CellX, cell.CellY, cell.CellX + w, cell.CellY + h, scale).size();
    if (device.isEmpty())
        return nullptr;
    const bool marked = Misplaced(cell);
    const int look = (Look.Effect3D ? 1 : 0) | (marked ? 2 : 0);
    if (const PieceFrame* frame = ScreenPicture.FindFrame(device, look))
        return frame;
    return &ScreenPicture.KeepFrame(device, look, MakeFrame(w, h, device, scale, marked));
}

bool TPuzzle::Covers(const platform::Painter& dc, const TTombol& cell)
{
    // The bevel and the slice drawn in place cover the same pixels as the
    // piece kept whole; the slice needs a source inside the picture, and a
    // picture that lets through what lies beneath covers nothing.
    if (Bitmap.hasAlphaChannel())
        return false;
    const engine::TRect s = HeldSource(cell);
    if (s.right <= s.left || s.bottom <= s.top || s.left < 0 || s.top < 0 || s.right > Bitmap.width()
        || s.bottom > Bitmap.height())
        return false;
    const PieceFrame* frame = FrameOf(dc, cell);
    return frame && frame->Covers;
}

const QImage* TPuzzle::KeptPiece(const platform::Painter& dc, const TTombol& cell)
{
    // A raised piece looks the same whole wherever it stands, so it is made
    // once and copied: its frame (bevel and mark) drawn once per size, the
    // slice stretched into a copy of that.
    const qreal scale = dc.Scale();
    const int w = cell.CellWidth, h = cell.CellHeight;
    const QRect device = platform::DeviceRect(cell.CellX, cell.CellY, cell.CellX + w, cell.CellY + h, scale);
    const bool marked = Misplaced(cell);
    const int look = (Look.Effect3D ? 1 : 0) | (marked ? 2 : 0);
    const engine::TRect source = HeldSource(cell);
    const QImage* piece = ScreenPicture.FindPiece(Bitmap, source, device.size(), scale, look);
    if (!piece) {
        if (!ScreenPicture.Enabled() || scale <= 0 || Bitmap.format() != QImage::Format_RGB32)
            return nullptr;
        const PieceFrame* frame = FrameOf(dc, cell);
        if (!frame)
            return nullptr;
        piece = ScreenPicture.MakePiece(Bitmap, source, device.size(), scale, look, *frame);
    }
    return piece && !piece->isNull() ? piece : nullptr;
}

void TPuzzle::DrawWhole(platform::Painter& dc, const TTombol& cell, const QImage& piece)
{
    const qreal scale = dc.Scale();
    if (scale == 1) {
        dc.Qt().drawImage(QPoint(cell.CellX, cell.CellY), piece);
        return;
    }
    const QRect device = platform::DeviceRect(cell.CellX, cell.CellY, cell.CellX + cell.CellWidth,
                                              cell.CellY + cell.CellHeight, scale);
    dc.Qt().drawImage(QPointF(device.topLeft()) / scale, piece);
}

PieceFrame TPuzzle::MakeFrame(int w, int h, QSize device, qreal scale, bool marked)
{
    // Drawn by the very routines that draw a piece in place, at the cell's
    // origin on see-through canvases.
    PieceFrame frame;
    const engine::TRect d = SliceDest(0, 0, w, h, false);
    frame.Slice = platform::DeviceRect(d.left, d.top, d.right, d.bottom, scale);
    const auto canvas = [&] {
        QImage image(device, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setDevicePixelRatio(scale);
        return image;
    };
    frame.Under = canvas();
    if (frame.Under.isNull())
        return frame;
    if (Look.Effect3D) {
        QPainter painter(&frame.Under);
        platform::Painter under(painter);
        DrawBevel(under, 0, 0, w, h, false);
    }
    if (marked) {
        frame.Over = canvas();
        if (frame.Over.isNull())
            return frame;
        QPainter painter(&frame.Over);
        platform::Painter over(painter);
        DrawMark(over, d);
    }
    const QRect whole(QPoint(0, 0), device);
    if (frame.Slice.isEmpty() || !whole.contains(frame.Slice))
        return frame;
    for (int y = 0; y < device.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(frame.Under.constScanLine(y));
        const bool sliceRow = y >= frame.Slice.top() && y <= frame.Slice.bottom();
        for (int x = 0; x < device.width(); ++x) {
            if (sliceRow && x >= frame.Slice.left() && x <= frame.Slice.right())
                continue;
            if (qAlpha(line[x]) != 255)
                return frame;
        }
    }
    frame.Covers = true;
    return frame;
}

void TPuzzle::DrawBevel(platform::Painter& dc, int l, int t, int r, int b, bool pressed)
{
    const bool picture = Model.GameKind == engine::Picture;
    // Top and left edges, outer line then inner line.
    const auto topLeft = [&] {
        dc.MoveTo(r - 1, t);
        dc.LineTo(l, t);
        dc.LineTo(l, b - 1);
        dc.MoveTo(r - 2, t + 1);
        dc.LineTo(l + 1, t + 1);
        dc.LineTo(l + 1, b - 2);
    };
    const auto bottomRight = [&](bool inner) {
        dc.MoveTo(l, b - 1);
        dc.LineTo(r - 1, b - 1);
        dc.LineTo(r - 1, t);
        if (inner) {
            dc.MoveTo(l + 1, b - 2);
            dc.LineTo(r - 2, b - 2);
            dc.LineTo(r - 2, t + 1);
        }
    };
    // The light pen always goes first: in a cell only a few pixels wide the
    // strokes overlap, and the dark ones must win.
    dc.SelectPen(LightPenColor);
    if (!pressed) {
        topLeft();
        dc.SelectPen(DarkPenColor);
        bottomRight(true);
        return;
    }
    // A pressed picture piece keeps only the outer light line and gets an
    // inner shadow instead.
    bottomRight(!picture);
    dc.SelectPen(DarkPenColor);
    topLeft();
    if (picture) {
        dc.SelectPen(InnerShadowColor);
        dc.MoveTo(r - 3, t + 2);
        dc.LineTo(l + 2, t + 2);
        dc.LineTo(l + 2, b - 3);
    }
}

void TPuzzle::DrawLabel(platform::Painter& dc, const TTombol& cell, int l, int t, int r, int b, bool pressed)
{
    dc.SelectFont(LabelFont());
    const LabelGlyphs::Label& label = Labels.Find(dc.Qt(), quint32(Model.GameKind) << 24 | quint32(cell.Number), [&] {
        return QString::fromStdString(engine::PieceLabel(Model.GameKind, cell.Number));
    });
    const int dx = ((r - l) - label.Extent.width()) / 2;
    const int dy = ((b - t) - label.Extent.height()) / 2;
    if (Look.Effect3D) {
        if (pressed) {
            LabelGlyphs::Draw(dc, label, l + dx + 1, t + dy + 1, 0x000000);
            LabelGlyphs::Draw(dc, label, l + dx + 2, t + dy + 2, 0x000000);
        } else {
            // Face-coloured passes wipe a shadow left by a pressed drawing.
            LabelGlyphs::Draw(dc, label, l + dx + 1, t + dy + 1, cell.Color);
            LabelGlyphs::Draw(dc, label, l + dx + 2, t + dy + 2, cell.Color);
            LabelGlyphs::Draw(dc, label, l + dx + 3, t + dy + 3, cell.Color);
        }
    }
    LabelGlyphs::Draw(dc, label, l + dx, t + dy, Look.FontColor);
}

engine::TRect TPuzzle::SliceDest(int l, int t, int r, int b, bool pressed) const
{
    if (!Look.Effect3D)
        return {l, t, r, b};
    // Inside the bevel; a pressed piece sinks a pixel.
    const int sink = pressed ? 1 : 0;
    return {l + 2 + sink, t + 1 + sink, r - 2 + sink, b - 1 + sink};
}

engine::TRect TPuzzle::SliceSource(const TTombol& cell) const
{
    const engine::TRect& s = cell.SrcRect;
    // Under the bevel the slice is shown from inside its edges.
    return Look.Effect3D ? engine::TRect{s.left + 1, s.top + 1, s.right - 1, s.bottom - 1} : s;
}

engine::TRect TPuzzle::HeldSource(const TTombol& cell) const
{
    const engine::TRect s = SliceSource(cell);
    // The slices are cut from the picture's real size; a photo held reduced
    // gives the same part of itself, each edge rounded to the nearest held
    // pixel so that neighbours still meet. A picture held whole is as is.
    const qint64 rw = Model.PictureWidth(), rh = Model.PictureHeight();
    const qint64 hw = Bitmap.width(), hh = Bitmap.height();
    if (rw <= 0 || rh <= 0 || (rw == hw && rh == hh))
        return s;
    const auto x = [&](int v) { return int((v * hw + rw / 2) / rw); };
    const auto y = [&](int v) { return int((v * hh + rh / 2) / rh); };
    engine::TRect held{x(s.left), y(s.top), x(s.right), y(s.bottom)};
    if (s.right > s.left && held.right <= held.left)
        held.right = held.left + 1;
    if (s.bottom > s.top && held.bottom <= held.top)
        held.bottom = held.top + 1;
    return held;
}

bool TPuzzle::Misplaced(const TTombol& cell) const
{
    return Look.ShowFalse && (cell.HomeX != cell.PosX || cell.HomeY != cell.PosY);
}

void TPuzzle::DrawMark(platform::Painter& dc, const engine::TRect& d)
{
    const int dl = d.left, dt = d.top, dr = d.right, db = d.bottom;
    dc.SelectPen(CrossYellow);
    dc.MoveTo(dl + 1, dt + 1);
    dc.LineTo(dr - 2, db - 1);
    dc.MoveTo(dl + 1, db - 1);
    dc.LineTo(dr - 2, dt + 1);
    dc.SelectPen(CrossRed);
    dc.MoveTo(dl + 2, dt + 1);
    dc.LineTo(dr - 1, db - 1);
    dc.MoveTo(dl + 2, db - 1);
    dc.LineTo(dr - 1, dt + 1);
}

void TPuzzle::DrawSlice(platform::Painter& dc, const TTombol& cell, int l, int t, int r, int b, bool pressed)
{
    const engine::TRect d = SliceDest(l, t, r, b, pressed);
    const engine::TRect s = HeldSource(cell);
    // From the board image when the slice can be kept there (the same pixels
    // the stretch would give), else stretched straight into the cell.
    const qreal scale = dc.Scale();
    const QRect device = platform::DeviceRect(d.left, d.top, d.right, d.bottom, scale);
    if (const QImage* slice = ScreenPicture.Slice(Bitmap, s, device.size(), scale)) {
        if (scale == 1)
            dc.Qt().drawImage(QPoint(d.left, d.top), *slice);
        else
            dc.Qt().drawImage(QPointF(device.topLeft()) / scale, *slice);
    } else {
        dc.StretchBlt(d.left, d.top, d.right, d.bottom, Bitmap, s.left, s.top, s.right, s.bottom);
    }

    if (Misplaced(cell))
        DrawMark(dc, d);

    if (!Look.Effect3D && Model.PuzzleType != engine::Sliding && pressed) {
        const int mx = l + (r - l) / 2, my = t + (b - t) / 2;
        dc.SelectPen(LightPenColor);
        dc.MoveTo(mx, t);
        dc.LineTo(mx, b);
        dc.MoveTo(l, my);
        dc.LineTo(r, my);
        dc.SelectPen(DarkPenColor);
        dc.MoveTo(mx + 1, t);
        dc.LineTo(mx + 1, b);
        dc.MoveTo(l, my + 1);
        dc.LineTo(r, my + 1);
    }
}

} // namespace view
