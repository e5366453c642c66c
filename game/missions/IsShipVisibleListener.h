#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/events/EventManager.h"

// The visibility placeholder of a pooled ship: it holds the ship model that stands in it while
// it is in view. Recycle() empties the placeholder and hands that model back to its pool
// (EventManager::ShipRecycle); a ship's death does so when it completes.
class IsShipVisibleListener : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> currentShip;  // the model in the placeholder, if any

    virtual void Recycle() {
        engine::Transform* ship = currentShip.Get();
        currentShip.Reset();
        if (ship) EventManager::ShipRecycle(ship);
    }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override {
        currentShip = map.Remap(currentShip);
    }
};
