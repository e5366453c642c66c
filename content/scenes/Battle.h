#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshBuilder.h"
#include "game/worldmap/api/EnemyShipData.h"

namespace content {

// The battle's scenes, as the scene loader loads them together.
//
//   every battle environment ("Battlemap_*" of the scene loader's tables)
//                   the open sea: 600 x 600 units around the origin at height 0 with its
//                   NavMeshSurface and a flat collider on layer "Water" under the surface,
//                   and the sea surface "Effects/Water" that travels with the player; the
//                   sky material "materials/Sky"; on each of the four sides a solid "Wall"
//                   kWallInset inside the sea's edge, so the ships stay on the navigation mesh,
//                   and inside it the "WorldEdge" band (kEdgeBand wide, a trigger on layer
//                   "Ignore Raycast") whose inactive "EdgeMarker" shows where a ship meets it;
//                   the map's land (content/scenes/BattleIslands.h), solid and drawn
//   "Essentials"    the battle's own pieces: the spawn pools, the input manager, the battle
//                   manager, the battle's statistics "GameStats", the player's spawner (the ship
//                   from the profile at PlayerStart, facing +z), the chase camera, the crosshair,
//                   the special powers, the battle screen, the objective line, the pickup HUD
//                   (hidden), the end menus and "UnattendedEndScreen": where nobody can play (no
//                   window, or "demo.unattended_end_screen" set), when an end screen has shown for
//                   kUnattendedWait seconds without a key, touch or click, it claims a
//                   victory's rewards and loads the world map, or takes a defeat to the harbour
//   "MissionDestroy" the encounter (content/scenes/MissionDestroy.cpp): the encounter mission
//                   and its spawn graph; the mission puts the current encounter record's
//                   ships to sea and its one objective is to sink them all (a sunk player
//                   fails it: the defeat)
//   "MissionMapEssentials"
//                   the world map's screen: the touch panel and the map's controls
//                   (content/scenes/MissionMapView.h) with the encounter dialog, the object
//                   named after the scene whose button "StartBattle" starts the next battle
//                   (a fresh RoadEncounter unless one was chosen since arriving); the
//                   port panel (content/scenes/MissionMapScenes.h), the map's explanation
//                   pages and house adverts
struct Battle {
    static constexpr const char* kEssentials = "Essentials";
    static constexpr const char* kMissionDestroy = "MissionDestroy";
    static constexpr const char* kMapPlaceholder = "MissionMapEssentials";
    static constexpr float kUnattendedWait = 10.0f;  // seconds of real time
    static constexpr int kEncounterShips = 2;
    static constexpr float kSeaHalfSize = 300.0f;
    static constexpr float kWallInset = 10.0f;  // the wall's inner face inside the sea's edge
    static constexpr float kWallThickness = 20.0f;
    static constexpr float kEdgeBand = 40.0f;
    static constexpr float kEdgeMarkerLength = 100.0f;

    // The sea of the battle map `map` with its islands (content/scenes/BattleIslands.h).
    static engine::NavMeshSource NavSource(const std::string& map = {});
    static engine::Vector3 PlayerStart() { return {0.0f, 0.0f, -60.0f}; }
    // The encounter the world map would make for the player: the map's enemy generator at the
    // profile's level.
    static std::shared_ptr<MissionMap::EnemyShipData> RoadEncounter();
};

}  // namespace content
