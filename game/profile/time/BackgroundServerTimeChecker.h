#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "engine/core/DateTime.h"
#include "game/profile/time/IServerTimeChecker.h"
#include "game/profile/time/ServerTimeChecker.h"

namespace Quorvale::Services::Impl {

// Network time that never holds the frame: a ServerTimeChecker made and asked on a worker
// thread of its own. The connectivity probe runs on that thread as soon as the checker is made;
// every answer is posted through engine::MainThreadQueue and runs the callback on the main loop
// on a later frame. A call made while a request runs is ignored, as for the blocking checker.
//
// Destroying the checker drops any answer still on its way (the callback never runs after the
// destruction) and asks the worker to stop after the server it is waiting for; it waits for the
// worker to return (a few seconds at most, then leaves it to end alone).
class BackgroundServerTimeChecker : public Api::IServerTimeChecker {
public:
    explicit BackgroundServerTimeChecker(ServerTimeChecker::Config config);
    ~BackgroundServerTimeChecker() override;
    BackgroundServerTimeChecker(const BackgroundServerTimeChecker&) = delete;
    BackgroundServerTimeChecker& operator=(const BackgroundServerTimeChecker&) = delete;

    void GetServerTime(std::function<void(engine::DateTime time, bool success)> callback) override;
    // True from a request until its answer has run on the main loop.
    bool IsWorking() const;

private:
    struct Shared;
    static void Work(std::shared_ptr<Shared> shared, ServerTimeChecker::Config config);
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

}  // namespace Quorvale::Services::Impl
