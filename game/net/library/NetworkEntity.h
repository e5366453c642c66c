#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/net/library/NetworkArgument.h"

namespace Tindrel::Networking {

class NetworkPlayer;

// An object that exists on every device of a match: its match-wide id and its owner. The
// registry (NetworkEntities) keeps it under its id; destroying an owned object in any way
// removes it everywhere.
class NetworkEntity : public engine::Behaviour {
public:
    std::string ID;            // the network id; empty until assigned
    std::string predefinedId;  // the id of an object placed in a scene
    bool shouldDestroyOnNetworkCleanup = true;
    std::shared_ptr<NetworkPlayer> owner;  // absent for scene-placed objects
    bool destroying = false;               // its destruction was announced through the registry
    bool selfDestroying = false;           // its own destruction has begun

    bool ShouldDestroyOnCleanup() const { return shouldDestroyOnNetworkCleanup; }
    const std::shared_ptr<NetworkPlayer>& Owner() const { return owner; }
    // True when the local player owns the object.
    bool IsOwner() const;
    // A call of a registered remote call on every copy of this object.
    void RpcCall(const std::string& method, const NetworkArguments& parameters = {});
    void RpcCallUnreliable(const std::string& method, const NetworkArguments& parameters = {});
    // Called once when the object is registered: the by-name message "NetworkAwake".
    virtual void OnNetworkAwake();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine TakePredefinedId();
};

}  // namespace Tindrel::Networking
