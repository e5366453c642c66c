// The runtime's own tasks: composites, decorators and the event conditional.

#include <numeric>

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/CompareSharedBool.h"
#include "engine/bt/HasReceivedEvent.h"
#include "engine/bt/Inverter.h"
#include "engine/bt/Parallel.h"
#include "engine/bt/RandomSelector.h"
#include "engine/bt/Repeater.h"
#include "engine/bt/ReturnFailure.h"
#include "engine/bt/ReturnSuccess.h"
#include "engine/bt/Selector.h"
#include "engine/bt/Sequence.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/bt/UntilFailure.h"
#include "engine/bt/UntilSuccess.h"
#include "engine/core/Random.h"

namespace engine::bt {

// Goes on to the next child only after a Success, within the same update. With children A, B, C
// where A succeeds and B is Running, the answer is Running and current_ stays at 1, so the next
// update of this run begins at B. Without children it succeeds.
TaskStatus Sequence::OnUpdate() {
    while (current_ < ChildCount()) {
        const TaskStatus answer = RunChild(current_);
        if (answer != TaskStatus::Success) return answer;
        ++current_;
    }
    return TaskStatus::Success;
}

// The mirror of Sequence: a Failure moves on to the next child, and the first other answer is
// returned. Without children it fails.
TaskStatus Selector::OnUpdate() {
    while (current_ < ChildCount()) {
        const TaskStatus answer = RunChild(current_);
        if (answer != TaskStatus::Failure) return answer;
        ++current_;
    }
    return TaskStatus::Failure;
}

void RandomSelector::OnStart() {
    order_.resize(static_cast<std::size_t>(ChildCount()));
    std::iota(order_.begin(), order_.end(), 0);
    // A Fisher-Yates shuffle of the child indices. It is done at the start only, so the order
    // holds while a child stays Running over several updates.
    for (int i = ChildCount() - 1; i > 0; --i) {
        std::swap(order_[static_cast<std::size_t>(i)],
                  order_[static_cast<std::size_t>(Random::Range(0, i + 1))]);
    }
    current_ = 0;
}

TaskStatus RandomSelector::OnUpdate() {
    while (current_ < order_.size()) {
        const TaskStatus answer = RunChild(order_[current_]);
        if (answer != TaskStatus::Failure) return answer;
        ++current_;
    }
    return TaskStatus::Failure;
}

void Parallel::OnStart() {
    // Sized here because OnUpdate indexes it by child number.
    done_.assign(static_cast<std::size_t>(ChildCount()), false);
}

TaskStatus Parallel::OnUpdate() {
    bool running = false;
    for (int i = 0; i < ChildCount(); ++i) {
        // A child that has finished is not run again while its siblings go on. If A succeeds and B
        // is Running, done_ is {true, false} and the next update runs B alone.
        if (done_[static_cast<std::size_t>(i)]) continue;
        const TaskStatus answer = RunChild(i);
        // A failure ends the others: the caller's Run stops the children still running.
        if (answer == TaskStatus::Failure) return TaskStatus::Failure;
        if (answer == TaskStatus::Running) {
            running = true;
        } else {
            done_[static_cast<std::size_t>(i)] = true;
        }
    }
    // Reached only when no child failed in this update; without children the answer is Success.
    return running ? TaskStatus::Running : TaskStatus::Success;
}

TaskStatus Inverter::OnUpdate() {
    // A missing child is a plain Failure and is not inverted.
    if (!HasChild()) return TaskStatus::Failure;
    switch (RunChild(0)) {
        case TaskStatus::Success:
            return TaskStatus::Failure;
        case TaskStatus::Running:
            return TaskStatus::Running;
        default:
            return TaskStatus::Success;
    }
}

TaskStatus ReturnSuccess::OnUpdate() {
    // The child's result is dropped, but its Running is passed on so that it can finish. Without a
    // child the fixed answer comes at once.
    if (HasChild() && RunChild(0) == TaskStatus::Running) return TaskStatus::Running;
    return TaskStatus::Success;
}

TaskStatus ReturnFailure::OnUpdate() {
    if (HasChild() && RunChild(0) == TaskStatus::Running) return TaskStatus::Running;
    return TaskStatus::Failure;
}

TaskStatus UntilSuccess::OnUpdate() {
    if (!HasChild()) return TaskStatus::Failure;
    const TaskStatus answer = RunChild(0);
    // A Failure is reported as Running, so the child is tried again at a later update. Looping
    // here instead would hang the frame on a child that keeps failing.
    return answer == TaskStatus::Success ? TaskStatus::Success : TaskStatus::Running;
}

TaskStatus UntilFailure::OnUpdate() {
    if (!HasChild()) return TaskStatus::Failure;
    const TaskStatus answer = RunChild(0);
    // The child's Success becomes Running; only its Failure ends the task, and that Failure is
    // also the answer.
    return answer == TaskStatus::Failure ? TaskStatus::Failure : TaskStatus::Running;
}

// Counts finished runs of the child, at most one per update. With count 3 and neither flag set,
// the first two finishes answer Running and the third returns the child's own answer.
TaskStatus Repeater::OnUpdate() {
    if (!HasChild()) return TaskStatus::Failure;
    const TaskStatus answer = RunChild(0);
    if (answer == TaskStatus::Running) return answer;
    ++executions_;
    // Tested before repeatForever, so a failure can end an endless repeat too.
    if (endOnFailure.Value() && answer == TaskStatus::Failure) return answer;
    if (repeatForever.Value() || executions_ < count.Value()) return TaskStatus::Running;
    return answer;
}

void HasReceivedEvent::OnStart() {
    // The registration outlasts a single start, so later starts must not add a second handler.
    if (registered_ || !Owner()) return;
    // Keeps the name used for registering: eventName may hold another value by the time Unregister
    // needs it.
    registeredName_ = eventName.Value();
    registered_ = true;
    Owner()->RegisterEvent(registeredName_, this, [this] { received_ = true; });
}

TaskStatus HasReceivedEvent::OnUpdate() {
    // Reading does not clear the flag, so one event can answer several updates.
    return received_ ? TaskStatus::Success : TaskStatus::Failure;
}

void HasReceivedEvent::OnBehaviorComplete() {
    Unregister();
    received_ = false;
}

void HasReceivedEvent::Unregister() {
    if (!registered_) return;
    registered_ = false;
    if (Owner()) Owner()->UnregisterEvent(registeredName_, this);
}

// The handler captures this task's address, so it must leave the owner's table before the task is
// gone.
HasReceivedEvent::~HasReceivedEvent() {
    Unregister();
}

// These strings are what the "type" of a task in content is matched against; a name that is not
// registered makes the whole tree fail to build.
void RegisterBuiltInTasks() {
    TaskRegistry::Register<Sequence>("Sequence");
    TaskRegistry::Register<Selector>("Selector");
    TaskRegistry::Register<Parallel>("Parallel");
    TaskRegistry::Register<RandomSelector>("RandomSelector");
    TaskRegistry::Register<Inverter>("Inverter");
    TaskRegistry::Register<Repeater>("Repeater");
    TaskRegistry::Register<UntilSuccess>("UntilSuccess");
    TaskRegistry::Register<UntilFailure>("UntilFailure");
    TaskRegistry::Register<ReturnSuccess>("ReturnSuccess");
    TaskRegistry::Register<ReturnFailure>("ReturnFailure");
    TaskRegistry::Register<HasReceivedEvent>("HasReceivedEvent");
    TaskRegistry::Register<CompareSharedBool>("CompareSharedBool");
}

}  // namespace engine::bt
