#pragma once

#include "game/ships/weapons/Projectile.h"

// A pooled effect: no flight and no hits; it only goes back to the pool after
// selfDestructTime seconds of game time.
class HitEffect : public Projectile {
public:
    void SetProjectile(engine::Transform*, engine::Vector3, engine::Vector3, float,
                       ::ProjectileType, engine::Transform*, std::function<void(engine::Vector3)>,
                       engine::Vector3) override {}

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnHit(const engine::Collision&) override {}
};
