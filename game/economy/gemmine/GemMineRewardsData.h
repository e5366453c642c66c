#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "engine/core/Vector3.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/foundation/core/MinMax.h"

namespace Quorvale::GemMine {

// A milestone entry's state (not the daily rewards' enumeration of the same name).
enum class RewardState { Locked = 0, UnLocked = 1, Collected = 2 };

}  // namespace Quorvale::GemMine

SALTREIGN_ENUM(Quorvale::GemMine::RewardState, "Quorvale.GemMine.RewardState",
               {Quorvale::GemMine::RewardState::Locked, "Locked"},
               {Quorvale::GemMine::RewardState::UnLocked, "UnLocked"},
               {Quorvale::GemMine::RewardState::Collected, "Collected"})

namespace Quorvale::GemMine {

// One drawn milestone reward.
struct GeneratedRewardSaveData {
    std::string id;               // the reward it was drawn from
    int ItemAmount = 0;           // gems, chests, or a shop-product reward's product index
    int GoldAmount = 0;           // gold paid with the reward
    float RewardPriority = 0.0f;  // sort key of pool rewards
    RewardState State = RewardState::Locked;

    SALTREIGN_RECORD("Quorvale.GemMine.GeneratedRewardSaveData", id, ItemAmount, GoldAmount,
                     RewardPriority, State)
};

// A milestone reward as content: how it draws an entry, what it shows and how it pays one
// (ending with the callback).
class GemMineRewardBase : public engine::ContentRecord {
public:
    std::string _id;
    SALTREIGN_RECORD("Quorvale.GemMine.GemMineRewardBase", _id)

    virtual const std::string& id() const { return _id; }
    virtual std::shared_ptr<SpriteAsset> Icon() const { return nullptr; }
    virtual std::string Name() const { return {}; }
    virtual bool CanGenerateRewards() const { return true; }
    virtual GeneratedRewardSaveData GenerateRewards();
    virtual void ClaimReward(const GeneratedRewardSaveData& data, engine::Vector3 UIWorldPos,
                             std::function<void()> callback);
    virtual std::string GetItemAmount(const GeneratedRewardSaveData& data) const;
    virtual std::shared_ptr<SpriteAsset> GetIcon(const GeneratedRewardSaveData& data) const {
        return Icon();
    }
    virtual std::string GetName(const GeneratedRewardSaveData& data) const { return Name(); }
    // Adds the entry's gold to the gold counter, its coins flying from `UIWorldPos`.
    virtual void ClaimGoldReward(const GeneratedRewardSaveData& data, engine::Vector3 UIWorldPos);

protected:
    // A whole number from the range's Min up to but not including its Max (Min when empty).
    static int Draw(const Tools::MinMaxInt& range);
    static void PayGold(int gold, engine::Vector3 UIWorldPos);
    // A claim's gold paid with the rest of the claim, in its write, and its coins flying from
    // `UIWorldPos` when the claim's show comes to them.
    static void PayGoldUnshown(int gold);
    static void ShowGold(int gold, engine::Vector3 UIWorldPos);
};

// Gems and gold: the gems at once, the gold 1.5 s later, the callback 1 s after that.
class GemMineGemReward : public GemMineRewardBase {
public:
    std::string _name = "GemMine/Gems";  // localisation key
    std::shared_ptr<SpriteAsset> _icon;
    Tools::MinMaxInt AmountMinMax;
    Tools::MinMaxInt GoldMinMax;
    SALTREIGN_RECORD_DERIVED("Quorvale.GemMine.GemMineGemReward", GemMineRewardBase, _name, _icon,
                             AmountMinMax, GoldMinMax)

    std::shared_ptr<SpriteAsset> Icon() const override { return _icon; }
    std::string Name() const override;
    GeneratedRewardSaveData GenerateRewards() override;
    void ClaimReward(const GeneratedRewardSaveData& data, engine::Vector3 UIWorldPos,
                     std::function<void()> callback) override;
};

// Chests of one catalogue kind, opened through the treasure room's gateway; when the room
// reports them shown, the gold is paid and the callback runs 1.5 s later.
class GemMineTreasureChestReward : public GemMineRewardBase {
public:
    std::string TreasureName = "Normal";  // chest id
    Tools::MinMaxInt AmountMinMax;
    Tools::MinMaxInt GoldMinMax;
    SALTREIGN_RECORD_DERIVED("Quorvale.GemMine.GemMineTreasureChestReward", GemMineRewardBase,
                             TreasureName, AmountMinMax, GoldMinMax)

    std::shared_ptr<SpriteAsset> Icon() const override;
    std::string Name() const override;
    std::string GetItemAmount(const GeneratedRewardSaveData& data) const override;
    GeneratedRewardSaveData GenerateRewards() override;
    void ClaimReward(const GeneratedRewardSaveData& data, engine::Vector3 UIWorldPos,
                     std::function<void()> callback) override;
};

// Shop products the player already has: shows the product at the entry's index and pays only
// the gold. Never drawn from the scripted list.
class GemMineIAPReward : public GemMineRewardBase {
public:
    std::shared_ptr<SpriteAsset> _icon;
    std::vector<std::string> ProductId;
    Tools::MinMaxInt GoldMinMax;
    SALTREIGN_RECORD_DERIVED("Quorvale.GemMine.GemMineIAPReward", GemMineRewardBase, _icon,
                             ProductId, GoldMinMax)

    std::shared_ptr<SpriteAsset> Icon() const override { return _icon; }
    bool CanGenerateRewards() const override { return false; }
    GeneratedRewardSaveData GenerateRewards() override;
    std::string GetItemAmount(const GeneratedRewardSaveData&) const override { return {}; }
    std::shared_ptr<SpriteAsset> GetIcon(const GeneratedRewardSaveData& data) const override;
    std::string GetName(const GeneratedRewardSaveData& data) const override;
    void ClaimReward(const GeneratedRewardSaveData& data, engine::Vector3 UIWorldPos,
                     std::function<void()> callback) override;
};

// The milestone rewards' asset: the scripted rewards of the first milestones (by the number
// of milestone rewards claimed) and the pool the rest is drawn from.
class GemMineRewardsData : public engine::ContentRecord {
public:
    std::vector<std::shared_ptr<GemMineRewardBase>> Days;
    std::vector<std::shared_ptr<GemMineRewardBase>> RandomRewards;
    SALTREIGN_RECORD("Quorvale.GemMine.GemMineRewardsData", Days, RandomRewards)

    // Logs an empty pool once it is read.
    void OnLoaded() override;

    // A batch of `total` entries: the scripted rewards from `day` on that can be drawn, then
    // pool rewards (sorted by priority) for the rest. An empty pool adds none.
    virtual std::vector<GeneratedRewardSaveData> GenerateRewards(int day, int total);
    virtual std::shared_ptr<GemMineRewardBase> GetReward(const GeneratedRewardSaveData* saveData);
    virtual std::shared_ptr<GemMineRewardBase> GetReward(const std::string& id);
    // Nothing for a collected entry; otherwise marks it collected, runs `collected` (where the
    // caller saves the mark) and then claims its reward.
    virtual void ClaimReward(GeneratedRewardSaveData& data, engine::Vector3 UIWorldPos,
                             std::function<void()> callBack,
                             const std::function<void()>& collected = {});
};

// Makes the milestone asset, its reward kinds and the mine's page definition readable.
void RegisterGemMineKinds();

}  // namespace Quorvale::GemMine
