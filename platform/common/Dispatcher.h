#pragma once

// Namespace platform: what every service stand-in shares. How answers reach the game (the
// Dispatcher), how tests script answers (Script) and the small
// JSON files the stand-ins keep in the data folder (JsonFile).

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// Hands a service's answers to the main loop, at once (next frame) or after a delay. Answers
// never run inside the call that asked for them.
class Dispatcher {
public:
    virtual ~Dispatcher() = default;
    // Runs `action` on the main loop after `delay` (zero: on the next frame).
    virtual void Post(std::function<void()> action,
                      std::chrono::milliseconds delay = std::chrono::milliseconds(0)) = 0;
    // Runs `action` on a worker thread of the platform (for answers the real platform gives
    // off the main loop, such as permission answers and the dependency check).
    virtual void PostOffThread(std::function<void()> action,
                               std::chrono::milliseconds delay = std::chrono::milliseconds(0));
};

// The game's dispatcher: delayed actions wait on one timer thread, then go through
// engine::MainThreadQueue, which the frame loop runs every frame.
class MainLoopDispatcher : public Dispatcher {
public:
    MainLoopDispatcher();
    ~MainLoopDispatcher() override;
    void Post(std::function<void()> action, std::chrono::milliseconds delay) override;
    void PostOffThread(std::function<void()> action, std::chrono::milliseconds delay) override;

    static std::shared_ptr<Dispatcher> Shared();
    // The game's dispatcher itself.
    static std::shared_ptr<MainLoopDispatcher> SharedLoop();

    // Runs the main-loop work that is waiting or falls due within `limit` (what it runs may
    // post more), and returns once none is left in that time or the time is up. The game
    // leaves through here, so that the answers to its last requests (the save made at quit)
    // are handled before it ends. Main thread.
    void RunDueWork(std::chrono::milliseconds limit);

    // A reproducible run: delays count on the frame clock (the engine's real time, which
    // headless frames advance by their fixed length) and off-thread answers run on the main
    // loop, so that every answer arrives in the same frame on every run. Main thread.
    void UseFrameClock(bool on) { frameClock_ = on; }

private:
    struct Item {
        std::chrono::steady_clock::time_point due;
        std::function<void()> action;
        bool offThread;
    };
    void Run();
    void Schedule(std::function<void()> action, std::chrono::milliseconds delay, bool offThread);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Item> items_;
    bool stop_ = false;
    int handing_ = 0;
    bool frameClock_ = false;  // due actions taken off the list and not yet on the main-loop queue
    std::thread timer_;
};

// For tests: time stands still until Advance(). Due actions go to engine::MainThreadQueue
// (or run on a fresh thread when posted off-thread), so a test drives frames with
// engine::MainThreadQueue::RunPending().
class ManualDispatcher : public Dispatcher {
public:
    void Post(std::function<void()> action, std::chrono::milliseconds delay) override;
    void PostOffThread(std::function<void()> action, std::chrono::milliseconds delay) override;
    void Advance(std::chrono::milliseconds by);
    std::chrono::milliseconds Now() const { return now_; }
    std::size_t Waiting() const;
    ~ManualDispatcher() override;

private:
    struct Item {
        std::chrono::milliseconds due;
        std::function<void()> action;
        bool offThread;
    };
    void Release(Item item);
    mutable std::mutex mutex_;
    std::vector<Item> items_;
    std::chrono::milliseconds now_{0};
    std::vector<std::thread> threads_;
};

}  // namespace platform
