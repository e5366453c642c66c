/*
 * Creates the local player's ship and hands it to the camera, either on Initialize or, in test
 * mode, from Start. Awake settles which arena holds the shared instance pointer, and Start relies
 * on that choice. When the match starts, the arena sends a one-byte message to the others.
 */
#include "game/net/match/NetworkArena.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/StaticState.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkEntities.h"
#include "game/net/library/NetworkEvents.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/ships/control/GameCamera.h"

namespace Tindrel::Networking {

decltype(NetworkArena::instance_) NetworkArena::instance_ = nullptr;
// The lambda runs during static initialisation and registers the pointer's reset; the flag exists
// only to trigger it.
const bool NetworkArena::staticResets_ = [] {
    engine::StaticState::Add(&instance_, sizeof(instance_),
                             [] { NetworkArena::instance_ = nullptr; });
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();

void NetworkArena::Awake() {
    // The arena that came first keeps the pointer; the later one destroys its whole game object,
    // not just this component.
    if (instance_ && instance_ != this) {
        Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void NetworkArena::Start() {
    // An arena turned away in Awake must neither subscribe nor make a second ship.
    if (instance_ != this) return;
    NetworkEvents::OnMatchStarted.Add(this, [this](const auto&) { OnMatchStarted(); });
    if (TestMode) Reload();
}

void NetworkArena::OnDestroy() {
    NetworkEvents::OnMatchStarted.RemoveAll(this);
    // Only the holder clears the pointer, so the end of a duplicate leaves the first arena
    // reachable.
    if (instance_ == this) instance_ = nullptr;
}

void NetworkArena::OnMatchStarted() {
    engine::Log::Info("NetworkArena: OnNetworkMatchStarted !");
    const std::uint8_t connected[] = {MessageConstants::CONNECTEDTOGAME};
    NetworkGameHandler::SendMessageToAll(true, connected);
}

void NetworkArena::Initialize() {
    Reload();
}

// Each call makes a new ship and points player at it; the earlier ship is not destroyed here.
void NetworkArena::Reload() {
    auto* handler = NetworkGameHandler::UnSafeInstance();
    engine::GameObject* ship =
        NetworkEntities::NetworkInstantiate(playerPrefab, {0, 0, 0}, engine::Quaternion::Identity(),
                                            handler ? handler->GetSelf() : nullptr);
    if (!ship) {
        engine::Log::Error("NetworkArena: the local player's ship could not be made");
        return;
    }
    player = engine::Ref<engine::GameObject>(ship);
    if (auto* controller = ship->GetComponent<NetworkPlayerShip>()) controller->SetAsMaster();
    ship->SetTag("Player");
    engine::GameObject* eye = engine::GameObject::FindWithTag("GameCamera");
    auto* camera = eye ? eye->GetComponent<GameCamera>() : nullptr;
    // A missing camera is logged, but the ship stays in place, already tagged and stored in
    // player.
    if (!camera) {
        engine::Log::Error("NetworkArena: No GameCamera found !");
        return;
    }
    camera->OnRegisterPlayer(ship->transform());
}

}  // namespace Tindrel::Networking
