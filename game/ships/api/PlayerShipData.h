#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "engine/core/Log.h"
#include "engine/core/Vector3.h"
#include "game/foundation/content/ShipDataObject.h"
#include "game/hub/api/CameraSetting.h"
#include "game/hub/api/UnlockType.h"
#include "game/hub/api/UpgradeSlotType.h"
#include "game/liveops/api/ILiveOps.h"

class ShipStats;

// The ship form of ships the player can own: how it is unlocked and priced in the shipyard,
// where its model floats and how the hub camera frames it, its stat ranges, cargo size,
// companions and abilities, and its live save record (GetShipStats()).
class PlayerShipData : public ShipDataObject {
public:
    // The range of one stat's upgrades.
    struct ShipUpgrade {
        UpgradeSlotType Type = UpgradeSlotType::Hull;
        float Min = 0.0f;
        float Max = 1.0f;

        SALTREIGN_RECORD("ShipUpgrade", Type, Min, Max)
    };

    enum class SpecialAbility : int {
        None = 0,
        Ramming = 1,
        Spoopy = 2,
        UnlimitedFireballs = 3,
        DoubleChests = 4,
        FleetSupport = 5,
        BallisticCannon = 6,
    };

    Quorvale::Garage::UnlockType UnlockType = Quorvale::Garage::UnlockType::None;
    std::vector<Quorvale::Garage::Requirement> Requirements;  // to be bought in the shipyard
    int LevelRequired = 0;                                    // shipyard level, 0-based
    engine::Vector3 ShipYardSpawnOffset;  // the model's place under the shipyard's parent
    float PurchaseCost = 1.0f;            // price factor of buying the ship
    float UpgradeCost = 1.0f;             // price factor of its stat upgrades
    std::string IAPId;                    // the store product of the ship
    float RewardMultiplier = 1.0f;        // multiplier on battle rewards
    Quorvale::Hub::CameraSetting ShopCameraSettings;  // the shipyard's framing of the model
    Quorvale::Hub::CameraSetting FlagCustomizeCameraSettings;
    Quorvale::Hub::CameraSetting SailCustomizeCameraSettings;
    Quorvale::Hub::CameraSetting SkinCustomizeCameraSettings;
    std::string FireBaseID;                   // remote switch that releases the ship; "" = released
    std::vector<ShipUpgrade> ShipMaxUpgrade;  // one row per upgrade slot
    float InventorySpace = 0.0f;              // cargo size, fraction 0..1
    std::vector<std::string> Companions;      // catalogue ids of companion ships; "" skipped
    std::vector<SpecialAbility> Abilities;    // abilities built into the ship

    // The ship's live save record: loaded once and kept; loaded again after the save store
    // (re)loads or the profile changes (ReloadRecords). Shared by the ship, the shipyard and
    // the profile. Defined with the ship layer (PlayerShipStats.cpp).
    std::shared_ptr<ShipStats> GetShipStats();
    // Every ship loads its record again on its next GetShipStats().
    static void ReloadRecords() { ++recordsGeneration_; }
    // The current ship's crew capacity (its crew value rounded up), whichever ship is asked.
    static int MaxCrew();
    // Released unless the ship waits on its remote switch (FireBaseID).
    bool Released() const {
        return FireBaseID.empty() || providers::Provider<ILiveOps>::Get().RemoteSwitch(FireBaseID);
    }

    // The first row of that slot type; a missing row is logged and read as the range 0..1.
    ShipUpgrade GetShipStats(UpgradeSlotType type) const {
        for (const ShipUpgrade& upgrade : ShipMaxUpgrade) {
            if (upgrade.Type == type) return upgrade;
        }
        engine::Log::Error("<color=yellow>Error:</color> type:" + ToString(type) +
                           "is not set in " + name());
        ShipUpgrade fallback;
        fallback.Type = type;
        fallback.Max = 1.0f;
        return fallback;
    }
    bool HasAbility(SpecialAbility ability) const {
        for (SpecialAbility a : Abilities) {
            if (a == ability) return true;
        }
        return false;
    }

    SALTREIGN_RECORD_DERIVED("PlayerShipData", ShipDataObject, UnlockType, Requirements,
                             LevelRequired, ShipYardSpawnOffset, PurchaseCost, UpgradeCost, IAPId,
                             RewardMultiplier, ShopCameraSettings, FlagCustomizeCameraSettings,
                             SailCustomizeCameraSettings, SkinCustomizeCameraSettings, FireBaseID,
                             ShipMaxUpgrade, InventorySpace, Companions, Abilities)

private:
    static int recordsGeneration_;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
    std::shared_ptr<ShipStats> shipStats_;
    int shipStatsGeneration_ = -1;
};
