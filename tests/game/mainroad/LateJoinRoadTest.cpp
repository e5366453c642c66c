// Three game processes share one networked boat, over each transport. One side makes the boat
// once one other side is there and sails it; the third side comes late and is brought up to
// date with it. Then the boat is hailed by a remote call and destroyed; both watchers see its
// copy under the same id, at the same place, answer the call and go.
//
// Over the relay, the first side finds no open match, creates one and is its server; the others
// join and reach it through the relay, and the late one gets the boat on connecting. Over the
// backend, the three are matched together, the late side joins the match's session late and
// announces itself (CONNECTEDTOGAME), and the maker sends it the boat.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "NetBoat.h"
#include "RoadRun.h"
#include "TwoGames.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "game/net/library/LoginHandler.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkEntities.h"
#include "game/net/library/NetworkEntity.h"
#include "game/net/library/NetworkEvents.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/library/NetworkPlayer.h"
#include "game/net/library/SyncTransform.h"
#include "game/net/relay/RelayNetworkTransport.h"

namespace late_join_road_test {
namespace {

using Tindrel::Networking::LoginHandler;
using Tindrel::Networking::MessageConstants;
using Tindrel::Networking::NetworkArguments;
using Tindrel::Networking::NetworkEntities;
using Tindrel::Networking::NetworkEntity;
using Tindrel::Networking::NetworkEvents;
using Tindrel::Networking::NetworkGameHandler;
using Tindrel::Networking::RelayNetworkTransport;

using road::Hailer;
using road::Where;

// One game process: its engine, match handler and registry, the shared folder of marks the
// sides leave for each other, and what it saw.
struct Side {
    Side(const std::filesystem::path& data, int side) : dir(data.parent_path()) {
        mainroad::PrepareRun(data, 11 + side);
        auto* holder = engine::GameObject::Create("NetworkGameHandler");
        handler = holder->AddComponent<NetworkGameHandler>();
        NetworkEntities::RegisterRemoteCall<Hailer>("Hail", &Hailer::Hail);
        registry = engine::GameObject::Create("NetworkEntities")->AddComponent<NetworkEntities>();
        registry->networkPrefabs = {engine::Templates::Find("Test/RoadNetBoat")};
    }
    ~Side() { mainroad::TearDownRun(); }

    // Steps the game with real pauses (the network runs on the wall clock) until `done`; false
    // after `seconds`.
    template <class F>
    bool Play(F&& done, int seconds = 20) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < until) {
            engine.Step();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    void Idle(int seconds) {
        Play([] { return false; }, seconds);
    }
    void Mark(const std::string& name) const { std::ofstream(dir / name) << "1"; }
    bool Marked(const std::string& name) const { return std::filesystem::exists(dir / name); }
    // Waits for another side's mark, frames going on (or not, for a side that is held back).
    bool Await(const std::string& name, bool stepping = true) {
        if (stepping) return Play([&] { return Marked(name); }, 40);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(40);
        while (!Marked(name) && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return Marked(name);
    }
    std::size_t Players() { return handler->GetPlayers().size(); }
    void Record() {
        view["self"] = handler->GetSelf()->PeerId();
        view["participants"] = nlohmann::json::array();
        for (const auto& p : handler->GetPlayers()) view["participants"].push_back(p->PeerId());
    }
    nlohmann::json Stopped(const std::string& step) const { return {{"stopped", step}}; }

    // The maker: a boat once one other side is there, sailed; once both watchers hold their
    // copies, a hail and the destroy; then it waits for the watchers to leave.
    nlohmann::json MakeBoat() {
        if (!Play([&] { return Players() >= 2; })) return Stopped("second");
        // The early watcher hears the match once its own side of it is up.
        if (!Await("joined-early")) return Stopped("joined-early");
        engine::GameObject* boat = NetworkEntities::NetworkInstantiate(
            registry->networkPrefabs[0], {1, 0, 2}, engine::Quaternion::Euler(0, 45, 0));
        if (!boat) return Stopped("boat");
        auto* entity = boat->GetComponent<NetworkEntity>();
        view["boat"] = entity->ID;
        int frame = 0;
        Play(
            [&] {
                boat->transform()->SetPosition({1 + 0.05f * std::min(++frame, 60), 0, 2});
                return false;
            },
            2);
        Mark("sailed");
        if (!Play([&] { return Players() == 3; })) return Stopped("third");
        Record();
        for (const char* name : {"copy-early", "copy-late"}) {
            if (!Await(name)) return Stopped(name);
        }
        entity->RpcCall("Hail", {std::int32_t{7}});
        view["last"] = Where(boat->transform());
        Idle(1);
        NetworkEntities::NetworkDestroy(boat);
        // The watchers leave first: over the relay the server's going closes the match.
        for (const char* name : {"left-early", "left-late"}) {
            if (!Await(name)) return Stopped(name);
        }
        return view;
    }

    // A watcher: finds the copy, follows it until it is hailed and gone.
    nlohmann::json Watch(const std::string& role) {
        Mark("joined-" + role);
        engine::Ref<NetworkEntity> copy;
        nlohmann::json last;
        auto find = [&] {
            for (const auto& [id, entity] : registry->CurrentlySpawnedObejcts()) {
                copy = engine::Ref<NetworkEntity>(entity);
                view["boat"] = id;
                view["name"] = entity->gameObject()->name();
            }
            return copy.Get() != nullptr;
        };
        if (!Play(find)) return Stopped("copy");
        Mark("copy-" + role);
        bool hailed = false;
        if (!Play([&] {
                if (NetworkEntity* e = copy.Get()) {
                    last = Where(e->transform());
                    if (!hailed && !e->GetComponent<Hailer>()->hails.empty()) {
                        hailed = true;
                        Record();  // everyone is in the match, nobody has left yet
                    }
                    if (hailed) view["hails"] = e->GetComponent<Hailer>()->hails;
                }
                return hailed && copy.Get() == nullptr;
            })) {
            return Stopped("destroy");
        }
        view["last"] = last;
        view["gone"] = registry->CurrentlySpawnedObejcts().empty();
        return view;
    }

    void Leave(const std::string& role) {
        handler->CleanUp();
        engine.Step();
        if (!role.empty()) Mark("left-" + role);
    }

    engine::EngineTestHarness engine;
    std::filesystem::path dir;
    NetworkGameHandler* handler = nullptr;
    NetworkEntities* registry = nullptr;
    nlohmann::json view = nlohmann::json::object();
};

// Side 0 creates the match and makes the boat, side 1 joins at once, side 2 once it sails.
nlohmann::json PlayOverRelay(const std::filesystem::path& data, std::uint16_t port, int side) {
    std::filesystem::create_directories(data);
    std::ofstream(data / "settings.json") << nlohmann::json{{"relay", {{"port", port}}}}.dump();
    Side game(data, side);
    game.handler->transportType = NetworkGameHandler::TransportType::Relay;
    game.engine.Step();
    if (side > 0 && !game.Await(side == 1 ? "made" : "sailed")) return game.Stopped("mark");
    game.handler->CreateQuickGame(3, 0, 0);
    auto* transport = dynamic_cast<RelayNetworkTransport*>(&game.handler->Transport());
    if (!transport) return game.Stopped("transport");
    if (side == 0) {
        // Time for the relay to hear this host before the others look for a match.
        if (!game.Play([&] { return transport->HostId() >= 0; })) return game.Stopped("host");
        game.Idle(1);
        game.Mark("made");
    } else if (!game.Play([&] { return game.Players() >= 2; })) {
        return game.Stopped("connect");
    }
    game.view["server"] = RelayNetworkTransport::IsServer();
    auto view = side == 0 ? game.MakeBoat() : game.Watch(side == 1 ? "early" : "late");
    game.Leave(side == 0 ? "" : side == 1 ? "early" : "late");
    return view;
}

// Sides 0 and 1 ask matchmaking first (the one numbered peer 1 makes the boat), side 2 once
// their requests are on their way; it is held back (no frames) until the boat sails, then joins
// the session.
nlohmann::json PlayOverBackend(const std::filesystem::path& data, std::uint16_t port, int side) {
    road::WriteMatchServerPort(data, port);
    Side game(data, side);
    auto backend = road::UseMatchBackend();
    bool signedIn = false;
    NetworkEvents::OnAuthenticated.Add(&game, [&](auto, bool ok) { signedIn = ok; });
    auto* login = game.handler->gameObject()->AddComponent<LoginHandler>();
    if (!game.Play([&] { return game.handler->Transport().IsReady(); })) {
        return game.Stopped("ready");
    }
    login->OnPlayClicked();
    if (!game.Play([&] { return signedIn; })) return game.Stopped("sign-in");
    if (side == 2) {
        for (const char* name : {"asked0", "asked1"}) {
            if (!game.Await(name)) return game.Stopped(name);
        }
    }
    game.handler->CreateQuickGame(1, 100, 9);
    // The request reaches the match server once the line to it is up.
    if (!game.Play([&] { return backend->MatchServerConnected(); })) return game.Stopped("line");
    game.Idle(1);
    game.Mark("asked" + std::to_string(side));
    std::string role = "late";
    if (side == 2) {
        if (!game.Await("sailed", false)) return game.Stopped("sailed");
        if (!game.Play([&] { return game.Players() == 3; })) return game.Stopped("session");
        const std::uint8_t connected[] = {MessageConstants::CONNECTEDTOGAME};
        NetworkGameHandler::SendMessageToAll(true, connected);
    } else {
        if (!game.Play([&] { return game.Players() >= 2; })) return game.Stopped("session");
        // In the match: peers are brought up to date from now on.
        game.handler->SwitchGameState(NetworkGameHandler::GameState::Spectator);
        role = game.handler->GetSelf()->PeerId() == "1" ? "" : "early";
    }
    auto view = role.empty() ? game.MakeBoat() : game.Watch(role);
    game.Leave(role);
    NetworkEvents::OnAuthenticated.Remove(&game);
    return view;
}

// The views of both tests: the maker and the watchers, early then late.
void ExpectOneBoat(const nlohmann::json& maker, const nlohmann::json& early,
                   const nlohmann::json& late) {
    EXPECT_EQ(maker["boat"], maker["self"].get<std::string>() + "1");
    EXPECT_EQ(maker["participants"].size(), 3u);
    for (const auto* watcher : {&early, &late}) {
        SCOPED_TRACE(watcher->dump());
        EXPECT_EQ((*watcher)["boat"], maker["boat"]);
        EXPECT_EQ((*watcher)["name"],
                  "RoadNetBoat_networkClone_" + maker["boat"].get<std::string>());
        EXPECT_EQ((*watcher)["hails"], nlohmann::json::array({7}));
        EXPECT_EQ((*watcher)["gone"], true);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR((*watcher)["last"][i].get<float>(), maker["last"][i].get<float>(), 1e-3f)
                << i;
        }
    }
}

TEST(LateJoinRoadTest, OverTheRelayAServerAndTwoClientsOneLateSeeOneBoat) {
    engine::TempFolder dir{"relayroad"};
    const auto games = road::RunGames(dir.path(), {"--relay"}, 3, PlayOverRelay);
    ASSERT_TRUE(games.ok);
    const auto& v = games.views;
    ExpectOneBoat(v[0], v[1], v[2]);
    EXPECT_EQ(v[0]["server"], true);
    EXPECT_EQ(v[1]["server"], false);
    EXPECT_EQ(v[2]["server"], false);
    EXPECT_EQ(v[0]["boat"], "11");
    // The server sees both clients, each client the server and itself.
    EXPECT_EQ(v[0]["participants"], (nlohmann::json{"2", "3", "1"}));
    EXPECT_EQ(v[1]["participants"], (nlohmann::json{"1", "2"}));
    EXPECT_EQ(v[2]["participants"], (nlohmann::json{"1", "3"}));
}

TEST(LateJoinRoadTest, OverTheBackendALateThirdPeerIsSentTheBoatItAnnouncesItselfFor) {
    engine::TempFolder dir{"lateroad"};
    const auto games = road::RunGames(dir.path(), {"--players", "3"}, 3, PlayOverBackend);
    ASSERT_TRUE(games.ok);
    const auto& v = games.views;
    const bool zeroMakes = v[0]["self"] == "1";
    ExpectOneBoat(v[zeroMakes ? 0 : 1], v[zeroMakes ? 1 : 0], v[2]);
    EXPECT_EQ(v[2]["self"], "3");
    for (const auto& view : v) EXPECT_EQ(view["participants"], (nlohmann::json{"1", "2", "3"}));
}

}  // namespace
}  // namespace late_join_road_test
