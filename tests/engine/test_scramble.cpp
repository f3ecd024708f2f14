// Scrambling and the resets.
#include "engine/board.h"
#include "support/recording_events.h"

#include <QtTest>
#include <set>
#include <vector>

using namespace engine;
using testing_support::RecordingEvents;
using testing_support::SequenceRandom;

namespace {

// Parity of the permutation that takes the home order to the board.
int PermutationParity(const std::vector<int>& p)
{
    // p must hold each of 0 to n - 1 once: the entries are used as indices, and a cell left at -1
    // would read far outside.
    std::vector<bool> seen(p.size());
    int parity = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (seen[i])
            continue;
        int length = 0;
        // Follows one cycle until it closes. A cycle of k entries takes k - 1 swaps, so {1, 0, 2}
        // is odd and {1, 2, 0}, one cycle of three, is even.
        for (std::size_t j = i; !seen[j]; j = std::size_t(p[j])) {
            seen[j] = true;
            ++length;
        }
        parity ^= (length - 1) & 1;
    }
    return parity;
}

} // namespace

// Two kinds of random source drive the boards. A seeded generator runs many scrambles whose
// properties must hold for any walk; a written sequence of draws fixes the exact cells a scramble
// must touch. Qt Test pairs each test with the function of the same name ending in _data, where
// there is one.
class ScrambleTest : public QObject {
    Q_OBJECT
private slots:
    // A sliding scramble must be reachable by legal slides: the numbers form a
    // permutation whose parity matches the empty cell's distance from home.
    void slidingScrambleIsSolvable_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("emptyX");
        QTest::addColumn<int>("emptyY");
        QTest::newRow("3x3") << 3 << 3 << 2 << 2;
        QTest::newRow("4x4 home top-left") << 4 << 4 << 0 << 0;
        QTest::newRow("5x3") << 5 << 3 << 4 << 2;
        QTest::newRow("20x20 home inside") << 20 << 20 << 7 << 11;
        QTest::newRow("3x20") << 3 << 20 << 2 << 19;
    }
    void slidingScrambleIsSolvable()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, emptyX);
        QFETCH(int, emptyY);
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            RecordingEvents events;
            ClockSeededRandom random(seed);
            engine::Board board(columns, rows, &events, &random);
            events.Board = &board;
            board.SetPieces(columns, rows);
            // Set after SetPieces, which may move the home itself, and before Unscramble, which
            // lays the pieces out around it. The scramble then starts from a solved board with
            // this home.
            board.EmptyX = emptyX;
            board.EmptyY = emptyY;
            board.Unscramble();
            board.Scramble();
            QVERIFY(!board.NotPlaying);

            const int n = columns * rows;
            const int emptyHome = emptyY * columns + emptyX;
            std::vector<int> perm(std::size_t(n), -1);
            std::set<int> numbers;
            int hidden = 0;
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c) {
                    const TTombol& cell = *board.Pieces[r][c];
                    if (!cell.Shown) {
                        ++hidden;
                        QCOMPARE(cell.Number, 0);
                        QCOMPARE(c, board.CurEmptyX);
                        QCOMPARE(r, board.CurEmptyY);
                        // The empty cell counts as the piece whose home is the empty home. Without
                        // it the entries would not form a full permutation, and the parity would
                        // mean nothing.
                        perm[std::size_t(r * columns + c)] = emptyHome;
                        continue;
                    }
                    // The number of the empty home is left out, not moved up: on 3 x 3 with the
                    // home at 2,2 the pieces are 1 to 8 and no 9 occurs.
                    QVERIFY(cell.Number >= 1 && cell.Number <= n && cell.Number != emptyHome + 1);
                    QVERIFY(numbers.insert(cell.Number).second);
                    // The home travels with the piece.
                    QCOMPARE((cell.HomeY * columns + cell.HomeX) + 1, cell.Number);
                    perm[std::size_t(r * columns + c)] = cell.Number - 1;
                }
            QCOMPARE(hidden, 1);
            QCOMPARE(int(numbers.size()), n - 1);
            // A slide swaps the empty cell with a neighbour, which flips the parity and changes
            // this distance by one. Both start at 0, so they agree modulo 2 after any number of
            // slides; two pieces exchanged on their own would break that.
            const int distance = std::abs(board.CurEmptyX - emptyX) + std::abs(board.CurEmptyY - emptyY);
            QCOMPARE(PermutationParity(perm), distance % 2);
        }
    }

    void slidingScrambleCountsRefusedSteps()
    {
        // Always "left": the first two steps move, the other 9998 are refused
        // at the edge and still use up their turn.
        RecordingEvents events;
        SequenceRandom random({0});
        engine::Board board(3, 3, &events, &random);
        board.Unscramble();
        board.Scramble();
        // One draw per step, whether the step moved or was refused.
        QCOMPARE(random.Index, std::size_t(ScrambleSteps));
        QCOMPARE(board.CurEmptyX, 0);
        QCOMPARE(board.CurEmptyY, 2);
        // The bottom row starts as 7, 8, empty. The first step makes it 7, empty, 8 and the second
        // empty, 7, 8.
        QCOMPARE(board.Pieces[2][1]->Number, 7);
        QCOMPARE(board.Pieces[2][2]->Number, 8);
    }

    void scrambleRepaintsOnceAtTheEnd()
    {
        RecordingEvents events;
        ClockSeededRandom random(7);
        engine::Board board(4, 4, &events, &random);
        board.Unscramble();
        // Unscramble has logged events of its own; cleared here so that the counts below belong to
        // the scramble.
        events.Log.clear();
        board.Scramble();
        // 16 cells less the empty one, each painted once however many steps the walk took; the
        // empty cell is invalidated instead.
        QCOMPARE(events.Only("paint").size(), 15);
        QCOMPARE(events.Only("inval").size(), 1);
    }

    void jigsawScramble()
    {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            RecordingEvents events;
            ClockSeededRandom random(seed);
            engine::Board board(5, 4, &events, &random);
            board.PuzzleType = Jigsaw;
            board.SetPictureSize(100, 80);
            board.SetPieces(5, 4);
            // A selection left from before the scramble, which must be gone afterwards: -1, -1
            // stands for none.
            board.CurEmptyX = 2;
            board.CurEmptyY = 1;
            board.Scramble();
            QCOMPARE(board.CurEmptyX, -1);
            QCOMPARE(board.CurEmptyY, -1);
            std::set<int> numbers;
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 5; ++c) {
                    const TTombol& cell = *board.Pieces[r][c];
                    QVERIFY(cell.Shown);
                    QVERIFY(numbers.insert(cell.Number).second);
                    QCOMPARE(cell.HomeY * 5 + cell.HomeX + 1, cell.Number);
                    QCOMPARE(cell.SrcRect, (TRect{cell.HomeX * 20, cell.HomeY * 20, cell.HomeX * 20 + 20,
                                                  cell.HomeY * 20 + 20}));
                    // The position belongs to the cell and stays, while number, home and slice
                    // travel with the piece.
                    QCOMPARE(cell.PosX, c);
                    QCOMPARE(cell.PosY, r);
                }
            // 20 different numbers with 1 as the lowest and 20 as the highest can only be 1 to 20,
            // so no piece was lost.
            QCOMPARE(*numbers.begin(), 1);
            QCOMPARE(*numbers.rbegin(), 20);
        }
    }

    void jigsawScrambleDrawOrder()
    {
        // One real swap, then only zeros: every later step swaps (0, 0) with
        // itself. On 4 x 3 the draws 5, 4, 4, 2 give column1 5 % 4 = 1, row1
        // 4 % 3 = 1, column2 4 % 4 = 0, row2 2 % 3 = 2; another order or the
        // other modulus picks other cells.
        RecordingEvents events;
        // Four draws for each step, two cells of a column and a row. The check on Index below
        // makes sure that exactly this many are used.
        std::vector<std::uint32_t> draws(std::size_t(4 * ScrambleSteps), 0);
        draws[0] = 5;
        draws[1] = 4;
        draws[2] = 4;
        draws[3] = 2;
        SequenceRandom random(draws);
        engine::Board board(4, 3, &events, &random);
        events.Board = &board;
        board.PuzzleType = Jigsaw;
        board.SetPictureSize(400, 300);
        board.SetPieces(4, 3);
        board.Scramble();
        QCOMPARE(random.Index, draws.size());
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) {
                // The two cells that change places, (1, 1) and (0, 2). The first must now hold
                // piece 2 * 4 + 0 + 1 = 9, the second piece 1 * 4 + 1 + 1 = 6, and the rest stay
                // at home.
                const bool first = c == 1 && r == 1, second = c == 0 && r == 2;
                const int homeX = first ? 0 : second ? 1 : c;
                const int homeY = first ? 2 : second ? 1 : r;
                const TTombol& cell = *board.Pieces[r][c];
                QCOMPARE(cell.Number, homeY * 4 + homeX + 1);
                QCOMPARE(cell.HomeX, homeX);
                QCOMPARE(cell.HomeY, homeY);
                QCOMPARE(cell.SrcRect, (TRect{homeX * 100, homeY * 100, homeX * 100 + 100, homeY * 100 + 100}));
                QVERIFY(cell.Shown);
            }
    }

    // The walk starts in the middle of 3 x 3; a constant draw takes one step
    // and is then refused at the edge.
    void slidingScrambleDirections_data()
    {
        QTest::addColumn<int>("draw");
        QTest::addColumn<int>("emptyX");
        QTest::addColumn<int>("emptyY");
        QTest::newRow("0 left") << 0 << 0 << 1;
        QTest::newRow("1 right") << 1 << 2 << 1;
        QTest::newRow("2 up") << 2 << 1 << 0;
        QTest::newRow("3 down") << 3 << 1 << 2;
        QTest::newRow("6 is 2 mod 4, up") << 6 << 1 << 0;
        QTest::newRow("largest draw is 3 mod 4, down") << 0x7FFFFFFF << 1 << 2;
    }
    void slidingScrambleDirections()
    {
        QFETCH(int, draw);
        QFETCH(int, emptyX);
        QFETCH(int, emptyY);
        RecordingEvents events;
        SequenceRandom random({std::uint32_t(draw)});
        engine::Board board(3, 3, &events, &random);
        // The home is moved to the centre before Unscramble, so the walk begins with a neighbour
        // on all four sides and each direction can be told apart.
        board.EmptyX = 1;
        board.EmptyY = 1;
        board.Unscramble();
        board.Scramble();
        QCOMPARE(board.CurEmptyX, emptyX);
        QCOMPARE(board.CurEmptyY, emptyY);
        QCOMPARE(board.Pieces[emptyY][emptyX]->Number, 0);
        // The piece that stood where the empty cell is now has slid into the centre. For draw 0
        // the empty cell ends at 0,1, so the centre holds 1 * 3 + 0 + 1 = 4.
        QCOMPARE(board.Pieces[1][1]->Number, emptyY * 3 + emptyX + 1);
    }

    // A scramble is not judged: a board it leaves solved is still a game in
    // progress, and the frame hears nothing until the next move.
    void scrambleMayLeaveTheBoardSolved_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<std::vector<std::uint32_t>>("draws");
        // Left and then right takes the empty cell out of its corner and home again.
        QTest::newRow("sliding left and back") << int(Sliding) << std::vector<std::uint32_t>{0, 1};
        // With zeros for all four draws, both cells of each swap are (0, 0).
        QTest::newRow("jigsaw swaps a cell with itself") << int(Jigsaw) << std::vector<std::uint32_t>{0};
    }
    void scrambleMayLeaveTheBoardSolved()
    {
        QFETCH(int, type);
        QFETCH(std::vector<std::uint32_t>, draws);
        RecordingEvents events;
        SequenceRandom random(draws);
        engine::Board board(3, 3, &events, &random);
        // Set before Unscramble, so that the layout suits the type: a jigsaw has all nine pieces,
        // a sliding board a gap in the corner.
        board.PuzzleType = std::uint8_t(type);
        board.Unscramble();
        events.Log.clear();
        board.Scramble();
        // The scramble starts the game even though the board is in home order, and neither "moved"
        // nor "solved" may be logged.
        QVERIFY(!board.NotPlaying);
        QVERIFY(events.Only("moved").isEmpty());
        QVERIFY(events.Only("solved").isEmpty());
        // The sliding board has 0 in its empty corner where the jigsaw has piece 9.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(board.Pieces[r][c]->Number, (type == Sliding && r == 2 && c == 2) ? 0 : r * 3 + c + 1);
    }

    void unscrambleAndRedraw()
    {
        RecordingEvents events;
        ClockSeededRandom random(3);
        engine::Board board(3, 3, &events, &random);
        board.Scramble();
        events.Log.clear();
        board.Unscramble();
        QVERIFY(board.NotPlaying);
        QCOMPARE(board.CurEmptyX, 2);
        QCOMPARE(board.Pieces[2][2]->Number, 0);
        QVERIFY(!board.Pieces[2][2]->Shown);
        // The empty cell is invalidated after the pieces, as the last event.
        QCOMPARE(events.Log.last(), QString("inval 2,2"));
        QCOMPARE(board.CountMisplaced(), 0);
        events.Log.clear();
        board.RedrawPieces();
        // One event for each of the nine cells, the empty one included.
        QCOMPARE(events.Log.size(), 9);
    }

    void setPuzzleTypeEndsTheGame()
    {
        RecordingEvents events;
        ClockSeededRandom random(5);
        engine::Board board(4, 4, &events, &random);
        board.SetPictureSize(400, 400);
        board.SetPieces(4, 4);
        board.Scramble();
        // Called in the middle of a scrambled game: it must put the pieces back in home order with
        // their own slices, and leave no selection.
        board.SetPuzzleType(Jigsaw);
        QVERIFY(board.NotPlaying);
        QCOMPARE(board.CurEmptyX, -1);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                QCOMPARE(board.Pieces[r][c]->Number, r * 4 + c + 1);
                QCOMPARE(board.Pieces[r][c]->SrcRect, (TRect{c * 100, r * 100, c * 100 + 100, r * 100 + 100}));
            }
    }

    void setPiecesClamps_data()
    {
        QTest::addColumn<int>("fromColumns");
        QTest::addColumn<int>("fromRows");
        QTest::addColumn<int>("homeX");
        QTest::addColumn<int>("homeY");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("wantColumns");
        QTest::addColumn<int>("wantRows");
        QTest::addColumn<int>("wantHomeX");
        QTest::addColumn<int>("wantHomeY");
        // A size out of range falls back to 3, not to the nearest limit: 25 becomes 3 and not 20.
        // The home was in the far corner and goes to the new one, 2,2.
        QTest::newRow("too wide and too low become 3") << 4 << 4 << 3 << 3 << 25 << 2 << 3 << 3 << 2 << 2;
        QTest::newRow("corner home follows the corner") << 4 << 4 << 3 << 3 << 6 << 5 << 6 << 5 << 5 << 4;
        QTest::newRow("inner home stays") << 4 << 4 << 1 << 0 << 6 << 5 << 6 << 5 << 1 << 0;
        // Each coordinate is limited on its own: column 6 becomes 3, the last of four, and row 2
        // stays.
        QTest::newRow("home outside is pulled in") << 8 << 8 << 6 << 2 << 4 << 4 << 4 << 4 << 3 << 2;
        QTest::newRow("20 stays 20") << 3 << 3 << 2 << 2 << 20 << 20 << 20 << 20 << 19 << 19;
        // Only the bad dimension is replaced. The home at 0,4 is not the far corner, so it keeps
        // its place, which still exists on 3 x 5.
        QTest::newRow("21 becomes 3") << 5 << 5 << 0 << 4 << 21 << 5 << 3 << 5 << 0 << 4;
    }
    void setPiecesClamps()
    {
        QFETCH(int, fromColumns);
        QFETCH(int, fromRows);
        QFETCH(int, homeX);
        QFETCH(int, homeY);
        QFETCH(int, columns);
        QFETCH(int, rows);
        RecordingEvents events;
        engine::Board board(fromColumns, fromRows, &events);
        events.Board = &board;
        board.EmptyX = homeX;
        board.EmptyY = homeY;
        // Coloured on the first cell alone and looked for on all of them below, so SetPieces has
        // to carry it to the whole grid.
        board.Pieces[0][0]->Color = 0x00AA55;
        QVERIFY(board.SetPieces(columns, rows));
        // QTEST compares with the column of that name in the current data row, so the wanted
        // values need no QFETCH.
        QTEST(board.PiecesX, "wantColumns");
        QTEST(board.PiecesY, "wantRows");
        QTEST(board.EmptyX, "wantHomeX");
        QTEST(board.EmptyY, "wantHomeY");
        QCOMPARE(board.CurEmptyX, board.EmptyX);
        QCOMPARE(board.CurEmptyY, board.EmptyY);
        QVERIFY(board.NotPlaying);
        QCOMPARE(board.Pieces[board.EmptyY][board.EmptyX]->Number, 0);
        QVERIFY(!board.Pieces[board.EmptyY][board.EmptyX]->Shown);
        // The grid has MaxPieces x MaxPieces cells whatever the board's size. Those outside the
        // board must exist and be hidden, or remains of a larger board would show.
        for (int r = 0; r < MaxPieces; ++r)
            for (int c = 0; c < MaxPieces; ++c) {
                const TTombol& cell = *board.Pieces[r][c];
                QCOMPARE(cell.Color, TColor(0x00AA55));
                if (r >= board.PiecesY || c >= board.PiecesX)
                    QVERIFY(!cell.Shown);
            }
        QVERIFY(events.Log.contains("size"));
    }

    void setPiecesOnJigsawShowsEveryCell()
    {
        // Coming from a sliding board: its empty cell is hidden and a stale
        // selection is left over.
        RecordingEvents events;
        engine::Board board(3, 3, &events);
        events.Board = &board;
        board.SetPieces(3, 3);
        QVERIFY(!board.Pieces[2][2]->Shown);
        // Assigned directly and not through SetPuzzleType, which would lay the board out itself;
        // the hidden cell and the selection are thus still there for SetPieces to clear.
        board.PuzzleType = Jigsaw;
        board.CurEmptyX = 1;
        board.CurEmptyY = 2;
        board.SetPieces(4, 3);
        QCOMPARE(board.CurEmptyX, -1);
        QCOMPARE(board.CurEmptyY, -1);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) {
                QVERIFY(board.Pieces[r][c]->Shown);
                QCOMPARE(board.Pieces[r][c]->Number, r * 4 + c + 1);
            }
    }

    void setGameKindKeepsNumbers()
    {
        RecordingEvents events;
        ClockSeededRandom random(9);
        engine::Board board(3, 3, &events, &random);
        board.SetPictureSize(90, 90);
        board.SetPieces(3, 3);
        // SetPieces on a board that has a picture makes it a picture game, the starting point for
        // the change below.
        QCOMPARE(board.GameKind, Picture);
        board.Scramble();
        // The scrambled order, to show that a change of kind alters how the pieces look and not
        // where they are.
        std::vector<int> before;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                before.push_back(board.Pieces[r][c]->Number);
        events.Log.clear();
        board.SetGameKind(Numeric);
        QCOMPARE(board.GameKind, Numeric);
        QVERIFY(!board.HasBitmap());
        // The whole log, in order: the board is repainted and the picture released, with no event
        // for a single piece.
        QCOMPARE(events.Log, (QStringList{"board erase", "release"}));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(board.Pieces[r][c]->Number, before[std::size_t(r * 3 + c)]);
    }

    void layOutPictureSlices()
    {
        engine::Board board(3, 3);
        board.LayOutPicture();  // no picture: nothing happens
        QCOMPARE(board.GameKind, Alphabet);
        board.SetPictureSize(100, 50);
        board.LayOutPicture();
        QCOMPARE(board.GameKind, Picture);
        // Slices have whole pixels: 100 / 3 = 33 wide and 50 / 3 = 16 high. The last one starts at
        // 66, 32 and ends at 99, 48, so the leftover pixels at the right and the bottom belong to
        // no piece.
        QCOMPARE(board.Pieces[2][2]->SrcRect, (TRect{66, 32, 99, 48}));
        QCOMPARE(board.Pieces[0][1]->SrcRect, (TRect{33, 0, 66, 16}));
    }
};

QTEST_GUILESS_MAIN(ScrambleTest)
#include "test_scramble.moc"
