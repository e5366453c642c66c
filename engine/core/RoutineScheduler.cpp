/*
 * Keeps each started routine as a task in one list, runs it up to its first wait, and resumes it
 * in the pass that matches its wait. A suspending routine records its wait in the task through
 * WaitAwaiter; a pass then asks Due and lets Resume continue the innermost coroutine. Nested
 * routines share their starter's task, so its leaf handle moves down when one is awaited and back
 * up when it ends. One counter numbers both waits and passes, which keeps a pass from resuming a
 * wait made during it. Finished tasks stay listed while a pass or a first run is under way, since
 * raw pointers to them are in use.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/detail/ComponentBooks.h"

namespace engine {

namespace detail {

// One started routine with all routines nested in it. The task owns `top`; `leaf` is only
// borrowed, because a nested frame belongs to the Routine object inside its parent's frame.
struct RoutineTask {
    int id = 0;
    Ref<Behaviour> owner;
    const Behaviour* ownerRaw = nullptr;  // identity, for stop-by-owner after destruction
    std::string name;
    Routine::Handle top;
    Routine::Handle leaf;  // the innermost routine, the one that is waiting
    WaitSpec wait;
    double until = 0.0;
    int waitFrame = 0;
    long long waitFixedStep = 0;
    // Drawn from the same counter as the passes. If pass 8 resumes a routine that waits again, the
    // new wait gets 9 or more and is not due until a later pass.
    std::uint64_t waitSeq = 0;
    bool running = false;
    bool finished = false;
    // Set by a stop or an exception. It keeps a nested routine that ends from handing control back
    // to its parent.
    bool stopped = false;
    bool waiting = false;

    // Called with +1 in Start and -1 in Finish. Once the owner is gone there is no count left to
    // adjust.
    void CountOwner(int delta) {
        if (Behaviour* b = owner.Get()) ComponentBooks::Of(*b).routineCount += delta;
    }
};

}  // namespace detail

namespace {

using detail::RoutineTask;

struct SchedulerState {
    // Held by pointer so that a task keeps its address when the vector grows; promises and
    // snapshots store that address.
    std::vector<std::unique_ptr<RoutineTask>> tasks;  // start order
    int nextId = 1;
    std::uint64_t seq = 0;
    int passes = 0;  // passes under way; finished tasks are dropped when none is
};

SchedulerState& SchedulerS() {
    static SchedulerState state;
    return state;
}

RoutineTask* FindTask(int id) {
    if (id == 0) return nullptr;
    for (auto& t : SchedulerS().tasks) {
        if (t->id == id) return t.get();
    }
    return nullptr;
}

// Ends a task: its coroutine frames go at once unless it is running right now (then when it
// next suspends).
void Finish(RoutineTask* task) {
    // Finish may be reached twice for one task, first by a stop from inside the routine and again
    // once it suspends. The flag lets the owner's count drop only once.
    if (!task->finished) {
        task->finished = true;
        task->CountOwner(-1);
    }
    if (!task->running && task->top) {
        // The handles are cleared before the frame is destroyed, so a destructor that leads back
        // here finds nothing to destroy. Destroying the top frame also destroys the nested Routine
        // objects in it, and with them their frames.
        Routine::Handle top = std::exchange(task->top, {});
        task->leaf = {};
        top.destroy();
    }
}

void DropFinished() {
    if (SchedulerS().passes > 0) return;
    auto& tasks = SchedulerS().tasks;
    tasks.erase(std::remove_if(tasks.begin(), tasks.end(),
                               [](const auto& t) { return t->finished && !t->top; }),
                tasks.end());
}

void ResumeWaitersOf(int id);

void Resume(RoutineTask* task) {
    if (task->finished || !task->leaf) return;
    Behaviour* owner = task->owner.Get();
    // A routine whose owner is gone or inactive is ended, not resumed. Routines awaiting it find
    // that out through Due.
    if (!owner || !owner->gameObject()->activeInHierarchy()) {
        Finish(task);
        return;
    }
    // Cleared before the resume, because the body may set it again at its next wait.
    task->waiting = false;
    task->running = true;
    // If the innermost routine ends here, its parent goes on within this same call, so control
    // returns only at a new wait or at the end of the task.
    task->leaf.resume();
    task->running = false;
    if (task->stopped || task->finished || task->top.done()) {
        Finish(task);
        ResumeWaitersOf(task->id);
    }
}

// The routines awaiting one that has just ended go on in the same pass, so that each level
// of nesting costs no extra frame.
void ResumeWaitersOf(int id) {
    // Collected first, because a resumed waiter may start routines and grow the list being walked.
    std::vector<RoutineTask*> waiters;
    for (auto& t : SchedulerS().tasks) {
        if (t->waiting && !t->finished && t->wait.kind == WaitKind::Routine &&
            t->wait.routineId == id) {
            waiters.push_back(t.get());
        }
    }
    for (RoutineTask* waiter : waiters) {
        if (waiter->waiting && waiter->wait.routineId == id) Resume(waiter);
    }
}

bool Due(const RoutineTask& task, std::uint64_t passSeq) {
    // Applies to every kind of wait and stops a routine that waits again at once from looping
    // within one pass.
    if (!task.waiting || task.finished || task.waitSeq >= passSeq) return false;
    const int frame = Time::frameCount();
    switch (task.wait.kind) {
        case WaitKind::NextFrame:
            return frame > task.waitFrame;
        case WaitKind::Seconds:
            // Even a wait of 0 seconds takes until the next frame. The 1e-9 absorbs rounding: with
            // `until` at 5.0, a clock at 4.9999999995 already counts as there.
            return frame > task.waitFrame && Time::timeAsDouble() + 1e-9 >= task.until;
        case WaitKind::SecondsRealtime:
            return frame > task.waitFrame &&
                   Time::realtimeSinceStartupAsDouble() + 1e-9 >= task.until;
        case WaitKind::Until:
            // The frame test comes first, so the predicate is not called in the frame of the wait.
            // An empty predicate ends the wait.
            return frame > task.waitFrame && (!task.wait.predicate || task.wait.predicate());
        case WaitKind::While:
            return frame > task.waitFrame && (!task.wait.predicate || !task.wait.predicate());
        case WaitKind::FixedUpdate:
            // The pass runs inside the step, before the step is counted: a wait made in an
            // earlier step or outside the fixed phase is due.
            return Time::inFixedTimeStep() && Time::fixedStepCount() >= task.waitFixedStep;
        case WaitKind::EndOfFrame:
            // Needs no frame test: a wait made earlier in this frame ends in this frame's pass.
            return true;
        case WaitKind::Routine: {
            RoutineTask* other = FindTask(task.wait.routineId);
            // A task no longer in the list has ended and been dropped, which counts the same as
            // finished.
            return !other || other->finished;
        }
    }
    return false;
}

void RunPass(bool (*kindMatches)(WaitKind)) {
    const std::uint64_t passSeq = ++SchedulerS().seq;
    SchedulerS().passes += 1;
    std::vector<RoutineTask*> snapshot;
    snapshot.reserve(SchedulerS().tasks.size());
    // Routines started during the pass are not in the snapshot and wait for a later one.
    for (auto& t : SchedulerS().tasks) snapshot.push_back(t.get());
    for (RoutineTask* task : snapshot) {
        if (!task->waiting || !kindMatches(task->wait.kind)) continue;
        bool due = false;
        // A predicate that throws a standard exception ends only its own routine, and the pass
        // goes on with the next.
        try {
            due = Due(*task, passSeq);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a routine's wait condition: ") + e.what());
            Finish(task);
            continue;
        }
        if (due) Resume(task);
    }
    SchedulerS().passes -= 1;
    DropFinished();
}

}  // namespace

// ---- Routine ----

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    // The task is passed down so that a wait at any depth can find it.
    child.task = parent.promise().task;
    child.continuation = parent;
    if (child.task) child.task->leaf = handle_;
    // Returning the handle makes the child start at once, in place of the suspended parent.
    return handle_;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> done) noexcept {
    promise_type& p = done.promise();
    if (p.continuation && p.task && !p.task->stopped) {
        p.task->leaf = p.continuation;
        return p.continuation;
    }
    // With no parent, or after a stop, control goes back to whoever called resume(), which then
    // finishes the task.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to read its message. The exception does not reach the awaiting routine;
        // the flag below ends the whole task, outer routines included.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in routine: ") + e.what());
    } catch (...) {
        Log::Error("Exception in routine");
    }
    if (task) task->stopped = true;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineTask* task = h.promise().task;
    if (!task) return;  // a routine driven by hand: it simply stays suspended
    task->leaf = h;
    task->wait = std::move(spec);
    task->waiting = true;
    task->waitFrame = Time::frameCount();
    task->waitFixedStep = Time::fixedStepCount();
    task->waitSeq = ++SchedulerS().seq;
    if (task->wait.kind == WaitKind::Seconds) {
        task->until = Time::timeAsDouble() + task->wait.seconds;
    } else if (task->wait.kind == WaitKind::SecondsRealtime) {
        task->until = Time::realtimeSinceStartupAsDouble() + task->wait.seconds;
    }
}

bool Coroutine::IsRunning() const {
    return RoutineScheduler::IsRunning(*this);
}

// ---- RoutineScheduler ----

Coroutine RoutineScheduler::Start(Behaviour& owner, std::string name, Routine routine) {
    // On either early return `routine` still owns its frame and destroys it without having run any
    // of the body. The caller gets an invalid handle with id 0.
    if (!routine.IsValid()) return {};
    if (owner.IsDestroyed() || !owner.gameObject() || !owner.gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + owner.name() +
                   "' is inactive!");
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = SchedulerS().nextId++;
    task->owner = Ref<Behaviour>(&owner);
    task->ownerRaw = &owner;
    task->name = std::move(name);
    task->top = routine.Release();
    task->leaf = task->top;
    // Must be set before the first resume, since waits and nested routines read the task from the
    // promise.
    task->top.promise().task = task.get();
    task->CountOwner(+1);
    RoutineTask* raw = task.get();
    SchedulerS().tasks.push_back(std::move(task));
    // Taken before the run, because DropFinished may free the task below when the routine has
    // already ended.
    const Coroutine handle(raw->id);
    SchedulerS().passes += 1;  // keep the task while its first run may stop other routines
    raw->running = true;
    raw->leaf.resume();
    raw->running = false;
    if (raw->stopped || raw->finished || raw->top.done()) Finish(raw);
    SchedulerS().passes -= 1;
    DropFinished();
    return handle;
}

void RoutineScheduler::Stop(const Coroutine& routine) {
    if (RoutineTask* task = FindTask(routine.id())) {
        // A waiting routine loses its frames here; one that stops itself runs on to its next
        // suspension first. An unknown or already dropped id does nothing.
        task->stopped = true;
        Finish(task);
        DropFinished();
    }
}

void RoutineScheduler::StopByName(const Behaviour& owner, std::string_view name) {
    for (auto& t : SchedulerS().tasks) {
        if (t->ownerRaw == &owner && !t->finished && t->name == name) {
            t->stopped = true;
            Finish(t.get());
        }
    }
    DropFinished();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    // The count covers unfinished routines only, so an owner without one skips the walk over the
    // list.
    if (detail::ComponentBooks::Of(owner).routineCount <= 0) return;
    for (std::size_t i = 0; i < SchedulerS().tasks.size(); ++i) {
        RoutineTask* t = SchedulerS().tasks[i].get();
        if (t->ownerRaw == &owner && !t->finished) {
            t->stopped = true;
            Finish(t);
        }
    }
    DropFinished();
}

bool RoutineScheduler::IsRunning(const Coroutine& routine) {
    RoutineTask* task = FindTask(routine.id());
    return task && !task->finished;
}

int RoutineScheduler::Count() {
    int n = 0;
    for (auto& t : SchedulerS().tasks) n += t->finished ? 0 : 1;
    return n;
}

void RoutineScheduler::ResumeFixedUpdate() {
    RunPass([](WaitKind k) { return k == WaitKind::FixedUpdate; });
}

void RoutineScheduler::ResumeFrame() {
    // Takes every other kind, including waits for another routine.
    RunPass([](WaitKind k) { return k != WaitKind::FixedUpdate && k != WaitKind::EndOfFrame; });
}

void RoutineScheduler::ResumeEndOfFrame() {
    RunPass([](WaitKind k) { return k == WaitKind::EndOfFrame; });
}

void RoutineScheduler::Reset() {
    auto& tasks = SchedulerS().tasks;
    for (auto& t : tasks) {
        // Finish spares the frames of a running task, so the flag is cleared to free them all.
        // This must not be called from inside a routine. Ids are not restarted, so an old handle
        // cannot match a new task.
        t->running = false;
        t->owner.Reset();
        Finish(t.get());
    }
    tasks.clear();
    SchedulerS().passes = 0;
}

}  // namespace engine
