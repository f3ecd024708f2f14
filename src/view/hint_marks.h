// Hint's marks on the board: the piece to slide, or a misplaced piece and
// its home, ringed for about a second. A mark belongs to the game and the
// move it was made at: the history's serial and move count say when it has
// gone stale.
#pragma once

#include "engine/solver.h"

#include <QPoint>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace view {

class TPuzzle;

class HintMarks {
public:
    explicit HintMarks(TPuzzle& board);

    // Marks the step (none: only the old marks go).
    void Show(const std::optional<engine::SolutionStep>& step);
    void Hide();
    bool Shown() const;
    // The cells marked, while the hint shows.
    const std::vector<QPoint>& Cells() const { return Marks; }
    const QTimer& Clock() const { return Timer; }
    static constexpr int ShowMs = 1000;

    // The board made a move: a mark made before it goes.
    void AfterMove();
    void Paint(QPainter& painter) const;

private:
    struct Stamp {
        std::uint32_t Serial = 0;
        int Moves = -1;
        bool operator==(const Stamp&) const = default;
    };
    Stamp Now() const;

    TPuzzle& Board;
    std::vector<QPoint> Marks;
    Stamp MarkStamp;
    QTimer Timer;
};

} // namespace view
