#pragma once

#include "engine/core/Ref.h"
#include "game/ships/weapons/Fireable.h"

class EnemyDetection;

// A weapon group that fires by itself: on start it makes a child detection sphere
// ("EnemyDetection" + its slot type's name, layer "PlayerTriggers", radius = its range) and
// fires whenever that sphere announces a ship. Deactivation stops listening.
class GroundFireable : public Fireable {
public:
    void AutomaticFireOnTarget(engine::Transform* target);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Ref<EnemyDetection> detection_;
};
