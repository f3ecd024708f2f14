// The board's help for the player: the hint marks, a jigsaw piece dragged
// onto another, and the keyboard cursor of a jigsaw game, with the overlay
// that shows them on the board.
#pragma once

#include "engine/solver.h"

#include <QColor>
#include <QPoint>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;
class QRect;

namespace engine {
struct TTombol;
}

namespace view {

class TPuzzle;

// Every mark is a dark ring around a light one, so that one of the two
// stands out on any picture and any tile colour.
struct TRings {
    QColor Outer, Inner;
};
inline const TRings HintRings{QColor(0, 0, 0), QColor(255, 255, 0)};
inline const TRings CursorRings{QColor(255, 255, 255), QColor(0, 0, 0)};
constexpr int RingWidth = 2;

class TBoardAssist {
public:
    explicit TBoardAssist(TPuzzle& board);

    // Marks the solver's next move for about a second: the piece to slide,
    // or a misplaced piece and its home (none: only the old marks go).
    void ShowHint(const std::optional<engine::TStep>& step);
    void HideHint();
    bool HintShown() const;
    // The cells marked, while the hint shows.
    const std::vector<QPoint>& HintCells() const { return Marks; }
    const QTimer& HintClock() const { return HintTimer; }
    static constexpr int HintMs = 1000;

    // The mouse on the board (jigsaw): a press on a piece, the moves with
    // the button down, and the release, which answers true when it dropped
    // the piece on another one far enough away to be a drag (the two then
    // swap, once the handler has returned).
    void Press(QPoint point);
    void Move(QPoint point);
    bool Release(QPoint point);
    bool Dragging() const { return DragOn; }
    engine::TTombol* DragTarget() const { return Target; }

    // Arrow keys, Space and Enter of a jigsaw game in progress: false for
    // every other key and in a sliding game.
    bool Key(int qtKey);
    bool CursorShown() const;
    QPoint Cursor() const { return CursorCell; }
    void HideCursor();

    // The board made a move.
    void PieceMoved();
    // The marks over the painted board.
    void Paint(QPainter& painter) const;

private:
    struct TStamp {
        std::uint32_t Serial = 0;
        int Moves = -1;
        bool operator==(const TStamp&) const = default;
    };
    TStamp Now() const;
    QRect CellRect(QPoint cell) const;
    void Repaint(QPoint cell) const;

    TPuzzle& Board;

    std::vector<QPoint> Marks;
    TStamp HintStamp;
    QTimer HintTimer;

    engine::TTombol* DragFrom = nullptr;
    engine::TTombol* Target = nullptr;
    QPoint PressPoint;
    bool DragOn = false;

    bool CursorOn = false;
    std::uint32_t CursorSerial = 0;
    QPoint CursorCell{0, 0};
};

} // namespace view
