// Two game processes in the Islands arena: each picked the Grimjaw in the lobby's shipyard (a
// hull whose catalogue stats differ from the match ship's defaults). The first player's ship
// takes the shooter's scripted place and fires one starboard broadside at the other. Both devices
// must show the salvo: shells of that broadside, each flying straight from its gun while inside the
// cone's reach. The server's hit must follow the catalogue: the target starts with its own hull's
// health and loses the share of the cone it stands in times the shooter's hull damage; each
// device's match ships carry their hulls' catalogue stats.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/render/MeshRenderer.h"
#include "game/arena/NetworkGameManager.h"
#include "game/foundation/content/Database.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/lobby/Shipyard.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkHealth.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/net/match/NetworkStraightShell.h"
#include "tests/game/mainroad/RoadArena.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadLobby.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/RoadScriptedPlaces.h"
#include "tests/game/mainroad/TwoGames.h"

namespace arena_weapons_road_test {
namespace {

namespace net = Tindrel::Networking;
using MC = net::MessageConstants;
using Game = road::ArenaGame;

// The match stats of a catalogue record, as the content holds them.
struct Hull {
    float damage, health, reload, coneLength;
};
Hull CatalogueHull(const char* record) {
    std::ifstream in(engine::Paths::ContentDir() / "data" / "ships" / record);
    const auto stats =
        nlohmann::json::parse(in, nullptr, false).value("MatchStats", nlohmann::json());
    return {stats.value("Damage", -1.0f), stats.value("Health", -1.0f),
            stats.value("ReloadSpeed", -1.0f), stats.value("ConeLength", -1.0f)};
}

// The catalogue's network id of a match ship's hull (-1 when none is known).
int HullNumber(const net::NetworkPlayerShip& ship) {
    Database* db = Database::UnSafeInstance();
    for (int id : {0, 14, 30}) {
        const Database::Ship* hull = db ? db->FindShipByNetworkID(id) : nullptr;
        if (hull && hull->ID == ship.ShipID) return id;
    }
    return -1;
}

nlohmann::json FireOneSalvo(const std::filesystem::path& data, std::uint16_t port, int tag) {
    road::PrepareArenaRun(data, port, 81 + static_cast<unsigned>(tag));
    nlohmann::json view;
    {
        Game game;
        // Each picks the Grimjaw in the shipyard, whose select control starts the search.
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
            return stored ? std::string() : std::string("equipped");
        };
        const road::ArenaJoin join = road::JoinArena(game, pick);
        if (!join.stopped.empty()) return {{"stopped", join.stopped}};
        net::NetworkGameManager* manager = join.manager;
        net::NetworkPlayerShip* own = manager->localPlayer.Get();
        const std::vector<net::NetworkPlayerShip*> ships = road::ShipsInSeatOrder(*manager);
        net::NetworkPlayerShip* shooter = ships[0];
        net::NetworkPlayerShip* target = ships[1];
        if (!own) return {{"stopped", "no own ship"}};
        auto* health = target->GetComponent<net::NetworkHealth>();
        if (!health) return {{"stopped", "no match health on the target"}};
        // The server's answer to the broadside: its stamp, the target's health and share.
        nlohmann::json answer;
        net::MessageHandler::SubscribeToPlayerMessages(
            MC::FIRECOMMAND, shooter->GetPlayerID(), &view, [&](const ServerMessageData& d) {
                answer["stamp"] = d.GetLong(3).value_or(-1);
                for (int i = 0; i < d.GetInt(4).value_or(0); ++i) {
                    const auto key = static_cast<unsigned>(5 + 3 * i);
                    if (d.GetString(key).value_or("") == target->GetPlayerID())
                        answer["health"] = d.GetInt(key + 2).value_or(-1);
                }
                for (int i = 0; i < d.GetInt(100).value_or(0); ++i) {
                    const auto key = static_cast<unsigned>(101 + 3 * i);
                    if (d.GetString(key).value_or("") != target->GetPlayerID()) continue;
                    answer["share"] =
                        d.GetFloat(key + 1).value_or(0.0f) * d.GetFloat(key + 2).value_or(0.0f);
                }
            });

        if (!game.Press("Respawn")) return {{"stopped", "press respawn"}};
        if (!game.Play([&] { return shooter->alive && target->alive; }, 20))
            return {{"stopped", "both spawned"}};
        view["startHealth"] = health->StartHealth;
        // Each ship with its hull, as spawned.
        for (auto* ship : {shooter, target}) {
            view[ship == shooter ? "shooter" : "target"] = {{"hull", HullNumber(*ship)},
                                                            {"damage", ship->stats.Damage},
                                                            {"health", ship->stats.Health},
                                                            {"reload", ship->stats.ReloadSpeed},
                                                            {"coneLength", ship->stats.ConeLength}};
        }
        if (const auto stopped = road::TakeScriptedPlaces(game, own, shooter, target);
            !stopped.empty())
            return {{"stopped", stopped}};
        own->_curSyncTime = 1e9f;  // the ships keep their places

        // The balls that reach the target's hull, and every shell of the salvo as it flies.
        nlohmann::json landed = nlohmann::json::array();
        health->OnLocalHit.Add(&landed, [&landed](std::int64_t stamp) { landed.push_back(stamp); });
        struct Flight {
            std::int64_t stamp = 0;
            engine::Vector3 first, last;
            float bent = 0.0f;  // the largest turn off the first heading seen inside the reach
            bool seen = false;
        };
        std::map<const net::NetworkStraightShell*, Flight> flights;
        const float reach = shooter->stats.ConeLength;
        auto watch = [&] {
            for (auto* shell : engine::Object::FindObjectsOfType<net::NetworkStraightShell>()) {
                const engine::Vector3 at = shell->transform()->position();
                auto [it, fresh] = flights.try_emplace(shell);
                Flight& f = it->second;
                if (fresh) {
                    f.stamp = shell->timeStamp;
                    f.first = at;
                } else if ((at - shell->startpos).Magnitude() < reach * 0.9f &&
                           (f.last - f.first).Magnitude() > 1.0f &&
                           (at - f.last).Magnitude() > 0.01f) {
                    // The nose sinks as the shell flies; its heading over the sea stays.
                    auto flat = [](engine::Vector3 v) { return engine::Vector3(v.x, 0.0f, v.z); };
                    const float turn =
                        engine::Vector3::Angle(flat(f.last - f.first), flat(at - f.last));
                    f.bent = std::max(f.bent, turn);
                }
                f.last = at;
                const auto* look = shell->GetComponent<engine::MeshRenderer>();
                f.seen = f.seen || (look && look->enabled() && look->isVisible());
            }
            return false;
        };
        // The player presses the HUD's starboard fire button.
        if (own == shooter && !game.finger.Tap("FireRight"))
            return {{"stopped", "press fire: " + road::Finger::Blocked("FireRight")}};
        if (!game.Play(
                [&] {
                    watch();
                    return answer.contains("stamp");
                },
                10))
            return {{"stopped", "the server's answer"}};
        game.Play(watch, 3.0f);
        nlohmann::json shells = nlohmann::json::array();
        for (const auto& [shell, f] : flights)
            shells.push_back({{"stamp", f.stamp},
                              {"flew", (f.last - f.first).Magnitude()},
                              {"bent", f.bent},
                              {"seen", f.seen}});
        view["answer"] = answer;
        view["shells"] = shells;
        view["landed"] = landed;
        view["health"] = health->CurrentHealth();
        health->OnLocalHit.RemoveAll(&landed);
        // What the match still raises as the game closes reaches no listener of this test.
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
    }
    mainroad::TearDownRun();
    return view;
}

TEST(ArenaWeaponsRoadTest, ABroadsideShowsItsShellsOnBothDevicesAndHitsWithTheHullsStats) {
    engine::TempFolder dir{"weapons"};
    const auto games = road::RunTwoGames(
        dir.path(), {"--round-seconds", "120", "--restart-seconds", "60"}, FireOneSalvo);
    ASSERT_TRUE(games.ok);
    const std::map<int, Hull> hulls = {{0, CatalogueHull("El_Gigante.json")},
                                       {14, CatalogueHull("Grimjaw.json")}};
    // The hull is no default one: its stats show the catalogue's reaching the match.
    ASSERT_NE(hulls.at(14).health, 10.0f);
    ASSERT_NE(hulls.at(14).damage, 30.0f);
    for (const auto& view : games.views) {
        SCOPED_TRACE(view.dump());
        ASSERT_TRUE(view.contains("shells"));
        // Each device's ships carry their own hulls' catalogue stats.
        for (const char* who : {"shooter", "target"}) {
            const auto known = hulls.find(view[who]["hull"].get<int>());
            ASSERT_NE(known, hulls.end()) << who;
            const Hull& hull = known->second;
            EXPECT_FLOAT_EQ(view[who]["damage"].get<float>(), hull.damage) << who;
            EXPECT_FLOAT_EQ(view[who]["health"].get<float>(), hull.health) << who;
            EXPECT_FLOAT_EQ(view[who]["reload"].get<float>(), hull.reload) << who;
            EXPECT_FLOAT_EQ(view[who]["coneLength"].get<float>(), hull.coneLength) << who;
        }
        EXPECT_EQ(view["shooter"]["hull"], 14);
        EXPECT_EQ(view["target"]["hull"], 14);
        EXPECT_FLOAT_EQ(view["startHealth"].get<float>(), hulls.at(14).health);

        // The server's hit: the target's share of the cone times the Grimjaw's damage.
        const auto& answer = view["answer"];
        ASSERT_TRUE(answer.contains("share") && answer.contains("health"));
        const float share = answer["share"].get<float>();
        EXPECT_GT(share, 0.0f);
        EXPECT_EQ(answer["health"].get<int>(),
                  static_cast<int>(std::max(
                      0.0f, hulls.at(14).health - std::round(share * hulls.at(14).damage))));
        EXPECT_FLOAT_EQ(view["health"].get<float>(), answer["health"].get<float>());

        // The salvo as this device shows it: shells of that broadside, seen, flying straight.
        std::size_t ofTheBroadside = 0, seen = 0;
        for (const auto& shell : view["shells"]) {
            if (shell["stamp"] != answer["stamp"]) continue;
            ++ofTheBroadside;
            if (shell["seen"].get<bool>()) ++seen;
            EXPECT_GT(shell["flew"].get<float>(), 10.0f);
            EXPECT_LT(shell["bent"].get<float>(), 1.0f) << "straight inside the reach";
        }
        EXPECT_GE(ofTheBroadside, 4u) << "a shell from every gun of the side";
        EXPECT_GT(seen, 0u) << "the camera shows the salvo";
    }
}

}  // namespace
}  // namespace arena_weapons_road_test
