// Pickups and the capture zone in two game processes. Both come alive on the server's spawn
// places; the ship that starts south of the centre sails onto the health pickup before it while
// the other sails into the king-of-the-hill zone and stops there. Both devices see the pickup
// gone, removed once by the server, and the same counts of the zone (the standing ship's side
// holds it, its marker in that side's colour, its score rising); the taker's second take of the
// same pickup is refused by the server, so no second removal comes.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arena/NetworkGameManager.h"
#include "game/arena/ui/KingOfTheHillObjective.h"
#include "game/foundation/events/EventManager.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/net/match/NetworkPickup.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "tests/game/mainroad/RoadArena.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/TwoGames.h"

namespace arena_objectives_road_test {
namespace {

namespace net = Tindrel::Networking;
using MC = net::MessageConstants;
using NEM = net::NetworkEventManager;

nlohmann::json TakeAndHold(const std::filesystem::path& data, std::uint16_t port, int tag) {
    road::PrepareArenaRun(data, port, 71 + static_cast<unsigned>(tag));
    nlohmann::json view;
    {
        road::ArenaGame game;
        const road::ArenaJoin join = road::JoinArena(game);
        if (!join.stopped.empty()) return {{"stopped", join.stopped}};
        auto* handler = join.handler;
        net::NetworkGameManager* manager = join.manager;
        auto* zone = engine::Object::FindObjectOfType<net::KingOfTheHillObjective>();
        if (!zone) return {{"stopped", "no zone in the arena"}};
        std::map<int, int> removals;  // by pickup id, as the server announced them
        NEM::OnRemovePickup.Add(&removals, [&removals](int id) { ++removals[id]; });
        int states = 0;
        net::MessageHandler::SubscribeToServerMessages(
            MC::OBJECTIVE_KINGUPDATE, &removals, [&states](const ServerMessageData&) { ++states; });

        if (!game.Press("Respawn")) return {{"stopped", "press respawn"}};
        net::NetworkPlayerShip* own = manager->localPlayer.Get();
        if (!own || !game.Play(
                        [&] {
                            return std::all_of(manager->players.begin(), manager->players.end(),
                                               [](auto* s) { return s->alive; });
                        },
                        20))
            return {{"stopped", "both spawned"}};
        const bool taker = own->transform()->position().z < 0;
        view["taker"] = taker;

        // The health pickup the server dropped, as this device placed it.
        auto health = [&]() -> net::NetworkPickup* {
            for (const auto& [id, ref] : manager->spawnedPickups) {
                net::NetworkPickup* p = ref.Get();
                if (p && p->PickupID == id && p->Type == net::PickupType::Health &&
                    p->gameObject()->activeInHierarchy())
                    return p;
            }
            return nullptr;
        };
        int pickupId = 0;
        if (!game.Play(
                [&] {
                    if (auto* p = health()) pickupId = p->PickupID;
                    return pickupId != 0;
                },
                10))
            return {{"stopped", "the health pickup"}};
        view["pickup"] = pickupId;

        auto inside = [&] {
            return std::any_of(zone->players.begin(), zone->players.end(),
                               [own](const auto& ref) { return ref.Get() == own; });
        };
        // Under sail until the pickup is taken (the taker) or the zone holds the ship (the
        // other); then the sails come in and the ship drifts to a stop.
        EventManager::SailSpeed(0, true);
        const bool reached = game.Play([&] { return taker ? health() == nullptr : inside(); }, 8);
        EventManager::SailSpeed(0, false);
        if (!reached) return {{"stopped", taker ? "the take" : "the zone"}};
        if (taker) {
            // The same pickup once more, as a stranger's device might send it.
            handler->SendMessageToServer(MC::PICKUP, true, {pickupId});
        }
        // Both settle; the zone's state comes in and its score rises.
        game.Play([] { return false; }, 5);
        NEM::OnRemovePickup.RemoveAll(&removals);
        net::MessageHandler::UnsubscribeFromServerMessages(MC::OBJECTIVE_KINGUPDATE, &removals);

        view["removals"] = removals.count(pickupId) ? removals[pickupId] : 0;
        view["pickupGone"] = health() == nullptr;
        view["ownInside"] = inside();
        view["states"] = states;
        view["counts"] = {zone->redCount, zone->blueCount};
        view["blueScore"] = zone->blueScore;
        view["redScore"] = zone->redScore;
        const engine::Color marker =
            zone->Sprite.Get() ? zone->Sprite.Get()->color() : engine::Color::White();
        view["markerBlue"] = marker == zone->BlueColor;
        view["markerRed"] = marker == zone->RedColor;
        view["ownSide"] = own->GetNetworkID().substr(0, 1);
        // What the match still raises as the game closes reaches no listener of this test.
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
    }
    mainroad::TearDownRun();
    return view;
}

TEST(ArenaObjectivesRoadTest, ATakenPickupGoesOnceForBothAndTheZoneCountsTheShipStandingInIt) {
    engine::TempFolder dir{"arenaobjectives"};
    const auto games = road::RunTwoGames(
        dir.path(), {"--round-seconds", "120", "--restart-seconds", "60"}, TakeAndHold);
    ASSERT_TRUE(games.ok);
    const auto& views = games.views;
    ASSERT_NE(views[0]["taker"], views[1]["taker"]) << views[0].dump() << views[1].dump();
    const auto& taker = views[0]["taker"] == true ? views[0] : views[1];
    const auto& stander = views[0]["taker"] == true ? views[1] : views[0];
    // The ship north of the centre sails for blue (an even seat).
    ASSERT_EQ(stander["ownSide"], "2") << stander.dump();
    for (const auto& view : views) {
        SCOPED_TRACE(view.dump());
        EXPECT_EQ(view["pickup"], taker["pickup"]) << "the same pickup on both devices";
        EXPECT_EQ(view["pickupGone"], true);
        EXPECT_EQ(view["removals"], 1) << "removed once; the second take was refused";
        EXPECT_EQ(view["counts"], nlohmann::json({0, 1})) << "the standing ship holds the zone";
        EXPECT_EQ(view["markerBlue"], true);
        EXPECT_GT(view["blueScore"].get<int>(), 0);
        EXPECT_EQ(view["redScore"], 0);
    }
    EXPECT_EQ(stander["ownInside"], true);
    EXPECT_EQ(taker["ownInside"], false);
}

}  // namespace
}  // namespace arena_objectives_road_test
