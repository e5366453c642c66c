#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "game/items/goods/InventoryItem.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/XpManager.h"

// What the rewards of a battle are worth: the gold value of experience, and the least forms of
// the quest rewards and requirements (the full tables come with the economy's formula book, the
// gold and gem counters and prices, the currency display).
class RewardManager {
public:
    // Experience over what leveling up needs at `level` (600 at level 1), times
    // (1000 x level + 2000), rounded to the nearest integer; a level of -1 is the profile's own
    // level.
    static int GetGoldForXp(int experience, int level) {
        if (level == -1) level = Account::Instance()->Level();
        const int needed = Quorvale::Saltreign::XP::XpManager::GetXpRequiredForLevelUp(level);
        if (needed <= 0) return 0;
        return engine::Mathf::RoundToInt(static_cast<float>(experience) /
                                         static_cast<float>(needed) *
                                         (1000.0f * static_cast<float>(level) + 2000.0f));
    }

    static int GetGoldForLevel(int level) { return level * 1000 + 2000; }

    // `count` rewards worth `experience` at `level` (-1: the profile's): so far gold only.
    static std::vector<InventoryItem> GetReward(int experience, int count, int level) {
        std::vector<InventoryItem> out;
        for (int i = 0; i < std::max(count, 1); ++i)
            out.emplace_back(ItemType::None, std::max(GetGoldForXp(experience, level), 0));
        return out;
    }
    // The goods a quest worth `experience` asks for: a random trade good, one per 20 gold of
    // the experience's worth (at least 1).
    static InventoryItem GetQuestRequirement(int experience) {
        const auto type =
            static_cast<ItemType>(engine::Random::Range(1, static_cast<int>(ItemType::COUNT)));
        return InventoryItem(type, std::max(1, GetGoldForXp(experience, -1) / 20));
    }
    // The experience of a main or story quest entry that unlocks at `level`.
    static int GetExperienceFromMainQuestLevel(int level) {
        return 3 * Quorvale::Saltreign::XP::XpManager::GetMonsterXP(std::max(level, 1));
    }
};
