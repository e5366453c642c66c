#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// The visibility marker on the object that renders a ship's hull. It reports to its own
// listeners and to the battle (EventManager::ShipBecameVisible / ShipBecameInvisible, with the
// ship's root transform) when the hull comes into or leaves any camera's view. Deactivating or
// destroying the marker reports the ship invisible, so a sunk or removed ship always leaves the
// battle's lists; a marker that is deactivated and then destroyed reports it twice.
class IsShipVisible : public engine::Behaviour {
public:
    engine::Event<> BecameVisible;
    engine::Event<> BecameInVisible;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ReportInvisible();
};
