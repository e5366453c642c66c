// Two game processes meet on the match server: each signs in through the networking library's
// own match handler with its sign-in component (the game's handler, which the template makes,
// goes on to the arena: MultiplayerRoadTest), asks matchmaking on one short code, joins the
// match found and trades peer bytes with the other. Then peer 1 makes a networked boat, sails
// it, hails it by a remote call and destroys it; peer 2 sees its copy appear under the same id,
// follow, answer the call and go. Each writes what it saw; the two views must agree.

#include <gtest/gtest.h>

#include <chrono>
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
#include "engine/io/Settings.h"
#include "game/net/library/LoginHandler.h"
#include "game/net/library/NetworkEntities.h"
#include "game/net/library/NetworkEntity.h"
#include "game/net/library/NetworkEvents.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/library/NetworkPlayer.h"
#include "game/net/library/NetworkReader.h"
#include "game/net/library/SyncTransform.h"
#include "platform/common/Dispatcher.h"
#include "platform/gamesparks/LocalGameSparks.h"

namespace match_server_road_test {
namespace {

using Tindrel::Networking::LoginHandler;
using Tindrel::Networking::NetworkArguments;
using Tindrel::Networking::NetworkEntities;
using Tindrel::Networking::NetworkEntity;
using Tindrel::Networking::NetworkEvents;
using Tindrel::Networking::NetworkGameHandler;
using Tindrel::Networking::NetworkReader;

using road::Hailer;
using road::Where;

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
    road::WriteMatchServerPort(data, port);
    engine::EngineTestHarness engine;
    mainroad::PrepareRun(data, 7 + tag);
    auto backend = road::UseMatchBackend();

    nlohmann::json view = {{"seen", nlohmann::json::array()}};
    backend->AddMessageListener("MatchFoundMessage", [&](const platform::gamesparks::GSData& m) {
        view["match"] = m.GetString("matchId").value_or("");
    });
    bool signedIn = false, found = false;
    NetworkEvents::OnAuthenticated.Add(&view, [&](auto, bool ok) { signedIn = ok; });
    NetworkEvents::OnMatchFound.Add(&view, [&](const auto&) { found = true; });
    NetworkGameHandler::OnMessageReceived.Add(
        &view, [&](const std::string& sender, NetworkReader& reader) {
            if (reader.Data().empty() || reader.Data()[0] != 250) return;  // the registry's
            nlohmann::json bytes = nlohmann::json::array();
            for (auto b : reader.Data()) bytes.push_back(b);
            view["seen"].push_back({{"from", sender}, {"bytes", bytes}});
        });

    auto* holder = engine::GameObject::Create("NetworkGameHandler");
    NetworkGameHandler* handler = holder->AddComponent<NetworkGameHandler>();
    auto* login = holder->AddComponent<LoginHandler>();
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
    view["self"] = self;
    view["participants"] = nlohmann::json::array();
    for (const auto& p : handler->GetPlayers()) {
        view["participants"].push_back({{"peer", p->PeerId()}, {"user", p->GlobalUserId()}});
    }

    // The networked boat: peer 1 makes and sails it, peer 2 watches its copy.
    NetworkEntities::RegisterRemoteCall<Hailer>("Hail", &Hailer::Hail);
    auto* registry = engine::GameObject::Create("NetworkEntities")->AddComponent<NetworkEntities>();
    registry->networkPrefabs = {engine::Templates::Find("Test/RoadNetBoat")};
    if (self == "1") {
        // Time for the other side's registry to be there.
        Play(
            engine, [] { return false; }, 1);
        engine::GameObject* boat = NetworkEntities::NetworkInstantiate(
            registry->networkPrefabs[0], {1, 0, 2}, engine::Quaternion::Euler(0, 45, 0));
        if (!boat) return {{"stopped", "boat"}};
        auto* entity = boat->GetComponent<NetworkEntity>();
        view["boat"] = entity->ID;
        int frame = 0;
        Play(
            engine,
            [&] {
                boat->transform()->SetPosition({1 + 0.05f * std::min(++frame, 60), 0, 2});
                return false;
            },
            2);
        entity->RpcCall("Hail", {std::int32_t{7}});
        view["last"] = Where(boat->transform());
        Play(
            engine, [] { return false; }, 1);
        NetworkEntities::NetworkDestroy(boat);
        Play(
            engine, [] { return false; }, 2);
    } else {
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
        if (!Play(engine, find)) return {{"stopped", "copy"}};
        bool hailed = false;
        if (!Play(engine, [&] {
                if (NetworkEntity* e = copy.Get()) {
                    last = Where(e->transform());
                    hailed = hailed || !e->GetComponent<Hailer>()->hails.empty();
                    if (hailed) view["hails"] = e->GetComponent<Hailer>()->hails;
                }
                return hailed && copy.Get() == nullptr;
            })) {
            return {{"stopped", "destroy"}};
        }
        view["last"] = last;
        view["gone"] = registry->CurrentlySpawnedObejcts().empty();
    }

    handler->CleanUp();
    engine.Step();
    mainroad::TearDownRun();
    return view;
}

TEST(MatchServerRoadTest, TwoGamesMeetAsPeersOneAndTwoTradeBytesAndSeeOneBoat) {
    engine::TempFolder dir{"matchroad"};
    const auto games = road::RunTwoGames(dir.path(), {}, PlayOneSide);
    ASSERT_TRUE(games.ok);
    const auto& views = games.views;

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

    // Peer 1's boat "11" appeared on peer 2 under the same id, followed, answered and went.
    const auto& maker = views[0]["self"] == "1" ? views[0] : views[1];
    const auto& watcher = views[0]["self"] == "1" ? views[1] : views[0];
    EXPECT_EQ(maker["boat"], "11");
    EXPECT_EQ(watcher["boat"], maker["boat"]);
    EXPECT_EQ(watcher["name"], "RoadNetBoat_networkClone_11");
    EXPECT_EQ(watcher["hails"], nlohmann::json::array({7}));
    EXPECT_EQ(watcher["gone"], true);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(watcher["last"][i].get<float>(), maker["last"][i].get<float>(), 1e-3f) << i;
    }
}

}  // namespace
}  // namespace match_server_road_test
