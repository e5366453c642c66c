// A ship cannot sail off the arena: a captain alone in a match of the real server comes in on
// the spawn place south of the centre, facing north, sets sail on the HUD and holds the wheel
// straight. The ship crosses the open water to the arena's north coast, where the server's
// corrections stop it: it never gets more than a few units past the coast, and it ends on the
// sea, where the server keeps it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/TempFolder.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/net/match/SaltreignNetworkGameHandler.h"
#include "tests/game/mainroad/RoadArena.h"
#include "tests/game/mainroad/RoadRun.h"

namespace {

TEST(ArenaCoastRoadTest, AShipSailingAtTheCoastIsStoppedThereByTheServer) {
    engine::TempFolder dir{"arenacoastroad"};
    const road::SoloMatch match(dir.path(), {"--round-seconds", "120"}, 91);
    ASSERT_TRUE(match.started) << "the match server did not start";
    {
        road::ArenaGame game;
        const road::ArenaJoin join = road::JoinArena(game, {}, 1);
        ASSERT_EQ(join.stopped, "");
        ASSERT_TRUE(game.Press("Respawn"));
        Tindrel::Networking::NetworkPlayerShip* own = nullptr;
        ASSERT_TRUE(game.Play(
            [&] {
                own = join.handler->localPlayer.Get();
                return own && own->alive;
            },
            10));
        const auto start = own->transform()->position();
        EXPECT_NEAR(start.z, -30.0f, 1.0f) << "the spawn place south of the centre";

        engine::LogCapture log(false);
        ASSERT_TRUE(game.finger.Tap("Sail1")) << road::Finger::Blocked("Sail1");
        float furthest = start.z;
        const bool stopped = game.Play(
            [&] {
                furthest = std::max(furthest, own->transform()->position().z);
                return log.Contains("Receive correction!");
            },
            40);
        ASSERT_TRUE(stopped) << "the ship reached the coast: at " << own->transform()->position().z;
        // Pressing on against the coast for a while.
        game.Play(
            [&] {
                furthest = std::max(furthest, own->transform()->position().z);
                return false;
            },
            3);
        const auto at = own->transform()->position();
        EXPECT_GT(furthest, 195.0f) << "it crossed the open water";
        // The server's correction comes back over loopback from another process: on a busy
        // machine the ship may run a few frames further before it lands.
        EXPECT_LT(furthest, 212.0f) << "never far past the coast at 200";
        EXPECT_LT(at.z, 203.0f);
        EXPECT_NEAR(at.x, 0.0f, 3.0f) << "the wheel was held straight";
    }
    mainroad::TearDownRun();
}

}  // namespace
