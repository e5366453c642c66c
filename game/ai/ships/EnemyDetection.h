#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class Health;

// A ship's detection volume: it lists the ships (roots with a Health) inside its trigger and,
// every 0.5 s while any is inside, announces the weakest living one through FireOnEnemy (none
// when there is no living one). A ship that leaves while it is the announced one is announced
// as none at once.
//
// Entries are held by handle: a ship destroyed inside the volume leaves an empty entry, which
// the next scan drops before it ranks the list, so no scan reads a destroyed ship's health.
// A single entry is neither ranked nor dropped when it dies: a dead lone ship is announced as
// none every scan until it leaves.
class EnemyDetection : public engine::Behaviour {
public:
    struct Target {
        engine::Ref<engine::Transform> Enemy;
        engine::Ref<::Health> Health;
    };

    std::vector<Target> targets;
    engine::Event<engine::Transform*> FireOnEnemy;
    engine::Ref<engine::Transform> curTarget;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Routine LoopThroughTargets();
};
