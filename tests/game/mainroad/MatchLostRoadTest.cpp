// A match whose server goes away: a captain at sea in a one-player match of the real server,
// which then stops. Once the connection's silence runs out the match ends: the game is back in
// the lobby, which tells the captain the match was lost.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/ChildProcess.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/io/Settings.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/match/SaltreignNetworkGameHandler.h"
#include "game/presentation/menus/MessageMenu.h"
#include "platform/services/PlatformServices.h"
#include "tests/game/mainroad/RoadArena.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/support/MatchServerProgram.h"

namespace match_lost_road_test {
namespace {

namespace net = Tindrel::Networking;
using GameState = net::NetworkGameHandler::GameState;

TEST(MatchLostRoadTest, AMatchWhoseServerStopsEndsInTheLobbyWithAMessage) {
    engine::TempFolder dir{"matchlostroad"};
    road::SoloMatch match(dir.path(), {}, 71);
    ASSERT_TRUE(match.started) << "the match server did not start";
    {
        road::ArenaGame game;
        const road::ArenaJoin join = road::JoinArena(game, {}, 1);
        ASSERT_EQ(join.stopped, "");
        ASSERT_TRUE(game.Press("Respawn"));
        ASSERT_TRUE(game.Play(
            [&] { return join.handler->localPlayer.Get() && join.handler->localPlayer->alive; },
            10));

        ASSERT_EQ(match.server->Stop(), 0);
        Quorvale::UI::MessageMenu* told = nullptr;
        const bool back = game.Play(
            [&] {
                told = engine::Object::FindObjectOfType<Quorvale::UI::MessageMenu>();
                return told && engine::SceneManager::IsLoaded("MultiplayerStartScene") &&
                       !engine::SceneManager::IsLoaded("NetworkEssentials");
            },
            60);
        ASSERT_TRUE(back) << mainroad::CurrentMenu();
        EXPECT_EQ(told->Message(), net::SaltreignNetworkGameHandler::LostMatchMessage);
        EXPECT_EQ(join.handler->gameState(), GameState::Aborted);
        EXPECT_FALSE(net::NetworkGameHandler::IsConnected());
    }
    mainroad::TearDownRun();
}

}  // namespace
}  // namespace match_lost_road_test
