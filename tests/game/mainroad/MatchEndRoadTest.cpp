// The end of a match in two game processes. Both join the arena, set sail and play a short
// round to the server's end: each pays its gold of the placement once (the same end message
// heard again pays nothing) with the new rating on the account, and the victory sequence puts
// the same finishers in the same order on both podiums, with the tap prompt about 10 s after
// the end. The tap rolls the chest of the result (claimed when won), and the score screen's
// final page leads back to the lobby.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/ui/Text.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkAccount.h"
#include "game/net/match/NetworkRewardManager.h"
#include "game/net/match/NetworkTreasureScreen.h"
#include "game/net/match/SaltreignNetworkGameHandler.h"
#include "game/net/match/ScoreScreen.h"
#include "game/net/match/VictoryScreen.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "tests/game/mainroad/RoadArena.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/TwoGames.h"

namespace {

namespace net = Tindrel::Networking;
using MC = net::MessageConstants;
using GameState = net::NetworkGameHandler::GameState;

nlohmann::json PlayToTheEnd(const std::filesystem::path& data, std::uint16_t port, int tag) {
    road::PrepareArenaRun(data, port, 41 + static_cast<unsigned>(tag));
    nlohmann::json view;
    {
        road::ArenaGame game;
        const road::ArenaJoin join = road::JoinArena(game);
        if (!join.stopped.empty()) return {{"stopped", join.stopped}};
        auto* handler = join.handler;
        ServerMessageData end;
        float endAt = -1.0f;
        net::MessageHandler::SubscribeToServerMessages(MC::ENDTIMER, &view,
                                                       [&](const ServerMessageData& d) {
                                                           end = d;
                                                           endAt = engine::Time::unscaledTime();
                                                       });
        const int goldBefore = Account::Instance()->HardCurrency();
        const int eloBefore = net::NetworkAccount::Instance().Elo;
        if (!game.Press("Respawn")) return {{"stopped", "press respawn"}};
        if (!game.Play([&] { return handler->gameState() == GameState::Finished; }, 30))
            return {{"stopped", "finished"}};
        net::MessageHandler::UnsubscribeFromServerMessages(MC::ENDTIMER, &view);
        view["goldPaid"] = Account::Instance()->HardCurrency() - goldBefore;
        view["goldExpected"] = net::NetworkRewardManager::GetGoldReward(
            net::ScoreScreen::CurrentRank, net::ScoreScreen::CurrentPlacement);
        view["placement"] = net::ScoreScreen::CurrentPlacement;
        view["eloChange"] = net::NetworkAccount::Instance().Elo - std::max(eloBefore, 0);
        // The same end heard again pays nothing.
        const int paid = Account::Instance()->HardCurrency();
        net::MessageHandler::BroadcastServerMessage(MC::ENDTIMER, end);
        view["repeatPaid"] = Account::Instance()->HardCurrency() - paid;

        // The podium and the tap prompt.
        net::VictoryScreen* victory = nullptr;
        if (!game.Play(
                [&] {
                    victory = engine::Object::FindObjectOfType<net::VictoryScreen>();
                    return victory && victory->TapToContinue.Get() &&
                           victory->TapToContinue.Get()->activeInHierarchy();
                },
                20))
            return {{"stopped", "the tap prompt"}};
        view["tapAfter"] = engine::Time::unscaledTime() - endAt;
        std::vector<std::string> trophies;
        for (const auto& name : victory->TrophyNames)
            trophies.push_back(name.Get() ? name.Get()->text() : "");
        view["trophies"] = trophies;
        view["gameCameraOff"] = engine::GameObject::FindWithTag("GameCamera") == nullptr;

        // The tap leads to the chest of the result: claimed when the roll won one (the claim
        // takes touches only after 2 s), then the score screen's final page.
        if (!game.Press("TapToContinue")) return {{"stopped", "press tap to continue"}};
        auto* chest = engine::Object::FindObjectOfType<net::NetworkTreasureScreen>(true);
        view["chest"] = chest ? chest->Rolled() : "no screen";
        if (chest && !chest->Rolled().empty()) {
            const float shown = engine::Time::unscaledTime();
            if (!game.Press("ClaimChest")) return {{"stopped", "press claim"}};
            view["claimAfter"] = engine::Time::unscaledTime() - shown;
        }
        auto scorePage = [] {
            auto* menus = Quorvale::UI::MenuManager::Instance();
            auto record = menus ? menus->GetMenuInfo("ScoreScreen", false, false) : nullptr;
            return record && record->MenuRect && record->MenuRect->activeInHierarchy();
        };
        if (!game.Play(scorePage, 5))
            return {{"stopped", "the final page (" + mainroad::CurrentMenu() + ", chest " +
                                    view["chest"].get<std::string>() + ")"}};
        if (!game.Press("LeaveMatch"))
            return {{"stopped", "press leave: " + road::Finger::Blocked("LeaveMatch") + " chest " +
                                    view["chest"].get<std::string>()}};
        if (!game.Play(
                [] {
                    return engine::SceneManager::IsLoaded("MultiplayerStartScene") &&
                           mainroad::CurrentMenu() == "Lobby";
                },
                20))
            return {{"stopped", "back in the lobby"}};
    }
    mainroad::TearDownRun();
    return view;
}

TEST(MatchEndRoadTest, BothPlayersArePaidOnceAndSeeTheSameFinishersOnThePodium) {
    engine::TempFolder dir{"matchendroad"};
    const auto games = road::RunTwoGames(
        dir.path(), {"--round-seconds", "6", "--restart-seconds", "60"}, PlayToTheEnd);
    ASSERT_TRUE(games.ok);
    const auto& views = games.views;
    for (const auto& view : views) {
        SCOPED_TRACE(view.dump());
        EXPECT_GT(view["goldPaid"].get<int>(), 0);
        EXPECT_EQ(view["goldPaid"], view["goldExpected"]);
        EXPECT_EQ(view["repeatPaid"], 0);
        EXPECT_NEAR(view["tapAfter"].get<float>(), 10.0f, 0.5f);
        EXPECT_NE(view["trophies"][0], "-") << "the first finisher is named";
        EXPECT_NE(view["trophies"][1], "-");
        EXPECT_EQ(view["gameCameraOff"], true);
        EXPECT_NE(view["chest"], "no screen");
        if (view.contains("claimAfter")) {
            EXPECT_GE(view["claimAfter"].get<float>(), 1.9f) << "the claim waits out the lock";
        }
    }
    EXPECT_EQ(views[0]["trophies"], views[1]["trophies"]);
    // The server's places from 0: one player first, the other second.
    EXPECT_EQ(views[0]["placement"].get<int>() + views[1]["placement"].get<int>(), 1);
}

}  // namespace
