#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/worldmap/mapscene/locations/TreasureFade.h"

namespace MissionMap {

// The treasure object of a seasonal hunt. Its fade (TreasureFade) runs every 0.1 s of game time
// between FadeStart and FadeStop and ends when there is no main camera. When the player's ship
// touches its own trigger collider it runs OnContactEntered; anything else touching it (a
// roaming ship, a companion) does nothing.
class TreasureLocation : public engine::Behaviour {
public:
    static constexpr float kFadeStep = 0.1f;  // seconds of game time

    TreasureFade fade;
    engine::Ref<engine::Transform> player;
    std::function<void()> OnContactEntered;
    bool initialized = false;

    void Initialize();
    void FadeStart();
    void FadeStop();
    bool Fading() const { return fadeRoutine_.IsRunning(); }
    void OnRegisterPlayerShip(engine::Transform* ship) { player = ship; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Fade();

    engine::Ref<engine::Transform> _transform;
    engine::Coroutine fadeRoutine_;
};

}  // namespace MissionMap
