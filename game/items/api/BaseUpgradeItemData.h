#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/foundation/content/StatsModifierBase.h"
#include "game/items/api/UpgradeSlot.h"

// The content asset of an upgrade item: a ship-equipment slot, a first mate or a captain skill.
// Shared by every item made from it and never changed by them.
class BaseUpgradeItemData : public engine::ContentRecord {
public:
    // The icons of a band of total tiers: the entry applies from Tier on.
    struct TierIcon {
        std::shared_ptr<SpriteAsset> Icon;
        std::shared_ptr<SpriteAsset> Star;
        int Tier = 0;  // the lowest total tier the entry applies to
        SALTREIGN_RECORD("TierIcon", Icon, Star, Tier)
    };

    std::string ID;    // unique; the save key of the item's total tier
    std::string Name;  // shown as it stands
    std::shared_ptr<SpriteAsset> StatIcon;
    UpgradeSlot SlotNumber = UpgradeSlot::None;
    std::vector<TierIcon> TierIcons;
    int Weight = 1;  // weight in the first-mate draw
    std::vector<std::shared_ptr<StatsModifierBase>> Modifiers;

    // The last entry, in list order, whose Tier is at most totalTier; an empty entry (no
    // sprites, tier 0) when there is none.
    TierIcon TierIconData(int totalTier) const {
        TierIcon found;
        for (const auto& icon : TierIcons) {
            if (icon.Tier <= totalTier) found = icon;
        }
        return found;
    }

    SALTREIGN_RECORD("BaseUpgradeItemData", ID, Name, StatIcon, SlotNumber, TierIcons, Weight,
                     Modifiers)
};
