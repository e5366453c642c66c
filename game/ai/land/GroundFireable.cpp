/*
 * Links a weapon group to a trigger sphere that it builds and subscribes to in Start, so that each
 * detection becomes a fire command.
 */
#include "game/ai/land/GroundFireable.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/serial/Fields.h"
#include "game/ai/ships/EnemyDetection.h"

void GroundFireable::Start() {
    Fireable::Start();
    const auto slotName = engine::serial::EnumName(SlotType);
    // A slot value without an enum name falls back to its number, so an unnamed 42 gives
    // "EnemyDetection42".
    const std::string name =
        std::string("EnemyDetection") +
        (slotName ? std::string(*slotName) : std::to_string(static_cast<int>(SlotType)));
    engine::GameObject* child = engine::GameObject::Create(name, transform());
    child->transform()->SetLocalPosition(engine::Vector3());
    child->transform()->SetLocalRotation(engine::Quaternion::Identity());
    child->SetLayer(engine::LayerMask::NameToLayer("PlayerTriggers"));
    auto* sphere = child->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    // Read once; a later change of `range` does not resize the sphere.
    sphere->SetRadius(range);
    auto* detection = child->AddComponent<EnemyDetection>();
    detection->FireOnEnemy.Add(this, &GroundFireable::AutomaticFireOnTarget);
    detection_ = detection;
}

void GroundFireable::OnDisable() {
    // Null when the group is disabled before Start has made the sphere.
    if (detection_) detection_->FireOnEnemy.Remove(this, &GroundFireable::AutomaticFireOnTarget);
}

void GroundFireable::AutomaticFireOnTarget(engine::Transform* /*target*/) {
    OnFireCommand(false);
}
