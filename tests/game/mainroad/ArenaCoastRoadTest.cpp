// A ship cannot sail off the arena: a captain alone in a match of the real server comes in on
// the spawn place south of the centre, facing north, sets sail on the HUD and holds the wheel
// straight. The ship crosses the open water to the arena's north coast, where the server's
// corrections stop it: every correction puts it back on the sea at the coast, and it never gets
// far past the coast.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/TempFolder.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/net/match/SaltreignNetworkGameHandler.h"
#include "tests/game/mainroad/RoadArena.h"
#include "tests/game/mainroad/RoadRun.h"

namespace arena_coast_road_test {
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
        float last = start.z;
        float frameRun = 0.0f;  // the most the ship sailed in one frame
        const auto watch = [&] {
            const float z = own->transform()->position().z;
            furthest = std::max(furthest, z);
            frameRun = std::max(frameRun, z - last);
            last = z;
        };
        const bool stopped = game.Play(
            [&] {
                watch();
                return log.Contains("Receive correction!");
            },
            40);
        ASSERT_TRUE(stopped) << "the ship reached the coast: at " << own->transform()->position().z;
        // Pressing on against the coast for a while.
        game.Play(
            [&] {
                watch();
                return false;
            },
            3);
        const auto at = own->transform()->position();
        EXPECT_GT(furthest, 195.0f) << "it crossed the open water";

        // Every correction puts the ship back on the sea, at the coast.
        int corrections = 0;
        for (const auto& entry : log.Entries()) {
            float x = 0, y = 0, z = 0;
            if (std::sscanf(entry.message.c_str(), "Local position is now: (%f, %f, %f)", &x, &y,
                            &z) != 3)
                continue;
            ++corrections;
            EXPECT_LT(z, 200.5f) << "a correction off the sea";
            EXPECT_NEAR(x, 0.0f, 3.0f) << "the wheel was held straight";
        }
        EXPECT_GT(corrections, 1) << "the server went on correcting a ship pressing on";

        // Between two corrections the ship sails on a few frames: the states it sends, the
        // server's answer over loopback from another process. On a busy machine a frame can
        // stall and the frames after it run back to back, so the bound is a second and a half
        // of its sailing, where a ship nobody stopped would be tens of units further on.
        ASSERT_GT(frameRun, 0.0f);
        const float overshoot = 45 * frameRun;
        EXPECT_LT(furthest, 200.0f + overshoot) << "never far past the coast at 200";
        EXPECT_LT(at.z, 200.0f + overshoot);
        EXPECT_NEAR(at.x, 0.0f, 3.0f) << "the wheel was held straight";
    }
    mainroad::TearDownRun();
}

}  // namespace
}  // namespace arena_coast_road_test
