/*
 * Base fixture for tests of screen components that reach the platform through the shared services
 * object. Set-up swaps in a local Android service and lends the fixture's games service to the
 * device, while a log sink collects the lines that Count() searches. TearDown removes the sink,
 * destroys the account and puts the earlier Android service back before the base fixture ends.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/profile/account/Account.h"
#include "platform/android/LocalAndroidPlatform.h"
#include "platform/services/PlatformServices.h"
#include "tests/game/profile/social/SocialFixture.h"

namespace screens_test {

// The social fixture plus the phone's link opener, the games service reachable through the
// device, and every log line kept (links opened are logged by the stand-in).
class ScreensTest : public social_test::SocialTest {
protected:
    void SetUp() override {
        social_test::SocialTest::SetUp();
        auto& services = platform::PlatformServices::Shared();
        savedAndroid_ = services.android;
        services.android = std::make_shared<platform::android::LocalAndroidPlatform>(context_);
        // The empty owner makes this a pointer that deletes nothing; games_ keeps ownership and
        // must outlive its use through the device.
        device_->games = std::shared_ptr<platform::playgames::IPlayGamesPlatform>(
            std::shared_ptr<void>(), games_.get());
        allSink_ = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view message) { lines_.emplace_back(message); });
    }

    void TearDown() override {
        engine::Log::RemoveSink(allSink_);
        Quit();
        platform::PlatformServices::Shared().android = savedAndroid_;
        social_test::SocialTest::TearDown();
    }

    void Quit() {
        // With no account alive this does nothing, so a test may call it before TearDown does.
        if (Account* account = Account::UnSafeInstance())
            engine::Object::DestroyImmediate(account->gameObject());
    }

    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& line : lines_)
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }

    std::shared_ptr<platform::android::IAndroidPlatform> savedAndroid_;
    std::vector<std::string> lines_;
    int allSink_ = 0;
};

}  // namespace screens_test
