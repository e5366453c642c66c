/*
 * Turns or moves objects by a camera's current transform and switches the global fog around a
 * camera's drawing.
 */
#include "game/presentation/effects/CameraHelpers.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"

void CameraFacingBillboard::Update() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Quaternion r = cam->transform()->rotation();
    // The aim is a point one unit ahead along the camera's own forward, not the camera itself, so
    // objects off the screen centre stay parallel to it too.
    transform()->LookAt(transform()->position() + r * engine::Vector3::Forward(),
                        r * engine::Vector3::Up());
}

void CameraFogSetting::OnPreRender() {
    previousFogState = engine::RenderSettings::fog();
    engine::RenderSettings::SetFog(enableFog);
}

void CameraFogSetting::OnPostRender() {
    engine::RenderSettings::SetFog(previousFogState);
}

void LensFlareCameraClipFix::LateUpdate() {
    if (!Camera) Camera = engine::Camera::main();
    if (Camera) transform()->SetPosition(Camera->transform()->position());
}
