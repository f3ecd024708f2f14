#include "app/background_search.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace app {

struct BackgroundSearch::Task {
    std::uint64_t Id = 0;
    engine::SolverPosition Position;
    engine::SolveBudget Budget;
    Answer Deliver;
    std::atomic<bool> Stop{false};
    std::optional<engine::Solution> Result;  // written by the worker before it posts its answer
    std::thread Worker;
};

BackgroundSearch::BackgroundSearch(QObject& owner) : Owner(owner) {}

BackgroundSearch::~BackgroundSearch()
{
    for (auto& task : Tasks)
        task->Stop = true;
    for (auto& task : Tasks)
        if (task->Worker.joinable())
            task->Worker.join();
}

void BackgroundSearch::Start(engine::SolverPosition position, engine::SolveBudget budget, Answer answer)
{
    Drop();
    auto task = std::make_unique<Task>();
    Task* t = task.get();
    t->Id = ++LastTask;
    t->Position = std::move(position);
    t->Budget = std::move(budget);
    t->Budget.ShouldStop = [t] { return t->Stop.load(std::memory_order_relaxed); };
    t->Deliver = std::move(answer);
    Asked = t;
    Tasks.push_back(std::move(task));
    t->Worker = std::thread([this, t] {
        t->Result = engine::SolveWithin(t->Position, t->Budget);
        // The owner waits for this thread before it goes, so it is still
        // there; the answer names its task, which may be gone when it comes.
        QMetaObject::invokeMethod(&Owner, [this, id = t->Id] { Deliver(id); }, Qt::QueuedConnection);
    });
}

void BackgroundSearch::Deliver(std::uint64_t id)
{
    const auto it = std::find_if(Tasks.begin(), Tasks.end(), [id](const auto& task) { return task->Id == id; });
    if (it == Tasks.end())
        return;  // delivered already (Wait)
    std::unique_ptr<Task> task = std::move(*it);
    Tasks.erase(it);
    if (task->Worker.joinable())
        task->Worker.join();
    if (task.get() != Asked)
        return;  // a newer question came, or the question was dropped
    Asked = nullptr;
    task->Deliver(std::move(task->Result));
}

bool BackgroundSearch::Wait()
{
    if (!Asked)
        return false;
    Task* t = Asked;
    if (t->Worker.joinable())
        t->Worker.join();
    Deliver(t->Id);
    return true;
}

void BackgroundSearch::Drop()
{
    if (Asked)
        Asked->Stop = true;
    Asked = nullptr;
}

} // namespace app
