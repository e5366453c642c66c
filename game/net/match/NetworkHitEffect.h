#pragma once

#include "game/ships/weapons/Projectile.h"

namespace Tindrel::Networking {

// A pooled effect of a match that looks like a shot and never acts as one: it schedules no
// self-destruction, takes no owner, damage or flight, and ignores every contact. Whoever shows
// it puts it away (its `selfDestructTime` tells how long it plays).
class NetworkHitEffect : public Projectile {
public:
    void SetProjectile(engine::Transform*, engine::Vector3, engine::Vector3, float,
                       ::ProjectileType, engine::Transform*, std::function<void(engine::Vector3)>,
                       engine::Vector3) override {}

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override {}
    void OnCollisionEnter(const engine::Collision&) override {}
};

}  // namespace Tindrel::Networking
