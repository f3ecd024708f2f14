// IDA* over at most 16 cells. A move changes one piece's cell, so it looks
// up one group's table again in each lookup.
//
// The 4 x 4 tables are built once per run, in a worker thread of their own
// (which shares each table's layers out among more), the first time they
// are asked for; they stay until the program ends.
#include "engine/optimal_search.h"

#include "engine/search_limit.h"

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

namespace engine {

namespace {

constexpr int MaxCells = 16;
constexpr int MaxGroups = 4;
constexpr int MaxLookups = 2;
constexpr int MaxSlots = 8;
// No position of 16 cells is farther from home.
constexpr int MaxBound = 120;

constexpr int Found = -1;
constexpr int Abandoned = -2;
constexpr int Unbounded = INT_MAX;

class Ida {
public:
    Ida(int columns, int rows, SearchLimit& limit) : Columns(columns), Rows(rows), N(columns * rows), Limit(limit) {}

    bool Set(const std::vector<int>& grid, int emptyHome, const std::vector<PatternLookup>& lookups)
    {
        if (N > MaxCells || int(grid.size()) != N || lookups.empty() || int(lookups.size()) > MaxLookups)
            return false;
        for (int c = 0; c < N; ++c) {
            const int x = c % Columns, y = c / Columns;
            int count = 0;
            if (y > 0)
                Next[c][count++] = c - Columns;
            if (x > 0)
                Next[c][count++] = c - 1;
            if (x < Columns - 1)
                Next[c][count++] = c + 1;
            if (y < Rows - 1)
                Next[c][count++] = c + Columns;
            NextCount[c] = count;
            Grid[c] = grid[std::size_t(c)];
            if (Grid[c] < 0)
                Hole = c;
        }
        Away = 0;
        for (int c = 0; c < N; ++c) {
            for (int p = 0; p < N; ++p)
                Distance[p][c] = std::abs(c % Columns - p % Columns) + std::abs(c / Columns - p / Columns);
            if (Grid[c] >= N)
                return false;
            if (Grid[c] >= 0)
                Away += Distance[Grid[c]][c];
        }
        if (emptyHome < 0 || emptyHome >= N)
            return false;
        Lookups = int(lookups.size());
        for (int l = 0; l < Lookups; ++l) {
            const PatternLookup& lookup = lookups[std::size_t(l)];
            if (int(lookup.Groups.size()) > MaxGroups || (!lookup.Mirror.empty() && int(lookup.Mirror.size()) != N))
                return false;
            for (int c = 0; c < N; ++c)
                Map[l][c] = lookup.Mirror.empty() ? c : lookup.Mirror[std::size_t(c)];
            std::fill(std::begin(GroupOf[l]), std::end(GroupOf[l]), -1);
            GroupCount[l] = int(lookup.Groups.size());
            for (int g = 0; g < GroupCount[l]; ++g) {
                const PatternDatabase* table = lookup.Groups[std::size_t(g)];
                if (!table || table->Empty() || table->Pieces() > MaxSlots)
                    return false;
                Groups[l][g].Table = table;
                const std::vector<int>& homes = table->PieceHomes();
                for (int s = 0; s < int(homes.size()); ++s) {
                    // The piece that is seen there in the mirror.
                    const int piece = int(std::find(Map[l], Map[l] + N, homes[std::size_t(s)]) - Map[l]);
                    if (piece >= N || GroupOf[l][piece] >= 0)
                        return false;
                    GroupOf[l][piece] = g;
                    SlotOf[l][piece] = s;
                }
            }
            for (int c = 0; c < N; ++c) {
                const int piece = Grid[c];
                if (piece < 0)
                    continue;
                if (piece >= N || GroupOf[l][piece] < 0)
                    return false;
                Groups[l][GroupOf[l][piece]].Where[SlotOf[l][piece]] = std::uint8_t(Map[l][c]);
            }
            Sum[l] = 0;
            for (int g = 0; g < GroupCount[l]; ++g) {
                Groups[l][g].Value = Groups[l][g].Table->Extra(Groups[l][g].Table->Index(Groups[l][g].Where));
                Sum[l] += Groups[l][g].Value;
            }
        }
        return true;
    }

    std::optional<std::vector<int>> Run()
    {
        Path.assign(1, Hole);
        for (int bound = Estimate();;) {
            if (bound > MaxBound)
                return std::nullopt;
            const int t = Lookups == 1 ? Dfs<1>(0, bound, -1) : Dfs<2>(0, bound, -1);
            if (t == Found)
                return Path;
            if (t == Abandoned || t == Unbounded)
                return std::nullopt;
            bound = t;
        }
    }

private:
    struct Group {
        const PatternDatabase* Table = nullptr;
        std::uint8_t Where[MaxSlots] = {};
        int Value = 0;
    };

    // The pieces' distances from home, and twice the larger sum of the
    // extras of a lookup. Its parity is the distance's, which is every
    // solution's: each move changes the distance by one.
    int Estimate() const
    {
        int extra = Sum[0];
        for (int l = 1; l < Lookups; ++l)
            extra = std::max(extra, Sum[l]);
        return Away + 2 * extra;
    }

    // A child: the piece at From sliding into the empty cell, each
    // lookup's entry for the group it moves, and that group's extra there.
    struct Child {
        int From;
        std::size_t Index[MaxLookups];
        int Value[MaxLookups];
    };

    // The piece at n slides into the empty cell; the extras of its groups
    // become value.
    template <int L>
    void Slide(int n, const int* value)
    {
        const int hole = Hole;
        const int piece = Grid[n];
        Away += Distance[piece][hole] - Distance[piece][n];
        for (int l = 0; l < L; ++l) {
            Group& group = Groups[l][GroupOf[l][piece]];
            group.Where[SlotOf[l][piece]] = std::uint8_t(Map[l][hole]);
            Sum[l] += value[l] - group.Value;
            group.Value = value[l];
        }
        Grid[hole] = piece;
        Grid[n] = -1;
        Hole = n;
    }

    // The children are looked up first and only entered when their
    // estimate keeps them within the bound: most are not, and they change
    // nothing. Their entries are asked of memory all at once, and a later
    // lookup is read only when the earlier ones keep the child.
    template <int L>
    int Dfs(int g, int bound, int previous)
    {
        if (Away == 0)
            return Found;
        if (Limit.Spend())
            return Abandoned;
        const int hole = Hole;
        Child children[4];
        int count = 0;
        for (int i = 0; i < NextCount[hole]; ++i) {
            const int n = Next[hole][i];
            if (n == previous)
                continue;
            Child& child = children[count++];
            child.From = n;
            const int piece = Grid[n];
            for (int l = 0; l < L; ++l) {
                Group& group = Groups[l][GroupOf[l][piece]];
                std::uint8_t& at = group.Where[SlotOf[l][piece]];
                const std::uint8_t was = at;
                at = std::uint8_t(Map[l][hole]);
                child.Index[l] = group.Table->Index(group.Where);
                at = was;
                group.Table->Prefetch(child.Index[l]);
            }
        }
        int least = Unbounded;
        for (int i = 0; i < count; ++i) {
            Child& child = children[i];
            const int piece = Grid[child.From];
            const int away = Away + Distance[piece][hole] - Distance[piece][child.From];
            int extra = 0;
            bool within = true;
            for (int l = 0; l < L && within; ++l) {
                const Group& group = Groups[l][GroupOf[l][piece]];
                child.Value[l] = group.Table->Extra(child.Index[l]);
                extra = std::max(extra, Sum[l] - group.Value + child.Value[l]);
                const int f = g + 1 + away + 2 * extra;
                if (f > bound) {
                    least = std::min(least, f);
                    within = false;
                }
            }
            if (!within)
                continue;
            int before[MaxLookups];
            for (int l = 0; l < L; ++l)
                before[l] = Groups[l][GroupOf[l][piece]].Value;
            Slide<L>(child.From, child.Value);
            Path.push_back(child.From);
            const int t = Dfs<L>(g + 1, bound, hole);
            if (t == Found)
                return Found;
            Path.pop_back();
            Slide<L>(hole, before);
            if (t == Abandoned)
                return Abandoned;
            least = std::min(least, t);
        }
        return least;
    }

    int Columns, Rows, N;
    SearchLimit& Limit;
    int Grid[MaxCells] = {};
    int Hole = 0;
    int Next[MaxCells][4] = {};
    int NextCount[MaxCells] = {};
    int Distance[MaxCells][MaxCells] = {};  // of a piece (its home) from a cell
    int Away = 0;  // every piece's distance from home
    int Lookups = 0;
    Group Groups[MaxLookups][MaxGroups];
    int GroupCount[MaxLookups] = {};
    int Sum[MaxLookups] = {};
    int GroupOf[MaxLookups][MaxCells] = {};
    int SlotOf[MaxLookups][MaxCells] = {};
    int Map[MaxLookups][MaxCells] = {};
    std::vector<int> Path;
};

// ------------------------------------------------------------------ 4 x 4

// The groups: the top row with the two cells below its right end, and the
// left two columns below the top row. The bottom right 2 x 2 block holds
// the empty cell's home and the three pieces of the last group.
const std::vector<int> TopGroup{0, 1, 2, 3, 6, 7};
const std::vector<int> LeftGroup{4, 5, 8, 9, 12, 13};
constexpr int Block[4] = {10, 11, 14, 15};

std::vector<int> CornerGroup(int i)
{
    std::vector<int> homes;
    for (int j = 0; j < 4; ++j)
        if (j != i)
            homes.push_back(Block[j]);
    return homes;
}

int BlockIndex(int cell) { return int(std::find(std::begin(Block), std::end(Block), cell) - std::begin(Block)); }

// The eight turns and mirrors of the board: transposed (bit 2), then
// mirrored left to right (bit 0) and top to bottom (bit 1).
int Turn(int turn, int cell)
{
    int x = cell % 4, y = cell / 4;
    if (turn & 4)
        std::swap(x, y);
    if (turn & 1)
        x = 3 - x;
    if (turn & 2)
        y = 3 - y;
    return y * 4 + x;
}

class TableStore {
public:
    static TableStore& Instance()
    {
        static TableStore store;
        return store;
    }

    ~TableStore()
    {
        Stop = true;
        if (Worker.joinable())
            Worker.join();
    }

    const FourByFourTables* Built() const { return Tables.load(std::memory_order_acquire); }

    const FourByFourTables* Get(bool wait, const SolveBudget* budget)
    {
        if (const FourByFourTables* built = Tables.load(std::memory_order_acquire))
            return built;
        std::unique_lock lock(Mutex);
        if (!Worker.joinable() && !Failed) {
            try {
                Worker = std::thread([this] { Build(); });
            } catch (const std::system_error&) {
                // No thread to be had: piece by piece, for this run.
                Failed = true;
            }
        }
        if (!wait)
            return nullptr;
        const SolveBudget until(budget ? *budget : SolveBudget{});
        const SearchLimit limit(until);
        while (!Tables.load(std::memory_order_acquire) && !Failed) {
            if (limit.Expired())
                return nullptr;
            // The caller's stop is asked every few milliseconds.
            Done.wait_until(lock, std::min(until.Deadline, SolveBudget::Clock::now() + std::chrono::milliseconds(5)));
        }
        return Tables.load(std::memory_order_acquire);
    }

private:
    TableStore() = default;

    void Build()
    {
        std::unique_ptr<FourByFourTables> tables;
        try {
            tables = std::make_unique<FourByFourTables>();
            // One group after the other, each by half the machine's
            // threads (up to eight): side by side they would take as long,
            // with twice the memory while they are built.
            const int threads = std::clamp(int(std::thread::hardware_concurrency()) / 2, 1, 8);
            tables->Top = PatternDatabase::Build(4, 4, TopGroup, threads, &Stop);
            tables->Left = PatternDatabase::Build(4, 4, LeftGroup, threads, &Stop);
            for (int i = 0; i < 4; ++i)
                tables->Corner[i] = PatternDatabase::Build(4, 4, CornerGroup(i), 1, &Stop);
        } catch (const std::bad_alloc&) {
            tables.reset();
        }
        bool complete = tables && !tables->Top.Empty() && !tables->Left.Empty();
        for (int i = 0; complete && i < 4; ++i)
            complete = !tables->Corner[i].Empty();
        std::lock_guard lock(Mutex);
        if (complete) {
            Owned = std::move(tables);
            Tables.store(Owned.get(), std::memory_order_release);
        } else {
            Failed = true;
        }
        Done.notify_all();
    }

    std::mutex Mutex;
    std::condition_variable Done;
    std::thread Worker;
    std::atomic<bool> Stop{false};
    std::atomic<const FourByFourTables*> Tables{nullptr};
    std::unique_ptr<FourByFourTables> Owned;
    bool Failed = false;
};

} // namespace

std::optional<std::vector<int>> SearchOptimally(int columns, int rows, const std::vector<int>& grid, int emptyHome,
                                                const std::vector<PatternLookup>& lookups, SearchLimit& limit)
{
    Ida search(columns, rows, limit);
    if (!search.Set(grid, emptyHome, lookups))
        return std::nullopt;
    return search.Run();
}

std::size_t FourByFourTables::Bytes() const
{
    std::size_t bytes = Top.Bytes() + Left.Bytes();
    for (const PatternDatabase& corner : Corner)
        bytes += corner.Bytes();
    return bytes;
}

const FourByFourTables* FourByFour(bool wait, const SolveBudget* budget)
{
    return TableStore::Instance().Get(wait, budget);
}

const FourByFourTables* FourByFourBuilt() { return TableStore::Instance().Built(); }

std::optional<std::vector<int>> SolveFourByFour(const FourByFourTables& tables, const std::vector<int>& grid,
                                                int emptyHome, SearchLimit& limit)
{
    int turn = 0;
    while (BlockIndex(Turn(turn, emptyHome)) >= 4)
        ++turn;
    std::vector<int> turned(16);
    for (int c = 0; c < 16; ++c)
        turned[std::size_t(Turn(turn, c))] = grid[std::size_t(c)] < 0 ? -1 : Turn(turn, grid[std::size_t(c)]);
    const int home = Turn(turn, emptyHome);
    // In the mirror along the diagonal the empty home stays in the block.
    std::vector<int> transpose(16);
    for (int c = 0; c < 16; ++c)
        transpose[std::size_t(c)] = Turn(4, c);
    const std::vector<PatternLookup> lookups{
        {{&tables.Top, &tables.Left, &tables.Corner[BlockIndex(home)]}, {}},
        {{&tables.Top, &tables.Left, &tables.Corner[BlockIndex(Turn(4, home))]}, transpose},
    };
    auto holes = SearchOptimally(4, 4, turned, home, lookups, limit);
    if (!holes)
        return std::nullopt;
    std::vector<int> back(16);
    for (int c = 0; c < 16; ++c)
        back[std::size_t(Turn(turn, c))] = c;
    for (int& c : *holes)
        c = back[std::size_t(c)];
    return holes;
}

} // namespace engine
