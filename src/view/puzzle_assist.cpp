// The board's help for the player: hint marks, jigsaw drag and keyboard
// cursor. Marks are drawn over the board at the end of each paint
// and asked for only through the board's RepaintRect, one cell at a time.
// A mark belongs to the game and the move it was made at: the history's
// serial and move count say when it has gone stale.
#include "view/puzzle.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace view {

using engine::TTombol;

namespace {

void DrawRings(QPainter& painter, const QRect& r, const TRings& rings)
{
    const auto ring = [&painter](const QRect& a, const QColor& colour) {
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

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

TBoardAssist::TBoardAssist(TPuzzle& board) : Board(board)
{
    HintTimer.setSingleShot(true);
    HintTimer.setInterval(HintMs);
    QObject::connect(&HintTimer, &QTimer::timeout, &HintTimer, [this] { HideHint(); });
}

TBoardAssist::TStamp TBoardAssist::Now() const { return {Board.Model.History.Serial(), Board.Model.History.Moves()}; }

QRect TBoardAssist::CellRect(QPoint cell) const
{
    if (cell.x() < 0 || cell.y() < 0 || cell.x() >= Board.Model.PiecesX || cell.y() >= Board.Model.PiecesY)
        return {};
    const TTombol& c = *Board.Model.Pieces[cell.y()][cell.x()];
    return QRect(c.CellX, c.CellY, c.CellWidth, c.CellHeight);
}

void TBoardAssist::Repaint(QPoint cell) const
{
    const QRect r = CellRect(cell);
    if (!r.isEmpty())
        Board.RepaintRect(r);
}

// ---------------------------------------------------------------- hint

void TBoardAssist::ShowHint(const std::optional<engine::TStep>& step)
{
    HideHint();
    if (!step)
        return;
    Marks = {QPoint(step->X, step->Y)};
    if (!Board.Model.IsSliding())
        Marks.push_back(QPoint(step->ToX, step->ToY));
    HintStamp = Now();
    for (QPoint cell : Marks)
        Repaint(cell);
    HintTimer.start();
}

void TBoardAssist::HideHint()
{
    HintTimer.stop();
    for (QPoint cell : Marks)
        Repaint(cell);
    Marks.clear();
}

bool TBoardAssist::HintShown() const { return !Marks.empty() && HintStamp == Now() && !Board.Model.NotPlaying; }

void TBoardAssist::PieceMoved()
{
    if (!Marks.empty() && !(HintStamp == Now()))
        HideHint();
}

// ---------------------------------------------------------------- drag

void TBoardAssist::Press(QPoint point)
{
    HideCursor();
    DragFrom = nullptr;
    Target = nullptr;
    DragOn = false;
    if (Board.Model.NotPlaying || Board.Model.IsSliding() || !Board.Model.PressedPiece)
        return;
    DragFrom = Board.Model.PressedPiece;
    PressPoint = point;
}

void TBoardAssist::Move(QPoint point)
{
    if (!DragFrom || Board.Model.PressedPiece != DragFrom || Board.Model.NotPlaying)
        return;
    if (!DragOn && (point - PressPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    DragOn = true;
    TTombol* over = Board.CellAt(point.x(), point.y());
    if (over == DragFrom)
        over = nullptr;
    if (over == Target)
        return;
    if (Target)
        Repaint(QPoint(Target->PosX, Target->PosY));
    Target = over;
    if (Target)
        Repaint(QPoint(Target->PosX, Target->PosY));
}

bool TBoardAssist::Release(QPoint point)
{
    TTombol* from = DragFrom;
    const bool dragged = DragOn;
    if (Target)
        Repaint(QPoint(Target->PosX, Target->PosY));
    DragFrom = Target = nullptr;
    DragOn = false;
    if (!from || !dragged || Board.Model.PressedPiece != from || Board.Model.NotPlaying)
        return false;
    TTombol* onto = Board.CellAt(point.x(), point.y());
    if (!onto || onto == from)
        return false;  // as a click on the pressed piece
    Board.Model.PressedPiece = nullptr;
    Repaint(QPoint(from->PosX, from->PosY));
    // The swap runs after the release handler, as a click's move does.
    QMetaObject::invokeMethod(&Board, [this, from, onto] { Board.Model.SwapPieces(from, onto); }, Qt::QueuedConnection);
    return true;
}

// ---------------------------------------------------------------- keyboard

bool TBoardAssist::CursorShown() const
{
    return CursorOn && CursorSerial == Board.Model.History.Serial() && !Board.Model.NotPlaying && !Board.Model.IsSliding();
}

void TBoardAssist::HideCursor()
{
    if (!CursorOn)
        return;
    CursorOn = false;
    Repaint(CursorCell);
}

bool TBoardAssist::Key(int qtKey)
{
    if (Board.Model.NotPlaying || Board.Model.IsSliding())
        return false;
    if (IsArrow(qtKey)) {
        const QPoint old = CursorCell;
        if (!CursorShown()) {
            // The first arrow only shows the cursor: on the picked piece, or
            // where it was last.
            CursorOn = true;
            CursorSerial = Board.Model.History.Serial();
            if (Board.Model.CurEmptyX >= 0 && Board.Model.CurEmptyY >= 0)
                CursorCell = QPoint(Board.Model.CurEmptyX, Board.Model.CurEmptyY);
        } else {
            const int dx = qtKey == Qt::Key_Left ? -1 : qtKey == Qt::Key_Right ? 1 : 0;
            const int dy = qtKey == Qt::Key_Up ? -1 : qtKey == Qt::Key_Down ? 1 : 0;
            CursorCell += QPoint(dx, dy);
        }
        CursorCell.setX(std::clamp(CursorCell.x(), 0, Board.Model.PiecesX - 1));
        CursorCell.setY(std::clamp(CursorCell.y(), 0, Board.Model.PiecesY - 1));
        Repaint(old);
        Repaint(CursorCell);
        return true;
    }
    if (qtKey != Qt::Key_Space && qtKey != Qt::Key_Return && qtKey != Qt::Key_Enter)
        return false;
    if (!CursorShown())
        return false;
    // As a click on the cell under the cursor; a pick has no press to have
    // drawn it down, so it is drawn here.
    TTombol* cell = Board.Model.Pieces[CursorCell.y()][CursorCell.x()];
    Board.Model.MovePiece(cell);
    Repaint(CursorCell);
    return true;
}

// ---------------------------------------------------------------- overlay

void TBoardAssist::Paint(QPainter& painter) const
{
    if (HintShown())
        for (QPoint cell : Marks)
            DrawRings(painter, CellRect(cell), HintRings);
    if (DragOn && Target && !Board.Model.NotPlaying)
        DrawRings(painter, CellRect(QPoint(Target->PosX, Target->PosY)), CursorRings);
    if (CursorShown())
        DrawRings(painter, CellRect(CursorCell), CursorRings);
}

// The board widget's own mouse-move handler, which only drags use.
void TPuzzle::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        Assist.Move(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

} // namespace view
