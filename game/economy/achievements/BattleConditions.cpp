/*
 * Counts progress for achievements earned in battle and on the world map. Each data class supplies
 * an objective text and makes an empty record of its kind. That record adds a handler to a game
 * event when its map is enabled and removes the same handler when the map is disabled, so the Add
 * and Remove calls must stay paired. The handler checks the event against the record's level data
 * where the kind has a filter, then passes the record to CountOne, which raises the amount by one
 * and reports it.
 */
#include "game/economy/achievements/BattleConditions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ai/ships/Enemy.h"
#include "game/economy/achievements/AchievementManager.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/quests/factions/NationsManager.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace Quorvale::Achievements {

namespace {

// A display name of a faction for the kill text: the nation's localised name, else the
// faction's own name; empty for none.
std::string FactionName(Factions faction) {
    if (faction == Factions::None) return {};
    std::string shown = Quorvale::Quests::NationsManager::GetFactionName(faction, false);
    if (!shown.empty()) return shown;
    // The lookup gives an optional, so a value without a registered name ends as an empty string,
    // and the kill text then shows the number alone.
    auto name = engine::EnumName(faction);
    return name ? std::string(*name) : std::string();
}

}  // namespace

// ---- dash ----

std::string DashData::Description() const {
    return FixedText("Easter/Challenge3Description", Amount);
}
std::shared_ptr<AchievementCondition> DashData::GetNewAchievementCondition() const {
    return Make<DashCondition>();
}
void DashCondition::OnEnableBattleMap() {
    EventManager::OnSpecialUsed.Add(this, &DashCondition::OnSkillUsed);
}
void DashCondition::OnDisableBattleMap() {
    EventManager::OnSpecialUsed.Remove(this, &DashCondition::OnSkillUsed);
}
void DashCondition::OnSkillUsed(SpecialType type) {
    if (type == SpecialType::Dash) CountOne(*this);
}

// ---- legendary ships ----

std::string DestroyLegendaryShipData::Description() const {
    return Localize("Easter/Challenge4Description");
}
std::shared_ptr<AchievementCondition> DestroyLegendaryShipData::GetNewAchievementCondition() const {
    return Make<DestroyLegendaryShipCondition>();
}
void DestroyLegendaryShipCondition::OnEnableBattleMap() {
    EventManager::OnLegendaryDestroyed.Add(this,
                                           &DestroyLegendaryShipCondition::OnLegendaryDestroyed);
}
void DestroyLegendaryShipCondition::OnDisableBattleMap() {
    EventManager::OnLegendaryDestroyed.Remove(this,
                                              &DestroyLegendaryShipCondition::OnLegendaryDestroyed);
}
// One event counts at most once, and only when the ship type equals the one in the level data. The
// target of this kind is 1, so the first match reaches it.
void DestroyLegendaryShipCondition::OnLegendaryDestroyed(::ShipType type) {
    auto data = LevelData();
    if (data && data->ShipType == type) CountOne(*this);
}

// ---- mortar kills ----

std::string DestroyShipWithMortarData::Description() const {
    return Localize("Achievements/Destroy Ship Mortar");
}
std::shared_ptr<AchievementCondition> DestroyShipWithMortarData::GetNewAchievementCondition()
    const {
    return Make<DestroyShipWithMortarCondition>();
}
void DestroyShipWithMortarCondition::OnEnableBattleMap() {
    EventManager::OnEnemyKilled.Add(this,
                                    &DestroyShipWithMortarCondition::EventManager_OnEnemyKilled);
}
void DestroyShipWithMortarCondition::OnDisableBattleMap() {
    EventManager::OnEnemyKilled.Remove(this,
                                       &DestroyShipWithMortarCondition::EventManager_OnEnemyKilled);
}
// Counts a kill only if mortar balls are the sole recorded source of damage. With damagedBy
// holding MortarBall = true and None = true the kill counts; adding any other type with true
// rejects it, whatever the order of the entries. An empty map leaves `mortar` false, so a ship
// with no recorded hits is not counted.
void DestroyShipWithMortarCondition::EventManager_OnEnemyKilled(engine::Transform* tr) {
    if (!tr) return;
    const Health* health = tr->GetComponentInChildren<Health>(true);
    if (!health) return;
    bool mortar = false;
    for (const auto& [type, damaged] : health->damagedBy) {
        // An entry may be present with a false flag, so being in the map is not enough to count as
        // a hit.
        if (!damaged || type == ProjectileType::None) continue;
        if (type != ProjectileType::MortarBall) return;  // another shot hit it too
        mortar = true;
    }
    if (mortar) CountOne(*this);
}

// ---- kills ----

std::string KillAchievementData::Description() const {
    // The "{x}" stays in the text here because the target may differ from record to record;
    // KillCondition::Description fills it in.
    return Localize("Achievements/Destroy x ships");
}
std::shared_ptr<AchievementCondition> KillAchievementData::GetNewAchievementCondition() const {
    return Make<KillCondition>();
}
// Fixes the target once, when the record is made. With MinKills 5 and MaxKills 10 a random target
// is 5 to 9, since the upper bound is excluded.
void KillCondition::FirstTimeCreated() {
    if (auto data = LevelData())
        maxAmount =
            data->UseRandomAmount ? DrawAmount(data->MinKills, data->MaxKills) : data->MaxKills;
}
// A random target is read from the record, so it stays as drawn. A fixed one is read from the
// level data on each call, so the stored maxAmount is not used for it.
int KillCondition::MaxAmount() const {
    auto data = LevelData();
    if (!data) return 0;
    return data->UseRandomAmount ? maxAmount : data->MaxKills;
}
// Puts the number and, if a faction is set, its name into the one "{x}": a target of 12 gives
// "12", or "12 " followed by the faction's name.
std::string KillCondition::Description() const {
    auto data = LevelData();
    std::string value = std::to_string(MaxAmount());
    const std::string faction = data ? FactionName(data->Faction) : std::string();
    if (!faction.empty()) value += " " + faction;
    return ReplaceX(AchievementCondition::Description(), value);
}
void KillCondition::OnEnableBattleMap() {
    EventManager::OnEnemyKilled.Add(this, &KillCondition::EventManager_OnEnemyKilled);
}
void KillCondition::OnDisableBattleMap() {
    EventManager::OnEnemyKilled.Remove(this, &KillCondition::EventManager_OnEnemyKilled);
}
// Without a faction in the level data the transform is not looked at, so even a null one counts.
// With a faction, the kill needs an Enemy component on the transform itself, and its faction must
// match.
void KillCondition::EventManager_OnEnemyKilled(engine::Transform* tr) {
    auto data = LevelData();
    if (!data) return;
    if (data->Faction != Factions::None) {
        const Enemy* enemy = tr ? tr->GetComponent<Enemy>() : nullptr;
        if (!enemy || enemy->Faction != data->Faction) return;
    }
    CountOne(*this);
}

// ---- endless waves ----

std::string PlayEndlessData::Description() const {
    return FixedText("Easter/Challenge2Description", Amount);
}
std::shared_ptr<AchievementCondition> PlayEndlessData::GetNewAchievementCondition() const {
    return Make<PlayEndlessCondition>();
}
// Works out from the new scene state whether waves should be heard, and leaves it to Listen to act
// only on a change. Moving from BattleMap to Endless therefore keeps the existing subscription.
void PlayEndlessCondition::OnSceneSwitch() {
    const ::SceneState state = LoadInScenes::CurrentSceneState();
    Listen(state == ::SceneState::BattleMap || state == ::SceneState::Endless ||
           state == ::SceneState::FortDefence);
}
// Both the battle map hooks and OnSceneSwitch come through here, and they can ask for the same
// state twice in a row. The flag turns the repeat into a no-op, so the handler is added once and a
// cleared wave counts once.
void PlayEndlessCondition::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on)
        EventManager::OnWaveClear.Add(this, &PlayEndlessCondition::OnWaveComplete);
    else
        EventManager::OnWaveClear.Remove(this, &PlayEndlessCondition::OnWaveComplete);
}
// The wave number is ignored: clearing wave 1 and clearing wave 20 both add one.
void PlayEndlessCondition::OnWaveComplete(int) {
    CountOne(*this);
}

// ---- kills counted for the referral ----

std::string ReferToFriendData::Description() const {
    return FixedText("Achievements/Refer to a Friend", Amount);
}
std::shared_ptr<AchievementCondition> ReferToFriendData::GetNewAchievementCondition() const {
    return Make<ReferToFriendCondition>();
}
void ReferToFriendCondition::OnEnableBattleMap() {
    EventManager::OnEnemyKilled.Add(this, &ReferToFriendCondition::EventManager_OnEnemyKilled);
}
void ReferToFriendCondition::OnDisableBattleMap() {
    EventManager::OnEnemyKilled.Remove(this, &ReferToFriendCondition::EventManager_OnEnemyKilled);
}
void ReferToFriendCondition::EventManager_OnEnemyKilled(engine::Transform*) {
    CountOne(*this);
    // Saving comes after CountOne so that the stored amount includes this kill. The manager can be
    // absent, in which case the count changes in memory only.
    if (SettlementAchievementManager) SettlementAchievementManager->Save();
}

// ---- seasonal treasure hunt ----

std::string BeaconsPresentsData::Description() const {
    return FixedText("Achievements/Beacons presents", Amount);
}
std::shared_ptr<AchievementCondition> BeaconsPresentsData::GetNewAchievementCondition() const {
    return Make<BeaconsPresentsCondition>();
}
void BeaconsPresentsCondition::OnEnableMissionMap() {
    MissionMapEvents::OnChristmasTreasureFound.Add(
        this, &BeaconsPresentsCondition::MissionMapEvents_OnChristmasTreasureFound);
}
void BeaconsPresentsCondition::OnDisableMissionMap() {
    MissionMapEvents::OnChristmasTreasureFound.Remove(
        this, &BeaconsPresentsCondition::MissionMapEvents_OnChristmasTreasureFound);
}
// Only finds from the hunt named in the level data count, so records for different hunts can
// listen to the same event side by side. The per-location flags in saveData are not touched here.
void BeaconsPresentsCondition::MissionMapEvents_OnChristmasTreasureFound(TreasureHuntType hunt) {
    auto data = LevelData();
    if (!data || data->Type != hunt) return;
    CountOne(*this);
    if (SettlementAchievementManager) SettlementAchievementManager->Save();
}

// ---- travelling merchant ----

std::string TravelingMerchantPurchaseData::Description() const {
    return FixedText("Easter/Challenge7Description", Amount);
}
std::shared_ptr<AchievementCondition> TravelingMerchantPurchaseData::GetNewAchievementCondition()
    const {
    return Make<TravelingMerchantPurchaseCondition>();
}
void TravelingMerchantPurchaseCondition::OnEnableMissionMap() {
    EventManager::OnTravelingMerchantPurchase.Add(
        this, &TravelingMerchantPurchaseCondition::OnPurchaseItem);
}
void TravelingMerchantPurchaseCondition::OnDisableMissionMap() {
    EventManager::OnTravelingMerchantPurchase.Remove(
        this, &TravelingMerchantPurchaseCondition::OnPurchaseItem);
}
// The event carries no item or price, so one purchase event is one step of progress.
void TravelingMerchantPurchaseCondition::OnPurchaseItem() {
    CountOne(*this);
}

}  // namespace Quorvale::Achievements
