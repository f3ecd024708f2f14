// Moves that come from elsewhere than a click on the board: the solver's
// steps, a jigsaw drag, undo and redo. Each runs through the same rules,
// history and solved test as a click, so the frame sees them as moves.
#include "engine/board.h"
#include "engine/solver.h"

#include <cstdlib>

namespace engine {

namespace {

bool Inside(const Board& board, int x, int y) { return x >= 0 && x < board.PiecesX && y >= 0 && y < board.PiecesY; }

} // namespace

bool Board::PlayStep(const SolutionStep& step, bool sound)
{
    if (NotPlaying || !Inside(*this, step.X, step.Y) || !Inside(*this, step.ToX, step.ToY))
        return false;
    TTombol* piece = Pieces[step.Y][step.X];
    if (PuzzleType == Sliding
        && (step.ToX != CurEmptyX || step.ToY != CurEmptyY
            || std::abs(step.X - step.ToX) + std::abs(step.Y - step.ToY) != 1))
        return false;
    QuietMoves = !sound;
    const bool played = PuzzleType == Sliding ? MovePiece(piece) == 0 : SwapPieces(piece, Pieces[step.ToY][step.ToX]);
    QuietMoves = false;
    return played;
}

bool Board::SwapPieces(TTombol* from, TTombol* to)
{
    if (NotPlaying || PuzzleType == Sliding || !from || !to || from == to)
        return false;
    if (CurEmptyX >= 0 && CurEmptyY >= 0 && Inside(*this, CurEmptyX, CurEmptyY)) {
        // A drag is a gesture of its own: an earlier pick is let go.
        TTombol& selected = *Pieces[CurEmptyY][CurEmptyX];
        CurEmptyX = CurEmptyY = -1;
        selected.SetNumber(selected.Number, true);
    }
    CurEmptyX = from->PosX;
    CurEmptyY = from->PosY;
    return MovePiece(to) == 0;
}

bool Board::Undo()
{
    if (NotPlaying || !History.Undo(*this))
        return false;
    AfterHistoryMove();
    return true;
}

bool Board::Redo()
{
    if (NotPlaying || !History.Redo(*this))
        return false;
    AfterHistoryMove();
    return true;
}

// Undo and redo are moves of the game: they end it when they reach the
// solved board, and sound as the move they take back or make again.
void Board::AfterHistoryMove()
{
    CheckSolved();
    if (!NotPlaying)
        PlaySoundIfOn(PuzzleType == Sliding ? SoundClick : SoundSwap);
}

} // namespace engine
