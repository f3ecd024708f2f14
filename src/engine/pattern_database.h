// Pattern databases for sliding boards of at most 16 cells: for a group of
// pieces, the fewest moves of those pieces (the others alike and free to
// move at no cost) that bring the group home from wherever it stands. The
// groups of a partition of the pieces count disjoint moves, so their
// values add up to a lower bound of the whole board's distance.
//
// A value ignores where the empty cell must end, so one table serves every
// empty home outside its group.
//
// Each move of a piece of the group changes its distance from home by one,
// so a value is the group's distance plus twice a small extra, and only
// the extra is held: four bits an entry (at most 6 on 4 x 4).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Cells are row * Columns + column, as everywhere in the solver.
class PatternDatabase {
public:
    // Up to 7 pieces, given by their home cells, on a board of at most 16
    // cells, built by as many threads. A set stop flag abandons the build:
    // the table comes back empty, as it does when the memory runs out.
    static PatternDatabase Build(int columns, int rows, const std::vector<int>& homes, int threads = 1,
                                 const std::atomic<bool>* stop = nullptr);

    bool Empty() const { return Values.empty(); }
    int Pieces() const { return int(Homes.size()); }
    const std::vector<int>& PieceHomes() const { return Homes; }
    std::size_t Bytes() const { return Values.size(); }
    std::size_t Entries() const { return Count; }

    // The index of the group standing at cells where[0 .. Pieces() - 1], the
    // i-th piece being the one whose home is PieceHomes()[i].
    std::size_t Index(const std::uint8_t* where) const
    {
        // Each cell counted among those the pieces before it left free.
        std::size_t index = 0;
        const int k = int(Homes.size());
        for (int i = 0; i < k; ++i) {
            unsigned rank = where[i];
            for (int j = 0; j < i; ++j)
                rank -= where[j] < where[i];
            index = index * std::size_t(Cells - i) + rank;
        }
        return index;
    }
    // The extra moves over the group's distance at an index, halved.
    int Extra(std::size_t index) const { return (Values[index / 2] >> (4 * (index & 1))) & 0xF; }
    void Prefetch(std::size_t index) const { __builtin_prefetch(&Values[index / 2]); }
    // The value itself.
    int Value(const std::uint8_t* where) const;

private:
    int Cells = 0, Columns = 0;
    std::size_t Count = 0;
    std::vector<int> Homes;
    std::vector<std::uint8_t> Values;  // two entries a byte, the first low
};

} // namespace engine
