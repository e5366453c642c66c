#pragma once

#include <string>
#include <vector>

#include "game/hub/api/UpgradeSlotType.h"
#include "game/ships/control/Player.h"

// The player's ship of a tutorial battle: a fixed hull (`ShipName`, when set) and fixed upgrade
// values for the slots listed; every other slot follows the normal rule.
class TutorialPlayer : public Player {
public:
    struct UpgradeSlot {
        ::UpgradeSlotType UpgradeSlotType = ::UpgradeSlotType::Hull;
        float value = 1.0f;
    };

    std::string ShipName;
    std::vector<UpgradeSlot> CustomUpgradeSlot;

    void SpawnShip(const std::string& id) override;
    float CalcUpgrade(::UpgradeSlotType type) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};
