#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace Tindrel::Networking {

class NetworkEntity;

// The networked ball of the developers' network page: on the peer that owns it, W and S move
// it up and down and A and D left and right at `speed` units a second (the second key of a
// pair wins when both are held).
class BallController : public engine::Behaviour {
public:
    float speed = 1.5f;
    engine::Ref<NetworkEntity> entity;
    engine::Vector3 speedVector{};

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Tindrel::Networking
