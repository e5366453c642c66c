#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/StaticState.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/io/Settings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/ads/AAdsHandler.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/liveops/houseads/qv_interstitial.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/CloudDatabase.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/social/SocialManager.h"
#include "game/startup/GameStartup.h"
#include "game/startup/Initialization.h"
#include "game/startup/PreInitialization.h"
#include "game/startup/permissions/PermissionManager.h"
#include "platform/android/IAndroidPlatform.h"
#include "platform/firebase/IAnalytics.h"
#include "platform/firebase/IFirebaseApp.h"
#include "tests/support/SourceDir.h"

namespace startup_test {

// A phone whose permission, rationale and settings page the test sets. Requests of the
// activity answer on another thread, as on the phone; the plug-in's answer on the main loop.
class FakeAndroid : public platform::android::IAndroidPlatform {
public:
    std::atomic<bool> granted{true};
    bool rationale = false;
    bool settingsOpen = true;
    // When true, a request turns granted on before it answers, so later CheckPermission calls
    // agree with the answer. When false, a request answers with whatever granted already holds.
    bool grantOnRequest = false;
    // Replies the plug-in still owes, from checks and requests alike, in call order. They wait
    // here until the test invokes them, which lets it pick the moment and the string of each.
    std::vector<std::function<void(const std::string&)>> pluginRequests;

    bool CheckPermission(const std::string&) override { return granted; }
    void RequestUserPermission(const std::string& permission,
                               platform::android::PermissionCallbacks callbacks) override {
        if (grantOnRequest) granted = true;
        const bool answer = granted;
        // The callback runs off the caller's thread, yet the join means it has finished when the
        // request returns. A callback that waited for the calling thread would therefore never
        // end. The answer was copied beforehand, so a change of granted in the callback does not
        // alter it.
        std::thread([=] {
            if (answer) {
                callbacks.granted(permission);
            } else {
                callbacks.denied(permission);
            }
        }).join();
    }
    void CheckPermissionAsync(const std::string&,
                              std::function<void(const std::string&)> answer) override {
        pluginRequests.push_back(std::move(answer));
    }
    void RequestPermission(const std::string&,
                           std::function<void(const std::string&)> answer) override {
        pluginRequests.push_back(std::move(answer));
    }
    bool ShouldShowRequestPermissionRationale(const std::string&) override { return rationale; }
    bool OpenApplicationSettings() override { return settingsOpen; }
    void RequestAdvertisingIdentifierAsync(
        std::function<void(const platform::android::AdvertisingIdAnswer&)>) override {}
    std::string PackageName() override { return "com.saltreign.test"; }
    std::string DeviceModel() override { return "Test Phone"; }
    int SdkInt() override { return 0; }
    bool IsNetworkReachable() override { return true; }
    bool IsAppInstalled(const std::string&) override { return false; }
    void OpenURL(const std::string&) override {}
    bool InitializeNotifications() override { return true; }
    bool SendNotification(std::int64_t, const std::string&, const std::string&) override {
        return true;
    }
    bool ShowPushNotification(const std::string&, const std::string&) override { return true; }
};

class FakeAnalytics : public platform::firebase::IAnalytics {
public:
    bool collection = false;
    std::string userId;
    // Tells an id set to an empty string apart from no call at all, since userId is empty in both
    // cases.
    bool userIdSet = false;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collection = enabled; }
    void LogEvent(const std::string&, const std::vector<platform::firebase::Parameter>&) override {}
    void SetCurrentScreen(const std::string&, const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserId(const std::string& id) override {
        userId = id;
        userIdSet = true;
    }
};

class FakeFirebaseApp : public platform::firebase::IFirebaseApp {
public:
    platform::firebase::DependencyStatus status = platform::firebase::DependencyStatus::Available;
    void CheckAndFixDependenciesAsync(
        std::function<void(platform::firebase::DependencyStatus)> continuation) override {
        // The value is taken at the call, so a test sets status beforehand. The join delivers it
        // before the method returns.
        const auto s = status;
        std::thread([continuation, s] { continuation(s); }).join();
    }
};

// A fresh data folder, the shipped settings, and every static of the start-up chain back at
// program start.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // The process id and a random number keep test programs that run side by side out of each
        // other's folders, as in saltreign_startup_4711_90210.
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("saltreign_startup_" + std::to_string(::getpid()) + "_" + std::to_string(rd()));
        engine::Paths::SetDataDir(dataDir_);
        engine::Paths::SetContentDir(std::filesystem::path(test_support::SourceDir()) / "content");
        // Kept for TearDown, because a derived fixture may install its own scene list and that
        // would carry over to the next test.
        buildList_ = engine::SceneBuilders::BuildList();
        ResetStatics();
        android_ = std::make_shared<FakeAndroid>();
        InstallPlatform();
    }
    // The phone stand-in and the save store read from its file, again in every new run.
    void InstallPlatform() {
        // Both callers run ResetStatics first, so the reset cannot undo what is installed here.
        PreInitialization::SetPlatform(android_);
        PermissionManager::SetPlatform(android_);
        SecurePlayerPrefs::Init();
    }
    // A new run of the game: the engine and memory cleared, the files kept.
    void NewRun() {
        // The same FakeAndroid stays in use, so its granted flag and any unanswered pluginRequests
        // carry over into the new run.
        engine_.Reset();
        ResetStatics();
        InstallPlatform();
    }
    void TearDown() override {
        engine_.Reset();
        ResetStatics();
        PreInitialization::SetPlatform(nullptr);
        PermissionManager::SetPlatform(nullptr);
        engine::SceneBuilders::SetBuildList(buildList_);
        std::error_code ec;
        // A write still under way could put a file back while the folder is being removed, so
        // pending writes finish first. Removal errors go into ec and do not fail the test.
        engine::WaitForFileWrites();
        std::filesystem::remove_all(dataDir_, ec);
    }
    void ResetStatics() {
        engine::MainThreadQueue::Clear();
        engine::Settings::SetShared(engine::Settings::Load());
        if (!dataDir_.empty()) engine::Paths::SetDataDir(dataDir_);
        engine::StaticState::ResetAll();
    }
    void Frames(int count) { engine_.Step(count); }
    template <class F>
    bool FramesUntil(F&& done, int maxFrames = 400) {
        return engine_.StepUntil(std::forward<F>(done), maxFrames);
    }

    engine::EngineTestHarness engine_{0.1f};
    std::filesystem::path dataDir_;
    std::vector<std::string> buildList_;
    std::shared_ptr<FakeAndroid> android_;
};

}  // namespace startup_test
