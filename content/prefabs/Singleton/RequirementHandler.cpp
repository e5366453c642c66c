// The shipyard tier tracker's template: the tier table, entry k being what it takes to go from
// tier k to tier k + 1.
#include "game/hub/shipyard/RequirementHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

namespace {

using Quorvale::Garage::Requirement;
using Quorvale::Garage::RequirementHandler;
using Quorvale::Garage::UnlockType;

// Builds the one kind of requirement this table uses, a shipyard tier to be reached, so that each
// entry below need only name the tier number.
Requirement ShipyardTier(int tier) {
    Requirement requirement;
    requirement.UnlockType = UnlockType::ShipyardTierRequired;
    requirement.UpgradeLevelRequired = tier;
    return requirement;
}

const engine::RegisterTemplate kRequirementHandler("Singleton/RequirementHandler",
                                                   [](engine::GameObject& root) {
                                                       auto* handler =
                                                           root.AddComponent<RequirementHandler>();
                                                       // The first number of an entry repeats its position,
                                                       // so a new entry has to keep the two in step. The
                                                       // tier asked for is two above that number: entry 0
                                                       // asks for shipyard tier 2, entry 1 for tier 3. The
                                                       // last entry lists nothing, as the table holds no
                                                       // tier after it.
                                                       handler->Tiers = {
                                                           {0, {ShipyardTier(2)}},
                                                           {1, {ShipyardTier(3)}},
                                                           {2, {}},
                                                       };
                                                   });

}  // namespace
