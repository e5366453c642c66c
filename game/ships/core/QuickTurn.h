#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

// The battle screen's quick-turn control: direction buttons that swing the battle camera to
// fixed yaws, and a lock toggle that decides whether the compass dial follows the camera's
// heading relative to the ship. The lock state is read from the device preference
// "RotationUnlocked" when the control is created (locked when missing) and written back when it
// is destroyed.
class QuickTurn : public engine::Behaviour {
public:
    static constexpr const char* kRotationUnlockedKey = "RotationUnlocked";

    engine::Ref<engine::Transform> Anchor;  // the dial
    engine::Ref<engine::Toggle> LockToggle;
    engine::Ref<engine::GameObject> ToggleLocked;
    engine::Ref<engine::GameObject> ToggleUnlocked;
    std::vector<engine::Ref<engine::Button>> DirectionButtons;
    std::vector<float> Yaw;  // degrees, one per direction button
    engine::Ref<engine::Transform> player;
    bool rotationUnlocked = true;

    void OnLockRotation(bool state);
    void SwitchCamera(int type);
    void EventManager_OnCameraYawChanged(float yaw);
    void EventManager_OnRegisterPlayer(engine::Transform* tr);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
