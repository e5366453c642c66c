#pragma once

#include <array>

namespace content {

// The AI ships' templates (content/prefabs/Enemies/Wanderer.cpp).
//
//   Enemies/Wanderer  the common AI warship: tag "Enemy" and layer "Enemy", a Rigidbody held
//                     upright at sea level, a box hull, EnemyHealth, Enemy (hull under its
//                     child "ShipModel"), BehaviorEventListener, the behaviour tree running
//                     "bt/Wanderer" (fire at "Target" while alternating a timed run past it
//                     and a timed close-in; the role set-up may put other content in its
//                     place and writes its variables), the navigation agent
//                     on its child "Agent" (plans only), and the cone holder "Cones" with
//                     ConeSize and the side-cone triggers "Right" and "Left", bound to the
//                     ship's cone operations (Right 1, Left 3).
//   Enemies/Ally      the allied ship of story battles and encounters: the same parts on
//                     tag and layer "Ally", a plain Health and a StoryAlly aiming at
//                     "Enemy", "Ground" and "Default"; its tree starts on the attack tree
//                     "bt/Story/AllyAttack" (fire at and chase "AllyTarget"), its
//                     move-to-point tree "bt/Story/AllyMoveToPoint" sails its "WayPoint"
//                     list; "Cones" are its FiringCones.
//   Enemies/StoryEnemy the story enemy: the same parts as the Wanderer with a StoryEnemy and
//                     no tree running until its script starts one (the story enemy trees).
//
// The trees of the role set-up (SetAI), by role value: "bt/SetAI/Convoy" (the order flags of
// OnOrder, fire at "Target" or the "TargetTag" ships, follow "Player" or sail to "WayPoint"),
// "bt/SetAI/Ambush", "bt/SetAI/Patrol" (the "WayPoints" in turn), "bt/SetAI/Protector"
// (formation behind "Leader" with "setAgents") and "bt/SetAI/Wanderer". The story enemy's
// trees: "bt/Story/EnemyAttack" and "bt/Story/EnemyMoveToPoint" (sail to "WayPoint").
struct Enemies {
    static constexpr const char* kWanderer = "Enemies/Wanderer";
    static constexpr const char* kWandererTree = "bt/Wanderer";
    static constexpr const char* kAlly = "Enemies/Ally";
    static constexpr const char* kStoryEnemy = "Enemies/StoryEnemy";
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
