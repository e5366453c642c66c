#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "game/economy/api/CurrencyType.h"
#include "game/hub/api/UpgradeSlotType.h"
#include "game/ships/api/SpecialType.h"

class HealthModifierSaveData;
class PlayerShipData;
class StatsModifierData;

// What the ships read and write of the player's profile: the current ship, its upgrades, its
// crew and its saved hull, the chosen gun upgrade, the level, the story progress, the camera's
// zoom setting and the owned special powers with the currencies that buy them.
// ShipProfile holds the one in use; until the profile installs its own, the catalogue default
// (CatalogueShipProfile) answers.
class IShipProfile {
public:
    virtual ~IShipProfile() = default;

    virtual std::string CurrentShipId() = 0;
    // The content record of the current ship; none when the catalogue has none.
    virtual PlayerShipData* CurrentPlayerShipData() = 0;
    // The current ship's upgraded value of a slot (for Crew: the crew capacity).
    virtual float CalcUpgrade(UpgradeSlotType type) = 0;
    // The id of the chosen gun upgrade; "" when none is chosen.
    virtual std::string CurrentGunUpgradeId() = 0;
    virtual int CurrentStoryQuestIndex() = 0;
    virtual int Level() = 0;
    // The player's stats: equipment, plus the current ship's modifiers when includeShip.
    virtual std::shared_ptr<StatsModifierData> GetPlayerStats(bool includeShip, bool addBuff) = 0;
    // The crew count kept in the current ship's save record.
    virtual int CurrentCrew() = 0;
    virtual void SetCurrentCrew(int crew) = 0;
    // The save store's text under a key ("" when none) and its write; the ships' save records
    // (ShipStats) live there.
    virtual std::string SavedText(const std::string& key) = 0;
    virtual void SetSavedText(const std::string& key, const std::string& text) = 0;
    // The saved hull record of the current ship (created at full health when missing).
    virtual std::shared_ptr<HealthModifierSaveData> GetHealthSaveData() = 0;
    // The steering layout the player chose (Wheel 0, Arrows 1).
    virtual int MovementControls() = 0;
    // The player's closest chase-camera zoom distance.
    virtual float CameraZoomDistance() = 0;
    // The owned count of a special power; 0 when the profile holds none.
    virtual int SpecialPowerAmount(SpecialType type) = 0;
    // Pays `price` in `currency` (only HardCurrency and IAPCurrency buy anything; the position
    // is where the spent coins fly from) and on success adds `amount` to the owned count. The
    // new count is saved together with the spent currency before this returns, so a game
    // closed afterwards keeps both or neither. False (nothing changed) when it cannot pay.
    virtual bool PurchaseSpecialPower(SpecialType type, int amount, int price,
                                      CurrencyType currency, engine::Vector3 UIPosition) = 0;
    // Raised when the profile's shown values changed (counts, currencies): displays redraw.
    virtual engine::Event<>& OnChanged() = 0;
    // Adds to one of the player's statistics by name ("mortar_used"); the catalogue stand-in
    // keeps none.
    virtual void IncrementStat(const std::string& name, std::int64_t amount) {}
};
