// The end of a match in two game processes. Both join the arena, set sail and play a short
// round to the server's end: each pays its gold of the placement once (the same end message
// heard again pays nothing) with the new rating on the account, and the victory sequence puts
// the same finishers in the same order on both podiums, with the tap prompt about 10 s after
// the end. Both hear the server's scores (29) and the same finishing order with the same rating
// changes (205): a round without a sinking is a draw. The tap rolls the chest of the result
// (seeded to win the chest a video unlocks), which opens in the treasure room, and then the
// score screen's final page, with a row of name and kills for every player, leads back to the
// lobby. The game then starts again on the same data: the profile still holds the gold and the
// backend gives the account the rating the match server gave it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/economy/chests/OpenTreasureAnimation.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/foundation/events/EventManager.h"
#include "game/liveops/ads/AdMobHandler.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/lobby/NetworkMenuHandler.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkAccount.h"
#include "game/net/match/NetworkRewardManager.h"
#include "game/net/match/NetworkTreasureScreen.h"
#include "game/net/match/SaltreignNetworkGameHandler.h"
#include "game/net/match/ScoreScreen.h"
#include "game/net/match/VictoryEvent.h"
#include "game/net/match/VictoryScreen.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UISwitchMenu.h"
#include "game/profile/account/Account.h"
#include "tests/game/mainroad/RoadArena.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/TwoGames.h"

namespace match_end_road_test {
namespace {

namespace net = Tindrel::Networking;
using MC = net::MessageConstants;
using GameState = net::NetworkGameHandler::GameState;

nlohmann::json PlayToTheEnd(const std::filesystem::path& data, std::uint16_t port, int tag) {
    road::PrepareArenaRun(data, port, 41 + static_cast<unsigned>(tag));
    nlohmann::json view;
    {
        road::ArenaGame game;
        // The advert service, as the start-up scene makes it (the road starts past that scene).
        engine::GameObject::Create("AdsHandler")->AddComponent<Quorvale::Ads::AdMobHandler>();
        // The server's scores from the round's start on.
        nlohmann::json scores = nlohmann::json::array();
        net::MessageHandler::SubscribeToServerMessages(
            MC::SCORESUPDATE, &scores, [&](const ServerMessageData& d) {
                nlohmann::json table = nlohmann::json::array();
                for (int i = 0; i < d.GetInt(1).value_or(0); ++i) {
                    const auto k = static_cast<unsigned>(2 + 5 * i);
                    table.push_back({d.GetString(k).value_or(""), d.GetInt(k + 1).value_or(-1),
                                     d.GetInt(k + 2).value_or(-1)});
                }
                scores.push_back(table);
            });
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
        // The finish animation's spin feeds the battle camera a rising input.
        float spin = 0.0f;
        EventManager::OnXAccelerationChanged.Add([&spin](float x) { spin = std::max(spin, x); });
        if (!game.Press("Respawn")) return {{"stopped", "press respawn"}};
        if (!game.Play([&] { return handler->gameState() == GameState::Finished; }, 30))
            return {{"stopped", "finished"}};
        net::MessageHandler::UnsubscribeFromServerMessages(MC::ENDTIMER, &view);
        net::MessageHandler::UnsubscribeFromServerMessages(MC::SCORESUPDATE, &scores);
        view["scores"] = scores;
        nlohmann::json result = nlohmann::json::array();
        for (int i = 0; i < end.GetInt(1).value_or(0); ++i) {
            const auto k = static_cast<unsigned>(2 + 3 * i);
            result.push_back({end.GetString(k).value_or(""), end.GetInt(k + 1).value_or(-999),
                              end.GetInt(k + 2).value_or(-1)});
        }
        view["result"] = result;
        view["self"] = handler->LocalPlayersID();
        view["elo"] = net::NetworkAccount::Instance().Elo;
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
        view["spin"] = spin;
        auto* gameUi = engine::GameObject::Find("GameUI");
        auto* fade = gameUi ? gameUi->GetComponent<net::VictoryEvent>() : nullptr;
        auto* shade = fade ? fade->GameUI.Get() : nullptr;
        view["hudFaded"] = shade && shade->gameObject()->name() == "MatchHud";
        view["gameUiAlpha"] = shade ? shade->alpha() : -1.0f;

        // The tap leads to the chest of the result, rolled with a seed that wins one; opened at
        // once (the screen takes touches only after 2 s), it shows in the treasure room, and then
        // the score screen's final page.
        if (!game.Play([] { return road::Finger::Blocked("TapToContinue").empty(); }, 10))
            return {{"stopped", "the tap prompt blocked"}};
        // The finger is down; the roll comes with the click as it lifts.
        if (!game.finger.Down("TapToContinue")) return {{"stopped", "press tap to continue"}};
        for (int seed = 1; seed < 10000; ++seed) {
            engine::Random::InitState(seed);
            const auto won = net::NetworkRewardManager::GetSpecialReward(
                net::ScoreScreen::CurrentRank, net::ScoreScreen::CurrentPlacement);
            if (!won || won->TreasureID != "Normal") continue;
            engine::Random::InitState(seed);
            break;
        }
        game.finger.Up();
        auto* chest = engine::Object::FindObjectOfType<net::NetworkTreasureScreen>(true);
        view["chest"] = chest ? chest->Rolled() : "no screen";
        int visits = 0, opened = 0;
        if (chest && !chest->Rolled().empty()) {
            if (auto* loader = TreasureSceneLoaderUI::Instance())
                loader->StartLoading.AddListener([&visits] { ++visits; });
            OpenTreasureAnimation::OnOpenComplete().Add(
                &visits, [&](const std::string&, const auto&) { ++opened; });
            const float shown = engine::Time::unscaledTime();
            if (!game.Press("UnlockAd"))
                return {{"stopped", "press unlock: " + road::Finger::Blocked("UnlockAd")}};
            view["unlockAfter"] = engine::Time::unscaledTime() - shown;
            // A video still loading asks for a moment: the player tries again.
            for (int tries = 0; tries < 5 && !road::Finger::Shown("OpenNow"); ++tries) {
                game.Play([] { return road::Finger::Shown("OpenNow") != nullptr; }, 3);
                if (!road::Finger::Shown("OpenNow") && road::Finger::Blocked("UnlockAd").empty())
                    game.finger.Tap("UnlockAd");
            }
            if (!game.Press("OpenNow"))
                return {{"stopped", "press open: " + road::Finger::Blocked("OpenNow")}};
            // The player looks through the chest the room shows and closes it.
            const bool back = game.Play(
                [&] {
                    game.finger.SeeTheTreasureRoom();
                    return opened > 0 && !engine::SceneManager::IsLoaded("TreasureRoom");
                },
                30);
            OpenTreasureAnimation::OnOpenComplete().RemoveAll(&visits);
            if (!back) return {{"stopped", "the treasure room: " + mainroad::CurrentMenu()}};
        }
        view["visits"] = visits;
        view["opened"] = opened;
        auto scorePage = [] {
            auto* menus = Quorvale::UI::MenuManager::Instance();
            auto record = menus ? menus->GetMenuInfo("ScoreScreen", false, false) : nullptr;
            return record && record->MenuRect && record->MenuRect->activeInHierarchy();
        };
        if (!game.Play(scorePage, 5))
            return {{"stopped", "the final page (" + mainroad::CurrentMenu() + ", chest " +
                                    view["chest"].get<std::string>() + ")"}};
        // The final page's rows: name and kills per player id.
        if (auto* board = engine::Object::FindObjectOfType<net::ScoreScreen>()) {
            auto* pages = board->switchMenu.Get();
            view["finalPage"] = pages ? pages->SelectedIndex() : -1;
            nlohmann::json rows = nlohmann::json::object();
            for (const auto& [id, ref] : board->scoreObjects) {
                const net::ScoreEntry* row = ref.Get();
                if (row && row->gameObject()->activeInHierarchy())
                    rows[id] = {row->DisplayName.Get()->text(), row->Kills.Get()->text()};
            }
            view["rows"] = rows;
            // The header and the rows stand one under the other.
            bool stacked = true;
            engine::Transform* list = board->Container.Get()->transform();
            for (int i = 1; i < list->childCount(); ++i)
                stacked = stacked && list->GetChild(i)->position().y <
                                         list->GetChild(i - 1)->position().y - 1.0f;
            view["stacked"] = stacked;
        }
        view["goldOnLeaving"] = Account::Instance()->HardCurrency();
        if (!game.Press("LeaveMatch"))
            return {{"stopped", "press leave: " + road::Finger::Blocked("LeaveMatch") + " chest " +
                                    view["chest"].get<std::string>()}};
        if (!game.ReachLobby()) return {{"stopped", "back in the lobby"}};
    }
    mainroad::TearDownRun();

    // The game starts again on the same data and signs in: the account's rating is the backend's.
    road::PrepareArenaRun(data, port, 51 + static_cast<unsigned>(tag));
    {
        road::ArenaGame game;
        road::UseMatchBackend();
        Quorvale::RemoteConfig::RemoteConfig::Instance();
        if (!game.Play([] { return Quorvale::RemoteConfig::RemoteConfig::Initialized(); }, 30))
            return {{"stopped", "again: remote values"}};
        view["goldAfterRestart"] = Account::Instance()->HardCurrency();
        // A returning captain: the day's reward is offered first, and closed.
        if (!mainroad::EnterHarbour(game.engine, game.finger) &&
            !(mainroad::CurrentMenu() == "DailyRewards" && game.Press("DailyRewardsClose") &&
              game.Play([] { return mainroad::CurrentMenu() == "Hub"; }, 5)))
            return {{"stopped", "again: the harbour (" + mainroad::CurrentMenu() + ")"}};
        // The lobby signs in with the device and loads the account.
        engine::PlayerPrefs::SetInt(net::NetworkMenuHandler::DeclinedPreference, 1);
        bool loaded = false;
        auto& account = net::NetworkAccount::Instance();
        account.OnChanged.Add(&loaded, [&loaded] { loaded = true; });
        const bool lobby =
            game.Press("Multiplayer") &&
            game.Play([&] { return loaded && mainroad::CurrentMenu() == "Lobby"; }, 20);
        account.OnChanged.RemoveAll(&loaded);
        if (!lobby) return {{"stopped", "again: the lobby with the account"}};
        view["eloAfterRestart"] = account.Elo;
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
        EXPECT_NEAR(view["spin"].get<float>(), 0.4f, 1e-3f) << "the camera spun";
        EXPECT_EQ(view["gameUiAlpha"], 0.0f) << "the in-match screen faded out";
        EXPECT_EQ(view["hudFaded"], true) << "the faded screen is the match's controls";
        EXPECT_NE(view["chest"], "no screen");
        EXPECT_EQ(view["chest"], "Normal");
        EXPECT_GE(view.value("unlockAfter", 0.0f), 1.9f) << "the screen waits out its lock";
        EXPECT_EQ(view["visits"], 1) << "the chest opens in the treasure room, once";
        EXPECT_EQ(view["opened"], 1);
        // The server's scores: every player listed, from the round's start.
        ASSERT_FALSE(view["scores"].empty());
        EXPECT_EQ(view["scores"].back().size(), 2u);
        // The final page: a row of name and the server's kills for every player.
        EXPECT_EQ(view["finalPage"], 3);
        EXPECT_EQ(view["stacked"], true) << "the rows under the header, one per line";
        ASSERT_EQ(view["rows"].size(), 2u);
        for (const auto& entry : view["scores"].back()) {
            const auto& row = view["rows"][entry[0].get<std::string>()];
            EXPECT_FALSE(row[0].get<std::string>().empty()) << "the player's name";
            EXPECT_EQ(row[1], std::to_string(entry[1].get<int>())) << "the server's kills";
        }
        // The gold of the end stays in the profile through a restart of the game.
        EXPECT_GE(view["goldOnLeaving"].get<int>(), view["goldPaid"].get<int>());
        EXPECT_EQ(view["goldAfterRestart"], view["goldOnLeaving"]);
        // The rating the server gave is the account's, and the backend's after a restart.
        EXPECT_EQ(view["eloAfterRestart"], view["elo"]);
        for (const auto& entry : view["result"]) {
            if (entry[0] == view["self"]) {
                EXPECT_EQ(view["eloChange"], entry[1]);
            }
        }
    }
    EXPECT_EQ(views[0]["trophies"], views[1]["trophies"]);
    EXPECT_EQ(views[0]["rows"], views[1]["rows"]) << "both list the same names and kills";
    // Both heard the same scores and the same result. Nobody sank anybody: a draw, both first
    // (places count from 0) with the same rating change, none between equal ratings.
    EXPECT_EQ(views[0]["scores"].back(), views[1]["scores"].back());
    EXPECT_EQ(views[0]["result"], views[1]["result"]);
    const auto& result = views[0]["result"];
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0][1], result[1][1]) << result.dump();
    EXPECT_EQ(result[0][2], 0);
    EXPECT_EQ(result[1][2], 0);
    EXPECT_EQ(views[0]["placement"], 0);
    EXPECT_EQ(views[1]["placement"], 0);
}

}  // namespace
}  // namespace match_end_road_test
