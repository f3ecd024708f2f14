// Solving piece by piece: the top row or the left column of what is left,
// whichever is longer, until a 3 x 3 block remains, which an optimal search
// (IDA* on the Manhattan distance) finishes (the last 4 x 3 region is tried
// with it first); the same search serves boards that stand a few moves from
// home, and every 3 x 3 board. The block sits in the corner nearest the
// empty cell's home; when that home lies outside it, the solver aims at the
// board with the empty cell walked from its home into the block and walks it
// back at the end.
#include "engine/piece_by_piece.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

namespace engine {

namespace {

// A board within a few moves of home is worth an optimal search first;
// the budget keeps that search to a millisecond or two when it is not.
constexpr int QuickEstimate = 40;
constexpr long QuickBudget = 60000;
// The last 4 x 3 region is tried optimally too, within a budget of a few
// milliseconds; it shortens a 4 x 4 solution by about a tenth.
constexpr long LastBudget = 150000;
constexpr long NoBudget = LONG_MAX;
// No 3 x 3 position is more than 31 moves from home.
constexpr int BlockBound = 40;

constexpr int Found = -1;
constexpr int Abandoned = -2;
constexpr int Unbounded = INT_MAX;

// The sliding board as the solver moves it. Cells are row * W + column;
// Grid holds for each cell the label of its piece, which is the cell the
// piece must reach, or -1 for the empty cell. Fixed cells hold pieces put
// home for good; nothing moves through them.
class Slider {
public:
    Slider(int w, int h, std::vector<int> grid)
        : W(w), H(h), N(w * h), Grid(std::move(grid)), Where(std::size_t(N), -1), Fixed(std::size_t(N), 0),
          Seen(std::size_t(N), 0), Parent(std::size_t(N), -1), Xs(std::size_t(N)), Ys(std::size_t(N))
    {
        for (int c = 0; c < N; ++c) {
            Xs[std::size_t(c)] = c % W;
            Ys[std::size_t(c)] = c / W;
            if (Grid[std::size_t(c)] < 0)
                Hole = c;
            else
                Where[std::size_t(Grid[std::size_t(c)])] = c;
        }
        Holes.push_back(Hole);
    }

    int Cell(int x, int y) const { return y * W + x; }
    int Distance(int a, int b) const
    {
        return std::abs(Xs[std::size_t(a)] - Xs[std::size_t(b)]) + std::abs(Ys[std::size_t(a)] - Ys[std::size_t(b)]);
    }

    // The sum of the pieces' distances from their cells, over the cells
    // still free.
    int Estimate() const
    {
        int h = 0;
        for (int c = 0; c < N; ++c)
            if (!Fixed[std::size_t(c)] && Grid[std::size_t(c)] >= 0)
                h += Distance(c, Grid[std::size_t(c)]);
        return h;
    }

    // Every row and column of the board but a last 3 x 3 block in the
    // bottom right corner (or none, when the optimal search of the last
    // 4 x 3 region succeeds).
    bool SolveAllButBlock()
    {
        int x0 = 0, y0 = 0;
        while (H - y0 > 3 || W - x0 > 3) {
            const int rows = H - y0, columns = W - x0;
            if (rows * columns == 12 && Search(LastBudget, INT_MAX - 1))
                return true;
            if (rows > 3 && (rows >= columns || columns == 3)) {
                if (!SolveRow(y0, x0))
                    return false;
                ++y0;
            } else {
                if (!SolveColumn(x0, y0))
                    return false;
                ++x0;
            }
        }
        return true;
    }

    // Optimal over the free cells (IDA*); false when the budget or the bound
    // runs out first. The board is left solved, or as it was.
    bool Search(long budget, int maxBound)
    {
        const int h = Estimate();
        Nodes = 0;
        Budget = budget;
        Path.clear();
        for (int bound = h; bound <= maxBound;) {
            const int t = Dfs(0, h, bound, -1);
            if (t == Found) {
                for (int c : Path)
                    Note(c);
                for (int c = 0; c < N; ++c)
                    if (Grid[std::size_t(c)] >= 0)
                        Where[std::size_t(Grid[std::size_t(c)])] = c;
                return true;
            }
            if (t == Abandoned || t == Unbounded)
                return false;
            bound = t;
        }
        return false;
    }

    // The empty cell moves to its neighbour n: n's piece slides into it.
    void Step(int n)
    {
        const int p = Grid[std::size_t(n)];
        Grid[std::size_t(Hole)] = p;
        Where[std::size_t(p)] = Hole;
        Grid[std::size_t(n)] = -1;
        Hole = n;
        Note(n);
    }

    // The cells the empty cell has visited, from its start: the solution.
    // A step straight back cancels the one before it.
    std::vector<int> Holes;

private:
    void Note(int n)
    {
        if (Holes.size() >= 2 && Holes[Holes.size() - 2] == n)
            Holes.pop_back();
        else
            Holes.push_back(n);
    }

    template <class F>
    void ForNeighbours(int c, F f) const
    {
        const int x = Xs[std::size_t(c)], y = Ys[std::size_t(c)];
        if (y > 0)
            f(c - W);
        if (x > 0)
            f(c - 1);
        if (x < W - 1)
            f(c + 1);
        if (y < H - 1)
            f(c + W);
    }

    // Breadth-first over free cells but avoid, from start to the first
    // cell that is a goal; -1 when none is reachable. Parent leads back.
    template <class Goal>
    int Reach(int start, int avoid, Goal goal)
    {
        ++Stamp;
        Queue.clear();
        Queue.push_back(start);
        Seen[std::size_t(start)] = Stamp;
        Parent[std::size_t(start)] = -1;
        for (std::size_t i = 0; i < Queue.size(); ++i) {
            const int c = Queue[i];
            if (goal(c))
                return c;
            ForNeighbours(c, [&](int n) {
                if (Seen[std::size_t(n)] != Stamp && !Fixed[std::size_t(n)] && n != avoid) {
                    Seen[std::size_t(n)] = Stamp;
                    Parent[std::size_t(n)] = c;
                    Queue.push_back(n);
                }
            });
        }
        return -1;
    }

    // The path Reach found to c, its start left out.
    const std::vector<int>& PathTo(int c)
    {
        Route.clear();
        for (; Parent[std::size_t(c)] >= 0; c = Parent[std::size_t(c)])
            Route.push_back(c);
        std::reverse(Route.begin(), Route.end());
        return Route;
    }

    // The empty cell walks to the first goal cell it can reach without
    // passing avoid; false when it can reach none.
    template <class Goal>
    bool WalkHole(int avoid, Goal goal)
    {
        const int found = Reach(Hole, avoid, goal);
        if (found < 0)
            return false;
        const std::vector<int> route = PathTo(found);
        for (int n : route)
            Step(n);
        return true;
    }

    // One step of a piece: the empty cell goes round it to one of the
    // target cells (the nearer one), and the piece slides in. Answers the
    // cell the piece went to, or -1.
    int Push(int label, int target1, int target2)
    {
        const int from = Where[std::size_t(label)];
        int reached = -1;
        if (!WalkHole(from, [&](int c) {
                if (c == target1 || c == target2) {
                    reached = c;
                    return true;
                }
                return false;
            }))
            return -1;
        Step(from);
        return reached;
    }

    // The piece label walks to dest through free cells. Each step goes
    // straight toward dest, on whichever of the two ways the empty cell
    // reaches first, which makes the piece go in steps of three moves
    // rather than five where it can.
    bool Place(int label, int dest)
    {
        while (Where[std::size_t(label)] != dest) {
            const int from = Where[std::size_t(label)];
            const int fx = Xs[std::size_t(from)], fy = Ys[std::size_t(from)];
            const int dx = Xs[std::size_t(dest)], dy = Ys[std::size_t(dest)];
            int across = -1, down = -1;
            if (dx != fx && !Fixed[std::size_t(from + (dx > fx ? 1 : -1))])
                across = from + (dx > fx ? 1 : -1);
            if (dy != fy && !Fixed[std::size_t(from + (dy > fy ? W : -W))])
                down = from + (dy > fy ? W : -W);
            if (across < 0 && down < 0) {
                // Nothing straight toward it is free: the first step of a
                // way round.
                if (Reach(from, -1, [dest](int c) { return c == dest; }) < 0)
                    return false;
                across = PathTo(dest).front();
            }
            if (Push(label, across, down) < 0)
                return false;
        }
        return true;
    }

    // The piece label walks into the window (any of its free cells).
    template <class InWindow>
    bool Bring(int label, InWindow inWindow)
    {
        while (!inWindow(Where[std::size_t(label)])) {
            const int from = Where[std::size_t(label)];
            const int found = Reach(from, -1, inWindow);
            if (found < 0)
                return false;
            const int next = PathTo(found).front();
            if (Push(label, next, -1) < 0)
                return false;
        }
        return true;
    }

    // The last two cells a and b of a row (or column), b the outer one.
    // Piece a goes to b first, where it leaves the rest of the region in
    // one piece; piece b and then the empty cell come into a window of
    // 2 x 3 cells holding a and b, and a breadth-first search over the
    // window's positions (its other pieces being alike to it) puts both
    // home together.
    bool PlacePair(int a, int b, const std::array<int, 6>& window)
    {
        if (Grid[std::size_t(a)] == a && Grid[std::size_t(b)] == b) {
            Fixed[std::size_t(a)] = Fixed[std::size_t(b)] = 1;
            return true;
        }
        const auto inWindow = [&window](int c) { return std::find(window.begin(), window.end(), c) != window.end(); };
        if (!Place(a, b))
            return false;
        Fixed[std::size_t(b)] = 1;
        const bool broughtB = Bring(b, inWindow);
        Fixed[std::size_t(b)] = 0;
        if (!broughtB)
            return false;
        if (!inWindow(Hole)) {
            const int cellB = Where[std::size_t(b)];
            Fixed[std::size_t(b)] = Fixed[std::size_t(cellB)] = 1;
            const bool entered = WalkHole(-1, inWindow);
            Fixed[std::size_t(b)] = Fixed[std::size_t(cellB)] = 0;
            if (!entered)
                return false;
        }

        const auto index = [&window](int c) {
            return int(std::find(window.begin(), window.end(), c) - window.begin());
        };
        const auto encode = [](int ia, int ib, int ih) { return (ia * 6 + ib) * 6 + ih; };
        std::array<int, 216> from;
        from.fill(-2);
        std::array<int, 216> queue{};
        int head = 0, tail = 0;
        const int start = encode(index(Where[std::size_t(a)]), index(Where[std::size_t(b)]), index(Hole));
        const int goal = encode(index(a), index(b), 0) / 6;  // any place of the empty cell
        from[std::size_t(start)] = -1;
        queue[std::size_t(tail++)] = start;
        int reached = -1;
        while (head < tail) {
            const int s = queue[std::size_t(head++)];
            if (s / 6 == goal) {
                reached = s;
                break;
            }
            const int ia = s / 36, ib = (s / 6) % 6, ih = s % 6;
            for (int j = 0; j < 6; ++j) {
                if (Distance(window[std::size_t(ih)], window[std::size_t(j)]) != 1)
                    continue;
                const int next = encode(ia == j ? ih : ia, ib == j ? ih : ib, j);
                if (from[std::size_t(next)] == -2) {
                    from[std::size_t(next)] = s;
                    queue[std::size_t(tail++)] = next;
                }
            }
        }
        if (reached < 0)
            return false;
        std::vector<int> walk;
        for (int s = reached; from[std::size_t(s)] != -1; s = from[std::size_t(s)])
            walk.push_back(window[std::size_t(s % 6)]);
        for (auto it = walk.rbegin(); it != walk.rend(); ++it)
            Step(*it);
        Fixed[std::size_t(a)] = Fixed[std::size_t(b)] = 1;
        return true;
    }

    bool SolveRow(int r, int x0)
    {
        for (int x = x0; x <= W - 3; ++x) {
            const int c = Cell(x, r);
            if (!Place(c, c))
                return false;
            Fixed[std::size_t(c)] = 1;
        }
        return PlacePair(Cell(W - 2, r), Cell(W - 1, r),
                         {Cell(W - 2, r), Cell(W - 1, r), Cell(W - 2, r + 1), Cell(W - 1, r + 1), Cell(W - 2, r + 2),
                          Cell(W - 1, r + 2)});
    }

    bool SolveColumn(int c, int y0)
    {
        for (int y = y0; y <= H - 3; ++y) {
            const int cell = Cell(c, y);
            if (!Place(cell, cell))
                return false;
            Fixed[std::size_t(cell)] = 1;
        }
        return PlacePair(Cell(c, H - 2), Cell(c, H - 1),
                         {Cell(c, H - 2), Cell(c, H - 1), Cell(c + 1, H - 2), Cell(c + 1, H - 1), Cell(c + 2, H - 2),
                          Cell(c + 2, H - 1)});
    }

    int Dfs(int g, int h, int bound, int previous)
    {
        const int f = g + h;
        if (f > bound)
            return f;
        if (h == 0)
            return Found;
        if (++Nodes > Budget)
            return Abandoned;
        int least = Unbounded;
        const int hole = Hole;
        int next[4];
        int count = 0;
        ForNeighbours(hole, [&](int n) {
            if (n != previous && !Fixed[std::size_t(n)])
                next[count++] = n;
        });
        for (int i = 0; i < count; ++i) {
            const int n = next[i];
            const int p = Grid[std::size_t(n)];
            const int nh = h - Distance(n, p) + Distance(hole, p);
            Grid[std::size_t(hole)] = p;
            Grid[std::size_t(n)] = -1;
            Hole = n;
            Path.push_back(n);
            const int t = Dfs(g + 1, nh, bound, hole);
            if (t == Found)
                return Found;
            Path.pop_back();
            Hole = hole;
            Grid[std::size_t(n)] = p;
            Grid[std::size_t(hole)] = -1;
            if (t == Abandoned)
                return Abandoned;
            least = std::min(least, t);
        }
        return least;
    }

    int W, H, N;
    std::vector<int> Grid, Where;
    std::vector<char> Fixed;
    int Hole = 0;
    std::vector<int> Seen, Parent, Queue, Route, Xs, Ys, Path;
    int Stamp = 0;
    long Nodes = 0, Budget = 0;
};


// The optimal search first where it is cheap: its solution, or nothing.
} // namespace

std::optional<std::vector<SolutionStep>> SolveNearHome(const SolverPosition& p)
{
    const int w = p.Columns, h = p.Rows;
    const bool small = w == 3 && h == 3;
    Slider direct(w, h, p.Homes);
    if (small || direct.Estimate() <= QuickEstimate) {
        if (direct.Search(small ? NoBudget : QuickBudget, small ? BlockBound : INT_MAX - 1))
            return StepsOf(direct.Holes, w, [](int c) { return c; });
    }
    return std::nullopt;
}

// Piece by piece.
std::optional<std::vector<SolutionStep>> SolvePieceByPiece(const SolverPosition& p)
{
    const int w = p.Columns, h = p.Rows, n = w * h;
    // Turned so that the empty cell's home lies toward the bottom right,
    // where the last block is.
    const bool flipX = 2 * p.EmptyX < w - 1, flipY = 2 * p.EmptyY < h - 1;
    const auto map = [=](int c) {
        int x = c % w, y = c / w;
        if (flipX)
            x = w - 1 - x;
        if (flipY)
            y = h - 1 - y;
        return y * w + x;
    };
    const int home = map(p.EmptyY * w + p.EmptyX);
    std::vector<int> walk{home};
    for (int x = home % w, y = home / w; x < w - 3 || y < h - 3;) {
        if (x < w - 3)
            ++x;
        else
            ++y;
        walk.push_back(y * w + x);
    }
    // The board the rows and columns aim at: solved, then the empty cell
    // walked into the block. Each piece's label is its cell there.
    std::vector<int> aim(static_cast<std::size_t>(n));
    for (int c = 0; c < n; ++c)
        aim[std::size_t(map(c))] = c;
    aim[std::size_t(home)] = -1;
    for (std::size_t i = 1; i < walk.size(); ++i) {
        aim[std::size_t(walk[i - 1])] = aim[std::size_t(walk[i])];
        aim[std::size_t(walk[i])] = -1;
    }
    std::vector<int> label(std::size_t(n), -1);
    for (int c = 0; c < n; ++c)
        if (aim[std::size_t(c)] >= 0)
            label[std::size_t(aim[std::size_t(c)])] = c;
    std::vector<int> grid(static_cast<std::size_t>(n));
    for (int c = 0; c < n; ++c)
        grid[std::size_t(map(c))] = p.Homes[std::size_t(c)] < 0 ? -1 : label[std::size_t(p.Homes[std::size_t(c)])];

    Slider solver(w, h, std::move(grid));
    if (!solver.SolveAllButBlock() || !solver.Search(NoBudget, BlockBound))
        return std::nullopt;
    for (std::size_t i = walk.size() - 1; i-- > 0;)
        solver.Step(walk[i]);
    return StepsOf(solver.Holes, w, map);
}


} // namespace engine
