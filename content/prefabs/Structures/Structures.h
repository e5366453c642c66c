#pragma once

namespace content {

// The armed coast structures' templates (content/prefabs/Structures/Structures.cpp).
//
//   Structures/Fort              a hostile fort on layer "Enemy": a box keep, EnemyHealth,
//                                GroundDeath (its ruin "Building_Destroyed"), GroundEnemy with
//                                the data "structures/Fort" (three deck cannons on each long
//                                side) and the cone holder "Cones" with the side-cone triggers
//                                "Right" and "Left" (kConeLength out of the walls), bound to the
//                                structure's cone operations
//   Structures/AlliedFort        the fort of a fort defence: FortBehaviour before the structure
//                                (the player's level, invulnerable, an ally), the same keep and
//                                guns, no cones and no registration as an enemy
//   Structures/SettlementDefence a settlement's defence: EnemyHealth, GroundDeath,
//                                GroundEnemySettlement with the enemy data
//                                "structures/SettlementDefence" (four "GroundCannon" turrets
//                                facing the four sides, each turning 60 degrees either way) and
//                                the range trigger "Range" (a sphere of kDefenceRange on layer
//                                "Ignore Raycast", out of the turrets' sight rays, meeting
//                                neither the shots nor the enemy side) bound to
//                                OnPlayerEnterRange / OnPlayerExitRange
//   Structures/Building_Destroyed
//                                the ruin a destroyed building leaves (a low box of rubble)
struct Structures {
    static constexpr const char* kFort = "Structures/Fort";
    static constexpr const char* kAlliedFort = "Structures/AlliedFort";
    static constexpr const char* kSettlementDefence = "Structures/SettlementDefence";
    static constexpr const char* kRuin = "Structures/Building_Destroyed";
    static constexpr float kConeLength = 120.0f;    // units out of the wall
    static constexpr float kConeDepth = 40.0f;      // units along the wall
    static constexpr float kDefenceRange = 250.0f;  // units
};

}  // namespace content
