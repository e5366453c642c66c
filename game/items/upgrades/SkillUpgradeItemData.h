#pragma once

#include "game/items/upgrades/BaseUpgradeItemData.h"
#include "game/items/upgrades/SkillNames.h"

// The skill form of an upgrade item; the skill's own fields come with the captain skills.
class SkillUpgradeItemData : public BaseUpgradeItemData {
public:
    SkillUpgradeItemData() {
        Weight = 1;
        SlotNumber = UpgradeSlot::Skill;
    }

    SkillNames Type = SkillNames::None;

    SALTREIGN_RECORD_DERIVED("SkillUpgradeItemData", BaseUpgradeItemData, Type)
};
