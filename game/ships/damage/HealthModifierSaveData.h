#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/serial/Fields.h"

// The saved health of one of the player's ships, with a record for each of its companion ships.
class HealthModifierSaveData {
public:
    // Raised with the record when its health is set to a different value.
    engine::Event<HealthModifierSaveData*> OnHealthChange;
    // Raised by Reset.
    engine::Event<> OnHealthAdded;

    float Health() const { return _health; }
    void SetHealth(float value) {
        if (value == _health) return;
        _health = value;
        OnHealthChange.Invoke(this);
    }

    // Back to full health, the companions too when asked.
    void Reset(bool addToCompanions) {
        _health = 1.0f;
        if (addToCompanions) {
            for (auto& companion : Companions) {
                if (companion) companion->Reset(true);
            }
        }
        OnHealthAdded.Invoke();
    }

    // The companion record at `index`, full-health records appended first as needed.
    std::shared_ptr<HealthModifierSaveData> GetCompanionHealth(int index) {
        while (static_cast<int>(Companions.size()) < index + 1) {
            Companions.push_back(std::make_shared<HealthModifierSaveData>());
        }
        if (!Companions[index]) Companions[index] = std::make_shared<HealthModifierSaveData>();
        return Companions[index];
    }

    float _health = 1.0f;  // fraction 0..1
    std::vector<std::shared_ptr<HealthModifierSaveData>> Companions;

    SALTREIGN_RECORD("HealthModifierSaveData", _health, Companions)
};
