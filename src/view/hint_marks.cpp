/*
 * Keeps the ringed cells with the game serial and move count they were made at, and checks both
 * again when painting, so a stale mark is not drawn even before the timer or AfterMove clears it.
 */
#include "view/hint_marks.h"

#include "view/board_marks.h"
#include "view/puzzle.h"

namespace view {

HintMarks::HintMarks(TPuzzle& board) : Board(board)
{
    Timer.setSingleShot(true);
    Timer.setInterval(ShowMs);
    // With Timer as the context the connection ends with it, so the captured this is not used
    // after the marks are gone.
    QObject::connect(&Timer, &QTimer::timeout, &Timer, [this] { Hide(); });
}

HintMarks::Stamp HintMarks::Now() const { return {Board.Model.History.Serial(), Board.Model.History.Moves()}; }

void HintMarks::Show(const std::optional<engine::SolutionStep>& step)
{
    Hide();
    if (!step)
        return;
    Marks = {QPoint(step->X, step->Y)};
    if (!Board.Model.IsSliding())
        Marks.push_back(QPoint(step->ToX, step->ToY));
    MarkStamp = Now();
    for (QPoint cell : Marks)
        Board.RepaintCell(cell);
    Timer.start();
}

void HintMarks::Hide()
{
    Timer.stop();
    for (QPoint cell : Marks)
        Board.RepaintCell(cell);
    Marks.clear();
}

bool HintMarks::Shown() const { return !Marks.empty() && MarkStamp == Now() && !Board.Model.NotPlaying; }

void HintMarks::AfterMove()
{
    if (!Marks.empty() && !(MarkStamp == Now()))
        Hide();
}

void HintMarks::Paint(QPainter& painter) const
{
    if (Shown())
        for (QPoint cell : Marks)
            DrawRings(painter, Board.CellRect(cell), HintRings);
}

} // namespace view
