#pragma once

#include <memory>
#include <string>

#include "game/hub/shipyard/UpgradeSlotType.h"

class HealthModifierSaveData;
class PlayerShipData;
class StatsModifierData;

// What the ships read and write of the player's profile: the current ship, its upgrades, its
// crew and its saved hull, the chosen gun upgrade, the level and the story progress.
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
    // The saved hull record of the current ship (created at full health when missing).
    virtual std::shared_ptr<HealthModifierSaveData> GetHealthSaveData() = 0;
    // The steering layout the player chose (Wheel 0, Arrows 1).
    virtual int MovementControls() = 0;
};
