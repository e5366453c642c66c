#include "game/profile/time/BackgroundServerTimeChecker.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/MainThreadQueue.h"

namespace Quorvale::Services::Impl {

// What the main loop and the worker share. The fields under `mutex` are the hand-over between
// them; `working` and `callback` belong to the main loop alone.
struct BackgroundServerTimeChecker::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    bool stopped = false;                // the checker is gone: no more work, no answer
    bool requested = false;              // a request waits for the worker
    ServerTimeChecker* inner = nullptr;  // the worker's checker, once made (for Cancel)

    bool finished = false;  // the worker has returned
    std::condition_variable done;

    bool working = false;
    std::function<void(engine::DateTime, bool)> callback;
};

namespace {

// How long the checker's end waits for its worker to return (it is told to stop, and a wait on
// a server ends within one connect and read wait); past it the worker is left to end alone.
constexpr std::chrono::seconds kStopWait{3};

}  // namespace

void BackgroundServerTimeChecker::Work(std::shared_ptr<Shared> shared,
                                       ServerTimeChecker::Config config) {
    struct Finish {
        Shared& shared;
        ~Finish() {
            std::lock_guard lock(shared.mutex);
            shared.finished = true;
            shared.done.notify_all();
        }
    } finish{*shared};
    // The probe runs here, in the constructor.
    ServerTimeChecker checker(config);
    {
        std::lock_guard lock(shared->mutex);
        if (shared->stopped) return;
        shared->inner = &checker;
    }
    for (;;) {
        {
            std::unique_lock lock(shared->mutex);
            shared->wake.wait(lock, [&] { return shared->stopped || shared->requested; });
            if (shared->stopped) {
                shared->inner = nullptr;
                return;
            }
            shared->requested = false;
        }
        engine::DateTime time;
        bool success = false;
        bool answered = false;
        checker.GetServerTime([&](engine::DateTime t, bool ok) {
            time = t;
            success = ok;
            answered = true;
        });
        std::lock_guard lock(shared->mutex);
        if (shared->stopped) {
            shared->inner = nullptr;
            return;
        }
        if (!answered) continue;
        engine::MainThreadQueue::Post([shared, time, success] {
            // The checker may have been destroyed since the post: then nobody is waiting.
            {
                std::lock_guard lock(shared->mutex);
                if (shared->stopped) return;
            }
            shared->working = false;
            auto callback = shared->callback;
            if (callback) callback(time, success);
        });
    }
}

BackgroundServerTimeChecker::BackgroundServerTimeChecker(ServerTimeChecker::Config config)
    : shared_(std::make_shared<Shared>()) {
    worker_ = std::thread(Work, shared_, std::move(config));
}

BackgroundServerTimeChecker::~BackgroundServerTimeChecker() {
    std::unique_lock lock(shared_->mutex);
    shared_->stopped = true;
    if (shared_->inner) shared_->inner->Cancel();
    shared_->callback = nullptr;
    shared_->wake.notify_all();
    // A worker still running when the program ends would meet the libraries' teardown (the
    // network library's globals): wait for it, within a bound.
    const bool finished =
        shared_->done.wait_for(lock, kStopWait, [this] { return shared_->finished; });
    lock.unlock();
    if (finished) {
        worker_.join();
    } else {
        worker_.detach();
    }
}

void BackgroundServerTimeChecker::GetServerTime(
    std::function<void(engine::DateTime time, bool success)> callback) {
    if (shared_->working) return;
    shared_->working = true;
    shared_->callback = std::move(callback);
    std::lock_guard lock(shared_->mutex);
    shared_->requested = true;
    shared_->wake.notify_all();
}

bool BackgroundServerTimeChecker::IsWorking() const {
    return shared_->working;
}

}  // namespace Quorvale::Services::Impl
