#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "game/foundation/core/StaticMember.h"

// The battle's sounds: a cannon sound with a random pitch each time the player's guns fire, and
// impact sounds kept apart by a random gap of 0.1 to 0.25 s of real time (a request inside the
// gap is dropped), one gap for hits and one for destructions.
class GameSounds : public engine::Behaviour {
public:
    static inline GameSounds* Instance = nullptr;
    SALTREIGN_RESET_MEMBER_IN(Services, Instance, Instance = nullptr);
    std::vector<std::shared_ptr<engine::AudioClip>> FireSounds;
    float PitchMin = 1.0f;
    float PitchMax = 1.0f;
    float lastHitFireTime = -5.0f;      // real seconds since start
    float randomHitWait = 0.0f;         // seconds
    float lastDestroyFireTime = -5.0f;  // real seconds since start
    float randomDestroyWait = 0.0f;     // seconds

    // A projectile hit something with health.
    void PlayHitFX(const std::shared_ptr<engine::AudioClip>& clip);
    // A projectile hit something without health.
    void PlayDestroyFX(const std::shared_ptr<engine::AudioClip>& clip);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnGunsFired(float intensity);
};
