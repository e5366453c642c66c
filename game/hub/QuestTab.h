#pragma once

#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "game/hub/api/AmmoTab.h"
#include "game/hub/api/MenuTab.h"
#include "game/ships/api/ProjectileType.h"

namespace Quorvale::Hub {

// The page definition of a building level's quest page: how many quests the page keeps on
// offer at least.
class QuestTab : public MenuTab {
public:
    int MinQuestAmount = 2;

    SALTREIGN_RECORD_DERIVED("Quorvale.Hub.QuestTab", MenuTab, MinQuestAmount)
};

// The page definition of a building level's daily quest page: a price factor per kind of
// ammunition.
class QuestDailyTab : public MenuTab {
public:
    using UnlockInfo = AmmoTab::UnlockInfo;  // the same price factor per kind

    std::vector<UnlockInfo> Unlocks;

    // The first entry of that kind, or a new one of kind 0 with price factor 1.
    UnlockInfo GetFlagUnlockInfo(ProjectileType type) const {
        for (const UnlockInfo& info : Unlocks)
            if (info.Type == type) return info;
        return UnlockInfo{};
    }

    SALTREIGN_RECORD_DERIVED("Quorvale.Hub.QuestDailyTab", MenuTab, Unlocks)
};

}  // namespace Quorvale::Hub
