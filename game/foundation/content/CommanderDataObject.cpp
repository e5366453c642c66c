/*
 * Forwards a commander's boost questions to the shared BoostSet rules, passing the asset's own
 * name for the log line.
 */
#include "game/foundation/content/CommanderDataObject.h"

#include "game/foundation/content/BoostSet.h"

float CommanderDataObject::GetAverageBoosts() const {
    return BoostSet::Average(Boost);
}

int CommanderDataObject::Rank() const {
    return BoostSet::Rank(Boost);
}

::Boost CommanderDataObject::GetBoost(UpgradeSlotType type) const {
    return BoostSet::Get(Boost, type, name());
}
