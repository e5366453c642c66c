#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/hub/api/MenuBaseData.h"

// Announces the level of each of its buildings when it starts, in order (HubEvents'
// BuildingUpdated, the building's position in the list as its kind).
class BuildingManager : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<Quorvale::Hub::MenuBaseData>> buildings;

protected:
    void Start() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};
