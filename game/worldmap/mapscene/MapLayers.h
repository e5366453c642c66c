#pragma once

namespace MissionMap {

// The world map's physics layers and which of them meet:
//   "MapShip"       the player's ship model
//   "MapEnemy"      the roaming ships' models and colliders
//   "Ally"          the companions and the convoy's ally (the battle's ally layer)
//   "EnemyPersuit"  the roaming ships' pursuit ranges (and the seasonal hunt spots)
//   "MapLocation"   the map locations' and the death piles' triggers
// The pursuit ranges and the location triggers meet only "MapShip", so they see the player's
// ship and nothing else; roaming ships pass through each other; the companions meet no ship of the
// map (what "Ally" meets in battle stays as the battle set it). Ensure names any of them that has
// no number yet and applies the settings; it may be called any number of times.
struct MapLayers {
    static constexpr const char* MapShip = "MapShip";
    static constexpr const char* MapEnemy = "MapEnemy";
    static constexpr const char* Ally = "Ally";
    static constexpr const char* EnemyPersuit = "EnemyPersuit";
    static constexpr const char* MapLocation = "MapLocation";

    static void Ensure();
};

}  // namespace MissionMap
