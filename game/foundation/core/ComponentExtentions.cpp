/*
 * Builds delayed and repeating calls out of coroutines started on the given behaviour.
 * WaitForSeconds starts a single wait, while WaitForSecondsLooping starts a Loop that, after each
 * wait, calls back and starts its own successor. Each new handle goes to routineAssigner, as the
 * old handle no longer stands for the running round.
 */
#include "game/foundation/core/ComponentExtentions.h"

#include <utility>

namespace Quorvale::Tools {
namespace {

engine::Routine WaitOnce(float seconds, std::function<void()> callback) {
    co_await engine::WaitForSeconds(seconds);
    if (callback) callback();
}

engine::Routine Loop(engine::Behaviour* self, float seconds, std::function<void()> callback,
                     engine::Coroutine routine,
                     std::function<void(engine::Coroutine)> routineAssigner) {
    // The wait comes first, so with 2 seconds the first call comes after about 2 seconds, not at
    // once. An empty callback does not end the loop.
    co_await engine::WaitForSeconds(seconds);
    if (callback) callback();
    engine::Coroutine next =
        self->StartCoroutine(Loop(self, seconds, callback, routine, routineAssigner));
    if (routineAssigner) routineAssigner(next);
}

}  // namespace

engine::Coroutine ComponentExtentions::WaitForSeconds(engine::Behaviour* self, float seconds,
                                                      std::function<void()> callback) {
    return self->StartCoroutine(WaitOnce(seconds, std::move(callback)));
}

engine::Coroutine ComponentExtentions::WaitForSecondsLooping(
    engine::Behaviour* self, float seconds, std::function<void()> callback,
    engine::Coroutine routine, std::function<void(engine::Coroutine)> routineAssigner) {
    engine::Coroutine first =
        self->StartCoroutine(Loop(self, seconds, std::move(callback), routine, routineAssigner));
    if (routineAssigner) routineAssigner(first);
    return first;
}

}  // namespace Quorvale::Tools
