// Two game processes in the Islands arena: what each player sees of the other's ship. Once both
// ships sail, each device shows the other's nameplate on the match HUD with that player's own
// name (as plain text) and flag, the other's hull is the match hull of the catalogue with its
// four sight points, and the own ship carries none. Then the first player's broadsides sink the
// second's ship: both devices show its wreck where it sank and mark its player's score row, and
// the sunk captain's device opens the score screen on the spectators' page with the respawn
// control.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/arena/NetworkGameManager.h"
#include "game/arena/ui/HUD.h"
#include "game/arena/ui/NetworkPlayerStatus.h"
#include "game/arena/ui/NetworkShipInfo.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/net/match/ScoreScreen.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UISwitchMenu.h"
#include "tests/game/mainroad/RoadArena.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadScriptedPlaces.h"
#include "tests/game/mainroad/TwoGames.h"

namespace match_ship_looks_road_test {
namespace {

namespace net = Tindrel::Networking;
using Game = road::ArenaGame;

// What this device shows of `ship`'s player on its nameplate.
net::NetworkPlayerStatus* PlateOf(net::NetworkPlayerShip& ship) {
    auto* hud = engine::Object::FindObjectOfType<net::HUD>();
    if (!hud) return nullptr;
    auto it = hud->statuses.find(ship.transform());
    return it == hud->statuses.end() ? nullptr : it->second.Get();
}

nlohmann::json Plate(net::NetworkGameManager&, net::NetworkPlayerShip& ship) {
    net::NetworkPlayerStatus* status = PlateOf(ship);
    if (!status) return {{"plate", false}};
    nlohmann::json plate = {{"plate", true}, {"set", status->playerSet}};
    if (auto* name = status->DisplayName.Get()) {
        plate["name"] = name->text();
        plate["rich"] = name->supportRichText();
    }
    int flags = 0;
    for (const auto& icon : status->Icon)
        flags += icon && icon->sprite() && icon->gameObject()->activeSelf() ? 1 : 0;
    plate["flags"] = flags;
    return plate;
}

// Whether this device's score row of `ship`'s player shows the status marker (null: no row).
nlohmann::json Marked(net::NetworkPlayerShip& ship) {
    auto* board = engine::Object::FindObjectOfType<net::ScoreScreen>(true);
    if (!board) return nullptr;
    auto row = board->scoreObjects.find(ship.GetPlayerID());
    if (row == board->scoreObjects.end() || !row->second.Get()) return nullptr;
    engine::GameObject* marker = row->second.Get()->StatusIcon.Get();
    return marker && marker->activeSelf();
}

nlohmann::json PlayTheLooks(const std::filesystem::path& data, std::uint16_t port, int tag) {
    road::PrepareArenaRun(data, port, 71 + static_cast<unsigned>(tag));
    nlohmann::json view;
    {
        Game game;
        const road::ArenaJoin join = road::JoinArena(game);
        if (!join.stopped.empty()) return {{"stopped", join.stopped}};
        net::NetworkGameManager* manager = join.manager;
        const std::vector<net::NetworkPlayerShip*> ships = road::ShipsInSeatOrder(*manager);
        net::NetworkPlayerShip* shooter = ships[0];
        net::NetworkPlayerShip* target = ships[1];
        net::NetworkPlayerShip* own = manager->localPlayer.Get();
        net::NetworkPlayerShip* other = own == shooter ? target : shooter;

        if (!game.Press("Respawn")) return {{"stopped", "press respawn"}};
        if (!game.Play([&] { return shooter->alive && target->alive; }, 20))
            return {{"stopped", "both spawned"}};
        // This player's own name and flag as the match knows them.
        net::NetworkEventManager::RequestNetworkScore(own->GetPlayerID(),
                                                      [&view](net::NetworkScores score) {
                                                          view["ownName"] = score.DisplayName;
                                                          view["ownFlag"] = score.FlagID;
                                                      });
        if (!game.Play([&] { return Plate(*manager, *other).value("set", false); }, 10))
            return {{"stopped", "the other's nameplate"}, {"plate", Plate(*manager, *other)}};
        view["otherPlate"] = Plate(*manager, *other);
        view["otherHull"] = other->ShipID;
        auto* sights = other->GetComponentInChildren<net::NetworkShipInfo>();
        view["otherSightPoints"] = sights ? static_cast<int>(sights->cubes.size()) : -1;
        auto* mine = own->GetComponentInChildren<net::NetworkShipInfo>();
        view["ownSightPoints"] = mine ? static_cast<int>(mine->cubes.size()) : -1;

        view["targetMarkedAlive"] = Marked(*target);

        if (const auto stopped = road::TakeScriptedPlaces(game, own, shooter, target);
            !stopped.empty())
            return {{"stopped", stopped}};
        own->_curSyncTime = 1e9f;  // the ships keep their places (no state goes out any more)
        bool sunk = false;
        auto watch = [&] {
            sunk = sunk || target->GetPlayerState() == net::PlayerState::Dead;
            return sunk;
        };
        // Broadsides until the target sinks, each once the guns have reloaded.
        for (int fired = 0; own == shooter && !sunk && fired < 8; ++fired) {
            // The player presses the HUD's starboard fire button.
            if (!game.finger.Tap("FireRight"))
                return {{"stopped", "press fire: " + road::Finger::Blocked("FireRight")}};
            game.Play(watch, 1.5f);
        }
        if (!game.Play(watch, 30)) return {{"stopped", "the target sunk"}};
        game.Play([] { return false; }, 0.5f);
        if (auto* wreck = target->wreck.Get()) {
            view["wreck"] = wreck->gameObject()->activeInHierarchy();
            view["wreckOff"] =
                engine::Vector3::Distance(wreck->position(), target->transform()->position());
        }
        view["targetPlateShown"] = [&] {
            net::NetworkPlayerStatus* plate = PlateOf(*target);
            return plate && plate->gameObject()->activeSelf();
        }();
        view["own"] = own == shooter ? "shooter" : "target";
        view["targetMarkedSunk"] = Marked(*target);
        // A second after sinking, the sunk captain's score screen on the spectators' page.
        if (own == target) {
            auto pages = [] {
                auto* menus = Quorvale::UI::MenuManager::Instance();
                auto menu = menus ? menus->GetMenuInfo("ScoreScreen", false, false) : nullptr;
                engine::GameObject* page = menu ? menu->MenuRect.Get() : nullptr;
                return page && page->activeInHierarchy()
                           ? page->GetComponent<Quorvale::UI::UISwitchMenu>()
                           : nullptr;
            };
            game.Play([&] { return pages() != nullptr; }, 3);
            view["sunkPage"] = pages() ? pages()->SelectedIndex() : -1;
            view["respawnShown"] = road::Finger::Blocked("Respawn").empty();
        }
    }
    mainroad::TearDownRun();
    return view;
}

TEST(MatchShipLooksRoadTest, EachDeviceShowsTheOthersNameFlagAndHullAndTheWreckOfTheSunkShip) {
    engine::TempFolder dir{"shiplooks"};
    const auto games = road::RunTwoGames(
        dir.path(), {"--round-seconds", "120", "--restart-seconds", "60"}, PlayTheLooks);
    ASSERT_TRUE(games.ok);
    const auto& views = games.views;
    for (const auto& view : views) ASSERT_TRUE(view.contains("wreck")) << view.dump();
    for (int i = 0; i < 2; ++i) {
        const auto& view = views[static_cast<std::size_t>(i)];
        const auto& theOther = views[static_cast<std::size_t>(1 - i)];
        SCOPED_TRACE(view.dump());
        const auto& plate = view["otherPlate"];
        ASSERT_FALSE(theOther["ownName"].get<std::string>().empty());
        EXPECT_EQ(plate["name"], theOther["ownName"]) << "the other player's own name";
        EXPECT_EQ(plate["rich"], false) << "a name is shown as typed";
        EXPECT_EQ(plate["flags"], 2) << "the flag on the plate and on its border marker";
        EXPECT_FALSE(view["otherHull"].get<std::string>().empty()) << "a catalogue hull";
        EXPECT_EQ(view["otherSightPoints"], 4);
        EXPECT_EQ(view["ownSightPoints"], 0) << "the own ship needs no sight points";
        EXPECT_EQ(view["wreck"], true) << "the sunk ship's wreck on both devices";
        EXPECT_LT(view["wreckOff"].get<float>(), 1.0f) << "where it sank";
        if (view["own"] == "shooter") {
            EXPECT_EQ(view["targetPlateShown"], false) << "a sunk ship's plate goes";
        } else {
            EXPECT_EQ(view["sunkPage"], 2) << "the spectators' page";
            EXPECT_EQ(view["respawnShown"], true) << "with the respawn control";
        }
        EXPECT_EQ(view["targetMarkedAlive"], false) << "no marker on a sailing player's row";
        EXPECT_EQ(view["targetMarkedSunk"], true) << "the sunk player's row is marked";
    }
}

}  // namespace
}  // namespace match_ship_looks_road_test
