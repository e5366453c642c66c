#pragma once

#include "engine/core/Vector3.h"

namespace content {

// The defended-territory battle (content/scenes/DefendTerritoryScene.cpp), loaded with a
// battle environment and "Essentials":
//
//   "MissionDefendTerritory"  the Mission "MissionDefendTerritory" with two objectives: hold out
//                   for kHoldOut seconds, then see the last attacker gone; the defence
//                   "DefendTerritory" (DefendTerritoryObjective) sends "Enemies/TerritoryAttacker"
//                   ships from the spawn points "AttackerSpawns" towards the territory zone
//                   "Territory" (radius kTerritoryRadius at kTerritory, ahead of the player's
//                   start); its target points "TerritoryPoints" are the attackers' global
//                   "ObjectivePositions".
struct DefendTerritoryScene {
    static constexpr const char* kSceneName = "MissionDefendTerritory";
    static constexpr const char* kDefence = "DefendTerritory";
    static constexpr engine::Vector3 kTerritory{0.0f, 0.0f, 40.0f};
    static constexpr float kTerritoryRadius = 30.0f;
    static constexpr float kHoldOut = 90.0f;  // seconds
};

}  // namespace content
