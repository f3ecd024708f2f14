// Layout, option setters, the board's repaint requests and input of the
// board window (painting is puzzle_paint.cpp's). The engine's "paint this
// cell now" becomes a repaint of that cell's rectangle, so a move repaints
// only the cells it changed.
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

// A plain widget is a nameless "filler" to AT-SPI; the board is a canvas.
QAccessibleInterface* BoardAccessible(const QString& key, QObject* object)
{
    if (key == QLatin1String(TPuzzle::staticMetaObject.className()) && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Canvas);
    return nullptr;
}

} // namespace

TPuzzle::TPuzzle(engine::Board& model, platform::IPrompts& prompts, QWidget* parent)
    : QWidget(parent), Model(model), Prompts(prompts)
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
    Glide.Finish();
}

void TPuzzle::DropPicture()
{
    Glide.Finish();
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

void TPuzzle::SetFont(platform::FontDescription& lf, engine::TColor color)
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
    Glide.Forget();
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
    Glide.CellChanged(cell);
    RepaintRect(CellRect(cell));
    if (!AccessibleRefreshPending) {
        AccessibleRefreshPending = true;
        QTimer::singleShot(0, this, [this] { RefreshAccessibleText(); });
    }
}

void TPuzzle::InvalidateCell(const TTombol& cell)
{
    Glide.CellChanged(cell);
    RepaintRect(CellRect(cell));
}

void TPuzzle::InvalidateBoard(bool)
{
    Glide.Forget();
    RepaintAll();
    RefreshAccessibleText();
}

void TPuzzle::ResetLayout()
{
    ResetBoardRect(Model, Look, width(), height());
    LayOut();
    RefreshAccessibleText();
}

void TPuzzle::Refit()
{
    Zoom(0);
    SizeBoard();
}

void TPuzzle::Zoom(int direction)
{
    if (view::Zoom(Model, Look, direction, width(), height()))
        LayOut();
}

void TPuzzle::AfterMove()
{
    Hints.AfterMove();
    Glide.AfterMove();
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
    return CellRect(*Model.Pieces[cell.y()][cell.x()]);
}

void TPuzzle::RepaintCell(QPoint cell)
{
    const QRect r = CellRect(cell);
    if (!r.isEmpty())
        RepaintRect(r);
}

void TPuzzle::RepaintRect(const QRect& rect) { update(rect); }

void TPuzzle::RepaintAll() { update(); }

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
        Prompts.Message(this, tr("Select Game | Scramble or press <F2> to start a new game."), "Pikora",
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
        RepaintRect(CellRect(*Model.PressedPiece));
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
        RepaintRect(CellRect(*Model.PressedPiece));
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
