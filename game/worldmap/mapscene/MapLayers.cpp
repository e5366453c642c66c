/*
 * Gives the map's layer names a number where they have none, then sets which pairs of layers
 * collide, looking the numbers up again so that names numbered elsewhere work too.
 */
#include "game/worldmap/mapscene/MapLayers.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"

namespace MissionMap {

namespace {

// Layer numbers for names the project settings have not given one; "Ally" is the battle's.
constexpr struct {
    int layer;
    const char* name;
} kLayers[] = {{12, MapLayers::Ally},
               {24, MapLayers::MapShip},
               {25, MapLayers::MapEnemy},
               {26, MapLayers::EnemyPersuit},
               {27, MapLayers::MapLocation}};

int Layer(const char* name) {
    return engine::LayerMask::NameToLayer(name);
}

}  // namespace

void MapLayers::Ensure() {
    for (const auto& entry : kLayers) {
        // A name that has a number keeps it, and an occupied slot is left alone; such a name may
        // stay negative, which the checks below skip.
        if (Layer(entry.name) < 0 && engine::LayerMask::LayerToName(entry.layer).empty()) {
            engine::LayerMask::SetLayerName(entry.layer, entry.name);
        }
    }
    const int player = Layer(MapShip), enemy = Layer(MapEnemy), ally = Layer(Ally);
    // The triggers see the player's ship only.
    for (const int trigger : {Layer(EnemyPersuit), Layer(MapLocation)}) {
        if (trigger < 0) continue;
        for (int other = 0; other < 32; ++other) {
            // True means ignore: with the player on layer 24, trigger layer 26 ignores 0 to 31
            // except 24.
            engine::Physics::IgnoreLayerCollision(trigger, other, other != player);
        }
    }
    if (enemy >= 0) engine::Physics::IgnoreLayerCollision(enemy, enemy);
    if (ally >= 0) {
        for (const int other : {player, enemy}) {
            if (other >= 0) engine::Physics::IgnoreLayerCollision(ally, other);
        }
    }
}

}  // namespace MissionMap
