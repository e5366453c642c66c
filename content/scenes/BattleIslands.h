#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {
class Transform;
}

namespace content {

// The land of the battle maps, by the map's name: the "Islands" maps have two small islands
// either side of the player's start (inside the encounter's patrol ring) and four beyond the
// ring, between its nodes; the "Coastline" and "Town" maps a coast along the west (-x) edge
// and two islands; the open sea none. The way straight ahead of the player's start stays open
// water to the sea's edge. Each outline (x, z points, counter-clockwise seen from above) is an
// island of the sea's navigation mesh.
struct BattleIslands {
    static std::vector<std::vector<engine::Vector2>> Outlines(const std::string& map);
    // Each outline as land under `parent`: a sand shore ("IslandSand") with a green crown
    // ("IslandGrass"), and a solid wall round it that no ship sails through.
    static void Place(const std::vector<std::vector<engine::Vector2>>& outlines,
                      engine::Transform* parent);
};

}  // namespace content
