/*
 * Passes a row's tier request on as a hub event.
 */
#include "game/hub/customise/FlagListItem.h"

#include "game/foundation/events/HubEvents.h"

namespace Quorvale::Hub {

void FlagListItem::OnLevelRequired() {
    HubEvents::OpenUpgradePage();
}

}  // namespace Quorvale::Hub
