// The optimal search on pattern databases: on 3 x 3, small tables of its
// own against breadth-first distances from four empty homes (the tables
// never above the distance, the search equal to it, in the board as it is
// and in its mirror); on 4 x 4, the game's tables against a table of
// positions whose shortest solutions were counted by a plain IDA* on the
// Manhattan distance, with the empty home in corners, on edges and inside;
// and the budget: spent, the answer is the piece-by-piece one, whole and
// legal. Several threads asking at once for the tables that are not built
// yet all get the same optimal answers.
#include "engine/optimal_search.h"
#include "engine/search_limit.h"
#include "engine/solver.h"

#include <QtTest>

#include <algorithm>
#include <random>
#include <thread>
#include <unordered_map>
#include <vector>

using namespace engine;

namespace {

// A 3 x 3 position: nine cells of four bits, the piece's home or 9 for the
// empty cell.
using Packed = std::uint64_t;

std::vector<int> Cells(Packed p)
{
    std::vector<int> cells;
    for (int c = 0; c < 9; ++c) {
        const int v = int((p >> (4 * c)) & 0xF);
        cells.push_back(v == 9 ? -1 : v);
    }
    return cells;
}

Packed Pack(const std::vector<int>& cells)
{
    Packed p = 0;
    for (int c = 8; c >= 0; --c)
        p = (p << 4) | Packed(cells[std::size_t(c)] < 0 ? 9 : cells[std::size_t(c)]);
    return p;
}

// Every position with the empty home at home, with its distance.
std::unordered_map<Packed, int> Distances(int home)
{
    std::vector<int> solved(9);
    for (int c = 0; c < 9; ++c)
        solved[std::size_t(c)] = c == home ? -1 : c;
    std::unordered_map<Packed, int> distance{{Pack(solved), 0}};
    std::vector<Packed> layer{Pack(solved)};
    for (int d = 1; !layer.empty(); ++d) {
        std::vector<Packed> next;
        for (Packed p : layer) {
            std::vector<int> cells = Cells(p);
            const int hole = int(std::find(cells.begin(), cells.end(), -1) - cells.begin());
            for (int n : {hole - 3, hole + 3, hole % 3 ? hole - 1 : -1, hole % 3 < 2 ? hole + 1 : -1}) {
                if (n < 0 || n >= 9)
                    continue;
                std::swap(cells[std::size_t(hole)], cells[std::size_t(n)]);
                if (distance.emplace(Pack(cells), d).second)
                    next.push_back(Pack(cells));
                std::swap(cells[std::size_t(hole)], cells[std::size_t(n)]);
            }
        }
        layer = std::move(next);
    }
    return distance;
}

// The empty cell's walk played on the cells: legal steps that end solved.
bool Walks(std::vector<int> cells, int home, const std::vector<int>& holes, int columns)
{
    if (holes.empty() || cells[std::size_t(holes[0])] != -1)
        return false;
    for (std::size_t i = 1; i < holes.size(); ++i) {
        const int a = holes[i - 1], b = holes[i];
        if (std::abs(a % columns - b % columns) + std::abs(a / columns - b / columns) != 1)
            return false;
        std::swap(cells[std::size_t(a)], cells[std::size_t(b)]);
    }
    for (int c = 0; c < int(cells.size()); ++c)
        if (cells[std::size_t(c)] != (c == home ? -1 : c))
            return false;
    return true;
}

SolverPosition FourByFourBoard(const QString& cells, int emptyHome)
{
    SolverPosition p;
    p.Columns = p.Rows = 4;
    p.EmptyX = emptyHome % 4;
    p.EmptyY = emptyHome / 4;
    for (const QString& cell : cells.split(' '))
        p.Homes.push_back(cell.toInt());
    return p;
}

bool Solves(SolverPosition p, const std::vector<SolutionStep>& steps) { return ApplySteps(p, steps) && IsSolved(p); }

SolveBudget Waiting()
{
    SolveBudget budget;
    budget.WaitForTables = true;
    return budget;
}

// Far from home: 61 moves, and a quarter of a million positions to search.
const char* const Far = "15 1 11 13 14 10 12 7 4 5 0 -1 9 3 2 6";
constexpr int FarHome = 8;

} // namespace

class OptimalSearchTest : public QObject {
    Q_OBJECT
private slots:
    void threadsAskingTogetherShareOneBuildOfTheTables()
    {
        // The first questions of the run: the tables are not built yet.
        const std::vector<std::pair<const char*, int>> positions{
            {"4 2 3 6 1 0 5 15 8 7 -1 11 13 12 9 14", 10},
            {"5 9 3 11 0 10 7 2 -1 4 14 6 8 12 13 15", 1},
            {"12 8 4 3 14 5 1 7 -1 10 2 6 13 11 9 15", 0},
            {"9 6 7 4 0 10 14 13 8 11 3 15 -1 12 5 1", 2},
        };
        std::vector<std::optional<Solution>> answers(positions.size() * 2);
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < answers.size(); ++i)
            threads.emplace_back([&, i] {
                const auto& [cells, home] = positions[i % positions.size()];
                answers[i] = SolveWithin(FourByFourBoard(cells, home), Waiting());
            });
        for (std::thread& thread : threads)
            thread.join();
        QVERIFY(TablesReady());
        const int lengths[] = {30, 23, 32, 43};
        for (std::size_t i = 0; i < answers.size(); ++i) {
            const auto& [cells, home] = positions[i % positions.size()];
            QVERIFY(answers[i].has_value());
            QVERIFY(answers[i]->Optimal);
            QCOMPARE(int(answers[i]->Steps.size()), lengths[i % positions.size()]);
            QVERIFY(Solves(FourByFourBoard(cells, home), answers[i]->Steps));
        }
        QCOMPARE(answers[0]->Steps, answers[positions.size()]->Steps);
        // Two groups of six pieces and four of three, four bits an entry.
        QCOMPARE(TableBytes(), std::size_t(16 * 15 * 14 * 13 * 12 * 11 + 2 * 16 * 15 * 14));
    }

    void threeByThreeTablesNeverExceedTheDistanceAndTheSearchMeetsIt()
    {
        std::mt19937 random(5);
        // A corner and the centre, both on the diagonal, and two edges.
        for (int home : {0, 4, 5, 7}) {
            // The other eight cells in two groups of four, in reading order.
            std::vector<int> first, second;
            for (int c = 0; c < 9; ++c)
                if (c != home)
                    (first.size() < 4 ? first : second).push_back(c);
            const PatternDatabase a = PatternDatabase::Build(3, 3, first);
            const PatternDatabase b = PatternDatabase::Build(3, 3, second);
            QCOMPARE(a.Entries(), std::size_t(9 * 8 * 7 * 6));
            QCOMPARE(a.Bytes(), a.Entries() / 2);
            std::vector<PatternLookup> lookups{{{&a, &b}, {}}};
            // On the diagonal the mirror along it keeps the empty home, and
            // the same tables look at the board mirrored.
            const bool diagonal = home % 4 == 0;
            if (diagonal)
                lookups.push_back({{&a, &b}, {0, 3, 6, 1, 4, 7, 2, 5, 8}});

            const std::unordered_map<Packed, int> distance = Distances(home);
            QCOMPARE(int(distance.size()), 181440);
            std::vector<Packed> sample;
            int farthest = 0;
            // Each piece's group and place in it.
            int group[10] = {}, slot[10] = {};
            for (int i = 0; i < 4; ++i) {
                group[first[std::size_t(i)]] = 0;
                slot[first[std::size_t(i)]] = i;
                group[second[std::size_t(i)]] = 1;
                slot[second[std::size_t(i)]] = i;
            }
            group[9] = 2;
            for (const auto& [p, d] : distance) {
                std::uint8_t where[3][4];
                for (int c = 0; c < 9; ++c) {
                    const int piece = int((p >> (4 * c)) & 0xF);
                    where[group[piece]][slot[piece]] = std::uint8_t(c);
                }
                const int estimate = a.Value(where[0]) + b.Value(where[1]);
                if (estimate > d || (d == 0 && estimate != 0))
                    QFAIL(qPrintable(QString("estimate %1 at distance %2").arg(estimate).arg(d)));
                farthest = std::max(farthest, d);
                if (random() % 1500 == 0)
                    sample.push_back(p);
            }
            for (const auto& [p, d] : distance)
                if (d == farthest)
                    sample.push_back(p);
            for (Packed p : sample) {
                const SolveBudget budget;
                SearchLimit limit(budget);
                const auto holes = SearchOptimally(3, 3, Cells(p), home, lookups, limit);
                QVERIFY(holes.has_value());
                QCOMPARE(int(holes->size()) - 1, distance.at(p));
                QVERIFY(Walks(Cells(p), home, *holes, 3));
            }
        }
    }

    void fourByFourSolutionsAreAsShortAsThePlainSearchCounted_data()
    {
        QTest::addColumn<int>("emptyHome");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<int>("length");
        const struct {
            int Home;
            const char* Cells;
            int Length;
        } table[] = {
            {15, "-1 0 2 3 4 1 6 7 8 12 5 10 13 14 9 11", 16},
            {8, "0 4 1 3 9 10 2 6 12 5 15 7 13 -1 11 14", 20},
            {13, "10 -1 2 6 0 4 3 1 8 11 5 15 12 9 14 7", 33},
            {6, "4 3 1 0 2 13 -1 5 8 12 10 7 9 14 15 11", 34},
            {5, "13 6 4 2 -1 0 12 3 8 9 10 7 14 1 11 15", 37},
            {11, "5 3 9 6 0 2 15 10 4 14 8 1 13 -1 12 7", 37},
            {3, "0 5 2 7 11 1 4 12 6 8 -1 15 10 9 13 14", 39},
            {12, "8 7 15 1 13 3 2 4 6 10 -1 14 9 0 11 5", 49},
            {1, "2 10 13 15 5 4 9 14 8 12 3 11 7 -1 6 0", 51},
            {6, "9 11 8 12 14 3 2 7 15 0 -1 4 1 13 5 10", 55},
            {2, "10 -1 15 4 13 5 12 0 3 9 11 1 6 14 8 7", 57},
            {7, "8 14 -1 9 15 6 11 13 1 3 12 2 4 0 10 5", 58},
            {10, "7 8 11 12 6 14 0 -1 15 2 4 13 1 3 9 5", 62},
        };
        for (const auto& row : table)
            QTest::addRow("empty home %d, %d moves", row.Home, row.Length) << row.Home << row.Cells << row.Length;
    }
    void fourByFourSolutionsAreAsShortAsThePlainSearchCounted()
    {
        QFETCH(int, emptyHome);
        QFETCH(QString, cells);
        QFETCH(int, length);
        const SolverPosition p = FourByFourBoard(cells, emptyHome);
        QVERIFY(IsSolvable(p));
        const auto solution = SolveWithin(p, Waiting());
        QVERIFY(solution.has_value());
        QVERIFY(solution->Optimal);
        QCOMPARE(int(solution->Steps.size()), length);
        QVERIFY(Solves(p, solution->Steps));
    }

    void aSpentBudgetGivesThePieceByPieceSolution_data()
    {
        QTest::addColumn<int>("limit");
        QTest::newRow("a thousand positions") << 0;
        QTest::newRow("a deadline already past") << 1;
        QTest::newRow("the caller stops it") << 2;
    }
    void aSpentBudgetGivesThePieceByPieceSolution()
    {
        QFETCH(int, limit);
        QVERIFY(TablesReady(true));
        const SolverPosition p = FourByFourBoard(Far, FarHome);
        SolveBudget budget;
        int asked = 0;
        switch (limit) {
        case 0: budget.Nodes = 1000; break;
        case 1: budget.Deadline = SolveBudget::Clock::now() - std::chrono::milliseconds(1); break;
        default: budget.ShouldStop = [&asked] { return ++asked > 0; }; break;
        }
        const auto solution = SolveWithin(p, budget);
        QVERIFY(solution.has_value());
        QVERIFY(!solution->Optimal);
        QVERIFY(Solves(p, solution->Steps));
        QVERIFY(int(solution->Steps.size()) > 61);
        SolveBudget none;
        none.Nodes = 0;
        QCOMPARE(solution->Steps, SolveWithin(p, none)->Steps);
        if (limit == 2)
            QCOMPARE(asked, 1);
        if (limit == 0) {
            // Given what it needs, the same search finds the shortest.
            const auto optimal = SolveWithin(p, Waiting());
            QVERIFY(optimal->Optimal);
            QCOMPARE(int(optimal->Steps.size()), 61);
        }
    }
};

QTEST_APPLESS_MAIN(OptimalSearchTest)
#include "test_optimal_search.moc"
