// Two game processes in the Islands arena: the first player's ship sinks the second's with
// broadsides fired from the match HUD's starboard fire button. The ships take the scripted places
// of the shares road test (the target abreast to starboard, half behind the island's west coast);
// the first fires its starboard broadside, at once a second report of it inside the reload (which
// the server refuses), and once reloaded another. The server decides the hits from its own states
// of the ships and the hulls' stats; both devices must show the target's health the server sent
// after each hit, the target sunk once its nameplate has shown the last shot, and after its respawn
// the full health the server reports. Both kill feeds name the shooter and the target, and both
// match clocks count down.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/arena/NetworkGameManager.h"
#include "game/arena/ui/CombatText.h"
#include "game/arena/ui/CooldownButton.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkHealth.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/net/match/SaltreignNetworkGameHandler.h"
#include "tests/game/mainroad/RoadArena.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadScriptedPlaces.h"
#include "tests/game/mainroad/TwoGames.h"

namespace broadsides_road_test {
namespace {

namespace net = Tindrel::Networking;
using MC = net::MessageConstants;
using Game = road::ArenaGame;

// The lines the kill feed shows now: [source, victim] each.
nlohmann::json KillFeed() {
    nlohmann::json lines = nlohmann::json::array();
    for (auto* feed : engine::Object::FindObjectsOfType<net::CombatText>()) {
        for (auto* entry : feed->entries) {
            auto* line = dynamic_cast<net::CombatTextEntry*>(entry);
            if (line && line->InUse() && line->gameObject()->activeInHierarchy())
                lines.push_back({line->SourceText->text(), line->VictimText->text()});
        }
    }
    return lines;
}

// The match clock's text on the HUD.
std::string MatchClock() {
    engine::RectTransform* clock = road::Finger::Shown("MatchClock");
    auto* text = clock ? clock->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "";
}

std::string DisplayName(const std::string& id) {
    std::string name;
    net::NetworkEventManager::RequestNetworkScore(
        id, [&name](net::NetworkScores score) { name = score.DisplayName; });
    return name;
}

nlohmann::json PlayTheSinking(const std::filesystem::path& data, std::uint16_t port, int tag) {
    road::PrepareArenaRun(data, port, 61 + static_cast<unsigned>(tag));
    nlohmann::json view;
    {
        Game game;
        const road::ArenaJoin join = road::JoinArena(game);
        if (!join.stopped.empty()) return {{"stopped", join.stopped}};
        auto* handler = join.handler;
        net::NetworkGameManager* manager = join.manager;
        const std::vector<net::NetworkPlayerShip*> ships = road::ShipsInSeatOrder(*manager);
        net::NetworkPlayerShip* shooter = ships[0];
        net::NetworkPlayerShip* target = ships[1];
        net::NetworkPlayerShip* own = manager->localPlayer.Get();
        const bool shooting = own == shooter;
        auto* health = target->GetComponent<net::NetworkHealth>();
        if (!health) return {{"stopped", "no match health on the target"}};
        view["target"] = target->GetPlayerID();
        view["names"] = {DisplayName(shooter->GetPlayerID()), DisplayName(target->GetPlayerID())};

        // The server's answers to the broadsides (stamp and the target's health), heard by both.
        nlohmann::json answers = nlohmann::json::array();
        net::MessageHandler::SubscribeToPlayerMessages(
            MC::FIRECOMMAND, shooter->GetPlayerID(), &view, [&](const ServerMessageData& d) {
                nlohmann::json answer = {{"stamp", d.GetLong(3).value_or(-1)}};
                for (int i = 0; i < d.GetInt(4).value_or(0); ++i) {
                    const auto key = static_cast<unsigned>(5 + 3 * i);
                    if (d.GetString(key).value_or("") != target->GetPlayerID()) continue;
                    answer["died"] = d.GetInt(key + 1).value_or(-1);
                    answer["health"] = d.GetInt(key + 2).value_or(-1);
                }
                // The shooter's device predicted its own broadside when it fired.
                if (shooting && !health->history.empty())
                    answer["predicted"] = health->history.back().LocalCalculatedHealth;
                answers.push_back(answer);
            });

        if (!game.Press("Respawn")) return {{"stopped", "press respawn"}};
        if (!game.Play([&] { return shooter->alive && target->alive; }, 20))
            return {{"stopped", "both spawned"}};
        view["startHealth"] = health->StartHealth;
        // The match clock shows from the server's first clock message on.
        game.Play([] { return !MatchClock().empty(); }, 10);
        view["clockAtStart"] = MatchClock();
        // The target's health as this device shows it, from here on.
        nlohmann::json shown = nlohmann::json::array();
        // The nameplate holds the death until the sinking broadside's prediction has been shown.
        health->OnHealthChangedEvent.Add(&shown, [&] {
            shown.push_back(health->CurrentHealth());
            if (health->CurrentHealth() == 0) view["afloatAtZero"] = target->alive;
        });

        if (const auto stopped = road::TakeScriptedPlaces(game, own, shooter, target);
            !stopped.empty())
            return {{"stopped", stopped}};
        own->_curSyncTime = 1e9f;  // the ships keep their places (no state goes out any more)

        bool sunk = false;
        auto watch = [&] {
            sunk = sunk || target->GetPlayerState() == net::PlayerState::Dead;
            if (sunk && !view.contains("killFeed")) view["killFeed"] = KillFeed();
            return sunk;
        };
        if (shooting) {
            // Broadsides until the target sinks: the first also reported again inside its reload.
            std::size_t fired = 0;
            while (!sunk && fired < 6) {
                const std::size_t before = answers.size();
                // The player presses the HUD's starboard fire button.
                if (const std::string blocked = road::Finger::Blocked("FireRight");
                    !blocked.empty())
                    return {{"stopped", "press fire: " + blocked}};
                game.finger.Tap("FireRight");
                ++fired;
                if (fired == 1) {
                    auto* right =
                        road::Finger::Shown("FireRight")->GetComponent<net::CooldownButton>();
                    view["reloadShown"] =
                        right && right->Cooldown && right->Cooldown->fillAmount() > 0;
                }
                if (fired == 1) {
                    view["refusedStamp"] = handler->GetUniversalTimeStamp() + 1;
                    handler->SendMessageToServer(MC::FIRECOMMAND, true,
                                                 {own->GetNetworkID(), std::int32_t{1},
                                                  view["refusedStamp"].get<std::int64_t>()});
                }
                if (!game.Play([&] { return answers.size() > before; }, 10))
                    return {{"stopped", "the server's answer"}, {"answers", answers}};
                game.Play(watch, 1.5f);
            }
        }
        if (!game.Play(watch, 30)) return {{"stopped", "the target sunk"}, {"answers", answers}};
        if (own == target) {
            if (!game.Press("Respawn")) return {{"stopped", "press respawn after sinking"}};
        }
        if (!game.Play(
                [&] {
                    return target->alive && !shown.empty() && shown.back() == health->StartHealth;
                },
                20))
            return {{"stopped", "the target back at full health"}, {"shown", shown}};
        game.Play([] { return false; }, 2);  // anything late would show here
        view["clockAtEnd"] = MatchClock();
        view["answers"] = answers;
        view["shown"] = shown;
        view["sunk"] = sunk;
        health->OnHealthChangedEvent.RemoveAll(&shown);
        // What the match still raises as the game closes reaches no listener of this test.
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
    }
    mainroad::TearDownRun();
    return view;
}

TEST(BroadsidesRoadTest, BroadsidesSinkTheTargetOnBothDevicesWithTheServersHealth) {
    engine::TempFolder dir{"broadsides"};
    const auto games = road::RunTwoGames(
        dir.path(), {"--round-seconds", "120", "--restart-seconds", "60"}, PlayTheSinking);
    ASSERT_TRUE(games.ok);
    const auto& views = games.views;
    for (const auto& view : views) ASSERT_TRUE(view.contains("shown")) << view.dump();
    auto heard = [](nlohmann::json list) {
        for (auto& answer : list) answer.erase("predicted");
        return list;
    };
    const auto answers = heard(views[0]["answers"]);
    ASSERT_GE(answers.size(), 2u) << "the server's health goes down over more than one hit";
    EXPECT_EQ(heard(views[1]["answers"]), heard(answers)) << "both devices heard the same answers";

    // The shooter's device knows the stamp of the second report; it is never answered.
    const auto& shooterView = views[0].contains("refusedStamp") ? views[0] : views[1];
    ASSERT_TRUE(shooterView.contains("refusedStamp"));
    std::vector<float> expected;
    for (const auto& answer : answers) {
        EXPECT_NE(answer["stamp"], shooterView["refusedStamp"]) << "fired inside the reload";
        ASSERT_TRUE(answer.contains("health")) << answers.dump();
        expected.push_back(answer["health"].get<float>());
    }
    for (const auto& answer : shooterView["answers"]) {
        ASSERT_TRUE(answer.contains("predicted")) << answer.dump();
        EXPECT_NEAR(std::max(answer["predicted"].get<float>(), 0.0f), answer["health"].get<float>(),
                    0.5f)
            << "the prediction rounds to the server's figure";
    }
    EXPECT_EQ(answers.back()["died"], 1);
    EXPECT_EQ(expected.back(), 0.0f);
    expected.push_back(views[0]["startHealth"].get<float>());  // the respawn's report
    for (const auto& view : views) {
        SCOPED_TRACE(view.dump());
        EXPECT_TRUE(view["sunk"].get<bool>());
        EXPECT_EQ(view["afloatAtZero"], true)
            << "the plate held the death while it showed the shot";
        EXPECT_EQ(view["shown"].get<std::vector<float>>(), expected);
        // The kill feed names the shooter and the sunk ship.
        const auto& names = view["names"];
        ASSERT_FALSE(names[0].get<std::string>().empty());
        EXPECT_EQ(view["killFeed"], nlohmann::json::array({names})) << "one kill, on both devices";
        // The match clock counts down in minutes and seconds.
        const std::string start = view["clockAtStart"], end = view["clockAtEnd"];
        EXPECT_EQ(start.size(), 5u);
        EXPECT_EQ(end.size(), 5u);
        EXPECT_LT(end, start);
    }
    EXPECT_EQ(shooterView["reloadShown"], true) << "the fire button shows its reload";
}

}  // namespace
}  // namespace broadsides_road_test
