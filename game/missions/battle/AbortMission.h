#pragma once

#include "engine/core/Behaviour.h"

// A plain abort button of a battle: tells the missions the battle was aborted, then asks for
// the harbour.
class AbortMission : public engine::Behaviour {
public:
    void OnAbortButton();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};
