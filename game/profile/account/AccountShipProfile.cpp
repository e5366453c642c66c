/*
 * Forwards the ships' reads to the account, the save store, the saved hull data and the player
 * statistics. It caches nothing, so each call asks the source afresh. Buying a special power is
 * the one multi-step operation: it pays, raises the count, saves and then notifies, in that order.
 */
#include "game/profile/account/AccountShipProfile.h"

#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/social/PlayerStatsManager.h"

std::string AccountShipProfile::CurrentShipId() {
    return account_.CurrentShipId.HardSetProperty();
}

// A key with no saved text reads as empty text.
std::string AccountShipProfile::SavedText(const std::string& key) {
    return SecurePlayerPrefs::GetString(key, "");
}

void AccountShipProfile::SetSavedText(const std::string& key, const std::string& text) {
    SecurePlayerPrefs::SetString(key, text);
}

PlayerShipData* AccountShipProfile::CurrentPlayerShipData() {
    return account_.CurrentPlayerShipData();
}

float AccountShipProfile::CalcUpgrade(UpgradeSlotType type) {
    return account_.CalcUpgrade(type);
}

std::string AccountShipProfile::CurrentGunUpgradeId() {
    return account_.CurrentGunUpgradeId.HardSetProperty();
}

int AccountShipProfile::CurrentStoryQuestIndex() {
    return account_.CurrentStoryQuestIndex();
}

int AccountShipProfile::Level() {
    return account_.Level();
}

std::shared_ptr<StatsModifierData> AccountShipProfile::GetPlayerStats(bool includeShip,
                                                                      bool addBuff) {
    return account_.GetPlayerStats(includeShip, addBuff);
}

std::shared_ptr<HealthModifierSaveData> AccountShipProfile::GetHealthSaveData() {
    return PlayerData::GetHealthSaveData();
}

int AccountShipProfile::MovementControls() {
    return static_cast<int>(account_.MovementControls());
}

float AccountShipProfile::CameraZoomDistance() {
    return static_cast<float>(account_.CameraZoomDistance.HardSetProperty());
}

int AccountShipProfile::SpecialPowerAmount(SpecialType type) {
    // Find gives null for a power with no entry, which counts as 0.
    const int* held = account_.SpecialPowerAmounts.HardSetProperty().Find(type);
    return held ? *held : 0;
}

// Payment comes first: a refused purchase returns false with the counts, the save and the
// listeners untouched.
bool AccountShipProfile::PurchaseSpecialPower(SpecialType type, int amount, int price,
                                              CurrencyType currency, engine::Vector3 UIPosition) {
    if (!account_.PurchaseItem(price, currency, UIPosition)) return false;
    // The edit is made on a copy and handed back through SetProperty, so the property itself
    // receives the new map. Holding 2 and buying 3 stores 5; with no entry yet, it stores 3.
    Account::SpecialPowerMap counts = account_.SpecialPowerAmounts.HardSetProperty();
    counts.Set(type, SpecialPowerAmount(type) + amount);
    account_.SpecialPowerAmounts.SetProperty(std::move(counts));
    // Saving has to follow SetProperty, or the old count would be written. Listeners are told
    // last, so they already read the new count.
    account_.Save();
    account_.AccountChanged();
    return true;
}

engine::Event<>& AccountShipProfile::OnChanged() {
    return account_.OnChanged;
}

void AccountShipProfile::IncrementStat(const std::string& name, std::int64_t amount) {
    Quorvale::SocialPlatforms::PlayerStatsManager::Instance().IncrementStat(name, amount);
}
