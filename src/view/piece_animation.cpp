/*
 * Turns the cells a move repainted into short flights of pieces from their old cells to their new
 * ones. Two arrays with one entry per cell carry the state between calls: the number the cell was
 * last taken to show, and whether it has been repainted since. CellChanged marks cells; then
 * either AfterMove matches them into flights or Painted accepts them as they stand, so a glide
 * starts only if AfterMove comes before the next paint. The clock then drives Step, which moves
 * the flights and requests repaints, Paint draws them, and Finish drops them.
 */
#include "view/piece_animation.h"

#include "platform/painter.h"
#include "view/puzzle.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace view {

using engine::TTombol;

PieceAnimation::PieceAnimation(TPuzzle& board) : Board(board)
{
    // The clock runs evenly from 0 to 1 and Step applies the easing, so a position given to
    // SetProgress is eased the same way.
    Clock.setStartValue(0.0);
    Clock.setEndValue(1.0);
    Clock.setDuration(DurationMs);
    connect(&Clock, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { Step(v.toReal()); });
    connect(&Clock, &QVariantAnimation::finished, this, [this] { Finish(); });
}

void PieceAnimation::SetEnabled(bool on)
{
    if (on == On)
        return;
    Finish();
    On = on;
    Drawn.clear();
    Dirty.clear();
    AnyDirty = false;
    if (On)
        Sync();
}

// A positive limit leaves a running glide as it is, since AfterMove reads the duration only when
// it starts one.
void PieceAnimation::SetLongest(int ms)
{
    Longest = ms;
    if (Longest <= 0)
        Finish();
}

// A limit of 50 gives 50 ms and 500 gives 120; 0 or less is passed on, and AfterMove then starts
// no glide.
int PieceAnimation::Duration() const { return std::min(Longest, DurationMs); }

// Takes the model's present numbers as drawn and unmarks every cell, so changes made before this
// call start no glide.
void PieceAnimation::Sync()
{
    const engine::Board& model = Board.Model;
    DrawnColumns = model.PiecesX;
    DrawnRows = model.PiecesY;
    Drawn.assign(std::size_t(DrawnColumns) * DrawnRows, 0);
    Dirty.assign(Drawn.size(), 0);
    for (int row = 0; row < DrawnRows; ++row)
        for (int column = 0; column < DrawnColumns; ++column)
            Drawn[std::size_t(row) * DrawnColumns + column] = model.Pieces[row][column]->Number;
    AnyDirty = false;
}

void PieceAnimation::CellChanged(const TTombol& cell)
{
    if (!On)
        return;
    // Another move while one glides: the glide ends where it was going.
    if (Running())
        Finish();
    // The arrays are indexed by the old column count, so marks cannot be carried over to a board
    // of other dimensions.
    if (DrawnColumns != Board.Model.PiecesX || DrawnRows != Board.Model.PiecesY) {
        Sync();
        return;
    }
    if (cell.PosX < 0 || cell.PosY < 0 || cell.PosX >= DrawnColumns || cell.PosY >= DrawnRows)
        return;
    // Cells are stored row by row: with four columns, column 2 of row 1 is index 6, and 6 / 4 and
    // 6 % 4 lead back to it.
    Dirty[std::size_t(cell.PosY) * DrawnColumns + cell.PosX] = 1;
    AnyDirty = true;
}

void PieceAnimation::Painted()
{
    if (!On || !AnyDirty)
        return;
    const engine::Board& model = Board.Model;
    if (DrawnColumns != model.PiecesX || DrawnRows != model.PiecesY) {
        Sync();
        return;
    }
    for (std::size_t i = 0; i < Dirty.size(); ++i)
        if (Dirty[i]) {
            Drawn[i] = model.Pieces[i / DrawnColumns][i % DrawnColumns]->Number;
            Dirty[i] = 0;
        }
    AnyDirty = false;
}

void PieceAnimation::AfterMove()
{
    if (!On || !AnyDirty)
        return;
    const engine::Board& model = Board.Model;
    if (DrawnColumns != model.PiecesX || DrawnRows != model.PiecesY) {
        Sync();
        return;
    }
    Flights.clear();
    bool matched = true;
    for (std::size_t i = 0; i < Dirty.size() && matched; ++i) {
        if (!Dirty[i])
            continue;
        const TTombol& cell = *model.Pieces[i / DrawnColumns][i % DrawnColumns];
        // A hidden cell or one numbered 0 receives no piece, and an unchanged number means nothing
        // arrived.
        if (!cell.Shown || cell.Number == 0 || cell.Number == Drawn[i])
            continue;
        // The cell the piece left is among those the move repainted.
        matched = false;
        // If two marked cells were drawn as 5, 0 and now hold 0, 5, the second finds its 5 in the
        // first one's old number and flies from there. A number found in no other marked cell ends
        // the matching without a glide.
        for (std::size_t j = 0; j < Dirty.size(); ++j)
            if (Dirty[j] && j != i && Drawn[j] == cell.Number) {
                const TTombol& from = *model.Pieces[j / DrawnColumns][j % DrawnColumns];
                const QPoint start(from.CellX, from.CellY);
                Flights.push_back({cell.PosX, cell.PosY, QRect(cell.CellX, cell.CellY, cell.CellWidth, cell.CellHeight),
                                   start, start});
                matched = true;
                break;
            }
    }
    // Must follow the matching, which needs the old numbers. It runs even when no glide starts, so
    // that the next move is compared with this board.
    for (std::size_t i = 0; i < Dirty.size(); ++i)
        if (Dirty[i]) {
            Drawn[i] = model.Pieces[i / DrawnColumns][i % DrawnColumns]->Number;
            Dirty[i] = 0;
        }
    AnyDirty = false;
    // A scramble, a redraw or anything else that is no single move jumps.
    if (!matched || Flights.empty() || !IsOneMove() || Duration() <= 0) {
        Flights.clear();
        return;
    }
    At = 0;
    for (const Flight& f : Flights) {
        Board.RepaintRect(Reach(f, f.From));
        Board.RepaintRect(Reach(f, f.To.topLeft()));
    }
    Clock.stop();
    Clock.setDuration(Duration());
    Clock.start();
}

// Needs at least one flight, because it reads the first; AfterMove checks that beforehand.
bool PieceAnimation::IsOneMove() const
{
    const auto step = [](const Flight& f) {
        return QPoint(f.From.x() == f.To.x() ? 0 : (f.From.x() < f.To.x() ? 1 : -1),
                      f.From.y() == f.To.y() ? 0 : (f.From.y() < f.To.y() ? 1 : -1));
    };
    // Two pieces trading places may be any distance apart. Two pieces of a slide fail this test
    // and go on to the next.
    if (Flights.size() == 2) {
        const Flight& a = Flights[0];
        const Flight& b = Flights[1];
        if (a.From == b.To.topLeft() && b.From == a.To.topLeft())
            return true;
    }
    // A slide: every piece one cell the same way.
    const QPoint first = step(Flights.front());
    if (std::abs(first.x()) + std::abs(first.y()) != 1)
        return false;
    for (const Flight& f : Flights) {
        if (step(f) != first)
            return false;
        // The one pixel allows for cells that are not spaced exactly by their width: at width 50 a
        // distance of 51 passes, while two cells, about 100, do not.
        const int dx = std::abs(f.From.x() - f.To.x()), dy = std::abs(f.From.y() - f.To.y());
        if ((first.x() != 0 && dx > f.To.width() + 1) || (first.y() != 0 && dy > f.To.height() + 1))
            return false;
    }
    return true;
}

void PieceAnimation::Forget()
{
    Finish();
    if (On)
        Sync();
}

// RepaintRect only queues an update, so by the time the board paints, the flights are gone and the
// pieces are at rest in their cells.
void PieceAnimation::Finish()
{
    if (Clock.state() != QAbstractAnimation::Stopped)
        Clock.stop();
    if (Flights.empty())
        return;
    for (const Flight& f : Flights) {
        Board.RepaintRect(Reach(f, f.Now));
        Board.RepaintRect(Reach(f, f.To.topLeft()));
    }
    Flights.clear();
    At = 1;
}

bool PieceAnimation::Hides(const TTombol& cell) const
{
    for (const Flight& f : Flights)
        if (f.Column == cell.PosX && f.Row == cell.PosY)
            return true;
    return false;
}

// Null when the board has shrunk or the cell no longer has the rectangle the flight was aimed at;
// Paint then skips the piece.
const TTombol* PieceAnimation::CellOf(const Flight& flight) const
{
    const engine::Board& model = Board.Model;
    if (flight.Column >= model.PiecesX || flight.Row >= model.PiecesY)
        return nullptr;
    const TTombol* cell = model.Pieces[flight.Row][flight.Column];
    return QRect(cell->CellX, cell->CellY, cell->CellWidth, cell->CellHeight) == flight.To ? cell : nullptr;
}

// Outside picture games a 40 by 40 tile grows by 40 / 4 + 3 = 13 pixels on each side, to 66 by 66.
QRect PieceAnimation::Reach(const Flight& flight, QPoint at) const
{
    const int w = flight.To.width(), h = flight.To.height();
    QRect r(at, QSize(w, h));
    // A label may reach a little past its tile.
    if (Board.Model.GameKind != engine::Picture)
        r.adjust(-w / 4 - 3, -h / 4 - 3, w / 4 + 3, h / 4 + 3);
    return r;
}

QRect PieceAnimation::Covered() const
{
    QRect all;
    for (const Flight& f : Flights)
        all |= Reach(f, f.Now);
    return all;
}

// Stops the clock so the glide stays where it is put. Even at 1 the flights remain until Finish is
// called.
void PieceAnimation::SetProgress(qreal progress)
{
    if (Flights.empty())
        return;
    Clock.stop();
    Step(progress);
}

void PieceAnimation::Step(qreal progress)
{
    if (Flights.empty())
        return;
    At = std::clamp(progress, 0.0, 1.0);
    const qreal eased = Curve.valueForProgress(At);
    for (Flight& f : Flights) {
        const QPoint to = f.To.topLeft();
        // Reckoned from the start each time, so rounding does not add up. Halfway, the curve gives
        // 0.875, and a piece going from 100 to 140 stands at 135.
        const QPoint now(f.From.x() + int(std::lround((to.x() - f.From.x()) * eased)),
                         f.From.y() + int(std::lround((to.y() - f.From.y()) * eased)));
        if (now == f.Now)
            continue;
        // Only where the piece was and where it is now.
        Board.RepaintRect(Reach(f, f.Now) | Reach(f, now));
        f.Now = now;
    }
}

void PieceAnimation::Paint(QPainter& painter, platform::Painter& dc, const QRect& bounds)
{
    for (const Flight& f : Flights) {
        const TTombol* cell = CellOf(f);
        if (!cell || !Reach(f, f.Now).intersects(bounds))
            continue;
        // The cell is drawn as if at rest and shifted back along its way: at 135 with the target
        // at 140 the offset is -5. It is in whole pixels, which labels drawn from kept glyph runs
        // require, and is undone before the next piece.
        const QPoint offset = f.Now - f.To.topLeft();
        painter.translate(offset);
        Board.Draw(dc, *cell, false, true);
        painter.translate(-offset);
    }
}

bool DesktopWantsNoAnimation()
{
    // Qt 6.4 has no reduced-motion hint: QStyleHints names none, and the
    // general UI effect (QApplication::isEffectEnabled) is off by default
    // under every Unix theme, so it tells nothing of the desktop's wish.
    // The option is the player's switch until Qt exposes one.
    return false;
}

} // namespace view
