// Two game processes meet on the match server: each signs in through the match handler the
// game's template makes, asks matchmaking on one short code, joins the match found and trades
// peer bytes with the other. Each writes what it saw; the two views must agree.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "RoadRun.h"
#include "engine/core/testing/ChildProcess.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/io/Settings.h"
#include "game/net/library/LoginHandler.h"
#include "game/net/library/NetworkEvents.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/library/NetworkPlayer.h"
#include "game/net/library/NetworkReader.h"
#include "platform/common/Dispatcher.h"
#include "platform/gamesparks/LocalGameSparks.h"

namespace {

using Tindrel::Networking::LoginHandler;
using Tindrel::Networking::NetworkEvents;
using Tindrel::Networking::NetworkGameHandler;
using Tindrel::Networking::NetworkReader;

// Steps the game with real pauses (the network runs on the wall clock) until `done`; false
// after `seconds`.
template <class F>
bool Play(engine::EngineTestHarness& engine, F&& done, int seconds = 15) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        engine.Step();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// One game process: returns its view, or the step it stopped at.
nlohmann::json PlayOneSide(const std::filesystem::path& data, std::uint16_t port, int tag) {
    std::filesystem::create_directories(data);
    std::ofstream(data / "settings.json")
        << nlohmann::json{{"platform", {{"gamesparks", {{"match_server", {{"port", port}}}}}}}}
               .dump();
    engine::EngineTestHarness engine;
    mainroad::PrepareRun(data, 7 + tag);
    platform::ServiceContext context;
    context.settings = engine::Settings::Load();
    context.dispatcher = std::make_shared<platform::MainLoopDispatcher>();
    auto backend = std::make_shared<platform::gamesparks::LocalGameSparks>(context);
    NetworkGameHandler::SetBackend(backend);

    nlohmann::json view = {{"seen", nlohmann::json::array()}};
    backend->AddMessageListener("MatchFoundMessage", [&](const platform::gamesparks::GSData& m) {
        view["match"] = m.GetString("matchId").value_or("");
    });
    bool signedIn = false, found = false;
    NetworkEvents::OnAuthenticated.Add(&view, [&](auto, bool ok) { signedIn = ok; });
    NetworkEvents::OnMatchFound.Add(&view, [&](const auto&) { found = true; });
    NetworkGameHandler::OnMessageReceived.Add(
        &view, [&](const std::string& sender, NetworkReader& reader) {
            nlohmann::json bytes = nlohmann::json::array();
            for (auto b : reader.Data()) bytes.push_back(b);
            view["seen"].push_back({{"from", sender}, {"bytes", bytes}});
        });

    NetworkGameHandler* handler = NetworkGameHandler::Instance();
    auto* login = handler->gameObject()->GetComponent<LoginHandler>();
    if (!login) return {{"stopped", "no sign-in component"}};
    if (!Play(engine, [&] { return handler->Transport().IsReady(); }))
        return {{"stopped", "ready"}};
    login->OnPlayClicked();
    if (!Play(engine, [&] { return signedIn; })) return {{"stopped", "sign-in"}};
    handler->CreateQuickGame(1, 100, 9);
    if (!Play(engine, [&] { return found && handler->GetPlayers().size() == 2; })) {
        return {{"stopped", "match"}};
    }
    const std::string self = handler->GetSelf()->PeerId();
    const std::vector<std::uint8_t> hello{250, static_cast<std::uint8_t>(std::stoi(self))};
    NetworkGameHandler::SendMessageToAll(true, hello);
    if (!Play(engine, [&] { return !view["seen"].empty(); })) return {{"stopped", "bytes"}};
    // Time for what this side sent to reach the other before it leaves.
    Play(
        engine, [] { return false; }, 1);

    view["self"] = self;
    view["participants"] = nlohmann::json::array();
    for (const auto& p : handler->GetPlayers()) {
        view["participants"].push_back({{"peer", p->PeerId()}, {"user", p->GlobalUserId()}});
    }
    handler->CleanUp();
    engine.Step();
    mainroad::TearDownRun();
    return view;
}

TEST(MatchServerRoadTest, TwoGamesMeetAsPeersOneAndTwoAndTradeBytesBothWays) {
    engine::TempFolder dir{"matchroad"};
    const auto portFile = dir.path() / "port";
    engine::ChildProcess server(SALTREIGN_MATCHSERVER,
                                {"--port", "0", "--port-file", portFile.string()});
    const std::string port = engine::ChildProcess::WaitForFile(portFile);
    ASSERT_FALSE(port.empty()) << "the match server did not start";

    std::vector<pid_t> children;
    for (int side = 0; side < 2; ++side) {
        const pid_t child = fork();
        if (child == 0) {
            const auto data = dir.path() / ("game" + std::to_string(side));
            const auto view = PlayOneSide(data, static_cast<std::uint16_t>(std::stoi(port)), side);
            std::ofstream(dir.path() / ("view" + std::to_string(side) + ".json")) << view.dump();
            _exit(view.contains("stopped") ? 1 : 0);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << "a game process crashed";
    }
    nlohmann::json views[2];
    for (int side = 0; side < 2; ++side) {
        std::ifstream in(dir.path() / ("view" + std::to_string(side) + ".json"));
        views[side] = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(views[side].is_object());
        ASSERT_FALSE(views[side].contains("stopped")) << views[side].dump();
    }
    EXPECT_EQ(server.Stop(), 0);

    // One match, the same two participants, peers 1 and 2, each seeing the other's bytes.
    EXPECT_FALSE(views[0]["match"].get<std::string>().empty());
    EXPECT_EQ(views[0]["match"], views[1]["match"]);
    EXPECT_EQ(views[0]["participants"], views[1]["participants"]);
    ASSERT_EQ(views[0]["participants"].size(), 2u);
    EXPECT_EQ(views[0]["participants"][0]["peer"], "1");
    EXPECT_EQ(views[0]["participants"][1]["peer"], "2");
    EXPECT_NE(views[0]["participants"][0]["user"], views[0]["participants"][1]["user"]);
    EXPECT_NE(views[0]["self"], views[1]["self"]);
    for (int side = 0; side < 2; ++side) {
        const auto& other = views[1 - side];
        ASSERT_EQ(views[side]["seen"].size(), 1u);
        EXPECT_EQ(views[side]["seen"][0]["from"], other["self"]);
        EXPECT_EQ(views[side]["seen"][0]["bytes"],
                  (nlohmann::json{250, std::stoi(other["self"].get<std::string>())}));
    }
}

}  // namespace
