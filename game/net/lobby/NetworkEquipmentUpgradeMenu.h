#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "game/items/upgrades/upgrademenus/EquipmentUpgradeMenu.h"

namespace Tindrel::Networking {

// The lobby's upgrade window of a multiplayer item (a skill): the item upgrade window, whose
// item slot shows the bonus the item gives in a match instead of the stat lines. An item at its
// full multiplier (1 or more) takes no more material and reads "General/Complete"; the tier
// display stays hidden.
class NetworkEquipmentUpgradeMenu : public Quorvale::Prototyping::EquipmentUpgradeMenu {
public:
    // The bonus of normalised multiplier m: "+" m × 80 "%" with two decimals below 0.1 and one
    // from there on.
    static std::string GetStatString(float m) {
        char text[32];
        std::snprintf(text, sizeof text, m < 0.1f ? "+%.2f%%" : "+%.1f%%",
                      static_cast<double>(m * 80.0f));
        return text;
    }
    // The current item's bonus ("+0.00%" without one).
    std::string GetStatString() const;

    void SetItem(std::shared_ptr<::BaseUpgradeItem> item) override;
    bool CanUpgrade() override;
    void RefreshUI() override;
    void SetAscendedText() override;
    void ShowStats() override;
};

}  // namespace Tindrel::Networking
