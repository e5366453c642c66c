// Two rounds of one match in two game processes, by touches. After the first round's podium one
// captain claims the chest it won and reaches the final page before the server starts the next
// round; the other is still on the podium then, and its tap finds no chest. Both are taken back
// to sea for the second round: the game camera and the controls are back and no match menu
// covers them. The second round ends with its own podium and chest roll, and each captain
// leaves for the lobby, one from the final page, the other from the podium.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/ui/CanvasGroup.h"
#include "game/liveops/ads/AdMobHandler.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkRewardManager.h"
#include "game/net/match/NetworkTreasureScreen.h"
#include "game/net/match/SaltreignNetworkGameHandler.h"
#include "game/net/match/ScoreScreen.h"
#include "game/net/match/VictoryEvent.h"
#include "game/net/match/VictoryScreen.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UISwitchMenu.h"
#include "tests/game/mainroad/RoadArena.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/TwoGames.h"

namespace match_rounds_road_test {
namespace {

namespace net = Tindrel::Networking;
using MC = net::MessageConstants;
using GameState = net::NetworkGameHandler::GameState;

// Seeds the random generator so that the next chest roll of the local result gives `chest`
// ("" for none).
void SeedTheChest(const std::string& chest) {
    for (int seed = 1; seed < 10000; ++seed) {
        engine::Random::InitState(seed);
        const auto won = net::NetworkRewardManager::GetSpecialReward(
            net::ScoreScreen::CurrentRank, net::ScoreScreen::CurrentPlacement);
        if ((won ? won->TreasureID : std::string()) != chest) continue;
        engine::Random::InitState(seed);
        return;
    }
}

bool TapPromptShown() {
    auto* victory = engine::Object::FindObjectOfType<net::VictoryScreen>();
    return victory && victory->TapToContinue.Get() &&
           victory->TapToContinue.Get()->activeInHierarchy();
}

// The page the score screen shows, -1 when it is not shown.
int ScorePage() {
    auto* menus = Quorvale::UI::MenuManager::Instance();
    auto record = menus ? menus->GetMenuInfo("ScoreScreen", false, false) : nullptr;
    if (!record || !record->MenuRect || !record->MenuRect->activeInHierarchy()) return -1;
    auto* board = record->MenuRect->GetComponent<net::ScoreScreen>();
    auto* pages = board ? board->switchMenu.Get() : nullptr;
    return pages ? pages->SelectedIndex() : -1;
}

// What a captain at sea sees: the menu over the arena, the game camera and the controls.
nlohmann::json AtSea(const net::SaltreignNetworkGameHandler& handler) {
    auto* gameUi = engine::GameObject::Find("GameUI");
    auto* fade = gameUi ? gameUi->GetComponent<net::VictoryEvent>() : nullptr;
    auto* shade = fade ? fade->GameUI.Get() : nullptr;
    return {{"menu", mainroad::CurrentMenu()},
            {"gameCamera", engine::GameObject::FindWithTag("GameCamera") != nullptr},
            {"controlsAlpha", shade ? shade->alpha() : -1.0f},
            {"state", static_cast<int>(handler.gameState())},
            {"alive", handler.localPlayer.Get() && handler.localPlayer.Get()->alive}};
}

// The tap prompt's chest roll with the outcome `chest`: the finger goes down, the roll comes
// with the click as it lifts.
bool TapForTheChest(road::ArenaGame& game, const std::string& chest) {
    if (!game.Play([] { return road::Finger::Blocked("TapToContinue").empty(); }, 10)) return false;
    if (!game.finger.Down("TapToContinue")) return false;
    SeedTheChest(chest);
    game.finger.Up();
    return true;
}

nlohmann::json PlayTwoRounds(const std::filesystem::path& data, std::uint16_t port, int tag) {
    road::PrepareArenaRun(data, port, 61 + static_cast<unsigned>(tag));
    nlohmann::json view;
    {
        road::ArenaGame game;
        engine::GameObject::Create("AdsHandler")->AddComponent<Quorvale::Ads::AdMobHandler>();
        const road::ArenaJoin join = road::JoinArena(game);
        if (!join.stopped.empty()) return {{"stopped", join.stopped}};
        auto* handler = join.handler;
        int restarts = 0;
        net::MessageHandler::SubscribeToServerMessages(
            MC::RESTARTGAME, &view, [&restarts](const ServerMessageData&) { ++restarts; });
        if (!game.Press("Respawn")) return {{"stopped", "press respawn"}};
        if (!game.Play([&] { return handler->gameState() == GameState::Finished; }, 30))
            return {{"stopped", "the first round's end"}};
        if (!game.Play(TapPromptShown, 20)) return {{"stopped", "the first tap prompt"}};

        if (tag == 0) {
            // Claimed, and on the final page before the next round starts.
            if (!TapForTheChest(game, "Normal")) return {{"stopped", "tap for the chest"}};
            auto* chest = engine::Object::FindObjectOfType<net::NetworkTreasureScreen>(true);
            view["chest"] = chest ? chest->Rolled() : "no screen";
            if (!game.Press("ClaimChest"))
                return {{"stopped", "press claim: " + road::Finger::Blocked("ClaimChest")}};
            if (!game.Play([] { return ScorePage() == net::ScoreScreen::FinalPage; }, 5))
                return {{"stopped", "the final page: " + mainroad::CurrentMenu()}};
            view["restartsOnTheFinalPage"] = restarts;
            if (!game.Play([&] { return restarts == 1; }, 20))
                return {{"stopped", "the next round"}};
            game.Play([] { return false; }, 1);
        } else {
            // Still on the podium when the next round starts; the tap then rolls no chest.
            if (!game.Play([&] { return restarts == 1; }, 20))
                return {{"stopped", "the next round"}};
            view["menuAtRestart"] = mainroad::CurrentMenu();
            if (!TapForTheChest(game, "")) return {{"stopped", "tap for no chest"}};
            auto* chest = engine::Object::FindObjectOfType<net::NetworkTreasureScreen>(true);
            view["chest"] = chest ? chest->Rolled() : "no screen";
            game.Play([] { return false; }, 1);
        }
        view["secondRound"] = AtSea(*handler);

        // The second round's end: its podium, its own chest roll (none), and the way out.
        if (!game.Play([&] { return handler->gameState() == GameState::Finished; }, 30))
            return {{"stopped", "the second round's end"}};
        view["gameCameraAtTheEnd"] = engine::GameObject::FindWithTag("GameCamera") != nullptr;
        if (!game.Play(TapPromptShown, 20)) return {{"stopped", "the second tap prompt"}};
        if (tag == 0) {
            if (!TapForTheChest(game, "")) return {{"stopped", "the second tap"}};
            if (!game.Play([] { return ScorePage() == net::ScoreScreen::FinalPage; }, 5))
                return {{"stopped", "the second final page: " + mainroad::CurrentMenu()}};
            if (!game.Press("LeaveMatch"))
                return {{"stopped", "press leave: " + road::Finger::Blocked("LeaveMatch")}};
        } else if (!game.Press("Quit")) {
            return {{"stopped", "press leave on the podium: " + road::Finger::Blocked("Quit")}};
        }
        net::MessageHandler::UnsubscribeFromServerMessages(MC::RESTARTGAME, &view);
        if (!game.ReachLobby()) return {{"stopped", "back in the lobby"}};
    }
    mainroad::TearDownRun();
    return view;
}

TEST(MatchRoundsRoadTest, BothCaptainsSailTheNextRoundWhicheverWayTheyLeftTheirResult) {
    engine::TempFolder dir{"matchroundsroad"};
    const auto games = road::RunTwoGames(
        dir.path(), {"--round-seconds", "6", "--restart-seconds", "20"}, PlayTwoRounds);
    ASSERT_TRUE(games.ok);
    const auto& views = games.views;
    EXPECT_EQ(views[0]["chest"], "Normal");
    EXPECT_EQ(views[0]["restartsOnTheFinalPage"], 0) << "the claim came before the next round";
    EXPECT_EQ(views[1]["menuAtRestart"], "VictoryScreen") << "the podium stays for its tap";
    EXPECT_EQ(views[1]["chest"], "");
    for (const auto& view : views) {
        SCOPED_TRACE(view.dump());
        const auto& sea = view["secondRound"];
        EXPECT_EQ(sea["menu"], "") << "no match menu covers the sea";
        EXPECT_EQ(sea["gameCamera"], true) << "the podium's camera gave way";
        EXPECT_EQ(sea["controlsAlpha"], 1.0f) << "the controls show again";
        EXPECT_EQ(sea["state"], static_cast<int>(GameState::Playing));
        EXPECT_EQ(sea["alive"], true);
        EXPECT_EQ(view["gameCameraAtTheEnd"], true);
    }
}

}  // namespace
}  // namespace match_rounds_road_test
