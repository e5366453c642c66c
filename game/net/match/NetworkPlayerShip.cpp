#include "game/net/match/NetworkPlayerShip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "game/net/library/NetworkEntity.h"
#include "game/net/library/NetworkPlayer.h"
#include "game/net/match/NetworkEventManager.h"

namespace Tindrel::Networking {

void NetworkPlayerShip::Awake() {
    engine::Messages::Register<NetworkPlayerShip>("NetworkAwake", &NetworkPlayerShip::NetworkAwake);
}

std::string NetworkPlayerShip::GetPlayerID() const {
    const auto* entity = GetComponent<NetworkEntity>();
    return entity && entity->owner ? entity->owner->GlobalUserId() : std::string();
}

std::string NetworkPlayerShip::GetNetworkID() const {
    const auto* entity = GetComponent<NetworkEntity>();
    return entity ? entity->ID : std::string();
}

bool NetworkPlayerShip::IsMaster() const {
    if (master_) return true;
    const auto* entity = GetComponent<NetworkEntity>();
    return entity && entity->owner && entity->owner->IsOurself();
}

void NetworkPlayerShip::SetAsMaster() {
    master_ = true;
}

void NetworkPlayerShip::SetVictoryState(int position, engine::Transform* place) {
    victoryPosition = position;
    if (place) {
        transform()->SetPosition(place->position());
        transform()->SetRotation(place->rotation());
    }
}

void NetworkPlayerShip::OnSync(const ServerMessageData& data) {
    const auto x = data.GetFloat(5), z = data.GetFloat(6), heading = data.GetFloat(7);
    if (!x || !z || !heading) return;
    transform()->SetLocalPosition({*x, transform()->localPosition().y, *z});
    transform()->SetLocalRotation(engine::Quaternion::Euler(0, *heading, 0));
}

void NetworkPlayerShip::OnSpawn(engine::Vector3 data) {
    transform()->SetPosition({data.x, 0, data.z});
    transform()->SetRotation(engine::Quaternion::Euler(0, data.y, 0));
    alive = true;
}

void NetworkPlayerShip::NetworkAwake() {
    NetworkEventManager::NetworkPlayerSpawned(transform());
}

void NetworkPlayerShip::OnDestroy() {
    NetworkEventManager::NetworkPlayerDestroyed(transform());
}

}  // namespace Tindrel::Networking
