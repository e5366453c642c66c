#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace platform::gamesparks {
class IGameSparks;
}

namespace Tindrel::Networking {

// The backend's start-up component, added by the match handler to its own object when it makes
// the backend transport: the one instance, and the device identifier of the sign-in.
class GameSparksStartup : public engine::Behaviour {
public:
    static GameSparksStartup* Instance() { return instance_; }
    std::shared_ptr<platform::gamesparks::IGameSparks> backend;  // the service, set by the handler
    std::string DeviceID() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static GameSparksStartup* instance_;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
};

}  // namespace Tindrel::Networking
