#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/economy/achievements/ConditionKinds.h"
#include "game/items/api/InventoryItem.h"
#include "game/items/api/InventoryType.h"
#include "game/ships/api/ProjectileType.h"

class TreasureItem;

namespace Quorvale::SpinTheWheel {
class DailySpin;
}

// The kinds that count what the player gains and buys: chests, cards, goods, trading, ammunition,
// ships, wheel spins and the Christmas tree's gift. They listen while switched on, in every
// scene, to the notifications of the screens where these happen (the treasure room, the
// ammunition page, the prize wheels, the gift tree) and of the market's sale.
namespace Quorvale::Achievements {

// A closed chest's contents, as the treasure room announces them.
using TreasureItemList = std::vector<std::shared_ptr<TreasureItem>>;

// ---- chests of a category opened ----
class OpenTreasureChestData : public AchievementConditionData {
public:
    // A chest category: the chest ids that count for it.
    struct ChestCategory {
        std::string Id;                       // a chest id of the chest catalogue
        std::vector<std::string> ChestNames;  // empty: only "Normal" chests count
    };

    int Amount = 0;          // the target, or the excluded upper bound of the drawn target
    ChestCategory Chest;     // used when nothing is drawn
    bool UseRandom = false;  // draw the target and the category
    int MinAmount = 0;
    std::vector<ChestCategory> ChestCategorys;

    // A category drawn anew at every call with UseRandom, else Chest's.
    std::string GetChestName() const;
    int GetAmount() const;
    std::string Description() const override;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override;
};

class OpenTreasureChestCondition : public ConditionOf<OpenTreasureChestData> {
public:
    std::string chestName;  // the category of this level, drawn once

    void FirstTimeCreated() override;
    int MaxAmount() const override;
    std::string Description() const override;
    bool ResetClaimAmount(AchievementCondition& next) override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void EventManager_OnOpenComplete(const std::string& chestId,
                                             const TreasureItemList& currentRewards);
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.OpenTreasureChestCondition",
                             ConditionOf<OpenTreasureChestData>, chestName)
};

// ---- equipment cards found in chests ----
class CollectUpgradeCardsData : public FixedAmountData {
public:
    std::string Description() const override;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override;
};

class CollectUpgradeCardsCondition : public FixedCondition<CollectUpgradeCardsData> {
public:
    void OnEnable() override;
    void OnDisable() override;
    virtual void EventManager_OnOpenComplete(const std::string& chestId,
                                             const TreasureItemList& currentRewards);
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.CollectUpgradeCardsCondition",
                             FixedCondition<CollectUpgradeCardsData>)
};

// ---- goods gained ----
class CollectingResourcesData : public GeneratedAmountData {
public:
    std::string Description() const override;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override;
};

class CollectingResourcesCondition : public GeneratedCondition<CollectingResourcesData> {
public:
    void OnEnable() override;
    void OnDisable() override;
    virtual void EventManager_OnItemAmountChanged(InventoryType type,
                                                  std::shared_ptr<InventoryItem> item);
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.CollectingResourcesCondition",
                             GeneratedCondition<CollectingResourcesData>)
};

// ---- gold from sales at the market ----
class MoneyTradingData : public FixedAmountData {
public:
    std::string Description() const override;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override;
};

class MoneyTradingCondition : public FixedCondition<MoneyTradingData> {
public:
    void OnEnable() override;
    void OnDisable() override;
    virtual void EventManager_OnSellItems(int total);
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.MoneyTradingCondition",
                             FixedCondition<MoneyTradingData>)
};

// ---- ammunition of one kind bought ----
class BuyAmmoData : public GeneratedAmountData {
public:
    ::ProjectileType ProjectileType = ::ProjectileType::Cannonball;
    std::vector<::ProjectileType> ProjectileTypes;  // drawn from unless GenerateType is None

    ::ProjectileType GetProjectileType() const;
    std::string Description() const override;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override;
};

class BuyAmmoCondition : public GeneratedCondition<BuyAmmoData> {
public:
    ::ProjectileType projectileType = ::ProjectileType::None;  // drawn once per level

    void FirstTimeCreated() override;
    std::string Description() const override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void EventManager_OnBuyAmmo(::ProjectileType type);
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.BuyAmmoCondition",
                             GeneratedCondition<BuyAmmoData>, projectileType)
};

// ---- ships owned ----
class BuyShipData : public FixedAmountData {
public:
    std::string Description() const override;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override;
};

// Counts the owned ships beyond those that filled the earlier levels.
class BuyShipCondition : public FixedCondition<BuyShipData> {
public:
    std::vector<std::string> OwndedShips;  // ids of the ships counted as owned
    int AmountOffset = 0;                  // owned ships used up by earlier levels

    int CurrentAmount() const override;
    void SetCurrentAmount(int) override {}  // derived from the owned ships
    void RefreshCondition() override;
    void Copy(AchievementCondition& next) override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void EventManager_OnUnlockShip(const std::string& shipName);
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.BuyShipCondition", FixedCondition<BuyShipData>,
                             OwndedShips, AmountOffset)
};

// ---- prize-wheel spins ----
class DailySpinData : public DrawnAmountData {
public:
    std::string Description() const override;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override;
};

class DailySpinCondition : public DrawnCondition<DailySpinData> {
public:
    void OnEnable() override;
    void OnDisable() override;
    virtual void EventManager_DailySpin(Quorvale::SpinTheWheel::DailySpin* wheel);
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.DailySpinCondition",
                             DrawnCondition<DailySpinData>)
};

// ---- the Christmas tree's gifts ----
class OpenChristmasTreePresentData : public FixedAmountData {
public:
    std::string Description() const override;
    std::shared_ptr<AchievementCondition> GetNewAchievementCondition() const override;
};

class OpenChristmasTreePresentCondition : public FixedCondition<OpenChristmasTreePresentData> {
public:
    void OnEnable() override;
    void OnDisable() override;
    virtual void EventManager_OnClaimChristmasReward();
    SALTREIGN_RECORD_DERIVED("Quorvale.Achievements.OpenChristmasTreePresentCondition",
                             FixedCondition<OpenChristmasTreePresentData>)
};

}  // namespace Quorvale::Achievements
