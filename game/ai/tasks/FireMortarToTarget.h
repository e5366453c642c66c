#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ai/tasks/NavMeshMovement.h"

class Mortar;

// Fires a salvo of `mortarAmount` mortars at `Target`, one a second: each samples the target
// twice 0.9 s apart and aims where that motion, kept up for the flight time
// (`secondsBeforeImpact`), takes it; with `distanceBasedOffset` a far target (beyond
// `nearestOffsetDistance`) gets a random scatter of up to `xOffset` along world x. Each shot
// shows a launch effect (`fireMortar`) at the ship and fires a `Mortar` (`mortarHit`) with the
// ship's `MortarDamage`. Succeeds once the last shot is fired and every launch effect and mortar
// has finished (deactivated itself). Effects and mortars belong to the task and are reused slot
// by slot. With `levelBasedAmount` / `levelBasedImpact` the count and flight time follow the
// ship's level on the first start (LevelRules).
class FireMortarToTarget : public NavMeshMovement {
public:
    std::string fireMortar;             // template path of the launch effect
    std::string mortarHit;              // template path of the mortar; its root carries a Mortar
    int LayersAbleToHit = 0;            // layer mask of what the mortars damage
    float MortarExplosionSize = 20.0f;  // units
    engine::bt::SharedGameObject Target;
    engine::bt::SharedGameObject Self;  // authored; no effect
    engine::bt::SharedInt maxLevel = 0;
    float secondsBeforeImpact = 0.0f;  // seconds
    bool levelBasedImpact = false;
    int lowestTimeBeforeImpact = 0;   // seconds, at maxLevel
    int highestTimeBeforeImpact = 0;  // seconds, at level 0
    int mortarAmount = 0;
    bool levelBasedAmount = false;
    int maxMortarAmount = 0;
    bool distanceBasedOffset = false;
    float xOffset = 0.0f;                // units
    float nearestOffsetDistance = 0.0f;  // units
    BT_FIELDS_DERIVED(NavMeshMovement, fireMortar, mortarHit, LayersAbleToHit, MortarExplosionSize,
                      Target, Self, maxLevel, secondsBeforeImpact, levelBasedImpact,
                      lowestTimeBeforeImpact, highestTimeBeforeImpact, mortarAmount,
                      levelBasedAmount, maxMortarAmount, distanceBasedOffset, xOffset,
                      nearestOffsetDistance)

    static constexpr float kSampleWait = 0.9f;  // seconds between the two target samples

    std::vector<engine::Ref<engine::GameObject>> existingFireMortars;
    std::vector<engine::Ref<engine::GameObject>> existingMortarHits;
    std::vector<engine::Ref<Mortar>> existingMortarScripts;
    engine::Vector3 position;
    engine::Vector3 oldTargetLocation;
    engine::Vector3 newTargetLocation;
    bool taskSucces = false;
    bool runOnce = false;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

    // The aim for target samples `before` and `after` taken 0.9 s apart and a flight of
    // `flightTime` seconds.
    static engine::Vector3 Aim(engine::Vector3 before, engine::Vector3 after, float flightTime);

private:
    void SetUp();
    void Prepare(int k);
    void Shoot(int k);
};
