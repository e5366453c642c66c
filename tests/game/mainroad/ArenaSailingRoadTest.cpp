// Two game processes sail in one arena. Both come alive on the server's spawn places, set sail
// on the match HUD and steer (each its own way); each records where its own ship is and where it
// sees the other's copy, by the match clock. The copy must stay within a set distance of where its
// owner put the ship at the same moment, on both devices. Meanwhile the first process sends two
// forged states: one for the other's ship and one for its own ship far beyond its hull's speed; the
// match server passes neither on. Each process picked a hull, flag and sail in the lobby, whose
// select control starts the search: the two flags differ, and each device shows the other's ship in
// its owner's. At the end each surges on the HUD (the surge's button shows its cooldown).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/arena/NetworkGameManager.h"
#include "game/arena/ui/CooldownButton.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/lobby/Shipyard.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/net/match/SaltreignNetworkGameHandler.h"
#include "game/ships/control/SteeringWheel.h"
#include "tests/game/mainroad/RoadArena.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadLobby.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/TwoGames.h"

namespace arena_sailing_road_test {
namespace {

namespace net = Tindrel::Networking;
using MC = net::MessageConstants;

constexpr float kSailSeconds = 5.0f;
constexpr float kAgree = 6.0f;  // how far a copy may stand from its owner's ship (0.4 s at 15)

using Game = road::ArenaGame;

nlohmann::json SailInTheArena(const std::filesystem::path& data, std::uint16_t port, int tag) {
    road::PrepareArenaRun(data, port, 31 + static_cast<unsigned>(tag));
    nlohmann::json view;
    {
        Game game;
        const std::function<std::string()> pick = [&game, tag] {
            std::string failed;
            bool equipped = false;
            net::Shipyard::OnShipEquipped.Add(&equipped, [&equipped] { equipped = true; });
            auto press = [&](const char* name) {
                const auto pressed = mainroad::PressWhenFree(game.engine, game.finger, name);
                if (!pressed) failed = pressed.message();
                return static_cast<bool>(pressed);
            };
            const nlohmann::json picked =
                road::PickALoadout(press, failed, tag == 0 ? "Row1" : "Row2");
            const bool stored = game.Play([&] { return equipped; }, 10);
            net::Shipyard::OnShipEquipped.RemoveAll(&equipped);
            if (picked.contains("stopped")) return picked["stopped"].get<std::string>();
            if (!stored) return std::string("equipped");
            return std::string();  // the stored loadout starts the search
        };
        const road::ArenaJoin join = road::JoinArena(game, pick);
        if (!join.stopped.empty()) return {{"stopped", join.stopped}};
        auto* handler = join.handler;
        net::NetworkGameManager* manager = join.manager;
        net::NetworkPlayerShip* own = manager->localPlayer.Get();
        net::NetworkPlayerShip* other = nullptr;
        for (auto* ship : manager->players)
            if (ship != own) other = ship;
        if (!own || !other) return {{"stopped", "own and other ship"}};

        if (!game.Press("Respawn")) return {{"stopped", "press respawn"}};
        if (!game.Play(
                [&] {
                    return std::all_of(manager->players.begin(), manager->players.end(),
                                       [](auto* s) { return s->alive; });
                },
                20))
            return {{"stopped", "both spawned"}};

        // Under sail (the HUD's first sail), each steering its own way on the wheel; both tracks
        // by the match clock.
        engine::LogCapture log(false);
        if (!game.finger.Tap("Sail1"))
            return {{"stopped", "set sail: " + road::Finger::Blocked("Sail1")}};
        SteeringWheel::OnSteeringInputChanged.Invoke(tag == 0 ? 0.3f : -0.2f);
        nlohmann::json ownTrack = nlohmann::json::array(), copyTrack = nlohmann::json::array();
        float furthest = 0;
        bool forged = false;
        const auto start = std::chrono::steady_clock::now();
        game.Play(
            [&] {
                const double now = static_cast<double>(handler->GetUniversalTimeStamp());
                const auto mine = own->transform()->position();
                const auto theirs = other->transform()->position();
                ownTrack.push_back({now, mine.x, mine.z});
                copyTrack.push_back({now, theirs.x, theirs.z});
                for (int i = 0; i < other->proxyStates.Count(); ++i) {
                    const auto& at = other->proxyStates[i].position;
                    furthest = std::max(furthest, std::hypot(at.x, at.z));
                }
                const float elapsed =
                    std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
                if (tag == 0 && !forged && elapsed > 2.0f) {
                    forged = true;
                    // The other's ship, and a leap of the own ship beyond its hull's speed.
                    handler->SendMessageToServer(MC::SYNCTRANSFORM, false,
                                                 {other->GetNetworkID(), 0.0f, std::uint8_t{0},
                                                  100.0f, 100.0f, 0.0f, 0.0f, 0.0f});
                    handler->SendMessageToServer(MC::SYNCTRANSFORM, false,
                                                 {own->GetNetworkID(), 0.0f, std::uint8_t{1}, 0.0f,
                                                  900.0f, 0.0f, 10.0f, 0.0f});
                }
                return false;
            },
            kSailSeconds);
        view["self"] = own->GetPlayerID();
        for (auto* ship : {own, other}) {
            view[ship == own ? "ownLoadout" : "otherLoadout"] = {ship->ShipID, ship->GetFlagID(),
                                                                 ship->GetSailId()};
        }
        view["own"] = ownTrack;
        view["copy"] = copyTrack;
        view["furthestCopyState"] = furthest;
        view["corrected"] = log.Contains("Receive correction!");
        view["sailed"] =
            std::hypot(ownTrack.back()[1].get<double>() - ownTrack.front()[1].get<double>(),
                       ownTrack.back()[2].get<double>() - ownTrack.front()[2].get<double>());
        game.Play([] { return false; }, 1);  // the other side finishes its track
        // Then a surge on the HUD (once both tracks are taken at the hull's own speed):
        // accepted, its button shows the cooldown and the sail stays set.
        if (!game.finger.Tap("Surge"))
            return {{"stopped", "surge: " + road::Finger::Blocked("Surge")}};
        {
            auto* surge = road::Finger::Shown("Surge")->GetComponent<net::CooldownButton>();
            auto* sail = road::Finger::Shown("Sail1")->GetComponent<engine::Toggle>();
            view["surge"] = {surge && surge->Cooldown && surge->Cooldown->fillAmount() > 0.9f,
                             sail && sail->isOn()};
        }
        // What the match still raises as the game closes reaches no listener of this test.
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
    }
    mainroad::TearDownRun();
    return view;
}

// The owner's place at match time `t`, between its two nearest samples.
std::optional<std::pair<double, double>> PlaceAt(const nlohmann::json& track, double t) {
    for (std::size_t i = 1; i < track.size(); ++i) {
        const double t0 = track[i - 1][0], t1 = track[i][0];
        if (t0 <= t && t <= t1) {
            const double f = t1 > t0 ? (t - t0) / (t1 - t0) : 0.0;
            return std::make_pair(
                track[i - 1][1].get<double>() * (1 - f) + track[i][1].get<double>() * f,
                track[i - 1][2].get<double>() * (1 - f) + track[i][2].get<double>() * f);
        }
    }
    return std::nullopt;
}

TEST(ArenaSailingRoadTest, EachDeviceSeesTheOthersCopyWhereItsOwnerSailsItAndForgedStatesStop) {
    engine::TempFolder dir{"arenasailing"};
    const auto games = road::RunTwoGames(
        dir.path(), {"--round-seconds", "120", "--restart-seconds", "60"}, SailInTheArena);
    ASSERT_TRUE(games.ok);
    const auto& views = games.views;
    for (int side = 0; side < 2; ++side) {
        const auto& view = views[static_cast<std::size_t>(side)];
        const auto& owner = views[static_cast<std::size_t>(1 - side)];
        SCOPED_TRACE("side " + std::to_string(side));
        EXPECT_GT(view["sailed"].get<double>(), 20.0) << "under sail the ship went somewhere";
        // The copy against its owner's ship at the same match time (after the first states).
        int compared = 0;
        double worst = 0;
        const auto& copy = view["copy"];
        for (std::size_t i = copy.size() / 3; i < copy.size(); ++i) {
            const auto place = PlaceAt(owner["own"], copy[i][0].get<double>());
            if (!place) continue;
            ++compared;
            worst = std::max(worst, std::hypot(copy[i][1].get<double>() - place->first,
                                               copy[i][2].get<double>() - place->second));
        }
        EXPECT_GT(compared, 50);
        EXPECT_LT(worst, kAgree) << "the copy strays from where its owner sails it";
        EXPECT_LT(view["furthestCopyState"].get<double>(), 200.0)
            << "the forged leap did not come through";
        EXPECT_EQ(view["corrected"], false) << "a state for another's ship did not come through";
        EXPECT_EQ(view["otherLoadout"], owner["ownLoadout"]) << "both see the owner's loadout";
        EXPECT_EQ(view["surge"], nlohmann::json({true, true})) << "the surge's cooldown and sail";
    }
    EXPECT_EQ(views[0]["ownLoadout"], nlohmann::json({"Grimjaw", "Pirate", "Crimson"}))
        << "the hull, flag and sail picked in the lobby";
    EXPECT_EQ(views[1]["ownLoadout"], nlohmann::json({"Grimjaw", "Spain", "Crimson"}));
}

}  // namespace
}  // namespace arena_sailing_road_test
