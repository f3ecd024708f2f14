// Every move and scramble carries a piece's number, home and picture slice
// (SrcRect) together, on a board whose slices all differ.
#include "engine/board.h"
#include "engine/random_source.h"
#include "support/recording_events.h"

#include <QtTest>

using namespace engine;
using testing_support::RecordingEvents;

namespace {

// The slice of the picture the piece at home (x, y) shows on a board of
// 60 x 40 pixel cells.
TRect Slice(int x, int y) { return {x * 60, y * 40, x * 60 + 60, y * 40 + 40}; }

// Every piece of the board still holds the slice and home of its number.
// The empty cell of a sliding puzzle holds nothing that counts.
engine::Direction DirectionNamed(const QString& name)
{
    if (name == "left")
        return engine::Direction::Left;
    if (name == "up")
        return engine::Direction::Up;
    return name == "right" ? engine::Direction::Right : engine::Direction::Down;
}

QString Mismatch(const engine::Board& board)
{
    for (int r = 0; r < board.PiecesY; ++r)
        for (int c = 0; c < board.PiecesX; ++c) {
            const TTombol& t = *board.Pieces[r][c];
            if (board.IsSliding() && t.Number == 0)
                continue;
            const int homeX = (t.Number - 1) % board.PiecesX, homeY = (t.Number - 1) / board.PiecesX;
            if (t.HomeX != homeX || t.HomeY != homeY || !(t.SrcRect == Slice(homeX, homeY)))
                return QString("piece %1 at %2,%3 has home %4,%5 and slice %6,%7")
                    .arg(t.Number).arg(c).arg(r).arg(t.HomeX).arg(t.HomeY).arg(t.SrcRect.left).arg(t.SrcRect.top);
        }
    return {};
}

// Whether anything moved at all, so a case that does nothing proves nothing.
bool Moved(const engine::Board& board)
{
    int expected = 1;
    for (int r = 0; r < board.PiecesY; ++r)
        for (int c = 0; c < board.PiecesX; ++c, ++expected)
            if (board.Pieces[r][c]->Number != expected && !(board.IsSliding() && c == board.EmptyX && r == board.EmptyY))
                return true;
    return false;
}

} // namespace

class PieceContentTest : public QObject {
    Q_OBJECT

private slots:
    void movesCarryTheSlice_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("moves");  // "c x y": click the cell; "k left": arrow key; "s": scramble
        QTest::newRow("slide along the row") << int(Sliding) << "c 0 3";
        QTest::newRow("slide along the column") << int(Sliding) << "c 3 0";
        QTest::newRow("slides there and back") << int(Sliding) << "c 0 3,c 0 0,c 3 0,c 3 3";
        QTest::newRow("arrow keys") << int(Sliding) << "k left,k left,k up,k right,k up";
        QTest::newRow("sliding scramble") << int(Sliding) << "s";
        QTest::newRow("sliding scramble then a slide") << int(Sliding) << "s,k 37,k 38";
        QTest::newRow("jigsaw swap") << int(Jigsaw) << "c 0 0,c 3 2";
        QTest::newRow("jigsaw swaps in a chain") << int(Jigsaw) << "c 0 0,c 1 0,c 1 0,c 2 3,c 2 3,c 0 0";
        QTest::newRow("jigsaw scramble") << int(Jigsaw) << "s";
    }
    void movesCarryTheSlice()
    {
        QFETCH(int, type);
        QFETCH(QString, moves);
        RecordingEvents events;
        ClockSeededRandom random(31);
        engine::Board board(4, 4, &events, &random);
        events.Board = &board;
        board.SetPictureSize(240, 160);
        board.PuzzleType = std::uint8_t(type);
        board.SetPieces(4, 4);
        QCOMPARE(Mismatch(board), QString());
        board.NotPlaying = false;
        for (const QString& move : moves.split(',')) {
            const QStringList parts = move.split(' ');
            if (parts[0] == "s")
                board.Scramble();
            else if (parts[0] == "k")
                QVERIFY(board.KeyMove(DirectionNamed(parts[1])));
            else
                QCOMPARE(board.MovePiece(board.Pieces[parts[2].toInt()][parts[1].toInt()]), 0);
            QCOMPARE(Mismatch(board), QString());
        }
        QVERIFY(Moved(board));
    }
};

QTEST_GUILESS_MAIN(PieceContentTest)
#include "test_piece_content.moc"
