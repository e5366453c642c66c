#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/serial/Fields.h"

// The saved hull fraction (0..1) of one player ship and one record per companion slot, kept
// between battles. Only the fraction and the companion records are stored; the notifications
// are not. An empty companion list reads the same as none.
class HealthModifierSaveData {
public:
    engine::Event<HealthModifierSaveData*> OnHealthChange;  // the stored fraction changed
    engine::Event<HealthModifierSaveData*> OnHealthAdded;   // an add or a reset was applied

    float _health = 1.0f;
    std::vector<std::shared_ptr<HealthModifierSaveData>> _companionHealth;

    HealthModifierSaveData() = default;
    HealthModifierSaveData(const HealthModifierSaveData&) = delete;
    HealthModifierSaveData& operator=(const HealthModifierSaveData&) = delete;
    virtual ~HealthModifierSaveData() = default;

    virtual float Health() const { return _health; }
    // Raises OnHealthChange when the value differs from the stored one.
    virtual void SetHealth(float value);
    // Health = clamp(Health + value, 0, 1), also on every companion when addToCompanions.
    virtual void Add(float value, bool addToCompanions);
    virtual void Reset(bool addToCompanions);
    // Makes the list long enough (fresh records at 1) and gives the entry at index.
    virtual std::shared_ptr<HealthModifierSaveData> GetCompanionHealth(int index);

    // The ship's and its companions' fractions averaged (nested lists averaged first).
    float GetTotal() const;
    float GetTotalExponantial() const;
    float GetExponantial() const;

    SALTREIGN_RECORD("HealthModifierSaveData", _health, _companionHealth)
};
