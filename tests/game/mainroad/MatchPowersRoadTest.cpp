// Two game processes in the Islands arena: the first player uses flaming shots and the mortar.
// The match server drives both by status effects, which both devices must hear alike and follow
// on their copies of the ship (the doubled damage modifier, the mortar's aim opened and closed);
// the other device sees the mortar's shot relayed once. A second use of the flaming shots inside
// the server's cooldown and a mortar target out of range, sent past the game's own gates, are
// refused by the server.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/core/testing/TempFolder.h"
#include "game/arena/NetworkGameManager.h"
#include "game/foundation/events/EventManager.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/net/match/NetworkMortar.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/net/match/SaltreignNetworkGameHandler.h"
#include "tests/game/mainroad/RoadArena.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/TwoGames.h"

namespace match_powers_road_test {
namespace {

namespace net = Tindrel::Networking;
using MC = net::MessageConstants;
using Game = road::ArenaGame;

nlohmann::json PlayThePowers(const std::filesystem::path& data, std::uint16_t port, int tag) {
    road::PrepareArenaRun(data, port, 71 + static_cast<unsigned>(tag));
    nlohmann::json view;
    {
        Game game;
        const road::ArenaJoin join = road::JoinArena(game);
        if (!join.stopped.empty()) return {{"stopped", join.stopped}};
        auto* handler = join.handler;
        net::NetworkGameManager* manager = join.manager;
        const std::vector<net::NetworkPlayerShip*> ships = road::ShipsInSeatOrder(*manager);
        net::NetworkPlayerShip* actor = ships[0];
        net::NetworkPlayerShip* own = manager->localPlayer.Get();
        const bool acting = own == actor;
        net::NetworkMortar* mortar = actor->mortarFireable.Get();
        if (!mortar) return {{"stopped", "no mortar on the match ship"}};

        // The server's word about the actor's ship, heard alike by both devices.
        nlohmann::json effects = nlohmann::json::array();
        nlohmann::json relayed = nlohmann::json::array();
        for (int op : {MC::INFLICTSTATUSEFFECT, MC::CLEARSTATUSEFFECT}) {
            net::MessageHandler::SubscribeToPlayerMessages(
                op, actor->GetPlayerID(), &view, [&effects, op](const ServerMessageData& d) {
                    effects.push_back({{"op", op}, {"type", d.GetInt(2).value_or(-1)}});
                });
        }
        net::MessageHandler::SubscribeToPlayerMessages(
            MC::UPDATESPECIALABILITY, actor->GetPlayerID(), &view,
            [&relayed](const ServerMessageData& d) {
                relayed.push_back({{"ability", d.GetInt(2).value_or(-1)},
                                   {"x", d.GetFloat(3).value_or(-1)},
                                   {"z", d.GetFloat(4).value_or(-1)}});
            });
        auto heard = [&effects](int op, int type) {
            return std::count(effects.begin(), effects.end(),
                              nlohmann::json{{"op", op}, {"type", type}});
        };

        if (!game.Press("Respawn")) return {{"stopped", "press respawn"}};
        if (!game.Play([&] { return ships[0]->alive && ships[1]->alive; }, 20))
            return {{"stopped", "both spawned"}};

        // Flaming shots: the server doubles the actor's broadsides on every device.
        if (acting) net::NetworkEventManager::SpecialClicked(net::SpecialAbility::FlamingShots);
        if (!game.Play([&] { return actor->DamageModifier == 2.0f; }, 10))
            return {{"stopped", "the flaming shots burn"}, {"effects", effects}};
        view["burning"] = actor->DamageModifier;
        if (acting) {
            // Past the match controller's own gate, inside the server's cooldown.
            handler->SendMessageToServer(
                MC::ACTIVATESPECIALABILITY, true,
                {std::int32_t{static_cast<int>(net::SpecialAbility::FlamingShots)}});
        }

        // The mortar: loaded by the server, its aim opens on both copies of the actor's ship.
        if (acting) net::NetworkEventManager::SpecialClicked(net::SpecialAbility::Mortar);
        if (!game.Play([&] { return mortar->IsOpen(); }, 10))
            return {{"stopped", "the mortar's aim opens"}, {"effects", effects}};
        view["aimByTouch"] = mortar->subscribed;
        if (acting) {
            // A target beyond the mortar's reach, sent past the aim: the server refuses it and the
            // mortar stays loaded; then the fire button's shot at the aim's own target.
            const engine::Vector3 at = own->transform()->localPosition();
            handler->SendMessageToServer(
                MC::UPDATESPECIALABILITY, true,
                {std::int32_t{static_cast<int>(net::SpecialAbility::Mortar)}, at.x + 700.0f, at.z});
            game.Play([] { return false; }, 1.0f);
            view["openAfterRefusal"] = mortar->IsOpen();
            view["target"] = {mortar->HitPos().x, mortar->HitPos().z};
            // The HUD's mortar button, shown while the mortar is loaded.
            if (!game.Play([] { return road::Finger::Blocked("MortarFire").empty(); }, 5) ||
                !game.finger.Tap("MortarFire"))
                return {{"stopped", "the mortar button: " + road::Finger::Blocked("MortarFire")}};
        }
        if (!game.Play([&] { return heard(MC::CLEARSTATUSEFFECT, 6) > 0; }, 10))
            return {{"stopped", "the mortar's load cleared"}, {"effects", effects}};
        if (!game.Play([&] { return !mortar->IsOpen(); }, 10))
            return {{"stopped", "the mortar's shell lands"}};

        // The flaming shots burn out after their 10 s.
        if (!game.Play([&] { return actor->DamageModifier == 1.0f; }, 15))
            return {{"stopped", "the flaming shots burn out"}, {"effects", effects}};
        game.Play([] { return false; }, 1.5f);  // anything late would show here
        view["effects"] = effects;
        view["relayed"] = relayed;
        view["acting"] = acting;
        view["markerHidden"] = !mortar->marker || !mortar->marker->activeSelf();
        // What the match still raises as the game closes reaches no listener of this test.
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
    }
    mainroad::TearDownRun();
    return view;
}

TEST(MatchPowersRoadTest, BothDevicesFollowTheServersStatusEffectsOfAPowerAndTheMortar) {
    engine::TempFolder dir{"powers"};
    const auto games = road::RunTwoGames(
        dir.path(), {"--round-seconds", "120", "--restart-seconds", "60"}, PlayThePowers);
    ASSERT_TRUE(games.ok);
    const auto& views = games.views;
    for (const auto& view : views) ASSERT_TRUE(view.contains("effects")) << view.dump();
    EXPECT_EQ(views[0]["effects"], views[1]["effects"]) << "both heard the same status effects";
    const nlohmann::json expected = nlohmann::json::array({
        {{"op", 35}, {"type", 0}},  // flaming shots, once: the second use was inside the cooldown
        {{"op", 35}, {"type", 6}},  // the mortar loaded
        {{"op", 36}, {"type", 6}},  // its one shot taken (the target out of range was not)
        {{"op", 36}, {"type", 0}},  // the flaming shots out after 10 s
    });
    EXPECT_EQ(views[0]["effects"], expected);

    const auto& actor = views[0]["acting"].get<bool>() ? views[0] : views[1];
    const auto& other = views[0]["acting"].get<bool>() ? views[1] : views[0];
    ASSERT_TRUE(actor["acting"].get<bool>());
    ASSERT_FALSE(other["acting"].get<bool>());
    for (const auto& view : views) {
        SCOPED_TRACE(view.dump());
        EXPECT_EQ(view["burning"], 2.0f) << "the actor's broadsides doubled on this device";
        EXPECT_TRUE(view["markerHidden"].get<bool>()) << "the mortar closed after its shell";
    }
    EXPECT_TRUE(actor["aimByTouch"].get<bool>());
    EXPECT_FALSE(other["aimByTouch"].get<bool>()) << "only the owner aims";
    EXPECT_TRUE(actor["openAfterRefusal"].get<bool>()) << "a refused target keeps the load";
    EXPECT_TRUE(actor["relayed"].empty()) << "the actor's own shot is not sent back to it";
    ASSERT_EQ(other["relayed"].size(), 1u) << "the shot reached the other device once";
    EXPECT_EQ(other["relayed"][0]["ability"], 3);
    EXPECT_NEAR(other["relayed"][0]["x"].get<float>(), actor["target"][0].get<float>(), 0.01f);
    EXPECT_NEAR(other["relayed"][0]["z"].get<float>(), actor["target"][1].get<float>(), 0.01f);
}

}  // namespace
}  // namespace match_powers_road_test
