/*
 * Collects control state from callbacks and turns it into events once per frame. The steering,
 * brake and sail callbacks store flags and levels, and Update combines them into the values it
 * sends; fire, sail and freeze commands go to the event hub at once, without waiting for a frame.
 * The left and right flags are static, so a press recorded through one instance steers all of
 * them.
 */
#include "game/ships/control/InputManagerBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Vector3.h"
#include "engine/input/Input.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/api/IScreens.h"
#include "game/ships/control/SteeringWheel.h"
#include "game/ships/core/ShipProfile.h"

decltype(InputManagerBase::_PressedRight) InputManagerBase::_PressedRight = false;
SALTREIGN_RESET_STATIC(InputManagerBase::_PressedRight, InputManagerBase::_PressedRight = false);
decltype(InputManagerBase::_PressedLeft) InputManagerBase::_PressedLeft = false;
SALTREIGN_RESET_STATIC(InputManagerBase::_PressedLeft, InputManagerBase::_PressedLeft = false);

using engine::Mathf;

void InputManagerBase::Awake() {
    // Bound until OnDestroy rather than OnDisable, so a layout chosen while the component is
    // disabled is still applied.
    EventManager::OnMovementSetupChanged.Add(this, &InputManagerBase::OnMovementSetupChanged);
}

void InputManagerBase::OnDestroy() {
    EventManager::OnMovementSetupChanged.Remove(this, &InputManagerBase::OnMovementSetupChanged);
}

void InputManagerBase::OnEnable() {
    OnMovementSetupChanged(ShipProfile::Get().MovementControls());
    EventManager::OnRotateControlSetupChanged.Add(this, &InputManagerBase::SetControlType);
    SteeringWheel::OnSteeringInputChanged.Add(this, &InputManagerBase::OnSteeringInputChanged);
    EventManager::OnApplicationLostFocus.Add(this, &InputManagerBase::OnFocusLost);
    EventManager::OnApplicationPaused.Add(this, &InputManagerBase::OnFocusLost);
}

void InputManagerBase::OnDisable() {
    EventManager::OnRotateControlSetupChanged.Remove(this, &InputManagerBase::SetControlType);
    SteeringWheel::OnSteeringInputChanged.Remove(this, &InputManagerBase::OnSteeringInputChanged);
    EventManager::OnApplicationLostFocus.Remove(this, &InputManagerBase::OnFocusLost);
    EventManager::OnApplicationPaused.Remove(this, &InputManagerBase::OnFocusLost);
    // Update sends nothing while disabled, so zeros go out here; otherwise listeners would be left
    // with the last throttle, brake and steering.
    EventManager::UpdateThrottleInputChanged(0.0f);
    EventManager::UpdateBrakeInputChanged(0.0f);
    EventManager::UpdateSteeringInputChanged(0.0f);
}

void InputManagerBase::Start() {
    // The answer arrives through the callback; until then, or until a change event,
    // rotateControlInput keeps its present value.
    EventManager::GetCameraControl([this](int type) { SetControlType(type); });
}

void InputManagerBase::Update() {
    if (rotateControlInput == ControlType::Tilt) {
        const engine::Vector3 a = engine::Input::acceleration();
        float x = a.x, y = a.y;
        // Vectors longer than 1 are scaled down, so a shake cannot push the axes past the tilt
        // speeds: (0.9, 1.2) has length 1.5 and becomes (0.6, 0.8).
        if (x * x + y * y > 1.0f) {
            const float length = Mathf::Sqrt(x * x + y * y);
            x /= length;
            y /= length;
        }
        EventManager::UpdateXAcceleration(x * TiltSpeedX);
        EventManager::UpdateYAcceleration(y * TiltSpeedY);
    }
    float throttle = _PressedThrottle ? throttleInput : 0.0f;
    float brake = _PressedBrake ? 1.0f : 0.0f;
    float steering = 0.0f;
    // Holding both buttons cancels out to 0, and the wheel counts only while neither is held.
    if (_PressedRight && _PressedLeft) {
        steering = 0.0f;
    } else if (_PressedRight) {
        steering = 1.0f;
    } else if (_PressedLeft) {
        steering = -1.0f;
    } else {
        steering = wheelInput;
    }
    // The keyboard stands in for the controls nobody uses (the desktop host, scripted tests):
    // down or S brakes while no sail is set and the brake button is free, the horizontal
    // axis (left/right, A/D) steers while no steering control is held. The sails are set by
    // their keys (BattleKeys), which work the sail toggles.
    if (!_PressedThrottle && !_PressedBrake) {
        // The axis is negated and cut at 0: down at -1 brakes with 1, up at +1 gives 0.
        brake = Mathf::Max(-engine::Input::GetAxis("Vertical"), 0.0f);
    }
    if (!_PressedRight && !_PressedLeft && wheelInput == 0.0f) {
        steering = engine::Input::GetAxis("Horizontal");
    }
    EventManager::UpdateSteeringInputChanged(steering);
    // Sent on every frame without steering, not just on the frame of release.
    if (steering == 0.0f) EventManager::SteeringWheelReleased();
    EventManager::UpdateThrottleInputChanged(throttle);
    EventManager::UpdateBrakeInputChanged(brake);
    steerInput = steering;
    // Writing the level back means that clearing _PressedThrottle also drops the stored sail level
    // to 0, from which the next toggle counts.
    throttleInput = throttle;
    brakeInput = brake;
}

void InputManagerBase::PressFire() {
    EventManager::FireInput();
}

void InputManagerBase::Sail1Toggle(bool state) {
    EventManager::SailSpeed(0, state);
    ToggleForwardInput(state);
}

void InputManagerBase::Sail2Toggle(bool state) {
    EventManager::SailSpeed(1, state);
    ToggleForwardInput(state);
}

void InputManagerBase::ToggleForwardInput(bool state) {
    // One open sail gives 0.5, both give 1.0, and closing one returns to 0.5. The clamp absorbs a
    // repeated close at 0. Halves are exact in float, so the comparison with 0 below is reliable.
    throttleInput = Mathf::Clamp(throttleInput + (state ? 0.5f : -0.5f), 0.0f, 1.0f);
    _PressedThrottle = throttleInput != 0.0f;
}

void InputManagerBase::ToggleFreezeGame(bool value) {
    EventManager::FreezeGame(value);
}

void InputManagerBase::OnMovementSetupChanged(int index) {
    if (ThrottleControls.empty()) return;
    const int last = static_cast<int>(ThrottleControls.size()) - 1;
    // An index outside the list picks the nearest layout: with three layouts, 7 shows the last and
    // -1 the first.
    const int chosen = Mathf::Clamp(index, 0, last);
    for (int i = 0; i <= last; ++i) {
        if (auto& layout = ThrottleControls[static_cast<std::size_t>(i)]) {
            layout->SetActive(i == chosen);
        }
    }
    // A button hidden while held might not report its release, and the ship would go on turning.
    _PressedRight = false;
    _PressedLeft = false;
}

void InputManagerBase::OnFocusLost() {
    // With time already stopped no menu is opened.
    if (engine::Time::timeScale() > 0.0f) providers::Provider<IScreens>::Get().OpenMenu(PauseMenu);
}
