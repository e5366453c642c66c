#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

class Health;
class IsShipVisible;

// Swaps a placed ship's model between the full model and a cheap placeholder by visibility:
// an invisible full model becomes the placeholder, a visible placeholder the full model. Both
// come from the ship pool (EventManager::RequestEnemy) and go back to it
// (EventManager::ShipRecycle). The ship's death freezes the state; until SetShipTemplates has
// given the templates the listener shows nothing and only records the death.
class IsShipVisibleListener : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Currentship;  // the model shown, from the pool
    engine::Ref<IsShipVisible> curShip;          // the marker inside that model
    engine::Template shipTemplate;
    engine::Template placeholderTemplate;
    bool VisibilityState = false;  // true: the full model; false: the placeholder
    std::function<void(engine::GameObject*)> setLayer;
    bool isAlive = true;

    // Stores the templates and the layer callback and shows the model of the current state.
    void SetShipTemplates(engine::Template ship, engine::Template placeholder,
                          std::function<void(engine::GameObject*)> layer);
    // While alive, a different state is stored and shown.
    void SetVisibility(bool state);
    void IsVisible();
    void IsInvisible();
    // Recycles the model shown and shows one of the current state.
    void ToggleVisibility();
    // Takes this listener's handler off the marker held.
    void ResetShip();
    // Sends the model shown back to the pool (called when the death sequence has completed).
    void Recycle();
    void isShipDead();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RemoveBothHandlers();
    engine::Ref<Health> health_;
};
