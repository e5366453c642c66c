#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "engine/core/Vector3.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/foundation/core/MinMax.h"

class QuestReward;

namespace Quorvale::DailyReward {

enum class RewardState { None = 0, Locked = 1, UnLocked = 2, Collected = 3 };

// How a drawn reward's amount comes from its range.
enum class RewardType {
    Random = 0,           // a whole number from Min up to but not including Max (Min when equal)
    SecondTimeToMax = 1,  // Max when the track's MaxReward is set, else Min
};

// One drawn reward of a batch.
struct GeneratedRewardSaveData {
    std::string id;      // the reward it was drawn from
    int ItemAmount = 0;  // gold, gems or chests; for a shop-product reward its product index
    RewardState State = RewardState::Locked;
    SALTREIGN_RECORD("Quorvale.DailyReward.GeneratedRewardSaveData", id, ItemAmount, State)
};

// The state of one track.
struct RewardsDayTimeSaveData {
    std::vector<GeneratedRewardSaveData> GenerateRewards;  // the current batch; empty until drawn
    bool MaxReward = false;                                // SecondTimeToMax rewards give their Max
    int Day = 0;                      // list position of the batch's first reward
    std::int64_t LastUnlockTime = 0;  // UTC ticks of the trusted clock before which none unlocks
    SALTREIGN_RECORD("Quorvale.DailyReward.RewardsDayTimeSaveData", GenerateRewards, MaxReward, Day,
                     LastUnlockTime)
};

// The whole saved record: both tracks.
struct RewardsSaveData {
    std::shared_ptr<RewardsDayTimeSaveData> NormalReward =
        std::make_shared<RewardsDayTimeSaveData>();
    std::shared_ptr<RewardsDayTimeSaveData> PremiumReward =
        std::make_shared<RewardsDayTimeSaveData>();
    SALTREIGN_RECORD("Quorvale.DailyReward.RewardsSaveData", NormalReward, PremiumReward)
};

// A reward of the login track as content: what it shows, how it draws an entry and how it pays
// one (ending with the callback).
class RewardBase : public engine::ContentRecord {
public:
    std::string _id;
    SALTREIGN_RECORD("Quorvale.DailyReward.RewardBase", _id)

    virtual const std::string& id() const { return _id; }
    virtual float ImageScale() const { return 1.0f; }
    virtual std::shared_ptr<SpriteAsset> Icon() const { return nullptr; }
    virtual std::string Name() const { return {}; }
    virtual bool CanGenerateRewards() const { return true; }
    virtual GeneratedRewardSaveData GenerateRewards(const RewardsDayTimeSaveData& timeSaveData);
    virtual void ClaimReward(const GeneratedRewardSaveData& data, engine::Vector3 UIWorldPos,
                             std::function<void()> callBack);
    virtual std::string GetItemAmount(const GeneratedRewardSaveData& data) const;
    virtual std::shared_ptr<SpriteAsset> GetIcon(const GeneratedRewardSaveData& data) const {
        return Icon();
    }
    virtual std::string GetName(const GeneratedRewardSaveData& data) const { return Name(); }
    // The amount rule of `rewardType` over `amount`; 0 for an unknown type.
    virtual int GenerateRewardAmount(const Tools::MinMaxInt& amount, RewardType rewardType,
                                     const RewardsDayTimeSaveData& timeSaveData) const;
};

// Gold: adds the entry's amount with its flying coins, then calls back 1 s later.
class MoneyReward : public RewardBase {
public:
    std::string _name = "Header/Gold";  // localisation key
    std::shared_ptr<SpriteAsset> _icon;
    Quorvale::DailyReward::RewardType RewardType = Quorvale::DailyReward::RewardType::Random;
    Tools::MinMaxInt AmountMinMax;
    SALTREIGN_RECORD_DERIVED("Quorvale.DailyReward.MoneyReward", RewardBase, _name, _icon,
                             RewardType, AmountMinMax)

    float ImageScale() const override { return 0.6f; }
    std::shared_ptr<SpriteAsset> Icon() const override { return _icon; }
    std::string Name() const override;
    GeneratedRewardSaveData GenerateRewards(const RewardsDayTimeSaveData& timeSaveData) override;
    void ClaimReward(const GeneratedRewardSaveData& data, engine::Vector3 UIWorldPos,
                     std::function<void()> callBack) override;
};

// Gems: as gold, on the gem counter.
class GemReward : public MoneyReward {
public:
    GemReward() { _name = "GemMine/Gems"; }
    SALTREIGN_RECORD_DERIVED("Quorvale.DailyReward.GemReward", MoneyReward)

    float ImageScale() const override { return 1.0f; }
    void ClaimReward(const GeneratedRewardSaveData& data, engine::Vector3 UIWorldPos,
                     std::function<void()> callBack) override;
};

// Chests of one catalogue kind, opened in the treasure room; calls back 1.2 s after the room
// reports them shown.
class TreasureChestReward : public RewardBase {
public:
    std::string TreasureName = "Normal";  // chest id
    Quorvale::DailyReward::RewardType RewardType = Quorvale::DailyReward::RewardType::Random;
    Tools::MinMaxInt AmountMinMax;
    SALTREIGN_RECORD_DERIVED("Quorvale.DailyReward.TreasureChestReward", RewardBase, TreasureName,
                             RewardType, AmountMinMax)

    std::shared_ptr<SpriteAsset> Icon() const override;
    std::string Name() const override;
    std::string GetItemAmount(const GeneratedRewardSaveData& data) const override;
    GeneratedRewardSaveData GenerateRewards(const RewardsDayTimeSaveData& timeSaveData) override;
    void ClaimReward(const GeneratedRewardSaveData& data, engine::Vector3 UIWorldPos,
                     std::function<void()> callBack) override;
};

// Shop products the player already has: shows and pays its alternative reward instead; without
// one it shows its own icon and pays nothing.
class IAPReward : public RewardBase {
public:
    std::shared_ptr<SpriteAsset> _icon;
    std::vector<std::string> ProductId;
    std::shared_ptr<::QuestReward> AlternativeReward;  // may be none
    SALTREIGN_RECORD_DERIVED("Quorvale.DailyReward.IAPReward", RewardBase, _icon, ProductId,
                             AlternativeReward)

    bool CanGenerateRewards() const override { return false; }
    std::shared_ptr<SpriteAsset> Icon() const override { return _icon; }
    std::shared_ptr<SpriteAsset> GetIcon(const GeneratedRewardSaveData& data) const override;
    std::string GetName(const GeneratedRewardSaveData& data) const override;
    std::string GetItemAmount(const GeneratedRewardSaveData& data) const override;
    void ClaimReward(const GeneratedRewardSaveData& data, engine::Vector3 UIWorldPos,
                     std::function<void()> callBack) override;

private:
    bool ValidIndex(const GeneratedRewardSaveData& data) const {
        return data.ItemAmount >= 0 && data.ItemAmount < static_cast<int>(ProductId.size());
    }
};

// The login track's asset: a normal and a premium track (the premium one is played), each a
// reward list, a batch length of MaxDays + 1 and a milestone the screen reads.
class DailyRewardsData : public engine::ContentRecord {
public:
    std::string SaveId = "DailyRewardsSaveData";
    int NormalMilestone = 5;
    int NormalMaxDays = 5;
    std::vector<std::shared_ptr<RewardBase>> NormalRewards;
    int PremiumMilestone = 5;
    int PremiumMaxDays = 5;
    std::vector<std::shared_ptr<RewardBase>> PremiumRewards;
    SALTREIGN_RECORD("Quorvale.DailyReward.DailyRewardsData", SaveId, NormalMilestone,
                     NormalMaxDays, NormalRewards, PremiumMilestone, PremiumMaxDays, PremiumRewards)

    // Whether a track of that list, batch and milestone can run: a list with a reward, a batch
    // of at least one and a milestone of at least 2 (logged when not).
    static bool CanRun(const std::vector<std::shared_ptr<RewardBase>>& rewards, int maxDays,
                       int milestone);
    bool PremiumRuns() const { return CanRun(PremiumRewards, PremiumMaxDays, PremiumMilestone); }

    // A batch of `total` entries from list position timeSaveData.Day on, wrapping around.
    static std::vector<GeneratedRewardSaveData> GenerateRewards(
        const std::vector<std::shared_ptr<RewardBase>>& rewards,
        const RewardsDayTimeSaveData& timeSaveData, int total);
    // The saved record (a new one when none can be read), both tracks repaired.
    std::shared_ptr<RewardsSaveData> Load() const;
    // Writes the record whole under SaveId and flushes the save store.
    void Save(const RewardsSaveData& rewardsSaveData) const;
};

struct DailyRewardsUtility {
    static std::shared_ptr<RewardBase> GetReward(
        const std::vector<std::shared_ptr<RewardBase>>& rewards, const std::string& id);
    static std::shared_ptr<RewardBase> GetReward(
        const std::vector<std::shared_ptr<RewardBase>>& rewards,
        const GeneratedRewardSaveData* saveData);
    // Claims the entry's reward unless it is collected, and marks it collected at once.
    static void ClaimReward(const std::vector<std::shared_ptr<RewardBase>>& rewards,
                            GeneratedRewardSaveData& data, engine::Vector3 UIWorldPos,
                            std::function<void()> callBack);
    // A missing track record becomes an empty one; entries whose reward left the list are
    // redrawn from the reward at their list position, keeping their state.
    static void CheckForErrors(std::shared_ptr<RewardsDayTimeSaveData>& dayTimeSaveData,
                               const std::vector<std::shared_ptr<RewardBase>>& rewards);
};

// Makes the login track's asset and reward kinds readable from content files.
void RegisterDailyRewardKinds();

}  // namespace Quorvale::DailyReward
