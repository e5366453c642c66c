#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ships/control/ControlType.h"

namespace engine {
class Toggle;
}

// The battle's input layer: every frame it turns the screen's controls (sail toggles, steering
// buttons or wheel, brake) into the event hub's per-frame throttle (0..1 in half steps), brake
// (0 or 1) and steering (-1..1) events, and the device tilt into the camera axes in Tilt mode.
// It shows the chosen steering layout and opens the pause menu when the app loses focus.
// The keyboard stands in for the controls nobody uses: down (S) brakes while no sail is set,
// left/right (A/D) steer while no steering control is held.
class InputManagerBase : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> ThrottleControls;  // one per ThrottleType
    std::vector<engine::Ref<engine::Toggle>> SailControls;          // the two sail toggles
    float TiltSpeedX = 1.0f;
    float TiltSpeedY = 1.0f;
    float steerInput = 0.0f;
    float wheelInput = 0.0f;
    float throttleInput = 0.0f;  // from the sail toggles, 0..1 in steps of 0.5
    float brakeInput = 0.0f;
    bool _PressedThrottle = false;
    bool _PressedBrake = false;
    static bool _PressedRight;  // shared by all instances
    static bool _PressedLeft;
    std::string PauseMenu;
    ControlType rotateControlInput = ControlType::Touch;

    // ---- bound to the screen's controls ----
    void PressFire();
    void ToggleThrottle(bool value) { _PressedThrottle = value; }
    void ToggleBrake(bool value) { _PressedBrake = value; }
    void ToggleRight(bool value) { _PressedRight = value; }
    void ToggleLeft(bool value) { _PressedLeft = value; }
    void Sail1Toggle(bool state);
    void Sail2Toggle(bool state);
    void ToggleForwardInput(bool state);
    void ToggleFreezeGame(bool value);
    void SetControlType(int value) { rotateControlInput = static_cast<ControlType>(value); }
    void OnSteeringInputChanged(float value) { wheelInput = value; }
    static bool UITouch() { return _PressedRight || _PressedLeft; }

    void OnMovementSetupChanged(int index);
    void OnFocusLost();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
};
