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
//                     ship's cone operations (Right 1, Left 3).
//   Enemies/Guard     the same warship guarding a pickup: its tree "bt/Guard" fires at
//                     "Target" while it alternates a timed run at it with a timed return to
//                     the object in its variable "ProtectObject" (set by the pickup mission)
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
struct Enemies {
    static constexpr const char* kWanderer = "Enemies/Wanderer";
    static constexpr const char* kWandererTree = "bt/Wanderer";
    static constexpr const char* kGuard = "Enemies/Guard";
    static constexpr const char* kGuardTree = "bt/Guard";
    static constexpr const char* kMine = "Enemies/ExplosiveCrate";
    static constexpr const char* kMortarLaunch = "Enemies/MortarLaunch";
    static constexpr const char* kMortarImpact = "Enemies/MortarImpact";
    static constexpr const char* kMortarStrike = "Enemies/MortarStrike";
    static constexpr const char* kAircraft = "Enemies/Aircraft";
    static constexpr const char* kAircraftBomb = "Enemies/AircraftBomb";
    static constexpr const char* kAircraftTree = "bt/Aircraft";
    static constexpr float kMineRadius = 3.0f;  // units
    static constexpr float kAgentRadius = 2.0f;
    static constexpr float kConeDepth = 30.0f;  // along the ship, units
    // The side-cone length added per hull, by the number of ShipType (El_Gigante 0, Grimjaw
    // 14, RisingSun 30); the hulls between use the default.
    static std::array<float, 31> SideConeSize();
};

}  // namespace content
