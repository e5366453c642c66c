#pragma once

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/arena/ui/NetworkPlayerStatus.h"

namespace engine {
class Transform;
}

namespace Tindrel::Networking {

class NetworkPlayerShip;

// The match screen's nameplates: one per ship. The ship this device controls uses the fixed
// `LocalStatus`; every other ship gets a plate made from the template under the HUD, which goes
// when its ship is destroyed or its player leaves. A plate shows and hides with its ship's
// renderer.
class HUD : public engine::Behaviour {
public:
    engine::Template NameplateTemplate;
    engine::Ref<NetworkPlayerStatus> LocalStatus;
    std::map<engine::Transform*, engine::Ref<NetworkPlayerStatus>> statuses;  // by ship

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnNetworkPlayerSpawned(engine::Transform* ship);
    void OnNetworkPlayerDestroyed(engine::Transform* ship);
    void OnNetworkPlayerLeft(const std::string& id, NetworkPlayerShip* ship);
    void OnShipBecameVisible(engine::Transform* ship);
    void OnShipBecameInvisible(engine::Transform* ship);
};

}  // namespace Tindrel::Networking
