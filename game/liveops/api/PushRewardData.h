#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "game/liveops/api/PushNotificationRewardData.h"

// One reward kind that push messages may carry: the first piece of a pending reward's key
// ("Chest", "FreeSpin", "PaidSpin", "Gems", "Gold", "Level", "SetLevel", "Material", "IAP").
class PushReward {
public:
    std::string Key;           // the kind
    std::string Name;          // localisation key of its name
    float ImageScale = 1;      // scale of its picture in a row
    std::int64_t Maximum = 0;  // the largest amount one pending reward of this kind may carry
    // The kind "IAP" only: the ids of the shop products that push messages may give.
    std::vector<std::string> Products;

    // Whether `productId` is one of `Products` (letter case ignored, as the store looks up).
    bool GivesProduct(const std::string& productId) const {
        const auto lower = [](std::string text) {
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return text;
        };
        for (const std::string& id : Products)
            if (lower(id) == lower(productId)) return true;
        return false;
    }

    SALTREIGN_RECORD("PushReward", Key, Name, ImageScale, Maximum, Products)
};

// The catalogue of reward kinds that push messages may carry.
class PushRewardData : public engine::ContentRecord {
public:
    std::vector<PushReward> Rewards;

    // The kind of a whole pending-reward key: its first "_" piece matched exactly, else with
    // letter case ignored; none when the catalogue has no such kind.
    const PushReward* GetReward(const std::string& key) const {
        const std::string kind = key.substr(0, key.find('_'));
        for (const PushReward& reward : Rewards)
            if (reward.Key == kind) return &reward;
        const auto lower = [](std::string text) {
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return text;
        };
        const std::string wanted = lower(kind);
        for (const PushReward& reward : Rewards)
            if (lower(reward.Key) == wanted) return &reward;
        return nullptr;
    }

    // Removes every pending reward whose key names no kind; whether it removed any.
    bool CheckRewards(
        std::vector<Quorvale::PushNotificationRewards::PushNotificationRewardData>& list) const {
        const auto before = list.size();
        std::erase_if(list, [this](const auto& reward) { return !GetReward(reward.Key); });
        return list.size() != before;
    }

    SALTREIGN_RECORD("PushRewardData", Rewards)
};
