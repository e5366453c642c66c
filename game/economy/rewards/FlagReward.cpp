/*
 * Unlocks flags by merging their ids into the saved unlock list and builds a chest of display
 * items for the treasure room. Single, listed and combined claims share `Unlock`, which saves
 * before anything is shown, so the display items carry no grant of their own. Claims with nothing
 * to show complete at once without visiting the room.
 */
#include "game/economy/rewards/FlagReward.h"

#include <algorithm>
#include <utility>

#include "engine/i18n/LocalizationManager.h"
#include "game/economy/chests/TreasureKinds.h"
#include "game/economy/rewards/RewardClaims.h"
#include "game/foundation/content/Database.h"

namespace {

std::shared_ptr<SpriteAsset> FlagIconOf(const std::string& id) {
    Database::Flag* flag = Database::Instance()->GetFlag(id);
    return flag ? flag->Icon : nullptr;
}

}  // namespace

std::string FlagReward::Name() const {
    return engine::LocalizationManager::GetTranslation(Flag.empty() ? "Hub/Flags"
                                                                    : "TreasureChest/Flags");
}

std::shared_ptr<SpriteAsset> FlagReward::Icon() const {
    // An explicit `FlagIcon` wins. Otherwise the first listed flag is used, with "Default"
    // standing in when that entry is blank.
    if (FlagIcon.empty() && !Flag.empty())
        return FlagIconOf(Flag.front().empty() ? "Default" : Flag.front());
    return FlagIconOf(FlagIcon);
}

std::shared_ptr<SpriteAsset> FlagReward::GetIcon(const std::string& key, int) const {
    // "Unicorn" covers both an unknown key and a flag without an icon; the result is null if that
    // has none either.
    if (auto icon = FlagIconOf(key)) return icon;
    return FlagIconOf("Unicorn");
}

std::string FlagReward::GetName(const std::string&, int) const {
    return engine::LocalizationManager::GetTranslation("TreasureChest/Flags");
}

// Reads the saved ids, appends the new ones and writes the list back. With A saved and ids A, B
// and an unknown X, the list becomes A, B and the chest shows A and B: a flag already owned is
// shown again but not stored twice.
CombinedItem FlagReward::Unlock(const std::vector<std::string>& ids) const {
    TreasureReward chest;
    chest.TreasureInfo.TreasureChestId = ChestId();
    std::vector<std::string> unlocked = RewardClaims::ReadUnlocks<std::string>(kSaveKey);
    Database* db = Database::Instance();
    for (const std::string& id : ids) {
        Database::Flag* flag = db->GetFlag(id);
        if (!flag) continue;
        if (std::find(unlocked.begin(), unlocked.end(), id) == unlocked.end())
            unlocked.push_back(id);
        auto item = std::make_shared<Quorvale::MiniGames::Treasury::DummyTreasure>();
        item->itemName = id;
        item->icon = flag->Icon;
        item->amount = 1;
        chest.Rewards.push_back(std::move(item));
    }
    RewardClaims::StoreUnlocks(kSaveKey, unlocked);
    return {std::move(chest)};
}

CombinedItem FlagReward::CreateTreasureReward() {
    return Unlock(Flag);
}

// The flags were unlocked when the combined items were built, so this just passes those items on.
void FlagReward::ClaimReward(const std::vector<CombinedItem>& combineItems, engine::Vector3,
                             std::function<void()> onComplete) {
    RewardClaims::ClaimCombined(combineItems, std::move(onComplete));
}

void FlagReward::ClaimReward(engine::Vector3, std::function<void()> onComplete) {
    if (Flag.empty()) {
        if (onComplete) onComplete();
        return;
    }
    RewardClaims::ShowInTreasureRoom(CreateTreasureReward(), std::move(onComplete));
}

void FlagReward::ClaimReward(engine::Vector3, int, const std::string& key,
                             std::function<void()> onComplete) {
    // Checking the key first keeps an unknown flag from opening the room with an empty chest. The
    // key itself need not be in `Flag`.
    if (Flag.empty() || !Database::Instance()->GetFlag(key)) {
        if (onComplete) onComplete();
        return;
    }
    RewardClaims::ShowInTreasureRoom(Unlock({key}), std::move(onComplete));
}
