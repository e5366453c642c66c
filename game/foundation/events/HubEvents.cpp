/*
 * Defines the hub's slots and raisers by expanding its event table.
 */
#include "game/foundation/events/HubEvents.h"

#define SALTREIGN_HUB_OWNER HubEvents
SALTREIGN_HUB_EVENTS(SALTREIGN_HUB_DEFINED_EVENT)
#undef SALTREIGN_HUB_OWNER
