#pragma once

#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshBuilder.h"

namespace content {

// The battle's scenes, as the scene loader loads them together.
//
//   every battle environment ("Battlemap_*" of the scene loader's tables)
//                   the open sea: 600 x 600 units around the origin at height 0 with its
//                   NavMeshSurface and a flat collider on layer "Water" under the surface,
//                   and the sea surface "Effects/Water" that travels with the player; the
//                   sky material "materials/Sky"
//   "Essentials"    the battle's own pieces: the spawn pools, the input manager, the battle
//                   manager, the player's spawner (the ship from the profile at PlayerStart,
//                   facing +z), the chase camera, the crosshair, the special powers, the
//                   battle screen, the objective line, the pickup HUD (hidden) and the end
//                   menus
//   "MissionDestroy" the encounter: kEncounterShips "Enemies/Wanderer" ships spawned on the
//                   first frame (once the player's ship is afloat, so their trees find it)
//                   at EnemyStart, facing the player, and the Mission "Mission" whose one
//                   objective is to sink them all (a sunk player fails it: the defeat)
//   "HubEssentials", "MissionMapEssentials"
//                   stand-ins of the hub and the world map: the object named after the scene
//                   with a BattleStarter, which starts the next battle (a plain encounter when
//                   none is chosen) on its button "StartBattle" or by itself after
//                   kPlaceholderWait seconds
struct Battle {
    static constexpr const char* kEssentials = "Essentials";
    static constexpr const char* kMissionDestroy = "MissionDestroy";
    static constexpr const char* kHubPlaceholder = "HubEssentials";
    static constexpr const char* kMapPlaceholder = "MissionMapEssentials";
    static constexpr float kPlaceholderWait = 3.0f;  // seconds of real time
    static constexpr int kEncounterShips = 2;
    static constexpr float kSeaHalfSize = 300.0f;

    static engine::NavMeshSource NavSource();
    static engine::Vector3 PlayerStart() { return {0.0f, 0.0f, -60.0f}; }
    static engine::Vector3 EnemyStart(int index);
};

}  // namespace content
