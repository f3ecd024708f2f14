// A search's budget as it goes: positions counted one by one, the clock
// and the caller's stop asked every 1024 of them (reading the clock costs
// about as much as visiting a position).
#pragma once

#include "engine/solver.h"

namespace engine {

class SearchLimit {
public:
    explicit SearchLimit(const SolveBudget& budget) : Budget(budget) {}

    // One more position; true once the budget is spent (and from then on).
    bool Spend()
    {
        if (Out)
            return true;
        ++Count;
        if (Budget.Nodes >= 0 && Count > Budget.Nodes)
            return Out = true;
        if ((Count & 1023) == 0 && Expired())
            return Out = true;
        return false;
    }
    bool Spent() const { return Out; }
    long long Visited() const { return Count; }
    // The clock and the caller's stop alone, between searches.
    bool Expired() const
    {
        return (Budget.Deadline != SolveBudget::Clock::time_point::max() &&
                SolveBudget::Clock::now() >= Budget.Deadline) ||
               (Budget.ShouldStop && Budget.ShouldStop());
    }

private:
    const SolveBudget& Budget;
    long long Count = 0;
    bool Out = false;
};

} // namespace engine
