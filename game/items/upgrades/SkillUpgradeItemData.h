#pragma once

#include "game/items/upgrades/BaseUpgradeItemData.h"

// The skill form of an upgrade item; the skill's own fields come with the captain skills.
class SkillUpgradeItemData : public BaseUpgradeItemData {
public:
    SkillUpgradeItemData() { Weight = 1; }

    SALTREIGN_RECORD_DERIVED("SkillUpgradeItemData", BaseUpgradeItemData)
};
