#include "game/arena/AreaManager.h"

namespace Tindrel::Networking {

std::vector<AreaDamageData> AreaManager::CalculateDamage(engine::Transform*, float,
                                                         const std::vector<NetworkPlayerShip*>&,
                                                         bool) {
    return {};
}

}  // namespace Tindrel::Networking
