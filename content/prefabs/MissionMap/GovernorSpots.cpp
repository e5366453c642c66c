/*
 * Registers four map spots for governor quests, each with its position built in, so whoever makes
 * one need not place it. Three take their places from one array and the fourth has a place of its
 * own. All of them go through one helper, which sets the same location id and quest popup.
 */
#include "content/prefabs/MissionMap/GovernorSpots.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/worldmap/mapscene/locations/MapLocationCustomScenes.h"

namespace content {

namespace {

// Works for any component type that has LocationID and MenuName, which lets the two kinds of spot
// share it.
template <class Spot>
void SpotAt(engine::GameObject& root, engine::Vector3 at) {
    root.transform()->SetPosition(at);
    auto* spot = root.AddComponent<Spot>();
    spot->LocationID = ::LocationID::Settlement_Quest;
    spot->MenuName = "SettlementQuestMenu";
}

// The digit in the name and the array index must agree: name ending "0" stands at kKillSpots[0].
const engine::RegisterTemplate kKill0(std::string(GovernorSpots::kKillSpot) + "0",
                                      [](engine::GameObject& root) {
                                          SpotAt<MapLocationBattleMapMenu>(
                                              root, GovernorSpots::kKillSpots[0]);
                                      });
const engine::RegisterTemplate kKill1(std::string(GovernorSpots::kKillSpot) + "1",
                                      [](engine::GameObject& root) {
                                          SpotAt<MapLocationBattleMapMenu>(
                                              root, GovernorSpots::kKillSpots[1]);
                                      });
const engine::RegisterTemplate kKill2(std::string(GovernorSpots::kKillSpot) + "2",
                                      [](engine::GameObject& root) {
                                          SpotAt<MapLocationBattleMapMenu>(
                                              root, GovernorSpots::kKillSpots[2]);
                                      });
const engine::RegisterTemplate kCollect(GovernorSpots::kCollectSpot, [](engine::GameObject& root) {
    SpotAt<MapLocationCustomScenes>(root, GovernorSpots::kCollectAt);
});

}  // namespace

}  // namespace content
