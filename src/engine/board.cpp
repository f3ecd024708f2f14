/*
 * Plays both puzzles on one grid by shifting the contents of cells. A click or key is carried out
 * as single steps or one swap, recorded in History and then tested by CheckSolved, which informs
 * the events sink and ends a finished game through NotPlaying. CurEmptyX and CurEmptyY have two
 * roles: the current empty cell when sliding, and the first picked cell, or -1 for none, in the
 * jigsaw. Scramble starts a game; Unscramble and SetPieces end it and put the numbers back in
 * order.
 */
#include "engine/board.h"

#include <cstdlib>

namespace engine {

namespace {
// One do-nothing sink serves the boards that were given none, so EventsSink can be called without
// a null test.
NullPuzzleEvents NoEvents;
ClockSeededRandom& DefaultRandom()
{
    static ClockSeededRandom random;
    return random;
}
} // namespace

// ---------------------------------------------------------------- cells

TTombol::TTombol(Board* owner, int number, int left, int top, int width, int height, int column, int row)
    : Owner(owner), Number(number), HomeX(column), HomeY(row), PosX(column), PosY(row), CellX(left), CellY(top),
      CellWidth(width), CellHeight(height)
{
}

// The number is stored before the sink is called, because PaintCell paints from the cell's state.
// Without redraw, Shown keeps its old value, so a run of silent changes has to end with
// RedrawPieces, as in Scramble.
void TTombol::SetNumber(int number, bool redraw)
{
    Number = number;
    if (!redraw)
        return;
    if (number != 0) {
        Shown = true;
        Owner->Events().PaintCell(*this);
    } else {
        Shown = false;
        Owner->Events().InvalidateCell(*this);
    }
}

// ---------------------------------------------------------------- helpers

std::string PieceLabel(std::uint8_t gameKind, int number)
{
    if (gameKind == Numeric)
        return std::to_string(number);
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    if (number < 1)
        return {};
    if (number <= 52)
        return std::string(1, Letters[number - 1]);
    // Two letters count in base 52 with no zero digit, hence the -1. For 104, first = 103 / 52 - 1
    // = 0 and 103 % 52 = 51, which gives "Az"; 105 then gives "BA".
    int first = (number - 1) / 52 - 1;
    if (first >= 52)  // beyond two letters; never reached on a 20 x 20 board
        return std::to_string(number);
    return {Letters[first], Letters[(number - 1) % 52]};
}

// ---------------------------------------------------------------- board

Board::Board(int columns, int rows, IPuzzleEvents* events, IRandomSource* random)
    : EventsSink(events ? events : &NoEvents), Random(random ? random : &DefaultRandom())
{
    PiecesX = columns < MinPieces ? MinPieces : columns;
    PiecesY = rows < MinPieces ? MinPieces : rows;
    CurEmptyX = EmptyX = PiecesX - 1;
    CurEmptyY = EmptyY = PiecesY - 1;
    // The full 20 x 20 grid is created once, whatever the board's size, so SetPieces can change
    // the size without allocating and pointers to cells stay valid until the board is destroyed.
    for (int row = 0; row < MaxPieces; ++row)
        for (int column = 0; column < MaxPieces; ++column)
            Pieces[row][column] = new TTombol(this, 0, 0, 0, 0, 0, column, row);
}

Board::~Board()
{
    for (auto& row : Pieces)
        for (TTombol* cell : row)
            delete cell;
}

void Board::SetEvents(IPuzzleEvents* events) { EventsSink = events ? events : &NoEvents; }

// One step of the empty cell toward (dx, dy): the neighbour's piece moves in.
// The neighbour keeps its stale content; only its Number 0 marks it empty.
bool Board::MoveEmpty(int dx, int dy, bool redraw)
{
    const int x = CurEmptyX + dx, y = CurEmptyY + dy;
    if (x < 0 || x >= PiecesX || y < 0 || y >= PiecesY)
        return false;
    TTombol& e = *Pieces[CurEmptyY][CurEmptyX];
    TTombol& n = *Pieces[y][x];
    // The empty position moves before the two SetNumber calls, since these reach the sink at once
    // and a handler may read it. The neighbour is cleared last because its number is still needed
    // for the cell being filled. CurEmptyX and CurEmptyY must be on the board here, which holds
    // for the sliding puzzle only.
    CurEmptyX = x;
    CurEmptyY = y;
    e.SrcRect = n.SrcRect;
    e.HomeX = n.HomeX;
    e.HomeY = n.HomeY;
    e.SetNumber(n.Number, redraw);
    n.SetNumber(0, redraw);
    return true;
}

bool Board::MoveEmptyLeft(bool redraw) { return MoveEmpty(-1, 0, redraw); }
bool Board::MoveEmptyRight(bool redraw) { return MoveEmpty(+1, 0, redraw); }
bool Board::MoveEmptyUp(bool redraw) { return MoveEmpty(0, -1, redraw); }
bool Board::MoveEmptyDown(bool redraw) { return MoveEmpty(0, +1, redraw); }

void Board::PlaySoundIfOn(int resource)
{
    if (SoundOn && !QuietMoves)
        EventsSink->PlaySound(resource);
}

int Board::MovePiece(TTombol* cell)
{
    if (!cell)
        return -1;
    const MoveMark before = History.Mark(*this);
    const int a = cell->PosX;
    const int b = cell->PosY;

    if (PuzzleType == Sliding) {
        // A click in the line of the empty cell shifts the whole run between them. With the empty
        // cell at row 3 and a click at row 0 of the same column, three steps up move three pieces
        // down by one, and the clicked cell ends up empty. The step count is taken once, as
        // CurEmptyY changes on the way.
        if (a == CurEmptyX) {
            // A release on the empty cell itself counts as a move of zero steps.
            for (int steps = std::abs(b - CurEmptyY); steps > 0; --steps) {
                if (CurEmptyY < b)
                    MoveEmptyDown(true);
                else
                    MoveEmptyUp(true);
            }
        } else if (b == CurEmptyY) {
            for (int steps = std::abs(a - CurEmptyX); steps > 0; --steps) {
                if (CurEmptyX < a)
                    MoveEmptyRight(true);
                else
                    MoveEmptyLeft(true);
            }
        } else {
            return -1;
        }
        History.Commit(*this, before);
        CheckSolved();
        if (!NotPlaying)
            PlaySoundIfOn(SoundClick);
        return 0;
    }

    if (CurEmptyX == -1 && CurEmptyY == -1) {
        // First pick: the cell stays drawn pressed from the button-down.
        CurEmptyX = a;
        CurEmptyY = b;
        PlaySoundIfOn(SoundClick);
        return 0;
    }
    // Picking the same cell again cancels the selection. It is cleared before SetNumber, so the
    // repaint shows the cell unselected.
    if (a == CurEmptyX && b == CurEmptyY) {
        CurEmptyX = CurEmptyY = -1;
        cell->SetNumber(cell->Number, true);
        PlaySoundIfOn(SoundClick);
        return 0;
    }

    TTombol& s = *Pieces[CurEmptyY][CurEmptyX];
    // Clear the selection first so that neither cell repaints pressed.
    CurEmptyX = CurEmptyY = -1;
    const TRect keptRect = s.SrcRect;
    const int keptNumber = s.Number, keptHomeX = s.HomeX, keptHomeY = s.HomeY;
    s.SrcRect = cell->SrcRect;
    s.HomeX = cell->HomeX;
    s.HomeY = cell->HomeY;
    s.SetNumber(cell->Number, true);
    cell->SrcRect = keptRect;
    cell->HomeX = keptHomeX;
    cell->HomeY = keptHomeY;
    cell->SetNumber(keptNumber, true);
    History.Commit(*this, before);
    CheckSolved();
    if (!NotPlaying)
        PlaySoundIfOn(SoundSwap);
    return 0;
}

bool Board::KeyMove(Direction direction)
{
    if (NotPlaying || PuzzleType != Sliding || PiecesX == 0 || PiecesY == 0)
        return false;
    const MoveMark before = History.Mark(*this);
    bool moved;
    switch (direction) {
    // The arrow names the way the piece travels, so the empty cell goes the opposite way.
    case Direction::Left: moved = MoveEmptyRight(true); break;
    case Direction::Up: moved = MoveEmptyDown(true); break;
    case Direction::Right: moved = MoveEmptyLeft(true); break;
    case Direction::Down: moved = MoveEmptyUp(true); break;
    default: return false;
    }
    if (moved) {
        History.Commit(*this, before);
        CheckSolved();
        if (!NotPlaying)
            PlaySoundIfOn(SoundClick);
    }
    return true;
}

void Board::CheckSolved()
{
    bool solved = true;
    int expected = 1;
    for (int row = 0; row < PiecesY && solved; ++row) {
        for (int column = 0; column < PiecesX; ++column, ++expected) {
            // The home of the empty space is skipped, but expected still advances, so the numbers
            // after it must match their positions. On a 3 x 3 board with that home at the top
            // left, the remaining cells have to read 2 to 9.
            if (PuzzleType == Sliding && column == EmptyX && row == EmptyY)
                continue;
            if (Pieces[row][column]->Number != expected) {
                solved = false;
                break;
            }
        }
    }
    // PieceMoved is sent for unsolved boards too, and while NotPlaying still has its old value.
    // NotPlaying is set before PuzzleSolved, so that handler finds the game over, and the callers
    // use it to leave out the move's sound.
    EventsSink->PieceMoved();
    if (!solved)
        return;
    NotPlaying = true;
    if (PuzzleType != Sliding) {
        CurEmptyX = CurEmptyY = -1;
        EventsSink->InvalidateBoard(false);
    }
    EventsSink->PuzzleSolved();
}

int Board::CountMisplaced() const
{
    int count = 0;
    for (int row = 0; row < PiecesY; ++row)
        for (int column = 0; column < PiecesX; ++column) {
            const TTombol& c = *Pieces[row][column];
            // The empty cell must be left out: MoveEmpty leaves the home of the departed piece in
            // it, which would count as misplaced.
            if (c.Number != 0 && (c.HomeX != c.PosX || c.HomeY != c.PosY))
                ++count;
        }
    return count;
}

// ---------------------------------------------------------------- resets

void Board::Scramble()
{
    History.Clear();
    NotPlaying = false;
    if (PuzzleType == Sliding) {
        // Moves refused at the edge still count as one of the steps.
        for (int i = 0; i < ScrambleSteps; ++i) {
            // Walking the empty cell by legal moves, rather than shuffling the numbers, guarantees
            // a solvable board, as each step can be taken back.
            switch (Random->Next() % 4) {
            case 0: MoveEmptyLeft(false); break;
            case 1: MoveEmptyRight(false); break;
            case 2: MoveEmptyUp(false); break;
            default: MoveEmptyDown(false); break;
            }
        }
    } else {
        for (int i = 0; i < ScrambleSteps; ++i) {
            // Drawn in this order; a cell swapped with itself changes nothing.
            const int column1 = static_cast<int>(Random->Next() % PiecesX);
            const int row1 = static_cast<int>(Random->Next() % PiecesY);
            const int column2 = static_cast<int>(Random->Next() % PiecesX);
            const int row2 = static_cast<int>(Random->Next() % PiecesY);
            SwapContent(*Pieces[row1][column1], *Pieces[row2][column2], false);
        }
        CurEmptyX = CurEmptyY = -1;
    }
    RedrawPieces();
}

void Board::SwapContent(TTombol& a, TTombol& b, bool redraw)
{
    const TRect keptRect = a.SrcRect;
    const int keptNumber = a.Number, keptHomeX = a.HomeX, keptHomeY = a.HomeY;
    a.SrcRect = b.SrcRect;
    a.SetNumber(b.Number, redraw);
    a.HomeX = b.HomeX;
    a.HomeY = b.HomeY;
    b.SrcRect = keptRect;
    b.SetNumber(keptNumber, redraw);
    b.HomeX = keptHomeX;
    b.HomeY = keptHomeY;
}

// Numbers run row by row, and the empty cell's number is then replaced by 0, so it is missing from
// the board: with that home at the top left, 1 is absent. SrcRect is not touched here;
// LayOutPicture is what cuts the picture anew.
void Board::Unscramble()
{
    History.Clear();
    NotPlaying = true;
    if (PuzzleType == Sliding) {
        CurEmptyX = EmptyX;
        CurEmptyY = EmptyY;
    } else {
        CurEmptyX = CurEmptyY = -1;
    }
    int counter = 1;
    for (int row = 0; row < PiecesY; ++row)
        for (int column = 0; column < PiecesX; ++column) {
            TTombol& c = *Pieces[row][column];
            c.SetNumber(counter++, true);
            c.HomeX = c.PosX = column;
            c.HomeY = c.PosY = row;
        }
    if (PuzzleType == Sliding)
        Pieces[EmptyY][EmptyX]->SetNumber(0, true);
}

void Board::RedrawPieces()
{
    for (int row = 0; row < PiecesY; ++row)
        for (int column = 0; column < PiecesX; ++column) {
            TTombol& c = *Pieces[row][column];
            c.SetNumber(c.Number, true);
        }
}

bool Board::SetPieces(int columns, int rows)
{
    // A size out of range falls back to the minimum instead of the nearest limit, so 25 columns
    // become 3.
    if (columns < MinPieces || columns > MaxPieces)
        columns = MinPieces;
    if (rows < MinPieces || rows > MaxPieces)
        rows = MinPieces;
    const TColor keptColor = Pieces[0][0]->Color;
    NotPlaying = true;
    History.Clear();
    // An empty home in the bottom right corner follows that corner: (3, 3) on 4 x 4 becomes (4, 4)
    // on 5 x 5. Elsewhere it stays, unless the new size cuts it off: (4, 1) on 5 x 5 becomes (2,
    // 1) on 3 x 3.
    if (EmptyX == PiecesX - 1 && EmptyY == PiecesY - 1) {
        EmptyX = columns - 1;
        EmptyY = rows - 1;
    }
    PiecesX = columns;
    PiecesY = rows;
    if (EmptyX < 0 || EmptyX > PiecesX - 1)
        EmptyX = PiecesX - 1;
    if (EmptyY < 0 || EmptyY > PiecesY - 1)
        EmptyY = PiecesY - 1;

    // The new counts must be stored before this call, because the sink lays out the cells during
    // it.
    EventsSink->ResetLayout();

    int counter = 1;
    for (int row = 0; row < MaxPieces; ++row)
        for (int column = 0; column < MaxPieces; ++column) {
            TTombol& c = *Pieces[row][column];
            c.Color = keptColor;
            c.HomeX = c.PosX = column;
            c.HomeY = c.PosY = row;
            if (row < PiecesY && column < PiecesX) {
                c.Shown = true;
                c.SetNumber(counter++, false);
            } else {
                c.Shown = false;
            }
        }
    if (PuzzleType == Sliding) {
        Pieces[EmptyY][EmptyX]->SetNumber(0, true);
        CurEmptyX = EmptyX;
        CurEmptyY = EmptyY;
    } else {
        CurEmptyX = CurEmptyY = -1;
    }
    LayOutPicture();
    return true;
}

void Board::SetPuzzleType(std::uint8_t type)
{
    PuzzleType = type;
    Unscramble();
    LayOutPicture();
}

void Board::SetGameKind(std::uint8_t kind)
{
    GameKind = kind;
    EventsSink->InvalidateBoard(true);
    // The picture has to be dropped here, or the next LayOutPicture would set GameKind back to
    // Picture.
    ClearPicture();
    EventsSink->PictureReleased();
}

void Board::LayOutPicture()
{
    if (!BitmapPresent)
        return;
    // Integer division drops the remainder: 640 pixels over 3 columns give w = 213, and the last
    // pixel column is not used. Source rectangles and homes go by position without regard to
    // Number, so the numbers must already be in order, as they are after Unscramble or SetPieces.
    const int w = BitmapWidth / PiecesX;
    const int h = BitmapHeight / PiecesY;
    GameKind = Picture;
    for (int i = 0; i < PiecesY; ++i)
        for (int j = 0; j < PiecesX; ++j) {
            TTombol& c = *Pieces[i][j];
            c.SrcRect = {w * j, h * i, w * (j + 1), h * (i + 1)};
            c.HomeX = c.PosX = j;
            c.HomeY = c.PosY = i;
        }
}

void Board::SetPictureSize(int width, int height)
{
    // This records the size only; the cells get their source rectangles when LayOutPicture runs
    // next.
    BitmapPresent = true;
    BitmapWidth = width;
    BitmapHeight = height;
}

void Board::ClearPicture()
{
    BitmapPresent = false;
    BitmapWidth = BitmapHeight = 0;
}

} // namespace engine
