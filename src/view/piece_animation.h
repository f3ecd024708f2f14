// Pieces that glide: after a move the board's state is final at once, and
// only the drawing lags. The board window tells this of every cell a move
// repainted; once the move is over (AfterMove) the cells whose piece
// changed are matched with the cells the pieces left, and when that is one
// move (a row or column slid one cell, or two pieces swapped) each piece is
// drawn on its way from the old cell to the new, from the board's own
// drawing of the new cell (the kept piece image when there is one), about
// 120 ms with an easing curve. Each frame repaints only the moving pieces'
// rectangles. A new move, a layout or a new picture finishes the glide at
// once. Off, it records nothing, runs no timer and the board paints as it
// always has.
#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QVariantAnimation>
#include <vector>

class QPainter;

namespace engine {
struct TTombol;
}
namespace platform {
class Painter;
}

namespace view {

class TPuzzle;

class PieceAnimation : public QObject {
    Q_OBJECT
public:
    static constexpr int DurationMs = 120;

    explicit PieceAnimation(TPuzzle& board);

    // Off finishes a glide at once and forgets what was drawn.
    void SetEnabled(bool on);
    bool Enabled() const { return On; }
    // The longest a glide may take, for moves that come quickly one after
    // another (Solve's playback); 0 or less: moves jump.
    void SetLongest(int ms);
    int Duration() const;

    // From the board window: a cell was repainted by the board.
    void CellChanged(const engine::TTombol& cell);
    // A move is over: glide what it moved, if it was one move.
    void AfterMove();
    // The board is being painted from state: what was repainted without a
    // move (a scramble, a redraw) is drawn now, and no move's start.
    void Painted();
    // The cells were laid out anew or the board replaced: finish, and take
    // the board as it stands as drawn.
    void Forget();
    // Jumps to the end of a glide now.
    void Finish();

    bool Running() const { return !Flights.empty(); }
    int Moving() const { return int(Flights.size()); }
    // The cell's piece is on its way and not at rest in it.
    bool Hides(const engine::TTombol& cell) const;
    // Draws the moving pieces where they are now.
    void Paint(QPainter& painter, platform::Painter& dc, const QRect& bounds);
    // Where a glide stands, 0 to 1: a test or a benchmark steps through it.
    void SetProgress(qreal progress);
    qreal Progress() const { return At; }
    // The rectangle the moving pieces cover now, in the board's pixels.
    QRect Covered() const;
    const QVariantAnimation& Timer() const { return Clock; }

private:
    // By column and row, not by cell: a board rebuilt mid-glide leaves no
    // cell behind to point at.
    struct Flight {
        int Column, Row;
        QRect To;     // the new cell
        QPoint From;  // the old cell's top-left
        QPoint Now;
    };
    const engine::TTombol* CellOf(const Flight& flight) const;
    QRect Reach(const Flight& flight, QPoint at) const;
    void Sync();
    void Step(qreal progress);
    bool IsOneMove() const;

    TPuzzle& Board;
    QVariantAnimation Clock;
    QEasingCurve Curve{QEasingCurve::OutCubic};
    std::vector<Flight> Flights;
    std::vector<int> Drawn;  // the number each cell held when last matched
    std::vector<char> Dirty;
    int DrawnColumns = 0, DrawnRows = 0;
    bool AnyDirty = false;
    bool On = false;
    int Longest = DurationMs;
    qreal At = 1;
};

// Whether the desktop asks for as little motion as can be, where Qt tells
// it; the pieces then jump whatever the option says.
bool DesktopWantsNoAnimation();

} // namespace view
