/*
 * Reports the current level of the listed buildings once, at start.
 */
#include "game/items/harbourtown/BuildingManager.h"

#include "game/foundation/events/HubEvents.h"
#include "game/hub/BuildingProgress.h"

void BuildingManager::Start() {
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        // A gap still uses up its position, so later buildings keep their kind.
        if (!buildings[i]) continue;
        HubEvents::BuildingUpdated(static_cast<::BuildingType>(i),
                                   Quorvale::Hub::BuildingProgress::Of(buildings[i]).GetLevel());
    }
}
