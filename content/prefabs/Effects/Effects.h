#pragma once

namespace content {

// Template paths of the ships' effects (content/prefabs/Effects/Effects.cpp).
//
//   Effects/RamHit         the pooled burst shown where a ram hits
//   Effects/SpeedBoost     the speed-boost trails (SpeedBoostFX with two trail children)
//   Effects/ShipSink       the sinking particles under a hull (bubbles and debris)
//   Essentials/ParticlePool  the battle's object tagged "ParticlePool" that effects move into
struct Effects {
    static constexpr const char* kRamHit = "Effects/RamHit";
    static constexpr const char* kSpeedBoost = "Effects/SpeedBoost";
    static constexpr const char* kParticlePool = "Essentials/ParticlePool";
    static constexpr const char* kRamClip = "audio/RamHit";
};

}  // namespace content
