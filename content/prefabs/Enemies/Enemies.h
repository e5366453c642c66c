#pragma once

#include <array>

namespace content {

// The AI ships' templates (content/prefabs/Enemies/Wanderer.cpp) and the AI's other weapons and
// the aircraft (content/prefabs/Enemies/Weapons.cpp).
//
//   Enemies/Wanderer  the common AI warship: tag "Enemy" and layer "Enemy", a Rigidbody held
//                     upright at sea level, a box hull, EnemyHealth, Enemy (hull under its
//                     child "ShipModel"), BehaviorEventListener, the behaviour tree running
//                     "bt/Wanderer" (fire at "Target" while alternating a timed run past it
//                     and a timed close-in; the role set-up may put other content in its
//                     place and writes its variables), the navigation agent
//                     on its child "Agent" (plans only), and the cone holder "Cones" with
//                     ConeSize and the side-cone triggers "Right" and "Left", bound to the
//                     ship's cone operations (Right 1, Left 3), meeting neither the enemy
//                     side nor the player's shots.
//   Enemies/Guard     the same warship guarding a pickup: its tree "bt/Guard" fires at
//                     "Target" while it alternates a timed run at it with a timed return to
//                     the object in its variable "ProtectObject" (set by the pickup mission)
//   Enemies/TerritoryAttacker  the same warship attacking a defended territory: its tree
//                     "bt/TerritoryAttacker" fires at "Target" while it sails for the nearest
//                     of the global "ObjectivePositions" and holds there
//
//   Enemies/ExplosiveCrate  a floating mine: a trigger sphere (kMineRadius) with ExplosiveCrate,
//                     the crate "Crate", its danger marker "Range", the blast "Explosion" and
//                     "Splash" (one second each) and the looping "Smoke"; a 10 s fuse.
//   Enemies/MortarLaunch  the launch of an AI mortar shot (AIFireMortar): the rising "Shell" and
//                     a two-second "Smoke".
//   Enemies/MortarImpact  a self-contained impact (EnemyMortarAnimation): the falling "Shell",
//                     the growing "Marker", "Splash" and "Hit"; 20 damage after 3 s.
//   Enemies/MortarStrike  a mortar strike (Mortar) with its ring, shell and effects, for the
//                     salvo task's shots.
//   Enemies/Aircraft  a flying enemy: AirCraftController, a BombDrop dropping
//                     "Enemies/AircraftBomb" (a falling MoveInDirection), and the tree
//                     "bt/Aircraft": throttle back within 80 units of "Target" (a transform),
//                     turn towards it, and drop the bombs while within 40 units across.
//
//   Enemies/Ally      the allied ship of story battles and encounters: the same parts on
//                     tag and layer "Ally", a plain Health and a StoryAlly aiming at
//                     "Enemy", "Ground" and "Default"; its attack tree "bt/Story/AllyAttack"
//                     follows the player's orders (OnOrder's flags: follow "Player", hold
//                     its place, or fire at and chase "AllyTarget", the start and the order
//                     to attack or take command), its move-to-point tree
//                     "bt/Story/AllyMoveToPoint" sails its "WayPoint" list; "Cones" are its
//                     FiringCones. It turns to attack as soon as it sails, which shows the
//                     order panel.
//   Enemies/StoryEnemy the story enemy: the same parts as the Wanderer with a StoryEnemy and
//                     no tree running until its script starts one (the story enemy trees).
//   Enemies/Companion  a companion ship that sails with the player's ship (its ship record
//                     lists them; the player's ship spawns them): the same parts on tag and
//                     layer "Ally", a CompanionHealth and a CompanionShip aiming at "Enemy",
//                     "Ground" and "Default"; its tree "bt/Companion" fires at the nearest
//                     ship tagged "Enemy" while it keeps with the global "Player".
//
// The trees of the role set-up (SetAI), by role value: "bt/SetAI/Convoy" (the order flags of
// OnOrder, fire at "Target" or the "TargetTag" ships, follow "Player" or sail to "WayPoint"),
// "bt/SetAI/Ambush", "bt/SetAI/Patrol" (the "WayPoints" in turn, or roaming at random when
// "RandomPatrol"), "bt/SetAI/Protector" (formation behind "Leader" with "setAgents") and
// "bt/SetAI/Wanderer". The story enemy's trees: "bt/Story/EnemyAttack" and
// "bt/Story/EnemyMoveToPoint" (sail to "WayPoint").
struct Enemies {
    static constexpr const char* kWanderer = "Enemies/Wanderer";
    static constexpr const char* kWandererTree = "bt/Wanderer";
    static constexpr const char* kGuard = "Enemies/Guard";
    static constexpr const char* kGuardTree = "bt/Guard";
    static constexpr const char* kTerritoryAttacker = "Enemies/TerritoryAttacker";
    static constexpr const char* kTerritoryAttackerTree = "bt/TerritoryAttacker";
    static constexpr const char* kMine = "Enemies/ExplosiveCrate";
    static constexpr const char* kMortarLaunch = "Enemies/MortarLaunch";
    static constexpr const char* kMortarImpact = "Enemies/MortarImpact";
    static constexpr const char* kMortarStrike = "Enemies/MortarStrike";
    static constexpr const char* kAircraft = "Enemies/Aircraft";
    static constexpr const char* kAircraftBomb = "Enemies/AircraftBomb";
    static constexpr const char* kAircraftTree = "bt/Aircraft";
    static constexpr float kMineRadius = 3.0f;  // units
    static constexpr const char* kAlly = "Enemies/Ally";
    static constexpr const char* kStoryEnemy = "Enemies/StoryEnemy";
    static constexpr const char* kCompanion = "Enemies/Companion";
    static constexpr const char* kCompanionTree = "bt/Companion";
    static constexpr const char* kAllyAttackTree = "bt/Story/AllyAttack";
    static constexpr const char* kAllyMoveTree = "bt/Story/AllyMoveToPoint";
    static constexpr const char* kEnemyAttackTree = "bt/Story/EnemyAttack";
    static constexpr const char* kEnemyMoveTree = "bt/Story/EnemyMoveToPoint";
    static constexpr std::array<const char*, 5> kRoleTrees = {
        "bt/SetAI/Convoy", "bt/SetAI/Ambush", "bt/SetAI/Patrol", "bt/SetAI/Protector",
        "bt/SetAI/Wanderer"};
    static constexpr float kAgentRadius = 2.0f;
    static constexpr float kConeDepth = 30.0f;  // along the ship, units
    // The side-cone length added per hull, by the number of ShipType (El_Gigante 0, Grimjaw
    // 14, RisingSun 30); the hulls between use the default.
    static std::array<float, 31> SideConeSize();
};

}  // namespace content
