#include "game/net/backend/GameSparksStartup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "platform/gamesparks/IGameSparks.h"

namespace Tindrel::Networking {

void GameSparksStartup::Awake() {
    if (instance_ && instance_ != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void GameSparksStartup::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

std::string GameSparksStartup::DeviceID() const {
    return backend ? backend->DeviceID() : std::string();
}

}  // namespace Tindrel::Networking
