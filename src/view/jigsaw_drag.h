// A jigsaw piece dragged onto another: the press on a piece, the moves with
// the button down (the piece under the mouse ringed once the mouse has gone
// the platform's drag distance), and the release, after which the two swap.
#pragma once

#include <QPoint>

class QPainter;

namespace engine {
struct TTombol;
}

namespace view {

class TPuzzle;

class JigsawDrag {
public:
    explicit JigsawDrag(TPuzzle& board) : Board(board) {}

    void Press(QPoint point);
    void Move(QPoint point);
    // True when the release dropped the piece on another one far enough away
    // to be a drag (the two then swap, once the handler has returned).
    bool Release(QPoint point);
    bool Dragging() const { return DragOn; }
    engine::TTombol* Target() const { return Onto; }
    void Paint(QPainter& painter) const;

private:
    void RepaintTarget() const;

    TPuzzle& Board;
    engine::TTombol* From = nullptr;
    engine::TTombol* Onto = nullptr;
    QPoint PressPoint;
    bool DragOn = false;
};

} // namespace view
