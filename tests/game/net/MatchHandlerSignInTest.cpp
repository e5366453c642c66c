// The match handler over the backend transport, as its template places it with the sign-in
// component.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "BackendFakes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/net/backend/GameSparksStartup.h"
#include "game/net/library/LoginHandler.h"
#include "game/net/library/NetworkEvents.h"
#include "game/net/library/NetworkGameHandler.h"

namespace match_handler_sign_in_test {
namespace {

using Tindrel::Networking::AuthType;
using Tindrel::Networking::GameSparksStartup;
using Tindrel::Networking::LoginHandler;
using Tindrel::Networking::NetworkEvents;
using Tindrel::Networking::NetworkGameHandler;

// Tests how a game handler signs in and looks for a match, with a fake in place of the backend.
// SetUp installs the fake before Make puts the handler and the login component on one object, and
// a first engine step lets both start. A test then turns availability on, starts a sign-in or a
// match, and plays the server's part with Reply for an answer or Push for a message. Results are
// read from the captured log, the static events and the last request, and sign-in announcements
// collect in signIns_.
class MatchHandlerSignInTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetDataDir(dir_.path());
        NetworkGameHandler::SetBackend(backend_);
        NetworkEvents::OnAuthenticated.Add(this, [this](AuthType type, bool ok) {
            signIns_.push_back({type, ok});
        });
    }

    NetworkGameHandler* Make() {
        auto* go = engine::GameObject::Create("NetworkGameHandler");
        auto* handler = go->AddComponent<NetworkGameHandler>();
        go->AddComponent<LoginHandler>();
        return handler;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::EngineTestHarness engine_;
    engine::TempFolder dir_{"matchhandler"};
    std::shared_ptr<nettest::FakeBackend> backend_ = std::make_shared<nettest::FakeBackend>();
    std::vector<std::pair<AuthType, bool>> signIns_;
};

TEST_F(MatchHandlerSignInTest, APlayButtonSignInIsAnnouncedOnce) {
    auto* handler = Make();
    // The capture starts before the first step, because the line checked next is logged during
    // that step.
    engine::LogCapture log;
    engine_.Step();
    // The silent sign-in at start finds the backend not yet available.
    EXPECT_TRUE(log.Contains("GameSparksNetworkTransport: Not available yet"));
    ASSERT_TRUE(GameSparksStartup::Instance());
    EXPECT_EQ(GameSparksStartup::Instance()->DeviceID(), "device-1");
    EXPECT_FALSE(handler->Transport().IsReady());
    backend_->availability(true);
    EXPECT_TRUE(handler->Transport().IsReady());

    handler->gameObject()->GetComponent<LoginHandler>()->OnPlayClicked();
    ASSERT_EQ(backend_->Last().Type(), "DeviceAuthenticationRequest");
    backend_->Reply({{"userId", "user-a"}});
    EXPECT_TRUE(log.Contains("In Auth callback, success = True"));
    // Comparing the whole list checks the count as well: a second announcement of the same sign-in
    // would fail here.
    EXPECT_EQ(signIns_, (std::vector<std::pair<AuthType, bool>>{{AuthType::Device, true}}));

    // Emptied so that an entry from the second click cannot be confused with the first.
    signIns_.clear();
    handler->gameObject()->GetComponent<LoginHandler>()->OnPlayClicked();
    EXPECT_TRUE(signIns_.empty()) << "signed in already: the callback alone answers";
}

TEST_F(MatchHandlerSignInTest, AFailedSignInIsLoggedAndAnnouncesNothing) {
    auto* handler = Make();
    engine_.Step();
    backend_->availability(true);
    // Opened after the first step, so a failure logged by the silent sign-in at start cannot
    // satisfy the checks below.
    engine::LogCapture log;
    handler->gameObject()->GetComponent<LoginHandler>()->OnPlayClicked();
    backend_->Reply({{"error", {{"error", "timeout"}}}});
    EXPECT_TRUE(log.Contains("In Auth callback, success = False"));
    EXPECT_TRUE(log.Contains("Auth failed!!"));
    EXPECT_TRUE(signIns_.empty());
}

TEST_F(MatchHandlerSignInTest, MatchmakingSetsUpAndANotFoundMatchFails) {
    auto* handler = Make();
    engine_.Step();
    backend_->availability(true);
    handler->Authorize(true, nullptr, "", AuthType::Device);
    backend_->Reply({{"userId", "user-a"}});
    std::vector<NetworkGameHandler::GameState> states;
    // Added before the request, so that the first change, SettingUp, is recorded too.
    NetworkGameHandler::OnStateChanged.Add(
        this, [&](NetworkGameHandler::GameState s) { states.push_back(s); });
    handler->CreateQuickGame("MATCH_5", 10);
    EXPECT_EQ(backend_->Last().Body()["matchShortCode"], "MATCH_5");
    backend_->Push("MatchNotFoundMessage", nlohmann::json::object());
    EXPECT_EQ(states, (std::vector<NetworkGameHandler::GameState>{
                          NetworkGameHandler::GameState::SettingUp,
                          NetworkGameHandler::GameState::SetupFailed}));
    // A failed search leaves the handler in network mode, without a connection.
    EXPECT_TRUE(NetworkGameHandler::IsNetworkGame());
    EXPECT_FALSE(NetworkGameHandler::IsConnected());
}

}  // namespace
}  // namespace match_handler_sign_in_test
