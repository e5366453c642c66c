#include "game/net/match/NetworkPickup.h"

#include "game/net/match/NetworkEventManager.h"

namespace Tindrel::Networking {

void NetworkPickup::OnPickup() {
    NetworkEventManager::DespawnPickup(transform());
}

}  // namespace Tindrel::Networking
