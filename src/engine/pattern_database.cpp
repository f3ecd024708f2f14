// The table is filled breadth-first from the group at home. A state of the
// search is the group's cells and the region of free cells the empty one
// can roam without moving a piece of the group: moves inside the region
// cost nothing, so a state is a whole region, visited once. Each layer is a
// list of the group's cells packed four bits a piece, with one cell of the
// region.
//
// While it is built, each placing of the group has one entry holding its
// extra (plus one; none yet is 0) above a bit for each free cell, in order,
// set once a region holding that cell has been seen: one memory access per
// state looked at, which is what the build's time goes to. Two bytes an
// entry while the free cells are at most ten (six pieces of sixteen); the
// four bits of the extras alone are kept. A layer can be shared out among
// threads.
//
// The entries and the layers come straight from the system and go back to
// it when the build ends: from the heap, most of the 25 MB they come to
// would stay with the process for good.
#include "engine/pattern_database.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>
#include <system_error>
#include <thread>

namespace engine {

namespace {

template <class T>
struct SystemAllocator {
    using value_type = T;
    SystemAllocator() = default;
    template <class U>
    SystemAllocator(const SystemAllocator<U>&)
    {
    }
    T* allocate(std::size_t n)
    {
        void* p = mmap(nullptr, n * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t n) { munmap(p, n * sizeof(T)); }
    bool operator==(const SystemAllocator&) const { return true; }
};

template <class T>
using SystemVector = std::vector<T, SystemAllocator<T>>;
using Layer = SystemVector<std::uint32_t>;

// The free cells the empty one reaches from seed, moving one cell at a
// time through free cells only.
struct Spreader {
    Spreader(int columns, int rows)
        : Width(columns), All((1u << (columns * rows)) - 1u)
    {
        std::uint32_t first = 0, last = 0;
        for (int y = 0; y < rows; ++y) {
            first |= 1u << (y * columns);
            last |= 1u << (y * columns + columns - 1);
        }
        NotFirst = All & ~first;
        NotLast = All & ~last;
    }
    std::uint32_t Region(std::uint32_t seed, std::uint32_t free) const
    {
        std::uint32_t m = seed & free;
        for (;;) {
            const std::uint32_t grown =
                (m | ((m & NotFirst) >> 1) | ((m & NotLast) << 1) | (m >> Width) | ((m << Width) & All)) & free;
            if (grown == m)
                return m;
            m = grown;
        }
    }
    std::uint32_t Spread(std::uint32_t m) const
    {
        return (((m & NotFirst) >> 1) | ((m & NotLast) << 1) | (m >> Width) | ((m << Width) & All));
    }
    int Width;
    std::uint32_t All, NotFirst = 0, NotLast = 0;
};

// The cells of mask, each as its place among the free cells: the cell less
// the pieces before it.
std::uint32_t FreeRanks(std::uint32_t mask, const std::uint8_t* where, int k)
{
    std::uint32_t ranks = 0;
    for (; mask; mask &= mask - 1) {
        int rank = __builtin_ctz(mask);
        const int cell = rank;
        for (int j = 0; j < k; ++j)
            rank -= where[j] < cell;
        ranks |= 1u << rank;
    }
    return ranks;
}

template <class Entry>
class Filler {
public:
    Filler(const PatternDatabase& table, int columns, int rows, std::size_t size)
        : Table(table), K(table.Pieces()), Shift(columns * rows - K), Spread(columns, rows), Entries(size)
    {
        for (int c = 0; c < columns * rows; ++c) {
            Neighbours[c] = Spread.Spread(1u << c);
            for (int i = 0; i < K; ++i) {
                const int home = table.PieceHomes()[std::size_t(i)];
                Away[i][c] = std::abs(c % columns - home % columns) + std::abs(c / columns - home / columns);
            }
        }
    }

    bool Fill(std::vector<std::uint8_t>& values, int threads, const std::atomic<bool>* stop)
    {
        Largest = std::min(15u, (unsigned(std::numeric_limits<Entry>::max()) >> Shift) - 1u);
        std::uint8_t where[7];
        std::uint32_t packed = 0, occupied = 0;
        for (int i = 0; i < K; ++i) {
            where[i] = std::uint8_t(Table.PieceHomes()[std::size_t(i)]);
            packed |= std::uint32_t(where[i]) << (4 * i);
            occupied |= 1u << where[i];
        }
        Layer layer;
        {
            Entry& entry = Entries[Table.Index(where)];
            entry = Entry(1u << Shift);
            std::uint32_t left = Spread.All & ~occupied;
            while (left) {
                const int cell = __builtin_ctz(left);
                const std::uint32_t region = Spread.Region(1u << cell, Spread.All & ~occupied);
                entry = Entry(entry | FreeRanks(region, where, K));
                layer.push_back(packed | (std::uint32_t(cell) << 28));
                left &= ~region;
            }
        }
        std::vector<Layer> next(std::size_t(std::max(threads, 1)));
        for (unsigned depth = 1; !layer.empty(); ++depth) {
            // Small layers are not worth a thread.
            const std::size_t parts = layer.size() < 4096 ? 1 : next.size();
            const std::size_t share = (layer.size() + parts - 1) / parts;
            const auto part = [&, depth](std::size_t t) {
                try {
                    Expand(layer, std::min(layer.size(), t * share), std::min(layer.size(), (t + 1) * share), depth,
                           next[t], stop);
                } catch (const std::bad_alloc&) {
                    Failed = true;
                }
            };
            std::vector<std::thread> workers;
            std::size_t t = 1;
            try {
                for (; t < parts; ++t)
                    workers.emplace_back(part, t);
            } catch (const std::system_error&) {
                // No more threads to be had: the rest is done here.
            }
            part(0);
            for (; t < parts; ++t)
                part(t);
            for (std::thread& worker : workers)
                worker.join();
            if (Failed || (stop && stop->load(std::memory_order_relaxed)))
                return false;
            std::size_t size = 0;
            for (std::size_t i = 0; i < parts; ++i)
                size += next[i].size();
            Layer joined;
            joined.reserve(size);
            for (std::size_t i = 0; i < parts; ++i) {
                joined.insert(joined.end(), next[i].begin(), next[i].end());
                Layer().swap(next[i]);
            }
            layer.swap(joined);
        }
        for (std::size_t i = 0; i < Entries.size(); ++i)
            values[i / 2] = std::uint8_t(values[i / 2] | (((Entries[i] >> Shift) - 1u) << (4 * (i & 1))));
        return true;
    }

private:
    struct Child {
        std::size_t Index;
        std::uint32_t State;
        std::uint8_t Rank;  // of the empty cell among the free ones
    };
    static constexpr std::size_t Batch = 64;

    // The states layer[first .. last) of depth - 1: their children not
    // seen before go into next. The states of a range go in batches: every
    // child of the batch is found and its entry asked of memory first, then
    // all are looked at, so the memory works on many at once rather than
    // one after another. Threads share the entries through atomic updates;
    // only the one that sets a state's bit keeps the state.
    void Expand(const Layer& layer, std::size_t first, std::size_t last, unsigned depth, Layer& next,
                const std::atomic<bool>* stop)
    {
        std::vector<Child> children(Batch * 7 * 4);
        std::uint8_t where[7];
        for (std::size_t batch = first; batch < last; batch += Batch) {
            if (((batch - first) & 0xFFFF) == 0 && stop && stop->load(std::memory_order_relaxed))
                return;
            const std::size_t end = std::min(last, batch + Batch);
            std::size_t count = 0;
            for (std::size_t e = batch; e < end; ++e) {
                const std::uint32_t state = layer[e];
                std::uint32_t occupied = 0;
                for (int i = 0; i < K; ++i) {
                    where[i] = std::uint8_t((state >> (4 * i)) & 0xF);
                    occupied |= 1u << where[i];
                }
                const std::uint32_t region = Spread.Region(1u << (state >> 28), Spread.All & ~occupied);
                for (int i = 0; i < K; ++i) {
                    const int from = where[i];
                    // The piece slides into a cell of the region next to it;
                    // the empty cell is then where the piece was.
                    for (std::uint32_t targets = Neighbours[from] & region; targets; targets &= targets - 1) {
                        const int to = __builtin_ctz(targets);
                        where[i] = std::uint8_t(to);
                        Child& child = children[count++];
                        child.Index = Table.Index(where);
                        int rank = from;
                        for (int j = 0; j < K; ++j)
                            rank -= where[j] < from;
                        child.Rank = std::uint8_t(rank);
                        child.State = (state & ~(0xFu << (4 * i)) & 0x0FFFFFFFu) | (std::uint32_t(to) << (4 * i)) |
                                      (std::uint32_t(from) << 28);
                        __builtin_prefetch(&Entries[child.Index], 1);
                    }
                    where[i] = std::uint8_t(from);
                }
            }
            for (std::size_t c = 0; c < count; ++c) {
                const Child& child = children[c];
                const int rank = child.Rank;
                std::atomic_ref<Entry> entry(Entries[child.Index]);
                Entry old = entry.load(std::memory_order_relaxed);
                if ((old >> rank) & 1u)
                    continue;
                std::uint32_t occupied = 0;
                for (int i = 0; i < K; ++i) {
                    where[i] = std::uint8_t((child.State >> (4 * i)) & 0xF);
                    occupied |= 1u << where[i];
                }
                const int from = int(child.State >> 28);
                const std::uint32_t seen = FreeRanks(Spread.Region(1u << from, Spread.All & ~occupied), where, K);
                unsigned away = 0;
                for (int i = 0; i < K; ++i)
                    away += unsigned(Away[i][where[i]]);
                const unsigned extra = (depth - away) / 2;
                if (extra > Largest)
                    Failed = true;
                Entry desired;
                do {
                    if ((old >> rank) & 1u)
                        break;
                    desired = Entry(old >> Shift ? old | seen : (extra + 1u) << Shift | seen);
                } while (!entry.compare_exchange_weak(old, desired, std::memory_order_relaxed));
                if (!((old >> rank) & 1u))
                    next.push_back(child.State);
            }
        }
    }

    const PatternDatabase& Table;
    const int K, Shift;
    const Spreader Spread;
    std::uint32_t Neighbours[16] = {};
    int Away[7][16] = {};  // each piece's distance from home, by cell
    SystemVector<Entry> Entries;
    unsigned Largest = 15;
    // An extra too large to hold, or memory that ran out in a thread.
    std::atomic<bool> Failed{false};
};

} // namespace

PatternDatabase PatternDatabase::Build(int columns, int rows, const std::vector<int>& homes, int threads,
                                       const std::atomic<bool>* stop)
{
    PatternDatabase table;
    const int n = columns * rows;
    const int k = int(homes.size());
    if (n > 16 || k < 1 || k > 7 || k >= n)
        return table;
    table.Cells = n;
    table.Columns = columns;
    table.Homes = homes;
    std::size_t size = 1;
    for (int i = 0; i < k; ++i)
        size *= std::size_t(n - i);
    bool filled = false;
    try {
        table.Count = size;
        table.Values.assign((size + 1) / 2, 0);
        filled = n - k <= 10 ? Filler<std::uint16_t>(table, columns, rows, size).Fill(table.Values, threads, stop)
                             : Filler<std::uint32_t>(table, columns, rows, size).Fill(table.Values, threads, stop);
    } catch (const std::bad_alloc&) {
    }
    if (!filled) {
        table.Count = 0;
        table.Values.clear();
        table.Values.shrink_to_fit();
    }
    return table;
}

int PatternDatabase::Value(const std::uint8_t* where) const
{
    int away = 0;
    for (int i = 0; i < int(Homes.size()); ++i) {
        const int home = Homes[std::size_t(i)];
        away += std::abs(where[i] % Columns - home % Columns) + std::abs(where[i] / Columns - home / Columns);
    }
    return away + 2 * Extra(Index(where));
}

} // namespace engine
