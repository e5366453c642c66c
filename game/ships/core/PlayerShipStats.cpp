// The live save record of a player ship form. Kept apart from PlayerShipData.h, which the
// content catalogue reads as a plain record.
#include <cmath>

#include "engine/core/StaticState.h"
#include "game/hub/api/ShipStats.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/core/ShipProfile.h"

decltype(PlayerShipData::recordsGeneration_) PlayerShipData::recordsGeneration_ = 0;
const bool PlayerShipData::staticResets_ = [] {
    // A new generation rather than the first: the records may outlive the reset, and each
    // must read its stats again as in a fresh process.
    engine::StaticState::Add(&recordsGeneration_, sizeof(recordsGeneration_),
                             [] { ++PlayerShipData::recordsGeneration_; });
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();

std::shared_ptr<ShipStats> PlayerShipData::GetShipStats() {
    if (!shipStats_ || shipStatsGeneration_ != recordsGeneration_) {
        shipStats_ = ShipStats::LoadStats(this);
        shipStatsGeneration_ = recordsGeneration_;
    }
    return shipStats_;
}

int PlayerShipData::MaxCrew() {
    return static_cast<int>(std::ceil(ShipProfile::Get().CalcUpgrade(UpgradeSlotType::Crew)));
}
