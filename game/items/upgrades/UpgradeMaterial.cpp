#include "game/items/upgrades/UpgradeMaterial.h"

void UpgradeMaterials::SplitIntoCards(int levels, std::vector<int>& owned) {
    if (levels <= 0) return;
    if (owned.size() < UpgradeMaterialValues.size()) owned.resize(UpgradeMaterialValues.size(), 0);
    // Whole passes of one card per tier first, so a large amount costs no more than a small one.
    const int pass = 1 + 30 + 100 + 250;
    if (levels >= pass) {
        const int passes = levels / pass;
        for (std::size_t tier = 0; tier < UpgradeMaterialValues.size(); ++tier) {
            owned[tier] += passes;
        }
        levels -= passes * pass;
    }
    while (levels > 0) {
        for (int tier = static_cast<int>(UpgradeMaterialValues.size()) - 1; tier >= 0; --tier) {
            const int value = UpgradeMaterialValues[static_cast<std::size_t>(tier)];
            if (levels >= value) {
                ++owned[static_cast<std::size_t>(tier)];
                levels -= value;
            }
        }
    }
}
