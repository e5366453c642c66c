#pragma once

#include <string>

#include "game/foundation/core/MinMax.h"
#include "game/items/api/BaseUpgradeItemData.h"
#include "game/items/api/SkillNames.h"

// The skill form of an upgrade item: the ranges of its cooldown, damage and duration, each
// taken at the item's normalised multiplier.
class SkillUpgradeItemData : public BaseUpgradeItemData {
public:
    SkillUpgradeItemData() { SlotNumber = UpgradeSlot::Skill; }

    SkillNames Type = SkillNames::None;
    std::string Description;  // localisation key
    Quorvale::Tools::MinMax Cooldown;
    Quorvale::Tools::MinMax Damage;
    Quorvale::Tools::MinMax Lasts;

    SALTREIGN_RECORD_DERIVED("SkillUpgradeItemData", BaseUpgradeItemData, Type, Description,
                             Cooldown, Damage, Lasts)
};
