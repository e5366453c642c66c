#include "game/economy/gemmine/GemMineBuilding.h"

#include "game/foundation/events/HubEvents.h"

namespace Quorvale::Hub {

void GemMineBuilding::OnEnable() {
    Building::OnEnable();
    HubEvents::OnGemMineActivated.Add(this, [this] { UpdateBuilding(); });
    UpdateBuilding();
}

void GemMineBuilding::OnDisable() {
    Building::OnDisable();
    HubEvents::OnGemMineActivated.RemoveAll(this);
}

void GemMineBuilding::UpdateBuilding() {
    // A building shown at a higher level keeps that level's model.
    if (curLevel < 1) UpdateBuilding(1);
}

}  // namespace Quorvale::Hub
