/*
 * Ties a networked object's life to the registry: it sends remote calls under the object's id,
 * registers scene-placed objects and announces the end of owned ones. Spawned objects get their ID
 * from NetworkEntities; those without one take predefinedId after Start.
 */
#include "game/net/library/NetworkEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/net/library/NetworkEntities.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/library/NetworkPlayer.h"

namespace Tindrel::Networking {

bool NetworkEntity::IsOwner() const {
    // Without an owner the answer is false, and an error is logged only in a network game.
    if (owner) return owner->IsOurself();
    if (NetworkGameHandler::IsNetworkGame()) {
        engine::Log::Error("Owner is null for " + gameObject()->name());
    }
    return false;
}

void NetworkEntity::RpcCall(const std::string& method, const NetworkArguments& parameters) {
    if (auto* registry = NetworkEntities::Instance())
        registry->SendRPC(ID, true, method, parameters);
}

void NetworkEntity::RpcCallUnreliable(const std::string& method,
                                      const NetworkArguments& parameters) {
    if (auto* registry = NetworkEntities::Instance()) {
        registry->SendRPC(ID, false, method, parameters);
    }
}

void NetworkEntity::OnNetworkAwake() {
    gameObject()->SendMessage("NetworkAwake");
}

void NetworkEntity::Start() {
    StartCoroutine(TakePredefinedId());
}

engine::Routine NetworkEntity::TakePredefinedId() {
    // Leaves a frame for an ID to be assigned; one that is set by then wins over predefinedId.
    co_await engine::NextFrame();
    if (ID.empty() && predefinedId.empty()) {
        engine::Log::Info("Both ids are null, something went wrong on Object:" +
                          gameObject()->name());
    } else if (ID.empty()) {
        engine::Log::Info("Setting predefined id:" + predefinedId);
        ID = predefinedId;
        NetworkEntities::RegisterObject(this);
    }
}

void NetworkEntity::OnDestroy() {
    if (!destroying && NetworkGameHandler::UnSafeInstance()) {
        // Set before NetworkDestroy, which then sends the message without destroying the object a
        // second time.
        selfDestroying = true;
        if (!ID.empty() && owner && owner->IsOurself()) {
            NetworkEntities::NetworkDestroy(gameObject(), 0.0f);
        }
    }
    // Comes last, for entities of any owner; one without an ID is ignored there.
    NetworkEntities::UnregisterObjectOnDestroy(this);
}

}  // namespace Tindrel::Networking
