#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/ships/core/IShipProfile.h"

// The profile seam of the ships: ShipProfile::Get() is the IShipProfile in use. The player
// profile installs its adapter with ShipProfile::Set(...); until then (and after Set(nullptr))
// a CatalogueShipProfile answers from the content catalogue.
class ShipProfile {
public:
    static IShipProfile& Get();
    static void Set(std::shared_ptr<IShipProfile> profile);

private:
    static std::shared_ptr<IShipProfile> current_;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
};

// The stand-in profile: the catalogue's first ship (or the id given), no upgrades bought (a
// slot's value is the low end of its range), no gun upgrade, level 1, the story not begun,
// stats from the ship's own modifiers, and saved hull, steering layout, camera zoom, gold,
// gems, special-power counts and saved texts kept in memory (a fresh profile: all 0).
// The crew is the current ship's save record's, saved with it; a ship without a stored record
// yet sails with its full crew (which is then saved), until the tavern recruits crew.
class CatalogueShipProfile : public IShipProfile {
public:
    std::string ShipId;  // "" = the catalogue's first ship

    std::string CurrentShipId() override;
    PlayerShipData* CurrentPlayerShipData() override;
    float CalcUpgrade(UpgradeSlotType type) override;
    std::string CurrentGunUpgradeId() override { return {}; }
    int CurrentStoryQuestIndex() override { return 0; }
    int Level() override { return 1; }
    std::shared_ptr<StatsModifierData> GetPlayerStats(bool includeShip, bool addBuff) override;
    int CurrentCrew() override;
    void SetCurrentCrew(int crew) override;
    std::string SavedText(const std::string& key) override {
        const auto it = saved_.find(key);
        return it == saved_.end() ? std::string() : it->second;
    }
    void SetSavedText(const std::string& key, const std::string& text) override {
        saved_[key] = text;
    }
    std::shared_ptr<HealthModifierSaveData> GetHealthSaveData() override;
    // Follows EventManager::SetMovementControl while this profile is in use.
    int MovementControls() override;
    float CameraZoomDistance() override { return ZoomDistance; }
    int SpecialPowerAmount(SpecialType type) override;
    bool PurchaseSpecialPower(SpecialType type, int amount, int price, CurrencyType currency,
                              engine::Vector3 UIPosition) override;
    engine::Event<>& OnChanged() override { return changed_; }

    float ZoomDistance = 0.0f;
    int HardCurrency = 0;  // gold
    int IAPCurrency = 0;   // gems

private:
    engine::Event<> changed_;
    std::map<SpecialType, int> specials_;
    std::map<std::string, std::string> saved_;
    int movementControls_ = 0;
    bool listening_ = false;
    int crew_ = -1;  // without a ship record; -1: not yet taken from the capacity
    std::shared_ptr<HealthModifierSaveData> health_;
};
