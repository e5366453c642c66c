/*
 * Answers each boost query by handing this asset's Boost list to BoostSet; GetBoost also passes
 * the asset's own name along with the list.
 */
#include "game/foundation/content/StatsModifiere.h"

#include "game/foundation/content/BoostSet.h"

float StatsModifiere::GetAverageBoosts() const {
    return BoostSet::Average(Boost);
}

int StatsModifiere::Rank() const {
    return BoostSet::Rank(Boost);
}

::Boost StatsModifiere::GetBoost(UpgradeSlotType type) const {
    return BoostSet::Get(Boost, type, name());
}

float StatsModifiere::GetBoostValue(UpgradeSlotType type) const {
    return BoostSet::Value(Boost, type);
}
