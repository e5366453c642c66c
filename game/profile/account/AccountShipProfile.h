#pragma once

#include "game/ships/core/ShipProfile.h"

class Account;

// The ships' view of the live profile: current ship, upgrades, gun upgrade, level, story
// progress, stats, saved hull, steering layout, camera zoom, special-power counts, currencies
// and the profile's change notice come from the Account; the saved texts (and with them the
// ships' save records, which keep the crew) are the save store's. Installed by the Account
// while it is the live profile.
//
// A special power bought with gold or gems saves the profile at once: the currency saves
// itself on every change, and the count must reach the store with it, or a game closed before
// the next save trigger would keep the payment and lose the power.
class AccountShipProfile : public CatalogueShipProfile {
public:
    explicit AccountShipProfile(Account& account) : account_(account) {}

    std::string CurrentShipId() override;
    std::string SavedText(const std::string& key) override;
    void SetSavedText(const std::string& key, const std::string& text) override;
    PlayerShipData* CurrentPlayerShipData() override;
    float CalcUpgrade(UpgradeSlotType type) override;
    std::string CurrentGunUpgradeId() override;
    int CurrentStoryQuestIndex() override;
    int Level() override;
    std::shared_ptr<StatsModifierData> GetPlayerStats(bool includeShip, bool addBuff) override;
    std::shared_ptr<HealthModifierSaveData> GetHealthSaveData() override;
    int MovementControls() override;
    float CameraZoomDistance() override;
    int SpecialPowerAmount(SpecialType type) override;
    bool PurchaseSpecialPower(SpecialType type, int amount, int price, CurrencyType currency,
                              engine::Vector3 UIPosition) override;
    engine::Event<>& OnChanged() override;
    void IncrementStat(const std::string& name, std::int64_t amount) override;

private:
    Account& account_;
};
