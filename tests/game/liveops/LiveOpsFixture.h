#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Paths.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/io/Settings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/liveops/ads/AAdsHandler.h"
#include "game/liveops/ads/AdMobHandler.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/liveops/houseads/qv_interstitial.h"
#include "game/liveops/push/Notifications.h"
#include "game/liveops/push/PushNotification.h"
#include "game/profile/IDevice.h"
#include "game/profile/save/CloudDatabase.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "platform/common/Dispatcher.h"
#include "platform/common/ServiceContext.h"
#include "tests/support/SourceDir.h"

namespace liveops_test {

// A signed-out device with its identifiers.
class SignedOutDevice : public IDevice {
public:
    bool IsSignedIn() override { return false; }
    std::string UserId() override { return {}; }
    std::string DeviceIdentifier() override { return "device-A"; }
    std::string DeviceModel() override { return "Test Phone"; }
};

// A fresh data folder, the shipped settings (with the test's own over them), a fixed clock,
// the save store signed out, and the stand-ins on a hand-driven dispatcher.
class LiveOpsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("saltreign_liveops_" + std::to_string(::getpid()) + "_" + std::to_string(rd()));
        engine::Paths::SetDataDir(dataDir_);
        engine::Paths::SetContentDir(std::filesystem::path(test_support::SourceDir()) / "content");
        engine::MainThreadQueue::Clear();
        engine::DateTime::SetFixedLocalOffset(engine::TimeSpan());
        engine::DateTime::SetClock([this] { return now_; });

        settings_ = engine::Settings::Load();
        engine::Settings::SetShared(settings_);
        dispatcher_ = std::make_shared<platform::ManualDispatcher>();
        script_ = std::make_shared<platform::Script>();
        context_.settings = settings_;
        context_.dispatcher = dispatcher_;
        context_.script = script_;
        context_.nowUnixMs = [this] { return UnixMs(); };

        InstallServices();
    }

    // The signed-out device and the save store read from its file, again in every new run.
    virtual void InstallServices() {
        providers::Provider<IDevice>::Install(std::make_unique<SignedOutDevice>());
        SecurePlayerPrefs::Init();
    }
    // A new run of the game: memory forgotten, the files kept.
    void NewRun() {
        engine::StaticState::ResetAll();
        InstallServices();
    }

    void TearDown() override {
        Quorvale::Notification::DailyPushNotification::SetUnSafeInstance(nullptr);
        engine_.Reset();
        // The store and the services go before their folder and clock do.
        engine::StaticState::ResetAll();
        engine::MainThreadQueue::Clear();
        engine::DateTime::SetClock({});
        engine::DateTime::SetFixedLocalOffset(std::nullopt);
        engine::Settings::SetShared(engine::Settings::Load());
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    // Changes a setting for the services made after this call.
    void Set(const std::string& key, nlohmann::json value) {
        settings_.Set(key, value);
        context_.settings = settings_;
        engine::Settings::SetShared(settings_);
    }

    // One frame of `seconds`: the stand-ins' clock moves on, answers and routines run.
    void Frame(float seconds = 0.1f) {
        now_ = now_.AddMilliseconds(seconds * 1000.0);
        dispatcher_->Advance(std::chrono::milliseconds(static_cast<int>(seconds * 1000.0f)));
        engine_.SetFrameTime(seconds);
        engine_.Step();
    }
    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    template <class F>
    bool FramesUntil(F&& done, int maxFrames = 200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    std::int64_t UnixMs() const {
        return (now_.Ticks() - engine::DateTime::UnixEpochTicks) / 10'000;
    }

    static std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& path) {
        std::vector<nlohmann::json> out;
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line))
            if (!line.empty()) out.push_back(nlohmann::json::parse(line));
        return out;
    }

    engine::EngineTestHarness engine_{0.1f};
    std::filesystem::path dataDir_;
    engine::Settings settings_;
    std::shared_ptr<platform::ManualDispatcher> dispatcher_;
    std::shared_ptr<platform::Script> script_;
    platform::ServiceContext context_;
    engine::DateTime now_ = engine::DateTime(2024, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc);
};

}  // namespace liveops_test
