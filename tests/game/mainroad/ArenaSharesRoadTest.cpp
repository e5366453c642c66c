// Two game processes in the Islands arena measure one scripted broadside. Both respawn; each
// then takes its ship to a scripted place and reports it once (after waiting long enough for
// the server to accept the move): the first player's ship at (5, -30) heading 0, the second's
// abreast of it at (100, -10), half behind the island's west coast. Each device measures the
// first ship's starboard cone over both ships with the arena's own damage-area calculator; the
// first fires that broadside and the match server answers with the shares it measured from the
// ships' reported places over its copy of the arena's sea area. The views must agree: the same
// shares on both devices and from the server, and less than the target would give on open water.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/core/testing/TempFolder.h"
#include "game/arena/AreaManager.h"
#include "game/arena/NetworkGameManager.h"
#include "game/arena/geometry/DamageAreas.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/net/match/SaltreignNetworkGameHandler.h"
#include "tests/game/mainroad/RoadArena.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadScriptedPlaces.h"
#include "tests/game/mainroad/TwoGames.h"

namespace arena_shares_road_test {
namespace {

namespace net = Tindrel::Networking;
using MC = net::MessageConstants;
using Game = road::ArenaGame;

constexpr auto& kShooter = road::kShooterPlace;
constexpr auto& kTarget = road::kTargetPlace;

nlohmann::json PlayTheBroadside(const std::filesystem::path& data, std::uint16_t port, int tag) {
    road::PrepareArenaRun(data, port, 41 + static_cast<unsigned>(tag));
    nlohmann::json view;
    {
        Game game;
        const road::ArenaJoin join = road::JoinArena(game);
        if (!join.stopped.empty()) return {{"stopped", join.stopped}};
        auto* handler = join.handler;
        net::NetworkGameManager* manager = join.manager;
        if (!manager->areaManager || !manager->areaManager->AreaGenerator)
            return {{"stopped", "no sea area"}};
        view["seaTriangles"] = manager->areaManager->AreaGenerator->area.Walkable.Triangles.size();

        const std::vector<net::NetworkPlayerShip*> ships = road::ShipsInSeatOrder(*manager);
        net::NetworkPlayerShip* shooter = ships[0];
        net::NetworkPlayerShip* target = ships[1];
        net::NetworkPlayerShip* own = manager->localPlayer.Get();
        const bool shooting = own == shooter;

        // The server's answer to the broadside, heard by both.
        nlohmann::json server;
        net::MessageHandler::SubscribeToPlayerMessages(
            MC::FIRECOMMAND, shooter->GetPlayerID(), &view, [&](const ServerMessageData& d) {
                const int count = d.GetInt(100).value_or(0);
                for (int i = 0; i < count; ++i) {
                    const auto key = static_cast<unsigned>(101 + 3 * i);
                    server[d.GetString(key).value_or("?")] = {d.GetFloat(key + 1).value_or(-1),
                                                              d.GetFloat(key + 2).value_or(-1)};
                }
                server["answered"] = true;
            });

        if (const auto stopped = road::RespawnAtScriptedPlaces(game, own, shooter, target);
            !stopped.empty())
            return {{"stopped", stopped}};

        // This device's measure of the first ship's starboard broadside.
        const auto& areas = manager->areaManager->CalculateDamage(
            shooter->transform(), net::AreaManager::ConeSize(*shooter), manager->players, true);
        for (const auto& area : areas)
            view["device"][area.ID] = {area.WidthPercentage, area.HeightPercentage};
        view["target"] = target->GetPlayerID();

        if (shooting) {
            handler->SendMessageToServer(
                MC::FIRECOMMAND, true,
                {shooter->GetNetworkID(), std::int32_t{1}, std::int64_t{7'000'000'001LL}});
        }
        if (!game.Play([&] { return server.contains("answered"); }, 20))
            return {{"stopped", "the server's answer"}, {"view", view}};
        server.erase("answered");
        view["server"] = server;
        game.Play([] { return false; }, 1);
        // What the match still raises as the game closes reaches no listener of this test.
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
    }
    mainroad::TearDownRun();
    return view;
}

TEST(ArenaSharesRoadTest, BothDevicesAndTheServerMeasureTheSameShelteredBroadside) {
    engine::TempFolder dir{"arenashares"};
    const auto games = road::RunTwoGames(
        dir.path(), {"--round-seconds", "120", "--restart-seconds", "60"}, PlayTheBroadside);
    ASSERT_TRUE(games.ok);
    const auto& views = games.views;
    for (const auto& view : views)
        ASSERT_TRUE(view.contains("target") && view.contains("device")) << view.dump();
    ASSERT_EQ(views[0]["target"], views[1]["target"]);
    const std::string target = views[0]["target"];

    // The target on open water: the same placement with no coast.
    Tindrel::Arena::DamageAreaCalculator open;
    std::vector<Tindrel::Arena::DamageCandidate> candidates(2);
    candidates[0].center = {kShooter[0], kShooter[1]};
    candidates[0].shooter = true;
    candidates[1].center = {kTarget[0], kTarget[1]};
    candidates[1].shipSize = candidates[0].shipSize = {10, 43};
    const auto openWidth =
        open.CalculateDamage({kShooter[0], kShooter[1]}, 0, {43, 250}, candidates, true)
            .at(0)
            .WidthPercentage;

    for (const auto& view : views) {
        SCOPED_TRACE(view.dump());
        EXPECT_GT(view["seaTriangles"].get<int>(), 0);
        ASSERT_EQ(view["device"].size(), 1u) << "only the target is in the cone";
        ASSERT_TRUE(view["server"].contains(target));
        for (const auto& measured : {view["device"][target], view["server"][target]}) {
            for (int k = 0; k < 2; ++k) {
                EXPECT_NEAR(measured[k].get<float>(), views[0]["server"][target][k].get<float>(),
                            1e-4);
                EXPECT_NEAR(measured[k].get<float>(), views[1]["device"][target][k].get<float>(),
                            1e-4);
            }
        }
        const float width = view["device"][target][0];
        EXPECT_GT(width, 0.1f) << "the part clear of the island is hit";
        EXPECT_LT(width, openWidth - 0.2f) << "the island shelters the rest";
    }
}

}  // namespace
}  // namespace arena_shares_road_test
