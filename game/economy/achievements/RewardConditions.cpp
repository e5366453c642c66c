/*
 * Turns game notifications into achievement progress: chests opened, cards and goods gained,
 * sales, ammunition, ships, wheel spins and tree gifts. Each data class describes one level and
 * makes its matching record. The record subscribes in OnEnable and unsubscribes in OnDisable, so
 * these counters move only while it is switched on. Handlers either add to currentAmount and then
 * call UpdateCondition, or hand a single step to CountOne. Ships differ: their progress is derived
 * from a list of owned ids less an offset. Random choices are drawn once in FirstTimeCreated and
 * kept in the record, so text and counting agree.
 */
#include "game/economy/achievements/RewardConditions.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "game/economy/achievements/AchievementManager.h"
#include "game/economy/api/TreasureChest.h"
#include "game/economy/api/TreasureItem.h"
#include "game/economy/chests/OpenTreasureAnimation.h"
#include "game/economy/chests/TreasureCatalogue.h"
#include "game/economy/chests/TreasureKinds.h"
#include "game/economy/core/ChristmasTreePage.h"
#include "game/economy/wheel/DailySpin.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/IHullTemplate.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/foundation/events/EconomyEvents.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/api/ShipStats.h"
#include "game/items/equipment/fitting/BuyAmmoPage.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/api/ProjectileData.h"

namespace Quorvale::Achievements {

namespace {

// An entry drawn uniformly, clamped to the list.
template <class T>
const T& Drawn(const std::vector<T>& list) {
    // The list must not be empty: with a count of 0 the index would become -1, so callers test for
    // that first. The result refers into the list and lives no longer than it does.
    const int count = static_cast<int>(list.size());
    return list[std::min(DrawAmount(0, count), count - 1)];
}

}  // namespace

// ---- chests ----

std::string OpenTreasureChestData::GetChestName() const {
    // The empty test protects Drawn; a random level without categories falls back to the fixed
    // chest.
    if (UseRandom && !ChestCategorys.empty()) return Drawn(ChestCategorys).Id;
    return Chest.Id;
}
int OpenTreasureChestData::GetAmount() const {
    return UseRandom ? DrawAmount(MinAmount, Amount) : Amount;
}
std::string OpenTreasureChestData::Description() const {
    return Localize("Achievements/Find x Chests");
}
std::shared_ptr<AchievementCondition> OpenTreasureChestData::GetNewAchievementCondition() const {
    return Make<OpenTreasureChestCondition>();
}

// Stores both draws in the record, because GetAmount and GetChestName may answer differently at
// every call. Without level data both fields keep their earlier values.
void OpenTreasureChestCondition::FirstTimeCreated() {
    if (auto data = LevelData()) {
        maxAmount = data->GetAmount();
        chestName = data->GetChestName();
    }
}
int OpenTreasureChestCondition::MaxAmount() const {
    auto data = LevelData();
    if (!data) return 0;
    // A random level must use the stored draw: with bounds 2 and 6 it may have drawn 4, and Amount
    // would still say 6. A fixed level reads the data directly, so a changed Amount takes effect
    // on existing records.
    return data->UseRandom ? maxAmount : data->Amount;
}
std::string OpenTreasureChestCondition::Description() const {
    // The leading space separates the name from the number, giving for instance "3 Normal". This
    // name stays when there is no catalogue or it does not know the stored id.
    std::string name = " Normal";
    auto catalogue = TreasureCatalogue::Global();
    if (const TreasureChest* chest = catalogue ? catalogue->GetTreasureChest(chestName) : nullptr)
        name = " " + chest->ItemName();
    return ReplaceX(AchievementCondition::Description(), std::to_string(MaxAmount()) + name);
}
bool OpenTreasureChestCondition::ResetClaimAmount(AchievementCondition& next) {
    auto data = LevelData();
    auto nextData = next.GetAchievementConditionData<OpenTreasureChestData>();
    // If either level has no chest data, for example because the next one is of another kind, the
    // answer is true and no surplus is carried over.
    if (!data || !nextData) return true;
    return data->GetChestName() != nextData->GetChestName();
}
void OpenTreasureChestCondition::OnEnable() {
    AchievementCondition::OnEnable();
    ::OpenTreasureAnimation::OnOpenComplete().Add(
        this, &OpenTreasureChestCondition::EventManager_OnOpenComplete);
}
// Remove must name the same object and method that OnEnable passed to Add; a new subscription
// needs its counterpart here.
void OpenTreasureChestCondition::OnDisable() {
    AchievementCondition::OnDisable();
    ::OpenTreasureAnimation::OnOpenComplete().Remove(
        this, &OpenTreasureChestCondition::EventManager_OnOpenComplete);
}
void OpenTreasureChestCondition::EventManager_OnOpenComplete(const std::string& chestId,
                                                             const TreasureItemList&) {
    auto data = LevelData();
    if (!data) return;
    const OpenTreasureChestData::ChestCategory* category = nullptr;
    // Looks up the category this record drew, by its stored id, rather than drawing again, so
    // every chest of the level is tested against the same list.
    if (data->UseRandom) {
        for (const auto& c : data->ChestCategorys)
            if (c.Id == chestName) {
                category = &c;
                break;
            }
    }
    // Reached for fixed levels, and for random ones whose stored id is no longer among the
    // categories.
    if (!category) category = &data->Chest;
    const auto& names = category->ChestNames;
    const bool counts = names.empty()
                            ? chestId == "Normal"
                            : std::find(names.begin(), names.end(), chestId) != names.end();
    if (counts) CountOne(*this);
}

// ---- equipment cards ----

std::string CollectUpgradeCardsData::Description() const {
    return FixedText("Achievements/Collect Upgrade Cards", Amount);
}
std::shared_ptr<AchievementCondition> CollectUpgradeCardsData::GetNewAchievementCondition() const {
    return Make<CollectUpgradeCardsCondition>();
}
void CollectUpgradeCardsCondition::OnEnable() {
    AchievementCondition::OnEnable();
    ::OpenTreasureAnimation::OnOpenComplete().Add(
        this, &CollectUpgradeCardsCondition::EventManager_OnOpenComplete);
}
void CollectUpgradeCardsCondition::OnDisable() {
    AchievementCondition::OnDisable();
    ::OpenTreasureAnimation::OnOpenComplete().Remove(
        this, &CollectUpgradeCardsCondition::EventManager_OnOpenComplete);
}
void CollectUpgradeCardsCondition::EventManager_OnOpenComplete(
    const std::string&, const TreasureItemList& currentRewards) {
    using Quorvale::MiniGames::Treasury::EquipmentTreasure;
    // The exact class is compared, so types derived from EquipmentTreasure do not count, and null
    // entries are skipped. Each matching entry adds one: a chest with two cards and one other item
    // adds 2.
    for (const auto& item : currentRewards)
        if (item && typeid(*item) == typeid(EquipmentTreasure)) ++currentAmount;
    UpdateCondition();
}

// ---- goods ----

std::string CollectingResourcesData::Description() const {
    return Localize("Achievements/Collecting x Resources");
}
std::shared_ptr<AchievementCondition> CollectingResourcesData::GetNewAchievementCondition() const {
    return Make<CollectingResourcesCondition>();
}
void CollectingResourcesCondition::OnEnable() {
    AchievementCondition::OnEnable();
    HubEvents::OnAddInventoryItem.Add(
        this, &CollectingResourcesCondition::EventManager_OnItemAmountChanged);
}
void CollectingResourcesCondition::OnDisable() {
    AchievementCondition::OnDisable();
    HubEvents::OnAddInventoryItem.Remove(
        this, &CollectingResourcesCondition::EventManager_OnItemAmountChanged);
}
void CollectingResourcesCondition::EventManager_OnItemAmountChanged(
    InventoryType, std::shared_ptr<InventoryItem> item) {
    // The inventory type is ignored, so goods count wherever they are added. Rounding is done per
    // notification: 2.5 adds 2, 3.5 adds 4, and repeated gains of 0.4 add nothing.
    if (!item || item->Type == ItemType::None) return;
    // To the nearest whole unit, halves to the even one.
    currentAmount += static_cast<int>(std::nearbyint(item->Amount));
    UpdateCondition();
}

// ---- trading ----

std::string MoneyTradingData::Description() const {
    return ReplaceX(Localize("Achievements/Money from Trading"),
                    Quorvale::Utility::UtilityFunctions::AbbreviateMoney(Amount));
}
std::shared_ptr<AchievementCondition> MoneyTradingData::GetNewAchievementCondition() const {
    return Make<MoneyTradingCondition>();
}
void MoneyTradingCondition::OnEnable() {
    AchievementCondition::OnEnable();
    EconomyEvents::OnSellItems.Add(this, &MoneyTradingCondition::EventManager_OnSellItems);
}
void MoneyTradingCondition::OnDisable() {
    AchievementCondition::OnDisable();
    EconomyEvents::OnSellItems.Remove(this, &MoneyTradingCondition::EventManager_OnSellItems);
}
// Progress is the sum of the sale totals, not the number of sales: sales of 300 and 200 bring it
// to 500.
void MoneyTradingCondition::EventManager_OnSellItems(int total) {
    currentAmount += total;
    UpdateCondition();
}

// ---- ammunition ----

::ProjectileType BuyAmmoData::GetProjectileType() const {
    // The fixed type also serves when the list is empty, which Drawn could not handle.
    if (GenerateType == GenerateType::None || ProjectileTypes.empty()) return ProjectileType;
    return Drawn(ProjectileTypes);
}
std::string BuyAmmoData::Description() const {
    return Localize("Achievements/BuyAmmo");
}
std::shared_ptr<AchievementCondition> BuyAmmoData::GetNewAchievementCondition() const {
    return Make<BuyAmmoCondition>();
}
// The base version is called explicitly because this override replaces it. The type is then
// stored, so that the description and the purchase test below use the same draw.
void BuyAmmoCondition::FirstTimeCreated() {
    GeneratedCondition<BuyAmmoData>::FirstTimeCreated();
    if (auto data = LevelData()) projectileType = data->GetProjectileType();
}
std::string BuyAmmoCondition::Description() const {
    std::string name;
    Database* db = Database::UnSafeInstance();
    if (const ProjectileData* ammo = db ? db->GetProjectile(projectileType) : nullptr) {
        name = Localize(ammo->LocalizedName);
    } else {
        // Without a database entry the enum's own name is shown, or nothing but the number if the
        // value has no name.
        auto enumName = engine::EnumName(projectileType);
        name = enumName ? std::string(*enumName) : std::string();
    }
    return ReplaceX(AchievementCondition::Description(), std::to_string(MaxAmount()) + " " + name);
}
void BuyAmmoCondition::OnEnable() {
    AchievementCondition::OnEnable();
    Quorvale::Hub::BuyAmmoPage::OnBuyAmmo.Add(this, &BuyAmmoCondition::EventManager_OnBuyAmmo);
}
void BuyAmmoCondition::OnDisable() {
    AchievementCondition::OnDisable();
    Quorvale::Hub::BuyAmmoPage::OnBuyAmmo.Remove(this, &BuyAmmoCondition::EventManager_OnBuyAmmo);
}
// A notification carries only the type, so one matching purchase counts as one step, whatever
// quantity it delivered.
void BuyAmmoCondition::EventManager_OnBuyAmmo(::ProjectileType type) {
    if (type == projectileType) CountOne(*this);
}

// ---- ships ----

std::string BuyShipData::Description() const {
    return FixedText("Achievements/Buy a Ship", Amount);
}
std::shared_ptr<AchievementCondition> BuyShipData::GetNewAchievementCondition() const {
    return Make<BuyShipCondition>();
}
int BuyShipCondition::CurrentAmount() const {
    // With 5 ships owned and 3 used up by earlier levels the progress is 2. The floor of 0 matters
    // while the offset is larger than the list, as in a following record whose list is not filled
    // yet.
    return std::max(static_cast<int>(OwndedShips.size()) - AmountOffset, 0);
}
// Merges unlocked ships into the list without removing any or adding an id twice, so it can be run
// repeatedly. Without a database the list stays as it was.
void BuyShipCondition::RefreshCondition() {
    // The owned ships are those the catalogue's ships' records mark unlocked.
    Database* db = Database::UnSafeInstance();
    if (!db) return;
    for (const auto& ship : db->Ships) {
        if (!ship) continue;
        // Structures and enemy hulls have no player record; asking for one would log an error.
        IHullTemplate* hull = db->HullTemplate(*ship);
        auto* data = hull ? dynamic_cast<PlayerShipData*>(hull->HullShipData()) : nullptr;
        if (!data || !data->GetShipStats() || !data->GetShipStats()->Unlocked) continue;
        if (std::find(OwndedShips.begin(), OwndedShips.end(), ship->ID) == OwndedShips.end())
            OwndedShips.push_back(ship->ID);
    }
}
// Passes the surplus on through the offset instead of an amount. With 5 ships, offset 1 and a
// target of 2, the next offset is 3, leaving 2 ships for the next level. The upper clamp keeps a
// level left early from claiming ships not yet owned: 3 ships, offset 0 and target 4 give 3, so
// the next level starts at 0. The next record's own list is filled by its RefreshCondition.
void BuyShipCondition::Copy(AchievementCondition& next) {
    RefreshCondition();
    if (auto* ships = dynamic_cast<BuyShipCondition*>(&next)) {
        ships->AmountOffset =
            std::clamp(MaxAmount() + AmountOffset, 0, static_cast<int>(OwndedShips.size()));
    }
}
void BuyShipCondition::OnEnable() {
    AchievementCondition::OnEnable();
    // Picks up ships unlocked while the record was switched off, when no notification reached it;
    // the progress is then evaluated before listening starts.
    RefreshCondition();
    UpdateCondition();
    HubEvents::OnUnlockShip.Add(this, &BuyShipCondition::EventManager_OnUnlockShip);
}
void BuyShipCondition::OnDisable() {
    AchievementCondition::OnDisable();
    HubEvents::OnUnlockShip.Remove(this, &BuyShipCondition::EventManager_OnUnlockShip);
}
void BuyShipCondition::EventManager_OnUnlockShip(const std::string& shipName) {
    // The ship may already be listed from a refresh or an earlier notification; a second entry
    // would count it twice.
    if (std::find(OwndedShips.begin(), OwndedShips.end(), shipName) == OwndedShips.end())
        OwndedShips.push_back(shipName);
    UpdateCondition();
}

// ---- wheel spins ----

std::string DailySpinData::Description() const {
    return Localize("Achievements/Daily Spin x times");
}
std::shared_ptr<AchievementCondition> DailySpinData::GetNewAchievementCondition() const {
    return Make<DailySpinCondition>();
}
void DailySpinCondition::OnEnable() {
    AchievementCondition::OnEnable();
    Quorvale::SpinTheWheel::DailySpin::OnSpinComplete.Add(
        this, &DailySpinCondition::EventManager_DailySpin);
}
void DailySpinCondition::OnDisable() {
    AchievementCondition::OnDisable();
    Quorvale::SpinTheWheel::DailySpin::OnSpinComplete.Remove(
        this, &DailySpinCondition::EventManager_DailySpin);
}
// The wheel argument is unused: a completed spin of any wheel that raises this event counts as
// one.
void DailySpinCondition::EventManager_DailySpin(Quorvale::SpinTheWheel::DailySpin*) {
    CountOne(*this);
}

// ---- the Christmas tree ----

std::string OpenChristmasTreePresentData::Description() const {
    return FixedText("Achievements/Open Christmas Tree Present", Amount);
}
std::shared_ptr<AchievementCondition> OpenChristmasTreePresentData::GetNewAchievementCondition()
    const {
    return Make<OpenChristmasTreePresentCondition>();
}
void OpenChristmasTreePresentCondition::OnEnable() {
    AchievementCondition::OnEnable();
    ChristmasTreePage::OnClaimChristmasReward.Add(
        this, &OpenChristmasTreePresentCondition::EventManager_OnClaimChristmasReward);
}
void OpenChristmasTreePresentCondition::OnDisable() {
    AchievementCondition::OnDisable();
    ChristmasTreePage::OnClaimChristmasReward.Remove(
        this, &OpenChristmasTreePresentCondition::EventManager_OnClaimChristmasReward);
}
// The event brings no details of the gift, so each claim counts as one step.
void OpenChristmasTreePresentCondition::EventManager_OnClaimChristmasReward() {
    CountOne(*this);
}

}  // namespace Quorvale::Achievements
