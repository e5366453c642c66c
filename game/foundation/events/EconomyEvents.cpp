#include "game/foundation/events/EconomyEvents.h"

#define SALTREIGN_CLEAR_ECONOMY_SLOT(event, ...) EconomyEvents::event.Clear();
void EconomyEvents::ClearAll() {
    SALTREIGN_ECONOMY_EVENTS(SALTREIGN_CLEAR_ECONOMY_SLOT)
}
