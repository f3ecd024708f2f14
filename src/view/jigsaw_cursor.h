// The keyboard cursor of a jigsaw game: the arrows show it (on the picked
// piece, or where it was last) and then move it; Space and Enter pick or
// drop the piece under it, as a click would. It goes with the game it was
// shown in.
#pragma once

#include <QPoint>
#include <cstdint>

class QPainter;

namespace view {

class TPuzzle;

class JigsawCursor {
public:
    explicit JigsawCursor(TPuzzle& board) : Board(board) {}

    // Arrow keys, Space and Enter of a jigsaw game in progress: false for
    // every other key and in a sliding game.
    bool Key(int qtKey);
    bool Shown() const;
    QPoint Cell() const { return At; }
    void Hide();
    void Paint(QPainter& painter) const;

private:
    TPuzzle& Board;
    bool On = false;
    std::uint32_t Serial = 0;
    QPoint At{0, 0};
};

} // namespace view
