// A solver search off the UI thread, for Hint and Solve on the boards whose
// search takes time. One question is pending at a time: a newer one drops
// the older, whose thread is told to stop. The answer comes back on the
// owner's thread, and only for the question still pending.
#pragma once

#include "engine/solver.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace app {

class BackgroundSearch {
public:
    using Answer = std::function<void(std::optional<engine::Solution>)>;

    // owner: the object on whose thread the answers come.
    explicit BackgroundSearch(QObject& owner);
    // No search outlives its owner, nor the tables it reads.
    ~BackgroundSearch();
    BackgroundSearch(const BackgroundSearch&) = delete;
    BackgroundSearch& operator=(const BackgroundSearch&) = delete;

    // Searches position within budget; answer gets the result.
    void Start(engine::SolverPosition position, engine::SolveBudget budget, Answer answer);
    bool Pending() const { return Asked != nullptr; }
    // Waits for the pending answer and delivers it now (tests, benchmarks);
    // false when none was pending.
    bool Wait();
    // The pending question is dropped: its answer will not come.
    void Drop();

private:
    struct Task;
    void Deliver(std::uint64_t id);

    QObject& Owner;
    // Every search still running (each a thread of its own, joined once its
    // answer is in); the last asked is pending, the others stopping.
    std::vector<std::unique_ptr<Task>> Tasks;
    Task* Asked = nullptr;
    std::uint64_t LastTask = 0;
};

} // namespace app
