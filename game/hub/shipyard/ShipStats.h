#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/hub/shipyard/UpgradeSlotType.h"
#include "game/ships/core/IShipProfile.h"
#include "game/ships/core/ShipProfile.h"

// The saved stats of the player's current ship, as the harbour and the battles change them.
// So far its crew: a view over the profile seam, whose crew writer saves the ship's record.
class ShipStats {
public:
    explicit ShipStats(IShipProfile& profile) : profile_(&profile) {}
    // The current ship's record.
    static ShipStats CurrentShipSaveData() { return ShipStats(ShipProfile::Get()); }

    int Crew() const { return profile_->CurrentCrew(); }
    // The crew capacity of the ship with its upgrades.
    int MaxCrew() const {
        return static_cast<int>(std::ceil(profile_->CalcUpgrade(UpgradeSlotType::Crew)));
    }
    // Adds `value` crew, up to the ship's capacity (a crew already above it is kept), and
    // saves; zero or negative values change nothing.
    void AddCrew(int value) {
        if (value <= 0) return;
        const int crew = Crew();
        const int capped = std::max(crew, std::min(crew + value, MaxCrew()));
        if (capped != crew) profile_->SetCurrentCrew(capped);
    }

    // The seeds of the equipment fitted to the ship, one per equipment slot ("" for an empty
    // slot). None yet: comes with The shipyard: per-ship save record, ship models, buying and
    // selecting ships, selection states and unlock requirements.
    std::vector<std::string> Equipment() const { return {}; }

private:
    IShipProfile* profile_;
};
