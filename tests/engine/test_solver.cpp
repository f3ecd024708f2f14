// The solver: every position of a table of boards (sizes, empty homes,
// seeded scrambles) solved by replaying its moves on the board itself;
// optimal on 3 x 3 against breadth-first distance tables; 5 x 5 shorter
// than piece by piece within a budget of positions, and piece by piece
// without one; one swap per piece put home on jigsaw boards; no answer
// for positions the rules can't reach or boards that are not boards.
// (4 x 4: test_optimal_search.)
#include "engine/board.h"
#include "engine/solver.h"
#include "support/recording_events.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

using namespace engine;
using testing_support::RecordingEvents;

namespace {

// A scrambled board as the game makes it.
struct Scrambled {
    // Events and Random are handed to Board by address, and Events gets Board's address back, so
    // the three objects point at each other. An instance has to stay where it was built: a copy
    // would still point into the first one. The tests keep it as a local and take a reference to
    // its Board.
    Scrambled(int columns, int rows, int emptyX, int emptyY, std::uint32_t seed, std::uint8_t type = Sliding)
        : Random(seed), Board(columns, rows, &Events, &Random)
    {
        Events.Board = &Board;
        Board.PuzzleType = type;
        if (type == Jigsaw)
            Board.SetPictureSize(columns * 10, rows * 10);
        Board.SetPieces(columns, rows);
        Board.EmptyX = emptyX;
        Board.EmptyY = emptyY;
        Board.Unscramble();
        Board.LayOutPicture();
        Board.Scramble();
        // The log starts empty after the scramble, so later counts of "solved" and "moved" cover
        // only the steps a test plays itself.
        Events.Log.clear();
    }
    // Declared before Board on purpose: members are built in this order and destroyed in reverse,
    // so the events and the generator exist for as long as the board does.
    RecordingEvents Events;
    ClockSeededRandom Random;
    engine::Board Board;
};

// Positions of a 3 x 3 board as nine cells, each holding its piece's home or 9
// for the empty cell, packed into one number (4 bits a cell).
using Packed = std::uint64_t;

// Expects nine entries. The loop runs from cell 8 down, which leaves cell 0 in the lowest four
// bits. The solved board with its empty home at 8 packs to 0x976543210: the 9 on top is the empty
// cell, then homes 7 to 0. Nine cells take 36 bits, hence the 64-bit type.
Packed Pack(const std::vector<int>& homes)
{
    Packed p = 0;
    for (int i = 8; i >= 0; --i)
        p = (p << 4) | Packed(homes[std::size_t(i)] < 0 ? 9 : homes[std::size_t(i)]);
    return p;
}

// Every position of a 3 x 3 board with the empty home at `home`, with its
// distance from the solved board (breadth-first from it).
std::unordered_map<Packed, int> DistanceTable(int home)
{
    std::vector<int> solved(9);
    for (int c = 0; c < 9; ++c)
        solved[std::size_t(c)] = c == home ? -1 : c;
    std::unordered_map<Packed, int> distance;
    // Room for more than the 181440 positions the search reaches, so the table need not rehash
    // while it fills.
    distance.reserve(200000);
    std::vector<Packed> frontier{Pack(solved)};
    distance[frontier[0]] = 0;
    // Each pass handles the positions at distance d - 1 and collects the new ones at distance d. A
    // slide can be undone by the opposite slide, so the distance from the solved board is also the
    // number of moves needed to get back to it.
    for (int d = 1; !frontier.empty(); ++d) {
        std::vector<Packed> next;
        for (Packed p : frontier) {
            int hole = 0;
            // Ends within the nine cells because a packed position holds exactly one 9.
            while (((p >> (4 * hole)) & 0xF) != 9)
                ++hole;
            const int hx = hole % 3, hy = hole / 3;
            const int moves[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& m : moves) {
                const int x = hx + m[0], y = hy + m[1];
                if (x < 0 || x > 2 || y < 0 || y > 2)
                    continue;
                const int n = y * 3 + x;
                const Packed piece = (p >> (4 * n)) & 0xF;
                // Both cells are cleared before the hole and the piece are written into each
                // other's place; without that the old bits would mix with the new. From
                // 0x976543210 with the hole at 8 and n = 7, the result is 0x796543210.
                Packed q = p & ~(Packed(0xF) << (4 * n)) & ~(Packed(0xF) << (4 * hole));
                q |= Packed(9) << (4 * n);
                q |= piece << (4 * hole);
                // Inserts only a position not seen before. Distances are visited in rising order,
                // so the first one stored is the shortest, and a later, longer way to the same
                // position neither overwrites it nor queues it again.
                if (distance.emplace(q, d).second)
                    next.push_back(q);
            }
        }
        frontier = std::move(next);
    }
    return distance;
}

// The reverse of Pack. The empty home is passed in because it must be the one the table was built
// for: a packed position shows where the hole is now, not where it belongs.
SolverPosition Unpack(Packed p, int home)
{
    SolverPosition position;
    position.Columns = position.Rows = 3;
    position.EmptyX = home % 3;
    position.EmptyY = home / 3;
    for (int c = 0; c < 9; ++c) {
        const int v = int((p >> (4 * c)) & 0xF);
        position.Homes.push_back(v == 9 ? -1 : v);
    }
    return position;
}

} // namespace

// QtTest runs each private slot as a test. A slot with the same name plus _data runs first and
// fills the table whose rows QFETCH reads.
class SolverTest : public QObject {
    Q_OBJECT
private slots:
    void solvesEveryBoardOfTheTable_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("emptyX");
        QTest::addColumn<int>("emptyY");
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                QTest::addRow("3x3 empty home %d,%d", x, y) << 3 << 3 << x << y;
        QTest::newRow("4x4") << 4 << 4 << 3 << 3;
        QTest::newRow("4x4 empty home top left") << 4 << 4 << 0 << 0;
        QTest::newRow("3x7") << 3 << 7 << 2 << 6;
        QTest::newRow("3x7 empty home in the middle") << 3 << 7 << 1 << 3;
        QTest::newRow("7x3") << 7 << 3 << 6 << 2;
        QTest::newRow("7x3 empty home top") << 7 << 3 << 3 << 0;
        QTest::newRow("4x5 empty home left") << 4 << 5 << 0 << 2;
        QTest::newRow("20x20") << 20 << 20 << 19 << 19;
        QTest::newRow("20x20 empty home in the middle") << 20 << 20 << 10 << 9;
        QTest::newRow("20x20 empty home top right") << 20 << 20 << 19 << 0;
        QTest::newRow("20x3") << 20 << 3 << 19 << 2;
        QTest::newRow("20x3 empty home left") << 20 << 3 << 0 << 1;
        QTest::newRow("3x20 empty home top") << 3 << 20 << 1 << 0;
    }
    void solvesEveryBoardOfTheTable()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, emptyX);
        QFETCH(int, emptyY);
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            Scrambled s(columns, rows, emptyX, emptyY, seed);
            engine::Board& board = s.Board;
            // The whole solution is worked out before the first step is played, so it has to stay
            // valid as the board changes beneath it.
            const auto solution = Solve(ReadPosition(board));
            QVERIFY2(solution.has_value(), qPrintable(QString("seed %1").arg(seed)));
            QVERIFY(!solution->empty());
            // Played as the player's moves: each is a one-step slide into the
            // empty cell, and only the last one solves the board.
            for (std::size_t i = 0; i < solution->size(); ++i) {
                // Checked before each step, so a solution that solves the board early and then
                // carries on fails here.
                QVERIFY(!board.NotPlaying);
                QVERIFY2(board.PlayStep((*solution)[i]), qPrintable(QString("seed %1 step %2").arg(seed).arg(i)));
            }
            QVERIFY(board.NotPlaying);
            QCOMPARE(s.Events.Only("solved").size(), 1);
            // The events, the history and the solution must agree on the count, so a step that
            // reports no move, or more than one, is caught.
            QCOMPARE(s.Events.Only("moved").size(), int(solution->size()));
            QCOMPARE(board.History.Moves(), int(solution->size()));
            QCOMPARE(board.CurEmptyX, emptyX);
            QCOMPARE(board.CurEmptyY, emptyY);
        }
    }

    void solvesAnyOrderTheRulesCanReach()
    {
        // A saved game may hold pieces more mixed than a scramble leaves them.
        std::mt19937 random(17);
        for (const auto& [columns, rows] : std::vector<std::pair<int, int>>{{4, 4}, {3, 9}, {11, 5}, {20, 20}}) {
            for (int k = 0; k < 5; ++k) {
                SolverPosition p;
                p.Columns = columns;
                p.Rows = rows;
                p.EmptyX = int(random() % std::uint32_t(columns));
                p.EmptyY = int(random() % std::uint32_t(rows));
                const int home = p.EmptyY * columns + p.EmptyX;
                for (int c = 0; c < columns * rows; ++c)
                    p.Homes.push_back(c == home ? -1 : c);
                // The -1 is shuffled with the pieces, so the hole can land in any cell. Of all
                // such orders only half can be reached by sliding.
                std::shuffle(p.Homes.begin(), p.Homes.end(), random);
                if (!IsSolvable(p)) {
                    // Two pieces swapped make it one the rules reach.
                    auto first = std::find_if(p.Homes.begin(), p.Homes.end(), [](int h) { return h >= 0; });
                    // Both searches skip the hole. Swapping two pieces while the hole stays put
                    // flips the parity of the order, which turns an unreachable position into a
                    // reachable one; a swap with the hole could not be relied on for that.
                    auto second = std::find_if(first + 1, p.Homes.end(), [](int h) { return h >= 0; });
                    std::iter_swap(first, second);
                }
                QVERIFY(IsSolvable(p));
                const auto solution = Solve(p);
                QVERIFY(solution.has_value());
                QVERIFY(ApplySteps(p, *solution));
                QVERIFY(IsSolved(p));
            }
        }
    }

    void solutionsOfThreeByThreeAreOptimal()
    {
        std::mt19937 random(99);
        for (int home = 0; home < 9; ++home) {
            const std::unordered_map<Packed, int> table = DistanceTable(home);
            QCOMPARE(int(table.size()), 181440);  // half of 9!: every reachable position
            std::vector<Packed> all;
            all.reserve(table.size());
            int farthest = 0;
            for (const auto& [p, d] : table) {
                all.push_back(p);
                farthest = std::max(farthest, d);
            }
            // The order of an unordered_map is unspecified. Sorting makes the same random numbers
            // pick the same positions whichever library built the table.
            std::sort(all.begin(), all.end());
            // Random positions, and every position at the greatest distance.
            std::vector<Packed> sample;
            for (int i = 0; i < 150; ++i)
                sample.push_back(all[random() % all.size()]);
            // A second pass, because the greatest distance is known only once the first has seen
            // the whole table.
            for (const auto& [p, d] : table)
                if (d == farthest)
                    sample.push_back(p);
            for (Packed p : sample) {
                SolverPosition position = Unpack(p, home);
                const auto solution = Solve(position);
                QVERIFY(solution.has_value());
                // The length is compared with the true shortest distance, and the replay below
                // shows that the steps of that length really lead home.
                QCOMPARE(int(solution->size()), table.at(p));
                QVERIFY(ApplySteps(position, *solution));
                QVERIFY(IsSolved(position));
            }
        }
    }

    void jigsawTakesOneSwapPerPiecePutHome_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("3x3") << 3 << 3;
        QTest::newRow("7x3") << 7 << 3;
        QTest::newRow("20x20") << 20 << 20;
    }
    void jigsawTakesOneSwapPerPiecePutHome()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            Scrambled s(columns, rows, 0, 0, seed, Jigsaw);
            engine::Board& board = s.Board;
            const int misplaced = board.CountMisplaced();
            // Without a misplaced piece the loop below would have nothing to check.
            QVERIFY(misplaced > 0);
            const auto solution = Solve(ReadPosition(board));
            QVERIFY(solution.has_value());
            // A cycle of k misplaced pieces takes k - 1 swaps, since the last swap puts two pieces
            // home. Three pieces in a ring need two swaps, so the count of misplaced pieces is an
            // upper bound.
            QVERIFY(int(solution->size()) <= misplaced);
            for (const SolutionStep& step : *solution) {
                // Read before the step is played, because the step moves the piece away. Numbers
                // start at 1: on 7 columns, the target column 2, row 1 belongs to number 1 * 7 + 2
                // + 1 = 10.
                const int number = board.Pieces[step.Y][step.X]->Number;
                QCOMPARE(number, step.ToY * columns + step.ToX + 1);  // it goes home
                QVERIFY(board.PlayStep(step));
                QCOMPARE(board.Pieces[step.ToY][step.ToX]->Number, number);
            }
            QVERIFY(board.NotPlaying);
            QCOMPARE(board.CountMisplaced(), 0);
            QCOMPARE(s.Events.Only("solved").size(), 1);
        }
    }

    void solvedBoardsNeedNoMoves()
    {
        for (std::uint8_t type : {std::uint8_t(Sliding), std::uint8_t(Jigsaw)}) {
            Scrambled s(5, 4, 1, 2, 3, type);
            s.Board.Unscramble();
            const auto solution = Solve(ReadPosition(s.Board));
            // A solved board gives an answer with no steps, which differs from the missing answer
            // given for an impossible position.
            QVERIFY(solution.has_value());
            QVERIFY(solution->empty());
        }
    }

    void positionsOutOfReachHaveNoSolution_data()
    {
        QTest::addColumn<int>("damage");
        QTest::newRow("two pieces swapped") << 0;
        QTest::newRow("a home twice") << 1;
        QTest::newRow("two empty cells") << 2;
        QTest::newRow("a piece whose home is the empty home") << 3;
        QTest::newRow("a home off the board") << 4;
        QTest::newRow("too few cells") << 5;
        QTest::newRow("too many columns") << 6;
        QTest::newRow("empty home off the board") << 7;
    }
    void positionsOutOfReachHaveNoSolution()
    {
        QFETCH(int, damage);
        SolverPosition p;
        p.Columns = p.Rows = 4;
        p.EmptyX = p.EmptyY = 3;
        for (int c = 0; c < 16; ++c)
            p.Homes.push_back(c == 15 ? -1 : c);
        // The undamaged board must pass first, so that the refusal below can only come from the
        // damage.
        QVERIFY(IsSolvable(p));
        switch (damage) {
        case 0: std::swap(p.Homes[0], p.Homes[1]); break;
        case 1: p.Homes[0] = 1; break;
        case 2: p.Homes[0] = -1; break;
        // Piece 0 takes the place of the hole, so this board has no empty cell left at all.
        case 3: p.Homes[0] = 15; p.Homes[15] = 0; break;
        case 4: p.Homes[0] = 16; break;
        case 5: p.Homes.pop_back(); break;
        // Homes still has 16 entries, so the width no longer matches the number of cells either.
        case 6: p.Columns = 21; break;
        default: p.EmptyX = 4; break;
        }
        QVERIFY(!IsSolvable(p));
        QVERIFY(!Solve(p).has_value());
    }

    void fiveByFiveIsSolvedShorterWithinTheBudget_data()
    {
        QTest::addColumn<int>("emptyX");
        QTest::addColumn<int>("emptyY");
        QTest::newRow("empty home bottom right") << 4 << 4;
        QTest::newRow("empty home top left") << 0 << 0;
        QTest::newRow("empty home inside") << 2 << 1;
    }
    void fiveByFiveIsSolvedShorterWithinTheBudget()
    {
        QFETCH(int, emptyX);
        QFETCH(int, emptyY);
        for (std::uint32_t seed = 1; seed <= 2; ++seed) {
            Scrambled s(5, 5, emptyX, emptyY, seed);
            const SolverPosition p = ReadPosition(s.Board);
            SolveBudget budget;
            budget.Nodes = 30000;
            const auto searched = SolveWithin(p, budget);
            // With no positions to search, only the piece by piece answer is left to compare with.
            budget.Nodes = 0;
            const auto pieceByPiece = SolveWithin(p, budget);
            QVERIFY(searched.has_value() && pieceByPiece.has_value());
            QVERIFY(!searched->Optimal && !pieceByPiece->Optimal);
            for (const Solution* solution : {&*searched, &*pieceByPiece}) {
                // ApplySteps changes the position it is given, so each solution is replayed on a
                // copy and p stays as the start for the repeat below.
                SolverPosition end = p;
                QVERIFY(ApplySteps(end, solution->Steps));
                QVERIFY(IsSolved(end));
            }
            // The same budget, the same answer; and well under the rows and
            // columns' one.
            budget.Nodes = 30000;
            QCOMPARE(SolveWithin(p, budget)->Steps, searched->Steps);
            // "Under nine tenths" in whole numbers: 89 steps against 100 pass (890 < 900), 90
            // against 100 do not.
            QVERIFY2(searched->Steps.size() * 10 < pieceByPiece->Steps.size() * 9,
                     qPrintable(QString("%1 against %2").arg(searched->Steps.size()).arg(pieceByPiece->Steps.size())));
        }
    }

    void onlyTheFullSearchesSayOptimal()
    {
        // 3 x 3 and a board near home are searched in full; a large board
        // is solved piece by piece; a jigsaw needs one swap fewer than the
        // pieces out of place in each cycle, which is what it gets.
        Scrambled three(3, 3, 1, 1, 4);
        QVERIFY(SolveWithin(ReadPosition(three.Board), {})->Optimal);
        Scrambled large(9, 7, 8, 6, 4);
        QVERIFY(!SolveWithin(ReadPosition(large.Board), {})->Optimal);
        Scrambled jigsaw(6, 6, 0, 0, 4, Jigsaw);
        QVERIFY(SolveWithin(ReadPosition(jigsaw.Board), {})->Optimal);
        large.Board.Unscramble();
        // Play is switched on by hand, since the board is not scrambled again before the keys are
        // pressed.
        large.Board.NotPlaying = false;
        // The keys take the hole from column 8, row 6 to column 6, row 5. That is three cells from
        // its home, so no solution can be shorter than three steps.
        for (const Direction key : {Direction::Right, Direction::Down, Direction::Right})
            QVERIFY(large.Board.KeyMove(key));
        const auto near = SolveWithin(ReadPosition(large.Board), {});
        QVERIFY(near->Optimal);
        QCOMPARE(int(near->Steps.size()), 3);
    }

    void aLargerBoardNearHomeIsSolvedOptimally()
    {
        // Eight moves from home on 10 x 10: the optimal search finds the
        // way straight back rather than rebuilding the board row by row.
        Scrambled s(10, 10, 9, 9, 1);
        s.Board.Unscramble();
        s.Board.NotPlaying = false;
        // The Left key takes the hole back one column, so it ends at column 7, row 5, only six
        // cells from home. The expected eight therefore can't be read off the hole's distance
        // alone; the displaced pieces count too.
        const Direction keys[] = {Direction::Right, Direction::Right, Direction::Down, Direction::Down, Direction::Right, Direction::Down, Direction::Left, Direction::Down};
        for (const Direction key : keys)
            QVERIFY(s.Board.KeyMove(key));
        const auto solution = Solve(ReadPosition(s.Board));
        QVERIFY(solution.has_value());
        QCOMPARE(int(solution->size()), 8);
    }
};

// The tests need no application object. The .moc include after it is required because a class with
// Q_OBJECT is defined in this .cpp rather than in a header.
QTEST_APPLESS_MAIN(SolverTest)
#include "test_solver.moc"
