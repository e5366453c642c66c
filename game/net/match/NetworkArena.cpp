#include "game/net/match/NetworkArena.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkEntities.h"
#include "game/net/library/NetworkEvents.h"
#include "game/net/library/NetworkGameHandler.h"

namespace Tindrel::Networking {

void NetworkArena::Awake() {
    if (!instance_) instance_ = this;
    NetworkEvents::OnMatchStarted.Add(this, [this](const auto&) { OnMatchStarted(); });
}

void NetworkArena::OnDestroy() {
    NetworkEvents::OnMatchStarted.RemoveAll(this);
    if (instance_ == this) instance_ = nullptr;
}

void NetworkArena::OnMatchStarted() {
    const std::uint8_t connected[] = {MessageConstants::CONNECTEDTOGAME};
    NetworkGameHandler::SendMessageToAll(true, connected);
}

void NetworkArena::Initialize() {
    auto* handler = NetworkGameHandler::UnSafeInstance();
    engine::GameObject* ship =
        NetworkEntities::NetworkInstantiate(playerPrefab, {0, 0, 0}, engine::Quaternion::Identity(),
                                            handler ? handler->GetSelf() : nullptr);
    if (!ship) {
        engine::Log::Error("NetworkArena: the local player's ship could not be made");
        return;
    }
    ship->SetTag("Player");
}

}  // namespace Tindrel::Networking
