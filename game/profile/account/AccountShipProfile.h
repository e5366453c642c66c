#pragma once

#include "game/ships/core/ShipProfile.h"

class Account;

// The ships' view of the live profile: current ship, upgrades, gun upgrade, level, story
// progress, stats, saved hull and steering layout come from the Account. The crew count stays
// in memory (the per-ship save record that will hold it is not kept yet). Installed by the
// Account while it is the live profile.
class AccountShipProfile : public CatalogueShipProfile {
public:
    explicit AccountShipProfile(Account& account) : account_(account) {}

    std::string CurrentShipId() override;
    PlayerShipData* CurrentPlayerShipData() override;
    float CalcUpgrade(UpgradeSlotType type) override;
    std::string CurrentGunUpgradeId() override;
    int CurrentStoryQuestIndex() override;
    int Level() override;
    std::shared_ptr<StatsModifierData> GetPlayerStats(bool includeShip, bool addBuff) override;
    std::shared_ptr<HealthModifierSaveData> GetHealthSaveData() override;
    int MovementControls() override;

private:
    Account& account_;
};
