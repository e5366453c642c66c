#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/RecordFields.h"
#include "game/foundation/core/Singleton.h"
#include "game/hub/api/UnlockType.h"
#include "game/worldmap/legendary/BossShipData.h"

namespace Quorvale::Garage {

// The highest shipyard tier the player has reached, kept in the plain preference
// "HighestShipyardTier" (0-based, never lowered). Entry k of Tiers lists what it takes to go
// from tier k to k + 1: shipyard levels (heard from the shipyard's tier event) and defeated
// boss ships (heard from the boss-killed event). At most one tier is gained per refresh.
// The table comes from the service's template "Singleton/RequirementHandler".
class RequirementHandler : public Singleton<RequirementHandler> {
public:
    static constexpr const char* kPreference = "HighestShipyardTier";

    struct TierRequirement {
        int Tier = 0;
        std::vector<Requirement> Requirements;

        SALTREIGN_RECORD("RequirementHandler+TierRequirement", Tier, Requirements)
    };

    std::vector<TierRequirement> Tiers;

    int HighestTier();
    void EventManager_OnBossKilled(const std::string& id);
    void LoadBossData();
    void RefreshRequirements();
    void EventManager_OnShipyardTierUpgraded(int level);
    // The shipyard building's saved level as this service holds it; -1 until read.
    int ShipyardTier() const { return shipyardTier; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void OnDestroy() override;

protected:
    void Ini() override;

private:
    std::vector<std::shared_ptr<LegendaryShipSaveData>> bossData;
    int shipyardTier = -1;
    int highestTier = -1;
    bool subscribed_ = false;
};

}  // namespace Quorvale::Garage
