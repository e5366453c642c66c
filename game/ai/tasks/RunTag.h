#pragma once

#include <functional>
#include <memory>

#include "engine/core/Routine.h"

namespace engine::bt {
class Task;
}

// The run counter of a tree task and the delayed bodies tagged with it. A task bumps it
// (`Next`) on every start and end; a body started with `After` runs after its wait only while
// the counter still holds the value it had when the wait began and the task still exists. So a
// timer of an ended run, or of a task freed with its tree content, does nothing. A task whose
// timers must span its runs simply never bumps it: then only the task's lifetime counts.
class RunTag {
public:
    void Next() { ++*run_; }
    int Current() const { return *run_; }
    // Waits `seconds` of game time in a routine on `task`'s tree owner, then runs `body` (see
    // above).
    void After(engine::bt::Task& task, float seconds, std::function<void()> body) const;

private:
    static engine::Routine Delayed(float seconds, std::weak_ptr<int> run, int tag,
                                   std::function<void()> body);
    std::shared_ptr<int> run_ = std::make_shared<int>(0);
};
