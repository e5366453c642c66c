#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

// What a FreezeCameraButton does with the frozen camera.
enum class FreezeCameraType : int {
    Enable = 0,
    Disable = 1,
    Toggle = 2,
};

// Freezes the main camera (FreezeCameraEffect) while its object is active.
class FreezeCamera : public engine::Behaviour {
public:
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A button that freezes, unfreezes or toggles the frozen camera. The button is the engine's
// plain Button on the same object (the game's UIButton belongs to the presentation layer,
// which is built on top of the ships).
class FreezeCameraButton : public engine::Behaviour {
public:
    FreezeCameraType ButtonType = FreezeCameraType::Enable;
    engine::Ref<engine::Button> UIButton;

    virtual void OnClick();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};

// Switches the main camera (found when created) off while its own object is active.
class DisableCameraOnEnable : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> cam;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override { cam = map.Remap(cam); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
