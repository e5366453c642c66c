#pragma once

namespace content {

// Template paths of the battle's essential pieces (content/prefabs/Battle/Essentials.cpp).
//
//   Essentials/InputManager  the single-player InputManager (pause menu "PauseMenu")
//   Essentials/SpawnManager  the SpawnManager with child pools "Projectiles" and "Ships"
//   Essentials/Player        the player's ship: tag and layer "Player", a Rigidbody held
//                            upright at sea level, a box hull, PlayerHealth and Player with
//                            the hull model under its child "ShipModel"
struct Essentials {
    static constexpr const char* kInputManager = "Essentials/InputManager";
    static constexpr const char* kSpawnManager = "Essentials/SpawnManager";
    static constexpr const char* kPlayer = "Essentials/Player";
    static constexpr const char* kProjectilePool = "Projectiles";
    static constexpr const char* kShipPool = "Ships";
};

}  // namespace content
