#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/io/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/profile/social/ISocialPlatform.h"
#include "game/profile/social/PlayGamesSocialPlatform.h"
#include "game/profile/social/PlayerStatsManager.h"
#include "game/profile/social/SocialManager.h"
#include "game/profile/social/SocialStatsManager.h"
#include "platform/common/ServiceContext.h"
#include "platform/playgames/LocalPlayGamesPlatform.h"
#include "tests/game/profile/save/SaveFixture.h"

namespace social_test {

using namespace Quorvale::SocialPlatforms;

// A signed-out save store over a fresh data folder, the games-service stand-in behind the
// game's social platform (answers on the next frame, scripted by `script_`), an Android build and
// every log line kept.
class SocialTest : public save_test::SaveTest {
protected:
    SocialTest() { signedIn_ = false; }

    void SetUp() override {
        save_test::SaveTest::SetUp();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        engine::MainThreadQueue::Clear();
        dispatcher_ = std::make_shared<platform::ManualDispatcher>();
        script_ = std::make_shared<platform::Script>();
        context_.settings = engine::Settings::Load();
        context_.dispatcher = dispatcher_;
        context_.script = script_;
        context_.nowUnixMs = [] { return std::int64_t{1'700'000'000'000}; };
        games_ = std::make_unique<platform::playgames::LocalPlayGamesPlatform>(context_);
        Social::SetActive(std::make_shared<PlayGamesSocialPlatform>(*games_));
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view message) {
            if (level >= engine::LogLevel::Warning) log_.emplace_back(message);
        });
    }

    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        games_.reset();
        engine::MainThreadQueue::Clear();
        save_test::SaveTest::TearDown();
    }

    // The game's social platform over the games-service stand-in, again in every new run.
    void InstallServices() override {
        save_test::SaveTest::InstallServices();
        if (games_) Social::SetActive(std::make_shared<PlayGamesSocialPlatform>(*games_));
    }

    // Lets the stand-ins answer what is due.
    void Pump() {
        for (int i = 0; i < 4; ++i) {
            dispatcher_->Advance(std::chrono::milliseconds(0));
            engine::MainThreadQueue::RunPending();
        }
    }

    // Signs in to the games service and raises the sign-in event, as the sign-in service does.
    void SignIn() {
        bool ok = false;
        Social::Active()->localUser()->Authenticate([&](bool s) { ok = s; });
        Pump();
        ASSERT_TRUE(ok);
        SocialManager::OnAuthenticated.Invoke(true);
        Pump();
    }

    int Calls(const std::string& operation) const { return script_->Calls(operation); }
    bool Logged(const std::string& text) const {
        for (const auto& line : log_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<platform::ManualDispatcher> dispatcher_;
    std::shared_ptr<platform::Script> script_;
    platform::ServiceContext context_;
    std::unique_ptr<platform::playgames::LocalPlayGamesPlatform> games_;
    std::vector<std::string> log_;
    int sink_ = 0;
};

}  // namespace social_test
