#pragma once

#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A trigger volume's report of the ships that enter and leave it. Colliders that are triggers
// themselves are ignored. A ship is the root of the entering collider's hierarchy; it is
// reported as entered when its first collider comes in and as gone only when the last of its
// colliders inside has left (a disabled or destroyed collider leaves at once), so a ship with
// several colliders stays inside while any of them is.
class TriggerEvents : public engine::Behaviour {
public:
    engine::Event<> OnTriggerEntered;
    engine::Event<> OnTriggerLeft;
    engine::Event<engine::GameObject*> OnObjectEnteredTriggerEvent;
    engine::Event<engine::GameObject*> OnObjectExitedTriggerEvent;

    // How many of the root's colliders are inside (0 for a root that is not).
    int CollidersInside(const engine::GameObject* root) const;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    std::unordered_map<const engine::GameObject*, int> inside_;
};
