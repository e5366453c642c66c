#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/economy/api/QuestRewardList.h"

// Pays a list of rewards at once, in one save, merging the rewards that share a presentation:
// all chests, flags and products of a list (one combine id) open together in one treasure-room
// visit, claimed by the first of them where it stands in the list.
class RewardHelper {
public:
    // One entry of a claim plan.
    struct CombinedItem {
        std::vector<::CombinedItem> Items;    // the merged rewards' combined items
        std::string id;                       // combine id of a merged entry
        std::shared_ptr<QuestReward> reward;  // the reward that claims the entry
        std::function<void()> NextCallBack;   // on the last entry: the caller's onComplete
        bool CanCombine = false;
    };

    // Builds the plan (the combined items are made now: chests are opened and granted, flags
    // unlocked, products granted) and claims every entry now, all under one save of the store
    // (a caller that records the claim under its own `SecurePlayerPrefs::OneWrite` has it in
    // that save too); their presentations run side by side, and `onComplete` runs once when
    // the last has completed (at once for an empty list). Empty entries are skipped. A claim
    // that never completes holds `onComplete` back; every kind completes once.
    static void ClaimRewards(const QuestRewardList& questReward, engine::Vector3 uiLocation,
                             std::function<void()> onComplete);

    // The first reward whose kind is exactly `type` (a kind derived from it does not match).
    static std::shared_ptr<QuestReward> FindItemType(const QuestRewardList& questReward,
                                                     const std::type_info& type);
    template <class T>
    static std::shared_ptr<T> FindItemType(const QuestRewardList& questReward) {
        return std::static_pointer_cast<T>(FindItemType(questReward, typeid(T)));
    }
};
