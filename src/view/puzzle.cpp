// Painting, layout, option setters and input of the board widget. Pieces are
// always painted from state in paintEvent; the engine's "paint this cell now"
// becomes a repaint of that cell's rectangle, so a move repaints only the
// cells it changed. A picture slice is stretched once per layout, picture and
// pixel density into the board image and copied from there afterwards.
#include "view/puzzle.h"

#include "platform/painter.h"
#include "platform/prompts.h"
#include "platform/qt_convert.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>

namespace view {

using engine::TTombol;

namespace {

QRect CellQRect(const TTombol& cell) { return QRect(cell.CellX, cell.CellY, cell.CellWidth, cell.CellHeight); }

// A plain widget is a nameless "filler" to AT-SPI; the board is a canvas.
QAccessibleInterface* BoardAccessible(const QString& key, QObject* object)
{
    if (key == QLatin1String(TPuzzle::staticMetaObject.className()) && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Canvas);
    return nullptr;
}

} // namespace

TPuzzle::TPuzzle(engine::Board& model, QWidget* parent) : QWidget(parent), Model(model)
{
    // paintEvent covers every exposed pixel with the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    CurrentFontSource = Font;
    CurrentFont = platform::FontFromLogFont(Font);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(BoardAccessible);
        return true;
    }();
    (void)factoryInstalled;
    RefreshAccessibleText();
}

TPuzzle::~TPuzzle() = default;

// ---------------------------------------------------------------- picture and options

void TPuzzle::SetPicture(const QImage& image)
{
    if (image.isNull()) {
        DropPicture();
        return;
    }
    // A picture already in the screen format is shared, not copied.
    Bitmap = image.convertToFormat(QImage::Format_RGB32);
    ScreenPicture.Clear();
}

void TPuzzle::DropPicture()
{
    Bitmap = QImage();
    ScreenPicture.Release();
}

void TPuzzle::SetBackgroundColor(engine::TColor color)
{
    Background = color;
    RepaintAll();
}

void TPuzzle::Set3DEffect(bool on)
{
    Look.Effect3D = on;
    Model.RedrawPieces();
}

void TPuzzle::SetShowFalse(bool on)
{
    Look.ShowFalse = on;
    Model.RedrawPieces();
}

void TPuzzle::SetFitIn(bool on)
{
    Look.FitIn = on;
    Zoom(0);
    LayOut();
    RepaintAll();
}

void TPuzzle::SetPiecesColor(engine::TColor color)
{
    for (int row = 0; row < Model.PiecesY; ++row)
        for (int column = 0; column < Model.PiecesX; ++column)
            Model.Pieces[row][column]->Color = color;
    RepaintAll();
}

void TPuzzle::SetFont(platform::FontSpec& lf, engine::TColor color)
{
    lf.lfWidth = (width() / Model.PiecesX) / 5;
    lf.lfHeight = (height() / Model.PiecesY) * 3 / 4;
    Look.FontColor = color;
    Font = lf;
    CurrentFontSource = lf;
    CurrentFont = platform::FontFromLogFont(lf);
    RepaintAll();
}

void TPuzzle::LayOut()
{
    if (Model.PiecesX == 0 || Model.PiecesY == 0)
        return;
    const engine::Size pitch = LayOutCells(width(), height());
    Font.lfWidth = pitch.cx / 5;
    Font.lfHeight = pitch.cy * 3 / 4;
    // Every slice is shown at a new size now.
    ScreenPicture.Reset(qint64(width()) * height());
    RepaintAll();
}

const QFont& TPuzzle::LabelFont() const
{
    // Making a font measures it, which a picture board never needs; a layout
    // that keeps the pitch keeps the font.
    if (!(Font == CurrentFontSource)) {
        CurrentFontSource = Font;
        CurrentFont = platform::FontFromLogFont(Font);
    }
    return CurrentFont;
}

// ---------------------------------------------------------------- events from the engine

// A scramble or an unscramble repaints its cells one by one: the
// description follows once they are all through, not at every cell.
void TPuzzle::PaintCell(const TTombol& cell)
{
    RepaintRect(CellQRect(cell));
    if (!AccessibleRefreshPending) {
        AccessibleRefreshPending = true;
        QTimer::singleShot(0, this, [this] { RefreshAccessibleText(); });
    }
}

void TPuzzle::InvalidateCell(const TTombol& cell) { RepaintRect(CellQRect(cell)); }

void TPuzzle::InvalidateBoard(bool)
{
    RepaintAll();
    RefreshAccessibleText();
}

void TPuzzle::ResetLayout()
{
    ResetBoardRect(Model, Look, width(), height());
    LayOut();
    RefreshAccessibleText();
}

void TPuzzle::Zoom(int direction)
{
    if (view::Zoom(Model, Look, direction, width(), height()))
        LayOut();
}

void TPuzzle::AfterMove()
{
    Hints.AfterMove();
    RefreshAccessibleText();
}

QString TPuzzle::AccessibleBoardName() const
{
    return tr("Puzzle board, %1 x %2").arg(Model.PiecesY).arg(Model.PiecesX);
}

QString TPuzzle::AccessibleBoardDescription() const
{
    if (Model.PiecesX == 0 || Model.PiecesY == 0)
        return {};
    QStringList parts;
    if (Model.NotPlaying)
        parts << tr("No game in progress.");
    else
        parts << tr("Game in progress, incorrect pieces: %1.").arg(Model.CountMisplaced());
    if (Model.IsSliding() && Model.CurEmptyX >= 0 && Model.CurEmptyY >= 0)
        parts << tr("Empty space at row %1, column %2.").arg(Model.CurEmptyY + 1).arg(Model.CurEmptyX + 1);
    else if (!Model.IsSliding() && !Model.NotPlaying && Cursor.Shown())
        parts << tr("Cursor at row %1, column %2.").arg(Cursor.Cell().y() + 1).arg(Cursor.Cell().x() + 1);
    return parts.join(u' ');
}

void TPuzzle::RefreshAccessibleText()
{
    AccessibleRefreshPending = false;
    // An assistive tool hears of a text only when it is new; the setters
    // send the NameChanged and DescriptionChanged events.
    const QString name = AccessibleBoardName();
    const QString description = AccessibleBoardDescription();
    if (name == accessibleName() && description == accessibleDescription())
        return;
    setAccessibleName(name);
    setAccessibleDescription(description);
    emit accessibleTextChanged();
}

QRect TPuzzle::CellRect(QPoint cell) const
{
    if (cell.x() < 0 || cell.y() < 0 || cell.x() >= Model.PiecesX || cell.y() >= Model.PiecesY)
        return {};
    return CellQRect(*Model.Pieces[cell.y()][cell.x()]);
}

void TPuzzle::RepaintCell(QPoint cell)
{
    const QRect r = CellRect(cell);
    if (!r.isEmpty())
        RepaintRect(r);
}

void TPuzzle::RepaintRect(const QRect& rect) { update(rect); }

void TPuzzle::RepaintAll() { update(); }

// ---------------------------------------------------------------- painting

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
            QRect reach = CellQRect(cell);
            if (tiles)
                reach.adjust(-cell.CellWidth / 4 - 3, -cell.CellHeight / 4 - 3, cell.CellWidth / 4 + 3,
                             cell.CellHeight / 4 + 3);
            if (!reach.intersects(bounds))
                continue;
            if (pictureShown && cell.Shown && !IsPressed(cell) && Covers(dc, cell))
                covered.push_back(CellQRect(cell));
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
    const engine::TRect s = SliceSource(cell);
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
    const engine::TRect source = SliceSource(cell);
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
    const QString text = QString::fromStdString(engine::PieceLabel(Model.GameKind, cell.Number));
    const QSize extent = dc.GetTextExtent(text);
    const int dx = ((r - l) - extent.width()) / 2;
    const int dy = ((b - t) - extent.height()) / 2;
    if (Look.Effect3D) {
        if (pressed) {
            dc.SetTextColor(0x000000);
            dc.TextOut(l + dx + 1, t + dy + 1, text);
            dc.TextOut(l + dx + 2, t + dy + 2, text);
        } else {
            // Face-coloured passes wipe a shadow left by a pressed drawing.
            dc.SetTextColor(cell.Color);
            dc.TextOut(l + dx + 1, t + dy + 1, text);
            dc.TextOut(l + dx + 2, t + dy + 2, text);
            dc.TextOut(l + dx + 3, t + dy + 3, text);
        }
    }
    dc.SetTextColor(Look.FontColor);
    dc.TextOut(l + dx, t + dy, text);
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
    const engine::TRect s = SliceSource(cell);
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

// ---------------------------------------------------------------- input

// Only drags use the moves of the mouse.
void TPuzzle::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        Drag.Move(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void TPuzzle::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

void TPuzzle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (Model.NotPlaying) {
        platform::Prompts().Message(this, tr("Select Game | Scramble or press <F2> to start a new game."), "Pikora",
                                    platform::MsgIcon::Information);
        return;
    }
    const QPoint p = event->position().toPoint();
    if (!Look.BoardRect.Contains(p.x(), p.y()))
        return;
    // No explicit grab: Qt keeps the mouse with the widget that took the
    // press until the button goes up, so the release comes back here wherever
    // the mouse has gone.
    Model.PressedPiece = CellAt(p.x(), p.y());
    Cursor.Hide();
    Drag.Press(p);
    if (Model.PressedPiece)
        RepaintRect(CellQRect(*Model.PressedPiece));
}

void TPuzzle::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (Drag.Release(event->position().toPoint()))
        return;
    // A sliding piece looks raised again before it moves; a jigsaw pick stays
    // pressed as the selection.
    if (!Model.NotPlaying && Model.IsSliding() && Model.PressedPiece)
        RepaintRect(CellQRect(*Model.PressedPiece));
    if (TTombol* cell = Model.PressedPiece) {
        PendingPick = Model.IsSliding() ? nullptr : cell;
        // The move runs after this handler has returned, as a posted message would.
        QMetaObject::invokeMethod(this, [this, cell] { RunMove(cell); }, Qt::QueuedConnection);
    }
    Model.PressedPiece = nullptr;
}

void TPuzzle::RunMove(TTombol* cell)
{
    if (PendingPick == cell)
        PendingPick = nullptr;
    Model.MovePiece(cell);
}

bool TPuzzle::HandleKey(int qtKey)
{
    if (Cursor.Key(qtKey)) {
        RefreshAccessibleText();  // the cursor moved, or a pick was made
        return true;
    }
    engine::Direction direction;
    switch (qtKey) {
    case Qt::Key_Left: direction = engine::Direction::Left; break;
    case Qt::Key_Up: direction = engine::Direction::Up; break;
    case Qt::Key_Right: direction = engine::Direction::Right; break;
    case Qt::Key_Down: direction = engine::Direction::Down; break;
    default: return false;
    }
    return Model.KeyMove(direction);
}

void TPuzzle::keyPressEvent(QKeyEvent* event)
{
    if (!HandleKey(event->key()))
        QWidget::keyPressEvent(event);
}

} // namespace view
