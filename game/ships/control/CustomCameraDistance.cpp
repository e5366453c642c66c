/*
 * Overrides the main camera's far clip plane once a player ship registers, and listens for that
 * only while enabled.
 */
#include "game/ships/control/CustomCameraDistance.h"

#include "engine/render/Camera.h"
#include "game/foundation/events/EventManager.h"

void CustomCameraDistance::OnEnable() {
    EventManager::OnRegisterPlayer.Add(this, &CustomCameraDistance::OnRegisterPlayer);
}

void CustomCameraDistance::OnDisable() {
    EventManager::OnRegisterPlayer.Remove(this, &CustomCameraDistance::OnRegisterPlayer);
}

void CustomCameraDistance::OnRegisterPlayer(engine::Transform*) {
    // Zero or a negative distance means no override, so the camera's setting stays.
    if (CustomFarDistance <= 0.0f) return;
    if (engine::Camera* main = engine::Camera::main()) main->SetFarClipPlane(CustomFarDistance);
}
