/*
 * Delivers actions to the main-loop queue or to threads of their own, at once or after a delay.
 * The main-loop dispatcher keeps delayed actions in a list that one timer thread watches, with a
 * mutex and a condition variable guarding the list, the stop flag and the count of hand-overs in
 * progress. In frame-clock mode it leaves delays to the engine instead. The manual dispatcher has
 * no timer: its clock moves only in Advance, which releases what has fallen due.
 */
#include "platform/common/Dispatcher.h"

#include <algorithm>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThreadQueue.h"

namespace platform {

void Dispatcher::PostOffThread(std::function<void()> action, std::chrono::milliseconds delay) {
    std::thread([action = std::move(action), delay] {
        std::this_thread::sleep_for(delay);
        action();
    }).detach();
}

// The thread may enter Run at once, so the members Run uses must be declared before timer_.
MainLoopDispatcher::MainLoopDispatcher() : timer_([this] { Run(); }) {}

MainLoopDispatcher::~MainLoopDispatcher() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that Run cannot miss the wake-up between testing the flag and
        // starting to wait. Actions still waiting are dropped.
        stop_ = true;
    }
    wake_.notify_all();
    timer_.join();
}

std::shared_ptr<Dispatcher> MainLoopDispatcher::Shared() {
    return SharedLoop();
}

std::shared_ptr<MainLoopDispatcher> MainLoopDispatcher::SharedLoop() {
    static auto shared = [] {
        auto loop = std::make_shared<MainLoopDispatcher>();
        // A new run of the engine gets no answer to what the run before asked: the actions still
        // waiting for their delay are dropped, and so, once it is there, is the one being handed
        // to the main-loop queue right now.
        engine::Engine::AddResetHook("platform.dispatcher", [weak = std::weak_ptr(loop)] {
            auto self = weak.lock();
            if (!self) return;
            std::unique_lock lock(self->mutex_);
            self->items_.clear();
            // The wait gives up the mutex, which Run needs to finish its hand-over. Clearing the
            // queue any earlier could let that last action land in it afterwards.
            self->wake_.wait(lock, [&] { return self->handing_ == 0; });
            engine::MainThreadQueue::Clear();
        });
        return loop;
    }();
    return shared;
}

// Runs queued work until none is left and no main-loop action falls due within the limit. With a
// limit of 100 ms, an action due in 40 ms is waited for, but one due in 150 ms is not.
void MainLoopDispatcher::RunDueWork(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const int ran = engine::MainThreadQueue::RunPending();
        bool waiting = false;
        {
            std::lock_guard lock(mutex_);
            // An action being handed over is in neither the list nor, perhaps, the queue yet, so
            // the count stands in for it.
            waiting = handing_ > 0 || std::any_of(items_.begin(), items_.end(), [&](const Item& i) {
                          return !i.offThread && i.due <= deadline;
                      });
        }
        if (ran == 0 && !waiting) return;
        if (std::chrono::steady_clock::now() >= deadline) return;
        if (ran == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void MainLoopDispatcher::Post(std::function<void()> action, std::chrono::milliseconds delay) {
    if (frameClock_ && delay.count() > 0) {
        // Goes through the queue so that the delayed call is set up on the main loop; 1500 ms
        // becomes 1.5 seconds, counted from then.
        engine::MainThreadQueue::Post([action = std::move(action), delay]() mutable {
            engine::DelayedCalls::CallAfterRealtime(static_cast<float>(delay.count()) / 1000.0f,
                                                    std::move(action));
        });
        return;
    }
    if (delay.count() <= 0) {
        engine::MainThreadQueue::Post(std::move(action));
        return;
    }
    Schedule(std::move(action), delay, false);
}

void MainLoopDispatcher::PostOffThread(std::function<void()> action,
                                       std::chrono::milliseconds delay) {
    // In frame-clock mode even off-thread work runs on the main loop.
    if (frameClock_) return Post(std::move(action), delay);
    Schedule(std::move(action), delay, true);
}

void MainLoopDispatcher::Schedule(std::function<void()> action, std::chrono::milliseconds delay,
                                  bool offThread) {
    {
        std::lock_guard lock(mutex_);
        items_.push_back({std::chrono::steady_clock::now() + delay, std::move(action), offThread});
    }
    // Wakes Run so that it picks the earliest action again; the new one may be due before the one
    // it is waiting for.
    wake_.notify_all();
}

void MainLoopDispatcher::Run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (items_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto next = std::min_element(items_.begin(), items_.end(),
                                     [](const Item& a, const Item& b) { return a.due < b.due; });
        if (next->due > std::chrono::steady_clock::now()) {
            // A copy: a post while waiting may move the items.
            const auto due = next->due;
            wake_.wait_until(lock, due);
            continue;
        }
        Item item = std::move(*next);
        items_.erase(next);
        // Raised under the same lock that removes the item, so other threads never see it in
        // neither place. The lock is then released for the hand-over.
        ++handing_;
        lock.unlock();
        if (item.offThread) {
            // A thread of its own keeps a slow action from holding up the timer.
            std::thread(std::move(item.action)).detach();
        } else {
            engine::MainThreadQueue::Post(std::move(item.action));
        }
        lock.lock();
        --handing_;
        wake_.notify_all();  // an engine reset waits for the hand-over
    }
}

void ManualDispatcher::Post(std::function<void()> action, std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    items_.push_back({now_ + delay, std::move(action), false});
    if (delay.count() <= 0) {
        engine::MainThreadQueue::Post(std::move(items_.back().action));
        items_.pop_back();
    }
}

void ManualDispatcher::PostOffThread(std::function<void()> action,
                                     std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    items_.push_back({now_ + delay, std::move(action), true});
    if (delay.count() <= 0) {
        Item item = std::move(items_.back());
        items_.pop_back();
        Release(std::move(item));
    }
}

void ManualDispatcher::Release(Item item) {
    if (item.offThread) {
        // Kept rather than detached, so the destructor can join them.
        threads_.emplace_back(std::move(item.action));
    } else {
        engine::MainThreadQueue::Post(std::move(item.action));
    }
}

void ManualDispatcher::Advance(std::chrono::milliseconds by) {
    std::lock_guard lock(mutex_);
    now_ += by;
    // A stable sort releases actions due at the same moment in the order they were posted. With
    // actions due at 100 and 200 ms, Advance(150) from zero releases the first and leaves one
    // waiting.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.due < b.due; });
    auto it = items_.begin();
    for (; it != items_.end() && it->due <= now_; ++it) Release(std::move(*it));
    items_.erase(items_.begin(), it);
}

std::size_t ManualDispatcher::Waiting() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

ManualDispatcher::~ManualDispatcher() {
    // Waits for released off-thread actions to finish; those not yet due are dropped without
    // running.
    for (auto& t : threads_) t.join();
}

}  // namespace platform
