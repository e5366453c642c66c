#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/worldmap/mapscene/locations/TreasureFade.h"

// The seasonal twin of the hunt's treasure (MissionMap::TreasureLocation) for the winter map:
// the same fade every 0.1 s of game time, but started and stopped by the events of its own
// scene (a sensing sphere around it) rather than by a hunt, and it asks for the player's ship
// only when it prepares its fade. When the player's ship touches its own trigger collider it
// runs OnContactEntered, which its scene sets.
class ChristmasTreasureLocation : public engine::Behaviour {
public:
    static constexpr float kFadeStep = 0.1f;  // seconds of game time

    TreasureFade fade;
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Transform> _mainCam;  // the main camera's transform, once looked up
    std::function<void()> OnContactEntered;
    bool initialized = false;

    void Initialize();
    void FadeStart();
    void FadeStop();
    bool Fading() const { return fadeRoutine_.IsRunning(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Fade();

    engine::Ref<engine::Transform> _transform;
    engine::Coroutine fadeRoutine_;
};
