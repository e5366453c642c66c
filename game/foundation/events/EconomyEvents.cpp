/*
 * Expands the market's event table into the definitions belonging to `EconomyEvents`.
 */
#include "game/foundation/events/EconomyEvents.h"

#define SALTREIGN_HUB_OWNER EconomyEvents
SALTREIGN_ECONOMY_EVENTS(SALTREIGN_HUB_DEFINED_EVENT)
#undef SALTREIGN_HUB_OWNER
