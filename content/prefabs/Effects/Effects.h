#pragma once

namespace content {

// Template paths of the ships' effects (content/prefabs/Effects/Effects.cpp).
//
//   Effects/RamHit         the pooled burst shown where a ram hits
//   Effects/SpeedBoost     the speed-boost trails (SpeedBoostFX with two trail children)
//   Effects/ShipSink       the sinking particles under a hull (bubbles and debris)
//   Essentials/ParticlePool  the battle's object tagged "ParticlePool" that effects move into
//   Effects/Water      the sea surface: a flat grid mesh with material "materials/Water" that
//                      travels with the player's ship on its grid (PlayerWater, 10 units)
struct Effects {
    static constexpr const char* kRamHit = "Effects/RamHit";
    static constexpr const char* kSpeedBoost = "Effects/SpeedBoost";
    static constexpr const char* kParticlePool = "Essentials/ParticlePool";
    static constexpr const char* kWater = "Effects/Water";
    static constexpr const char* kWaterMaterial = "materials/Water";
    static constexpr float kWaterGridScale = 10.0f;  // world units per grid cell
    static constexpr int kWaterCells = 60;           // per side
    static constexpr const char* kRamClip = "audio/RamHit";
};

}  // namespace content
