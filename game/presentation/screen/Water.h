#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"

namespace Quorvale::Water {

// The finite sea mesh that travels with the registered player's ship, snapped to a grid of
// `Scale` units in x and z so its texture and waves do not swim; its height stays as placed.
class Water : public engine::Behaviour {
public:
    bool EnableDebug = false;
    engine::Ref<engine::Transform> Target;
    engine::Vector3 offset{};
    float Scale = 1.0f;

    // (x, z) rounded to the nearest grid point (halves to the even one), the water's height.
    engine::Vector3 GetPointIndex(const engine::Vector3& worldPosition) const;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    virtual void OnRegisterPlayer(engine::Transform* player);
};

// The water that also snaps to the player at once when the player is registered.
class PlayerWater : public Water {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRegisterPlayer(engine::Transform* player) override;

private:
    void OnRegisterPlayerWhileEnabled(engine::Transform* player);
};

// Feeds the forward axis of its own light into the water material's "_WorldLightDir".
class WaterLichtSource : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> LichtSource;
    std::shared_ptr<engine::Material> WaterMaterial;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Update() override;
};

}  // namespace Quorvale::Water
