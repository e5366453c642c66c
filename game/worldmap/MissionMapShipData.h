#pragma once

#include <memory>

#include "game/quests/api/Factions.h"
#include "game/worldmap/api/EnemyShipData.h"

namespace MissionMap {

// The generator of the world map's random enemies: an encounter at a level drawn around the
// profile's level L, from round(0.75 x L) up to but excluding max(round(1.5 x L), 5), halves
// rounding to the even neighbour (1 to 4 at level 1, 8 to 14 at level 10).
class MissionMapShipData {
public:
    MissionMapShipData() = delete;

    // A random encounter of a drawn faction.
    static std::shared_ptr<EnemyShipData> GenerateShip();
    // A random encounter of `faction`.
    static std::shared_ptr<EnemyShipData> GenerateShip(::Factions faction);
    // The drawn level for a profile of level `playerLevel`.
    static int DrawLevel(int playerLevel);
};

}  // namespace MissionMap
