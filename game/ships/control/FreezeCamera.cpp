/*
 * Small components that tie camera freezing, or the main camera's enabled state, to an object's
 * activation or to a button click. The freezing itself is left to the static interface of
 * FreezeCameraEffect, so several of these act on the same shared state and the last call wins.
 */
#include "game/ships/control/FreezeCamera.h"

#include "engine/core/GameObject.h"
#include "game/ships/control/FreezeCameraEffect.h"

void FreezeCamera::OnEnable() {
    FreezeCameraEffect::FreezeCamera(true);
}

void FreezeCamera::OnDisable() {
    FreezeCameraEffect::FreezeCamera(false);
}

void FreezeCameraButton::Awake() {
    UIButton = GetComponent<engine::Button>();
    if (UIButton) UIButton->onClick.AddListener(this, &FreezeCameraButton::OnClick);
}

void FreezeCameraButton::OnDestroy() {
    if (UIButton) UIButton->onClick.RemoveListener(this, &FreezeCameraButton::OnClick);
}

void FreezeCameraButton::OnClick() {
    switch (ButtonType) {
        case FreezeCameraType::Enable:
            FreezeCameraEffect::FreezeCamera(true);
            break;
        case FreezeCameraType::Disable:
            FreezeCameraEffect::FreezeCamera(false);
            break;
        case FreezeCameraType::Toggle:
            // IsFreezed reports the request, not the finished snapshot, so a second click before
            // the next picture already cancels the freeze.
            FreezeCameraEffect::FreezeCamera(!FreezeCameraEffect::IsFreezed());
            break;
    }
}

void DisableCameraOnEnable::Awake() {
    // Looked up once here; both handlers below use this camera even if another becomes the main
    // one later.
    cam = engine::Camera::main();
}

void DisableCameraOnEnable::OnEnable() {
    if (cam) cam->SetEnabled(false);
}

void DisableCameraOnEnable::OnDisable() {
    if (cam) cam->SetEnabled(true);
}
