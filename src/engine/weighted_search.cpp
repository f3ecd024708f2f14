// Weighted A*. A position is packed five bits a cell into two words (the
// last cell holds whatever piece the others leave out), kept once in a
// list of nodes found through an open-addressed hash table. The open
// positions wait in buckets by their weighted total, the latest first, so
// among equals the search goes on from where it stands. A position found
// again on a shorter way is reopened unless it was expanded already.
//
// The estimate is kept up to date move by move: a move changes one piece's
// distance by one, and the conflicts of the piece's row and of the two
// columns it leaves and enters (or of its column and two rows).
#include "engine/weighted_search.h"

#include "engine/search_limit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace engine {

namespace {

constexpr int MaxCells = 25;  // what two words hold
constexpr int MaxSide = 32;
constexpr int PerWord = 12;
constexpr int Scale = 16;  // the totals are counted in sixteenths of a move

struct Geometry {
    Geometry(int columns, int rows, const std::vector<int>& grid)
        : W(columns), H(rows), N(columns * rows), X(std::size_t(std::max(N, 0))), Y(std::size_t(std::max(N, 0)))
    {
        for (int c = 0; c < N; ++c) {
            X[c] = c % W;
            Y[c] = c / W;
        }
        // The empty cell stands for the one home no piece has.
        std::vector<char> used(std::size_t(N), 0);
        for (int home : grid)
            if (home >= 0 && home < N)
                used[std::size_t(home)] = 1;
        Empty = int(std::find(used.begin(), used.end(), 0) - used.begin());
    }

    int Distance(int a, int b) const { return std::abs(X[a] - X[b]) + std::abs(Y[a] - Y[b]); }

    // Two moves for each piece of the line (a row, or a column) with its
    // home in that line that must step out of it to let the others pass:
    // all but the longest run of them already in the order of their homes.
    template <class Cell>
    int Conflict(const Cell* cells, bool row, int line) const
    {
        int homes[MaxSide];
        int count = 0;
        const int length = row ? W : H;
        for (int i = 0; i < length; ++i) {
            const int piece = cells[row ? line * W + i : i * W + line];
            if (piece != Empty && (row ? Y[piece] : X[piece]) == line)
                homes[count++] = row ? X[piece] : Y[piece];
        }
        if (count < 2)
            return 0;
        int tails[MaxSide];
        int run = 0;
        for (int i = 0; i < count; ++i) {
            const int at = int(std::lower_bound(tails, tails + run, homes[i]) - tails);
            tails[at] = homes[i];
            run = std::max(run, at + 1);
        }
        return 2 * (count - run);
    }

    template <class Cell>
    int Estimate(const Cell* cells) const
    {
        int h = 0;
        for (int c = 0; c < N; ++c)
            if (cells[c] != Empty)
                h += Distance(c, cells[c]);
        for (int y = 0; y < H; ++y)
            h += Conflict(cells, true, y);
        for (int x = 0; x < W; ++x)
            h += Conflict(cells, false, x);
        return h;
    }

    // The estimate's change when the piece at from slides into the empty
    // cell at to; cells as they are before the move.
    int Change(std::uint8_t* cells, int from, int to) const
    {
        const int piece = cells[from];
        const bool across = Y[from] == Y[to];
        int before = 0, after = 0;
        const auto lines = [&](int& sum) {
            if (across) {
                sum += Conflict(cells, true, Y[from]) + Conflict(cells, false, X[from]) +
                       Conflict(cells, false, X[to]);
            } else {
                sum += Conflict(cells, false, X[from]) + Conflict(cells, true, Y[from]) + Conflict(cells, true, Y[to]);
            }
        };
        lines(before);
        cells[to] = std::uint8_t(piece);
        cells[from] = std::uint8_t(Empty);
        lines(after);
        cells[from] = std::uint8_t(piece);
        cells[to] = std::uint8_t(Empty);
        return Distance(to, piece) - Distance(from, piece) + after - before;
    }

    int W, H, N;
    int Empty = 0;
    std::vector<int> X, Y;
};

struct Node {
    std::uint64_t Words[2];
    std::uint32_t Parent;
    std::uint16_t Walked;
    std::uint16_t Left;  // the estimate
    std::uint8_t Hole;
    bool Closed;
};

class Weighted {
public:
    Weighted(const Geometry& geometry, double weight, SearchLimit& limit)
        : Geo(geometry), Weight(int(std::lround(std::max(1.0, weight) * Scale))), Limit(limit)
    {
    }

    std::optional<std::vector<int>> Run(const std::vector<int>& grid)
    {
        std::uint8_t cells[MaxCells];
        int hole = 0;
        for (int c = 0; c < Geo.N; ++c) {
            cells[c] = std::uint8_t(grid[std::size_t(c)] < 0 ? Geo.Empty : grid[std::size_t(c)]);
            if (grid[std::size_t(c)] < 0)
                hole = c;
        }
        Node start{};
        Pack(cells, start.Words);
        start.Parent = UINT32_MAX;
        start.Left = std::uint16_t(Geo.Estimate(cells));
        start.Hole = std::uint8_t(hole);
        Slots.assign(1u << 16, 0);
        Add(start);
        if (start.Left == 0)
            return Path(0);
        while (Lowest < Buckets.size()) {
            if (Buckets[Lowest].empty()) {
                ++Lowest;
                continue;
            }
            const std::uint32_t i = Buckets[Lowest].back();
            Buckets[Lowest].pop_back();
            if (Nodes[i].Closed || Total(Nodes[i]) != Lowest)
                continue;
            Nodes[i].Closed = true;
            if (Limit.Spend())
                return std::nullopt;
            if (const auto found = Expand(i))
                return Path(*found);
        }
        return std::nullopt;
    }

private:
    std::size_t Total(const Node& node) const { return std::size_t(node.Walked) * Scale + std::size_t(Weight) * node.Left; }

    void Pack(const std::uint8_t* cells, std::uint64_t* words) const
    {
        words[0] = words[1] = 0;
        for (int c = 0; c < Geo.N - 1; ++c)
            words[c / PerWord] |= std::uint64_t(cells[c]) << (5 * (c % PerWord));
    }

    void Unpack(const std::uint64_t* words, std::uint8_t* cells) const
    {
        int rest = Geo.N * (Geo.N - 1) / 2;
        for (int c = 0; c < Geo.N - 1; ++c) {
            cells[c] = std::uint8_t((words[c / PerWord] >> (5 * (c % PerWord))) & 31u);
            rest -= cells[c];
        }
        cells[Geo.N - 1] = std::uint8_t(rest);
    }

    static std::uint64_t Hash(const std::uint64_t* words)
    {
        std::uint64_t h = words[0] * 0x9E3779B97F4A7C15ull ^ (words[1] + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
        return h ^ (h >> 29);
    }

    // The slot holding the position, or the empty one where it would go.
    std::uint32_t& Slot(const std::uint64_t* words)
    {
        const std::size_t mask = Slots.size() - 1;
        for (std::size_t s = Hash(words) & mask;; s = (s + 1) & mask) {
            std::uint32_t& slot = Slots[s];
            if (slot == 0)
                return slot;
            const Node& node = Nodes[slot - 1];
            if (node.Words[0] == words[0] && node.Words[1] == words[1])
                return slot;
        }
    }

    void Push(std::uint32_t i)
    {
        const std::size_t total = Total(Nodes[i]);
        if (total >= Buckets.size())
            Buckets.resize(total + 1);
        Buckets[total].push_back(i);
        Lowest = std::min(Lowest, total);
    }

    void Add(const Node& node)
    {
        if ((Nodes.size() + 1) * 2 > Slots.size()) {
            Slots.assign(Slots.size() * 2, 0);
            for (std::uint32_t i = 0; i < Nodes.size(); ++i)
                Slot(Nodes[i].Words) = i + 1;
        }
        Nodes.push_back(node);
        Slot(node.Words) = std::uint32_t(Nodes.size());
        Push(std::uint32_t(Nodes.size() - 1));
    }

    // The children of node i; the goal's node if one of them is it.
    std::optional<std::uint32_t> Expand(std::uint32_t i)
    {
        const Node parent = Nodes[i];
        std::uint8_t cells[MaxCells];
        Unpack(parent.Words, cells);
        const int hole = parent.Hole;
        const int x = Geo.X[hole], y = Geo.Y[hole];
        int next[4];
        int count = 0;
        if (y > 0)
            next[count++] = hole - Geo.W;
        if (x > 0)
            next[count++] = hole - 1;
        if (x < Geo.W - 1)
            next[count++] = hole + 1;
        if (y < Geo.H - 1)
            next[count++] = hole + Geo.W;
        for (int k = 0; k < count; ++k) {
            const int from = next[k];
            if (parent.Parent != UINT32_MAX && from == Nodes[parent.Parent].Hole)
                continue;
            const int piece = cells[from];
            Node child{};
            child.Words[0] = parent.Words[0];
            child.Words[1] = parent.Words[1];
            const auto put = [&child, this](int c, int value) {
                if (c == Geo.N - 1)
                    return;
                const int shift = 5 * (c % PerWord);
                child.Words[c / PerWord] = (child.Words[c / PerWord] & ~(std::uint64_t(31) << shift)) |
                                           (std::uint64_t(value) << shift);
            };
            put(hole, piece);
            put(from, Geo.Empty);
            child.Parent = i;
            child.Walked = std::uint16_t(parent.Walked + 1);
            child.Left = std::uint16_t(parent.Left + Geo.Change(cells, from, hole));
            child.Hole = std::uint8_t(from);
            std::uint32_t& slot = Slot(child.Words);
            if (slot != 0) {
                Node& known = Nodes[slot - 1];
                if (!known.Closed && child.Walked < known.Walked) {
                    known.Walked = child.Walked;
                    known.Parent = i;
                    Push(slot - 1);
                }
                continue;
            }
            Add(child);
            if (child.Left == 0)
                return std::uint32_t(Nodes.size() - 1);
        }
        return std::nullopt;
    }

    std::vector<int> Path(std::uint32_t i) const
    {
        std::vector<int> holes;
        for (; i != UINT32_MAX; i = Nodes[i].Parent)
            holes.push_back(Nodes[i].Hole);
        std::reverse(holes.begin(), holes.end());
        return holes;
    }

    const Geometry& Geo;
    const int Weight;
    SearchLimit& Limit;
    std::vector<Node> Nodes;
    std::vector<std::uint32_t> Slots;
    std::vector<std::vector<std::uint32_t>> Buckets;
    std::size_t Lowest = 0;
};

} // namespace

int ConflictEstimate(int columns, int rows, const std::vector<int>& grid)
{
    const Geometry geometry(columns, rows, grid);
    if (columns < 1 || rows < 1 || columns > MaxSide || rows > MaxSide || int(grid.size()) != geometry.N ||
        geometry.N > 1024)
        return 0;
    std::vector<std::uint16_t> cells(std::size_t(geometry.N));
    for (int c = 0; c < geometry.N; ++c)
        cells[std::size_t(c)] = std::uint16_t(grid[std::size_t(c)] < 0 ? geometry.Empty : grid[std::size_t(c)]);
    return geometry.Estimate(cells.data());
}

std::optional<std::vector<int>> SearchWeighted(int columns, int rows, const std::vector<int>& grid, int emptyHome,
                                               double weight, SearchLimit& limit)
{
    const Geometry geometry(columns, rows, grid);
    if (geometry.N > MaxCells || int(grid.size()) != geometry.N || geometry.Empty != emptyHome)
        return std::nullopt;
    Weighted search(geometry, weight, limit);
    return search.Run(grid);
}

} // namespace engine
