#pragma once

#include "game/ships/core/Flag.h"

// The sail emblem: a flag that shows the ship's chosen sail. AI ships keep the emblem as it is.
class Sail : public Flag {
public:
    // "Default" or no id shows the Default texture; an id without a catalogue flag leaves the
    // emblem as it is.
    void SetFlag() override;
    // Shows the sail with that catalogue id (as SetFlag does with the ship's own).
    void ShowSail(const std::string& id);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};
