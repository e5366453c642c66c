#pragma once

#include "engine/core/Transform.h"
#include "game/ships/damage/Radar.h"

// The battle's radar: blips for the registered enemies, allies and destinations, the selected
// target's blip in TargetSprite's look, turned with the battle camera's yaw. It follows the
// battle's events while enabled.
class GameRadar : public Radar {
public:
    float yaw = 0.0f;
    engine::Ref<engine::Image> TargetSprite;

    float GetPlayerRotation() override { return yaw; }

    void OnRegisterPlayer(engine::Transform* ship);
    void OnRegisterEnemy(engine::Transform* ship);
    void OnRegisterAlly(engine::Transform* ship);
    void OnRegisterTargetEnemy(engine::Transform* ship);
    void OnRegisterDestination(engine::Transform* marker);
    void OnRemove(engine::Transform* obj);
    void OnCameraYawChanged(float value) { yaw = value; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override {
        Radar::RemapReferences(map);
        TargetSprite = map.Remap(TargetSprite);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::RectTransform> target;
};
