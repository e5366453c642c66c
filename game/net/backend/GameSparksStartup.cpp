/*
 * Holds the one live start-up component in a static pointer that Awake claims and OnDestroy
 * releases, while DeviceID asks the backend set on it.
 */
#include "game/net/backend/GameSparksStartup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/StaticState.h"
#include "platform/gamesparks/IGameSparks.h"

namespace Tindrel::Networking {

decltype(GameSparksStartup::instance_) GameSparksStartup::instance_ = nullptr;
const bool GameSparksStartup::staticResets_ = [] {
    engine::StaticState::Add(&instance_, sizeof(instance_),
                             [] { GameSparksStartup::instance_ = nullptr; });
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();

void GameSparksStartup::Awake() {
    // A second component destroys its whole game object, and the first stays registered.
    if (instance_ && instance_ != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void GameSparksStartup::OnDestroy() {
    // The check keeps a destroyed duplicate from clearing the first one's registration.
    if (instance_ == this) instance_ = nullptr;
}

std::string GameSparksStartup::DeviceID() const {
    return backend ? backend->DeviceID() : std::string();
}

}  // namespace Tindrel::Networking
