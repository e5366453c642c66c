/*
 * Draws the login track's reward entries, pays them out, and loads, repairs and saves the record
 * that holds them. Drawing and paying are separate: a drawn entry stores the reward's id, amount
 * and state, and a later claim uses that id to find the reward object in the content list. Claims
 * go through DailyRewardsUtility::ClaimReward, which marks the entry collected before the reward's
 * own ClaimReward pays. Marking happens in memory, so it lasts between sessions only once
 * DailyRewardsData::Save is called. Load repairs both tracks before returning them, so its callers
 * get non-null track records.
 */
#include "game/economy/daily/DailyRewardsData.h"

#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/economy/api/CurrencyProperty.h"
#include "game/economy/api/QuestReward.h"
#include "game/economy/chests/TreasureCatalogue.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/economy/rewards/RewardClaims.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/liveops/store/IAPManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace Quorvale::DailyReward {

// Fills in the id alone, leaving the amount at 0 and the state at Locked. The gold and chest
// versions call this first, then set the amount, because an entry without its id could not be
// matched to a reward later.
GeneratedRewardSaveData RewardBase::GenerateRewards(const RewardsDayTimeSaveData&) {
    GeneratedRewardSaveData entry;
    entry.id = id();
    return entry;
}

// Pays nothing and calls back at once, inside the call, whereas the gold and gem versions hand
// their callback to a timer.
void RewardBase::ClaimReward(const GeneratedRewardSaveData&, engine::Vector3,
                             std::function<void()> callBack) {
    if (callBack) callBack();
}

std::string RewardBase::GetItemAmount(const GeneratedRewardSaveData& data) const {
    return Utility::UtilityFunctions::AbbreviateMoney(data.ItemAmount);
}

int RewardBase::GenerateRewardAmount(const Tools::MinMaxInt& amount, RewardType rewardType,
                                     const RewardsDayTimeSaveData& timeSaveData) const {
    switch (rewardType) {
        case RewardType::Random:
            // The equality test also covers a reversed range, so Range is called only when Min is
            // below Max. With Min 3 and Max 7 the result is 3 to 6; with 5 and 5, or 7 and 3, it
            // is Min.
            return amount.Min >= amount.Max ? amount.Min
                                            : engine::Random::Range(amount.Min, amount.Max);
        case RewardType::SecondTimeToMax:
            return timeSaveData.MaxReward ? amount.Max : amount.Min;
    }
    // Reached when rewardType holds a number outside the enum, which an enum class permits.
    return 0;
}

std::string MoneyReward::Name() const {
    return engine::LocalizationManager::GetTranslation(_name);
}

// GemReward inherits this draw, so gold and gems differ in how they are paid, not in how their
// amount is chosen.
GeneratedRewardSaveData MoneyReward::GenerateRewards(const RewardsDayTimeSaveData& timeSaveData) {
    GeneratedRewardSaveData entry = RewardBase::GenerateRewards(timeSaveData);
    entry.ItemAmount = GenerateRewardAmount(AmountMinMax, RewardType, timeSaveData);
    return entry;
}

void MoneyReward::ClaimReward(const GeneratedRewardSaveData& data, engine::Vector3 UIWorldPos,
                              std::function<void()> callBack) {
    // Without an account no currency is added, but the callback is still scheduled below, so a
    // caller waiting on it is not left hanging.
    if (Account* account = Account::UnSafeInstance())
        account->HardCurrencyProperty.AddCurrency(data.ItemAmount, UIWorldPos);
    RewardClaims::CompleteLater(1.0f, std::move(callBack));
}

void GemReward::ClaimReward(const GeneratedRewardSaveData& data, engine::Vector3 UIWorldPos,
                            std::function<void()> callBack) {
    if (Account* account = Account::UnSafeInstance())
        account->IapCurrencyProperty.AddCurrency(data.ItemAmount, UIWorldPos);
    RewardClaims::CompleteLater(1.0f, std::move(callBack));
}

// A missing catalogue or an unknown chest id gives a null icon, so whoever shows it must accept
// null.
std::shared_ptr<SpriteAsset> TreasureChestReward::Icon() const {
    auto catalogue = TreasureCatalogue::Global();
    const TreasureChest* chest = catalogue ? catalogue->GetTreasureChest(TreasureName) : nullptr;
    return chest ? chest->Icon : nullptr;
}

std::string TreasureChestReward::Name() const {
    auto catalogue = TreasureCatalogue::Global();
    const TreasureChest* chest = catalogue ? catalogue->GetTreasureChest(TreasureName) : nullptr;
    return chest ? chest->ItemName() : std::string();
}

std::string TreasureChestReward::GetItemAmount(const GeneratedRewardSaveData& data) const {
    return "x" + std::to_string(data.ItemAmount);
}

GeneratedRewardSaveData TreasureChestReward::GenerateRewards(
    const RewardsDayTimeSaveData& timeSaveData) {
    GeneratedRewardSaveData entry = RewardBase::GenerateRewards(timeSaveData);
    entry.ItemAmount = GenerateRewardAmount(AmountMinMax, RewardType, timeSaveData);
    return entry;
}

void TreasureChestReward::ClaimReward(const GeneratedRewardSaveData& data, engine::Vector3,
                                      std::function<void()> callBack) {
    TreasureInfo request;
    request.Name = TreasureName;
    request.Amount = data.ItemAmount;
    // The delay starts when the treasure room calls the lambda, not when the claim is made. The
    // lambda is mutable because moving the captured callback out changes it.
    TreasureSceneLoaderUI::OpenTreasure(std::vector<TreasureInfo>{request},
                                        [callBack = std::move(callBack)]() mutable {
                                            RewardClaims::CompleteLater(1.2f, std::move(callBack));
                                        });
}

// ItemAmount is an index into ProductId here, not a quantity. With two products, 0 and 1 are
// valid, while 2 or -1 falls back to this reward's own icon.
std::shared_ptr<SpriteAsset> IAPReward::GetIcon(const GeneratedRewardSaveData& data) const {
    if (ValidIndex(data) && AlternativeReward) return AlternativeReward->Icon();
    return _icon;
}

std::string IAPReward::GetName(const GeneratedRewardSaveData& data) const {
    if (!ValidIndex(data) || !AlternativeReward) return {};
    return AlternativeReward->Name();
}

std::string IAPReward::GetItemAmount(const GeneratedRewardSaveData& data) const {
    if (!ValidIndex(data) || !AlternativeReward) return {};
    // The index check above must come first, since this line subscripts ProductId with it. An
    // unknown product gives empty text.
    if (!IAPManager::GetProduct(ProductId[static_cast<std::size_t>(data.ItemAmount)])) return {};
    return AlternativeReward->Amount();
}

void IAPReward::ClaimReward(const GeneratedRewardSaveData&, engine::Vector3 UIWorldPos,
                            std::function<void()> callBack) {
    // The callback passes to the alternative reward, which then takes over completion; the timer
    // below serves only the case without one.
    if (AlternativeReward) {
        AlternativeReward->ClaimReward(UIWorldPos, std::move(callBack));
        return;
    }
    RewardClaims::CompleteLater(1.0f, std::move(callBack));
}

bool DailyRewardsData::CanRun(const std::vector<std::shared_ptr<RewardBase>>& rewards, int maxDays,
                              int milestone) {
    // One null entry is enough to fail the whole list. maxDays may be 0, because the batch length
    // is maxDays + 1.
    bool complete = !rewards.empty();
    for (const auto& reward : rewards) complete = complete && reward;
    if (!complete || maxDays < 0 || milestone < 2) {
        engine::Log::Error(
            "DailyRewardsData: a track needs rewards, a batch of at least one and a milestone of "
            "at least 2; it does not run");
        return false;
    }
    return true;
}

std::vector<GeneratedRewardSaveData> DailyRewardsData::GenerateRewards(
    const std::vector<std::shared_ptr<RewardBase>>& rewards,
    const RewardsDayTimeSaveData& timeSaveData, int total) {
    std::vector<GeneratedRewardSaveData> batch;
    if (rewards.empty()) return batch;
    const int count = static_cast<int>(rewards.size());
    for (int i = 0; i < total; ++i) {
        // The remainder takes the sign of its left operand, so count is added to keep the position
        // in range. With 5 rewards, Day 4 and i 2 give 6 % 5 = 1; Day -1 and i 0 give -1, then 4.
        const int at = ((i + timeSaveData.Day) % count + count) % count;
        // Null rewards are skipped, so the batch can be shorter than total.
        if (const auto& reward = rewards[static_cast<std::size_t>(at)])
            batch.push_back(reward->GenerateRewards(timeSaveData));
    }
    return batch;
}

std::shared_ptr<RewardsSaveData> DailyRewardsData::Load() const {
    const std::string text = SecurePlayerPrefs::GetString(SaveId, "");
    auto record = Serialize::SerializeToString::JsonDeserializeFromString<RewardsSaveData>(text);
    if (!record) {
        // Only text that was present but could not be read is logged; a player with nothing saved
        // gets a new record silently.
        if (!text.empty())
            engine::Log::Warning("DailyRewardsData: unreadable saved record, new one");
        record = std::make_shared<RewardsSaveData>();
    }
    // Repairs change the returned record only; nothing is written back here.
    DailyRewardsUtility::CheckForErrors(record->NormalReward, NormalRewards);
    DailyRewardsUtility::CheckForErrors(record->PremiumReward, PremiumRewards);
    return record;
}

void DailyRewardsData::Save(const RewardsSaveData& rewardsSaveData) const {
    Serialize::SerializeToString::JsonSerializeInto(
        rewardsSaveData,
        [this](const std::string& text) { SecurePlayerPrefs::SetString(SaveId, text); });
    SecurePlayerPrefs::Save();
}

// With duplicate ids the first match wins, so ids should be unique within a list. Null entries are
// passed over.
std::shared_ptr<RewardBase> DailyRewardsUtility::GetReward(
    const std::vector<std::shared_ptr<RewardBase>>& rewards, const std::string& id) {
    for (const auto& reward : rewards) {
        if (reward && reward->id() == id) return reward;
    }
    return nullptr;
}

std::shared_ptr<RewardBase> DailyRewardsUtility::GetReward(
    const std::vector<std::shared_ptr<RewardBase>>& rewards,
    const GeneratedRewardSaveData* saveData) {
    return saveData ? GetReward(rewards, saveData->id) : nullptr;
}

void DailyRewardsUtility::ClaimReward(const std::vector<std::shared_ptr<RewardBase>>& rewards,
                                      GeneratedRewardSaveData& data, engine::Vector3 UIWorldPos,
                                      std::function<void()> callBack) {
    // A collected entry returns without running callBack, so callers cannot count on it for a
    // repeated claim. A Locked entry is not refused here.
    if (data.State == RewardState::Collected) return;
    // The reward is paid from a copy that keeps the state from before the claim. Marking the entry
    // before paying means a second claim made while the first is still finishing stops at the
    // check above.
    const GeneratedRewardSaveData claimed = data;
    data.State = RewardState::Collected;
    if (auto reward = GetReward(rewards, claimed.id))
        reward->ClaimReward(claimed, UIWorldPos, std::move(callBack));
}

// The pointer is taken by reference so that a missing record can be replaced in the caller's own
// structure. This happens before the early return, so even an empty reward list leaves a usable
// record.
void DailyRewardsUtility::CheckForErrors(std::shared_ptr<RewardsDayTimeSaveData>& dayTimeSaveData,
                                         const std::vector<std::shared_ptr<RewardBase>>& rewards) {
    if (!dayTimeSaveData) dayTimeSaveData = std::make_shared<RewardsDayTimeSaveData>();
    if (dayTimeSaveData->GenerateRewards.empty() || rewards.empty()) return;
    const int count = static_cast<int>(rewards.size());
    auto& batch = dayTimeSaveData->GenerateRewards;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (GetReward(rewards, batch[i].id)) continue;
        // Uses the same position rule as DailyRewardsData::GenerateRewards, and the two must stay
        // in step. With 5 rewards and Day 3, entry 4 is redrawn from position 7 % 5 = 2.
        const int at = ((static_cast<int>(i) + dayTimeSaveData->Day) % count + count) % count;
        const auto& reward = rewards[static_cast<std::size_t>(at)];
        if (!reward) continue;
        // A fresh draw starts as Locked, so without restoring the state a collected entry could be
        // claimed again.
        const RewardState state = batch[i].State;
        batch[i] = reward->GenerateRewards(*dayTimeSaveData);
        batch[i].State = state;
    }
}

// Must run before content naming these types is read. A new reward kind needs its own line here.
void RegisterDailyRewardKinds() {
    engine::Resources::RegisterType<MoneyReward>();
    engine::Resources::RegisterType<GemReward>();
    engine::Resources::RegisterType<TreasureChestReward>();
    engine::Resources::RegisterType<IAPReward>();
    engine::Resources::RegisterType<DailyRewardsData>();
}

}  // namespace Quorvale::DailyReward
