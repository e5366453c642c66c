/*
 * Keeps a tree of hull fractions, each record owning its own value and any companion records. Add
 * and Reset go through SetHealth, walk down the tree when asked, and raise OnHealthAdded last. The
 * getters only read, averaging the tree or squaring a fraction.
 */
#include "game/ships/damage/HealthModifierSaveData.h"

#include "engine/core/Mathf.h"

void HealthModifierSaveData::SetHealth(float value) {
    const bool changed = value != _health;
    _health = value;
    if (changed) OnHealthChange.Invoke(this);
}

void HealthModifierSaveData::Add(float value, bool addToCompanions) {
    // A full record stays at 1, so OnHealthChange is silent while OnHealthAdded below still fires.
    SetHealth(engine::Mathf::Clamp(Health() + value, 0.0f, 1.0f));
    if (addToCompanions) {
        for (const auto& companion : _companionHealth) {
            if (companion) companion->Add(value, true);
        }
    }
    OnHealthAdded.Invoke(this);
}

void HealthModifierSaveData::Reset(bool addToCompanions) {
    SetHealth(1.0f);
    if (addToCompanions) {
        for (const auto& companion : _companionHealth) {
            if (companion) companion->Reset(true);
        }
    }
    OnHealthAdded.Invoke(this);
}

std::shared_ptr<HealthModifierSaveData> HealthModifierSaveData::GetCompanionHealth(int index) {
    if (index < 0) return nullptr;
    // Asking for index 2 on an empty list creates entries 0, 1 and 2, so a lookup can lengthen the
    // saved list.
    while (static_cast<int>(_companionHealth.size()) < index + 1) {
        auto fresh = std::make_shared<HealthModifierSaveData>();
        fresh->Reset(true);
        _companionHealth.push_back(std::move(fresh));
    }
    return _companionHealth[static_cast<std::size_t>(index)];
}

float HealthModifierSaveData::GetTotal() const {
    if (_companionHealth.empty()) return _health;
    float sum = _health;
    for (const auto& companion : _companionHealth) sum += companion ? companion->GetTotal() : 0.0f;
    // Own 1.0 with companions at 0.5 and null gives 1.5 / 3 = 0.5: a null entry adds nothing but
    // still counts.
    return sum / static_cast<float>(_companionHealth.size() + 1);
}

float HealthModifierSaveData::GetTotalExponantial() const {
    const float total = GetTotal();
    return engine::Mathf::Clamp01(total * total);
}

float HealthModifierSaveData::GetExponantial() const {
    return engine::Mathf::Clamp01(Health() * Health());
}
