/*
 * Follows a press to its release: Press records the model's pressed piece, Move starts the drag
 * and tracks the piece under the mouse, and Release queues the swap. The model must have set
 * PressedPiece before Press is called. Move and Release both give up if the model's pressed piece
 * is no longer the recorded one.
 */
#include "view/jigsaw_drag.h"

#include "view/board_marks.h"
#include "view/puzzle.h"

#include <QApplication>

namespace view {

using engine::TTombol;

void JigsawDrag::RepaintTarget() const
{
    if (Onto)
        Board.RepaintCell(QPoint(Onto->PosX, Onto->PosY));
}

void JigsawDrag::Press(QPoint point)
{
    From = nullptr;
    Onto = nullptr;
    DragOn = false;
    if (Board.Model.NotPlaying || Board.Model.IsSliding() || !Board.Model.PressedPiece)
        return;
    From = Board.Model.PressedPiece;
    PressPoint = point;
}

void JigsawDrag::Move(QPoint point)
{
    if (!From || Board.Model.PressedPiece != From || Board.Model.NotPlaying)
        return;
    // Tested only until the drag starts; coming back near the press point does not end it.
    if (!DragOn && (point - PressPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    DragOn = true;
    TTombol* over = Board.CellAt(point.x(), point.y());
    if (over == From)
        over = nullptr;
    if (over == Onto)
        return;
    RepaintTarget();
    Onto = over;
    RepaintTarget();
}

bool JigsawDrag::Release(QPoint point)
{
    TTombol* from = From;
    const bool dragged = DragOn;
    // Comes before Onto is cleared, as it needs Onto to find the cell.
    RepaintTarget();
    From = Onto = nullptr;
    DragOn = false;
    if (!from || !dragged || Board.Model.PressedPiece != from || Board.Model.NotPlaying)
        return false;
    TTombol* onto = Board.CellAt(point.x(), point.y());
    if (!onto || onto == from)
        return false;  // as a click on the pressed piece
    Board.Model.PressedPiece = nullptr;
    Board.RepaintCell(QPoint(from->PosX, from->PosY));
    // The swap runs after the release handler, as a click's move does.
    engine::Board& model = Board.Model;
    // The pieces are captured by value because From and Onto are already cleared when this runs.
    QMetaObject::invokeMethod(&Board, [&model, from, onto] { model.SwapPieces(from, onto); }, Qt::QueuedConnection);
    return true;
}

void JigsawDrag::Paint(QPainter& painter) const
{
    if (DragOn && Onto && !Board.Model.NotPlaying)
        DrawRings(painter, Board.CellRect(QPoint(Onto->PosX, Onto->PosY)), CursorRings);
}

} // namespace view
