#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine {
class ParticleSystem;
}

// One gun model of a weapon group: its muzzle points (one shot each per salvo) and its muzzle
// flashes.
class Gun : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Barrel;
    std::vector<engine::Ref<engine::Transform>> FirePositions;
    engine::Vector3 FirePosition;  // offset of the pooled muzzle flash from the gun
    std::vector<engine::Ref<engine::ParticleSystem>> MuzzleFlashes;

    // Shows and plays every muzzle flash; they are hidden again after 4.5 s of game time.
    void Fire();
    // A pooled flash at GetFirePosition, handed back after 4.5 s of real time.
    void Fire(engine::Transform* muzzleFlashTemplate);
    void DisableFX();
    engine::Vector3 GetFirePosition() const;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Vector3 _position;
    engine::Transform* _transform = nullptr;
    engine::Ref<engine::Transform> _flash;
};
