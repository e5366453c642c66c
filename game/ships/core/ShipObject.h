#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "game/foundation/content/IHullTemplate.h"
#include "game/foundation/content/ShipDataObject.h"

// The component on the root of every hull template that links the hull to its data objects.
// The hull's looks are its ShipInfo, on the same root (the hull templates place both).
class ShipObject : public engine::Behaviour, public IHullTemplate {
public:
    std::shared_ptr<ShipDataObject> ShipData;   // normally a PlayerShipData
    std::shared_ptr<ShipDataObject> EnemyData;  // the AI's data of the hull

    ShipDataObject* HullShipData() const override { return ShipData.get(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};
