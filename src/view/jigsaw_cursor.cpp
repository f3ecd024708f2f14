#include "view/jigsaw_cursor.h"

#include "view/board_marks.h"
#include "view/puzzle.h"

#include <algorithm>

namespace view {

namespace {

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

bool JigsawCursor::Shown() const
{
    return On && Serial == Board.Model.History.Serial() && !Board.Model.NotPlaying && !Board.Model.IsSliding();
}

void JigsawCursor::Hide()
{
    if (!On)
        return;
    On = false;
    Board.RepaintCell(At);
}

bool JigsawCursor::Key(int qtKey)
{
    const engine::Board& model = Board.Model;
    if (model.NotPlaying || model.IsSliding())
        return false;
    if (IsArrow(qtKey)) {
        const QPoint old = At;
        if (!Shown()) {
            // The first arrow only shows the cursor: on the picked piece, or
            // where it was last.
            On = true;
            Serial = model.History.Serial();
            if (model.CurEmptyX >= 0 && model.CurEmptyY >= 0)
                At = QPoint(model.CurEmptyX, model.CurEmptyY);
        } else {
            const int dx = qtKey == Qt::Key_Left ? -1 : qtKey == Qt::Key_Right ? 1 : 0;
            const int dy = qtKey == Qt::Key_Up ? -1 : qtKey == Qt::Key_Down ? 1 : 0;
            At += QPoint(dx, dy);
        }
        At.setX(std::clamp(At.x(), 0, model.PiecesX - 1));
        At.setY(std::clamp(At.y(), 0, model.PiecesY - 1));
        Board.RepaintCell(old);
        Board.RepaintCell(At);
        return true;
    }
    if (qtKey != Qt::Key_Space && qtKey != Qt::Key_Return && qtKey != Qt::Key_Enter)
        return false;
    if (!Shown())
        return false;
    // As a click on the cell under the cursor; a pick has no press to have
    // drawn it down, so it is drawn here.
    Board.Model.MovePiece(model.Pieces[At.y()][At.x()]);
    Board.RepaintCell(At);
    return true;
}

void JigsawCursor::Paint(QPainter& painter) const
{
    if (Shown())
        DrawRings(painter, Board.CellRect(At), CursorRings);
}

} // namespace view
