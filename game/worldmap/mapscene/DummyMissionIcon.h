#pragma once

#include "engine/core/Behaviour.h"

namespace MissionMap {

// An empty marker component of the map's templates.
class DummyMissionIcon : public engine::Behaviour {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

}  // namespace MissionMap
