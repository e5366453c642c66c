#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

class Health;

// Takes a ship or structure out of play when the Health beside it dies: the armed ship's
// controller, its weapon groups and every collider of the hierarchy are switched off, then the
// death completes (the object is destroyed when allowed, a visibility placeholder goes back to
// its pool and OnComplete is raised once, its listeners dropped). Kinds replace DoDeath to end
// differently (sinking, a destroyed look).
class Death : public engine::Behaviour {
public:
    engine::Event<> OnComplete;  // raised once when the death is complete
    bool CanDestroyObject = true;
    std::vector<engine::Ref<engine::Collider>> _shipColliders;
    engine::Ref<Health> _health;

    virtual void DoDeath();
    virtual void Complete();
    virtual void DisableColliders();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool subscribed_ = false;
};
