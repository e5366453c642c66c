// Two game processes in one arena. Each goes from the harbour to the arena the match server
// names; the arena makes the local ship, binds it to the battle camera and the match manager
// keeps both ships; both respawn and hear the server's spawn places for both ships; each fires a
// broadside whose stamp is past 32 bits, and both hear both answers with the stamp unchanged.
// Each writes what it saw; the two views must agree.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "game/arena/NetworkGameManager.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkArena.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/net/match/SaltreignNetworkGameHandler.h"
#include "game/ships/control/GameCamera.h"
#include "tests/game/mainroad/RoadArena.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/TwoGames.h"

namespace arena_road_test {
namespace {

namespace net = Tindrel::Networking;
using MC = net::MessageConstants;

constexpr std::int64_t kStampBase = 6'000'000'000LL;  // past 32 bits

using Game = road::ArenaGame;

nlohmann::json PlayInTheArena(const std::filesystem::path& data, std::uint16_t port, int tag) {
    road::PrepareArenaRun(data, port, 21 + static_cast<unsigned>(tag));
    nlohmann::json view;
    {
        Game game;
        const road::ArenaJoin join = road::JoinArena(game);
        if (!join.stopped.empty()) return {{"stopped", join.stopped}};
        auto* handler = join.handler;
        net::NetworkGameManager* manager = join.manager;

        // The arena's own ship: the local one, tagged, followed by the battle camera.
        net::NetworkArena* arena = net::NetworkArena::Instance();
        engine::GameObject* own = arena ? arena->player.Get() : nullptr;
        if (!own) return {{"stopped", "no arena ship"}};
        view["ownIsLocal"] =
            manager->localPlayer.Get() == own->GetComponent<net::NetworkPlayerShip>() &&
            handler->localPlayer.Get() == manager->localPlayer.Get();
        view["ownTag"] = own->tag();
        engine::GameObject* eye = engine::GameObject::FindWithTag("GameCamera");
        auto* camera = eye ? eye->GetComponent<GameCamera>() : nullptr;
        view["cameraFollows"] = camera && camera->playerCar.Get() == own->transform();
        std::vector<std::string> pickups;
        for (const auto& p : manager->Pickups)
            pickups.push_back(p.Get() ? p.Get()->gameObject()->name() : "");
        view["pickups"] = pickups;

        // Both ships by player id, in the manager's registry and the handler's.
        std::vector<std::string> players, registered;
        for (auto* ship : manager->players) players.push_back(ship->GetPlayerID());
        for (const auto& [id, ship] : handler->playerObjects)
            registered.push_back(ship.Get() ? ship.Get()->GetPlayerID() : "");
        std::sort(players.begin(), players.end());
        std::sort(registered.begin(), registered.end());
        view["players"] = players;
        view["registered"] = registered;
        view["self"] = handler->LocalPlayersID();

        // Both answers to the broadsides below, heard from now on (the other side may fire first).
        std::vector<std::string> shots;
        for (const auto& id : players) {
            net::MessageHandler::SubscribeToPlayerMessages(
                MC::FIRECOMMAND, id, &view, [&shots](const ServerMessageData& d) {
                    shots.push_back(d.GetString(1).value_or("?") + " " +
                                    std::to_string(d.GetLong(3).value_or(-1)));
                });
        }

        // Both ask for their spawn places; both ships come alive where the server put them, on
        // its ring round the centre (a copy follows its owner's synchronised place there).
        if (!game.Press("Respawn")) return {{"stopped", "press respawn"}};
        if (!game.Play(
                [&] {
                    return std::all_of(
                        manager->players.begin(), manager->players.end(), [](auto* s) {
                            const auto at = s->transform()->position();
                            return s->alive && std::abs(std::hypot(at.x, at.z) - 30.0f) < 0.05f;
                        });
                },
                20))
            return {{"stopped", "both spawned"}};
        nlohmann::json places;
        for (auto* ship : manager->players) {
            const auto at = ship->transform()->position();
            places[ship->GetPlayerID()] = {std::round(at.x * 100) / 100,
                                           std::round(at.z * 100) / 100};
        }
        view["places"] = places;

        // A broadside each: both hear both answers with the stamps as sent. Port (3) misses the
        // other ship, so that neither sinks before it fires.
        const auto* ownShip = own->GetComponent<net::NetworkPlayerShip>();
        handler->SendMessageToServer(
            MC::FIRECOMMAND, true,
            {ownShip->GetNetworkID(), std::int32_t{3}, std::int64_t{kStampBase + tag}});
        if (!game.Play([&] { return shots.size() >= 2; }, 20))
            return {{"stopped", "broadsides"}, {"shots", shots}};
        std::sort(shots.begin(), shots.end());
        view["shots"] = shots;
        game.Play([] { return false; }, 1);  // the other side hears the last answer
        // What the match still raises as the game closes reaches no listener of this test.
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
    }
    mainroad::TearDownRun();
    return view;
}

TEST(ArenaRoadTest, BothArenasMakeTheirShipsHearTheSpawnPlacesAndAgreeOnShipsAndShots) {
    engine::TempFolder dir{"arenaroad"};
    const auto games = road::RunTwoGames(
        dir.path(), {"--round-seconds", "120", "--restart-seconds", "60"}, PlayInTheArena);
    ASSERT_TRUE(games.ok);
    const auto& views = games.views;
    for (const auto& view : views) {
        SCOPED_TRACE(view.dump());
        EXPECT_EQ(view["ownIsLocal"], true);
        EXPECT_EQ(view["ownTag"], "Player");
        EXPECT_EQ(view["cameraFollows"], true);
        EXPECT_EQ(view["pickups"],
                  (std::vector<std::string>{"HealthPickup", "FirebarrelPickup", "FireWallPickup"}));
        EXPECT_EQ(view["players"], view["registered"]);
        ASSERT_EQ(view["players"].size(), 2u);
    }
    EXPECT_EQ(views[0]["players"], views[1]["players"]);
    EXPECT_NE(views[0]["self"], views[1]["self"]);
    EXPECT_EQ(views[0]["places"], views[1]["places"]) << "the server's places, on both devices";
    EXPECT_EQ(views[0]["shots"], views[1]["shots"]);
    const std::vector<std::string> shots = views[0]["shots"];
    ASSERT_EQ(shots.size(), 2u);
    std::vector<std::string> stamps;
    for (const auto& s : shots) stamps.push_back(s.substr(s.find(' ') + 1));
    std::sort(stamps.begin(), stamps.end());
    EXPECT_EQ(stamps, (std::vector<std::string>{std::to_string(kStampBase),
                                                std::to_string(kStampBase + 1)}));
}

}  // namespace
}  // namespace arena_road_test
