#include "game/foundation/events/HubEvents.h"

#define SALTREIGN_HUB_OWNER HubEvents
SALTREIGN_HUB_EVENTS(SALTREIGN_HUB_DEFINED_EVENT)
#undef SALTREIGN_HUB_OWNER

#define SALTREIGN_CLEAR_HUB_SLOT(event, ...) HubEvents::event.Clear();
void HubEvents::ClearAll() {
    SALTREIGN_HUB_EVENTS(SALTREIGN_CLEAR_HUB_SLOT)
}
