/*
 * Waits in a coroutine, then runs the body only if the counter still matches.
 */
#include "game/ai/tasks/RunTag.h"

#include <utility>

#include "engine/bt/Task.h"

void RunTag::After(engine::bt::Task& task, float seconds, std::function<void()> body) const {
    task.StartCoroutine(Delayed(seconds, run_, *run_, std::move(body)));
}

engine::Routine RunTag::Delayed(float seconds, std::weak_ptr<int> run, int tag,
                                std::function<void()> body) {
    co_await engine::WaitForSeconds(seconds);
    // The routine holds the counter weakly, so a pending wait does not prolong its life.
    const std::shared_ptr<int> current = run.lock();
    if (current && *current == tag) body();
}
