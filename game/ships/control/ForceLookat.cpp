/*
 * Swings the camera behind the ship by feeding the horizontal axis event a decaying value, as if
 * the player were dragging. The message or a direct call arms it, and Update then runs it down.
 */
#include "game/ships/control/ForceLookat.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "game/foundation/events/EventManager.h"

void ForceLookat::Awake() {
    engine::Messages::Register<ForceLookat>("Lookat", &ForceLookat::Lookat);
}

void ForceLookat::Lookat() {
    engine::GameObject* camera = engine::GameObject::FindWithTag("GameCamera");
    engine::GameObject* ship = engine::GameObject::FindWithTag("Player");
    if (!camera || !ship) return;
    engine::Transform* c = camera->transform();
    engine::Transform* s = ship->transform();
    const float angle = engine::Vector3::Angle(-s->forward(), s->position() - c->position());
    // The angle sets the strength and the camera's side sets the sign: 65 degrees gives 0.5,
    // negative when the local yaw is below 180.
    lerpValue = angle / 130.0f * (c->localEulerAngles().y < 180.0f ? -1.0f : 1.0f);
    doLookat = true;
}

void ForceLookat::Update() {
    if (!doLookat) return;
    EventManager::UpdateXAcceleration(lerpValue);
    lerpValue *= 0.98f;
    if (std::fabs(lerpValue) < 0.01f) {
        doLookat = false;
        // GameCamera keeps the last axis value it received, so without this zero it would go on
        // turning.
        EventManager::UpdateXAcceleration(0.0f);
    }
}
