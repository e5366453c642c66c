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
#include "engine/core/testing/ChildProcess.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/io/Settings.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/net/match/SaltreignNetworkGameHandler.h"
#include "platform/services/PlatformServices.h"
#include "tests/game/mainroad/RoadArena.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/support/MatchServerProgram.h"

namespace {

TEST(ArenaCoastRoadTest, AShipSailingAtTheCoastIsStoppedThereByTheServer) {
    engine::TempFolder dir{"arenacoastroad"};
    const auto portFile = dir.path() / "port";
    engine::ChildProcess server(
        test_support::MatchServerProgram(),
        {"--port", "0", "--port-file", portFile.string(), "--players", "1", "--round-seconds",
         "120", "--data-dir", (dir.path() / "store").string()});
    const std::string port = engine::ChildProcess::WaitForFile(portFile);
    ASSERT_FALSE(port.empty()) << "the match server did not start";
    // The settings and services of an earlier test of this program named another data folder.
    engine::Settings::ForgetShared();
    platform::PlatformServices::ForgetShared();
    road::PrepareArenaRun(dir.path() / "game", static_cast<std::uint16_t>(std::stoi(port)), 91);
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
        EXPECT_LT(furthest, 206.0f) << "never far past the coast at 200";
        EXPECT_LT(at.z, 203.0f);
        EXPECT_NEAR(at.x, 0.0f, 3.0f) << "the wheel was held straight";
    }
    mainroad::TearDownRun();
}

}  // namespace
