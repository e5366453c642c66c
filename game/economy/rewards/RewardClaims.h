#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/serial/RecordValues.h"
#include "engine/serial/Xml.h"
#include "game/economy/api/QuestReward.h"
#include "game/profile/save/SecurePlayerPrefs.h"

// What the reward kinds share: their delays on real time, the treasure-room visits of the kinds
// that show in the room, and the unlock lists they write to the save store.
namespace RewardClaims {

// Calls `onComplete` (when given) after `seconds` of real time.
void CompleteLater(float seconds, std::function<void()> onComplete);

// Shows `rewards` (granted already) in one treasure-room visit; when the room has closed,
// `onComplete` runs 0.5 s later. Nothing to show: `onComplete` at once.
void ShowInTreasureRoom(std::vector<TreasureReward> rewards, std::function<void()> onComplete);

// The claim of a merged group: every opened chest and display item of `combineItems`, in list
// order, in one visit (ShowInTreasureRoom).
void ClaimCombined(const std::vector<CombinedItem>& combineItems, std::function<void()> onComplete);

// A list saved as XML text under `key`; a missing or unreadable value is an empty list.
template <class T>
std::vector<T> ReadUnlocks(const std::string& key) {
    auto list = engine::serial::FromXmlText<std::vector<T>>(SecurePlayerPrefs::GetString(key, ""));
    return list ? *list : std::vector<T>();
}
template <class T>
void StoreUnlocks(const std::string& key, const std::vector<T>& list) {
    SecurePlayerPrefs::SetString(key, engine::serial::ToXmlText(list));
}

}  // namespace RewardClaims
