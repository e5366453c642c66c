/*
 * Points the process-wide paths at a per-test folder and the source content, then wires one
 * context to a dispatcher and script that the test also holds, so it can steer both while code
 * under test uses the context.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Paths.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/io/Settings.h"
#include "platform/common/ServiceContext.h"
#include "tests/support/SourceDir.h"

namespace platform::testing_support {

// A fresh data folder, the shipped settings, a hand-driven clock and a script per test.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetDataDir(dataDir_.path());
        engine::Paths::SetContentDir(std::filesystem::path(test_support::SourceDir()) / "content");
        engine::MainThreadQueue::Clear();
        dispatcher_ = std::make_shared<ManualDispatcher>();
        script_ = std::make_shared<Script>();
        context_.settings = engine::Settings::Load();
        context_.dispatcher = dispatcher_;
        context_.script = script_;
        // Reads now_ on every call, so a test can change the time after SetUp; capturing this ties
        // the callback to the fixture's lifetime.
        context_.nowUnixMs = [this] { return now_; };
    }
    void TearDown() override { engine::MainThreadQueue::Clear(); }
    // One frame after `ms` of simulated time.
    void Frame(int ms = 0) {
        // Advancing first lets work queued during the advance run in this same frame. now_ does
        // not move here.
        dispatcher_->Advance(std::chrono::milliseconds(ms));
        engine::MainThreadQueue::RunPending();
    }

    engine::TempFolder dataDir_{"platform"};
    std::shared_ptr<ManualDispatcher> dispatcher_;
    std::shared_ptr<Script> script_;
    ServiceContext context_;
    std::int64_t now_ = 1'700'000'000'000;
};

}  // namespace platform::testing_support
