/*
 * Moves its object from the W, A, S and D keys each frame while the network entity it refers to
 * says this peer is the owner; Awake looks that entity up on the same object unless one is already
 * set.
 */
#include "game/net/testpages/BallController.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/net/library/NetworkEntity.h"

namespace Tindrel::Networking {

void BallController::RemapReferences(const engine::CloneMap& map) {
    entity = map.Remap(entity);
}

void BallController::Awake() {
    if (!entity) entity = gameObject()->GetComponent<NetworkEntity>();
}

void BallController::Update() {
    NetworkEntity* owner = entity.Get();
    if (!owner || !owner->IsOwner()) return;
    using engine::Input;
    using engine::KeyCode;
    speedVector.y = Input::GetKey(KeyCode::S) ? -speed : Input::GetKey(KeyCode::W) ? speed : 0.0f;
    speedVector.x = Input::GetKey(KeyCode::D) ? speed : Input::GetKey(KeyCode::A) ? -speed : 0.0f;
    engine::Transform* t = transform();
    // With W and D held, speed 1.5 and a frame of 0.02 s, the object moves 0.03 along both x and
    // y.
    t->SetPosition(t->position() + speedVector * engine::Time::deltaTime());
}

}  // namespace Tindrel::Networking
