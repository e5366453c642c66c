#pragma once

#include <string>

#include "game/ships/core/Death.h"

// A structure's death that leaves its ruin behind: the colliders go, a pooled copy of the ruin
// (a catalogue ship record, "Building_Destroyed" unless `DestroyedBuildingTemplate` names
// another) takes the structure's place and rotation, and the death completes.
class GroundDeath : public Death {
public:
    static constexpr const char* kDefaultRuin = "Building_Destroyed";

    std::string DestroyedBuildingTemplate;  // catalogue id of the ruin; empty: the default

    void DoDeath() override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};
