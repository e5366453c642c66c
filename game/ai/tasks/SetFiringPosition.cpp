/*
 * Turns the root of the ship's hierarchy a little on each tick while a target exists. OnStart
 * stores the squared distance and arms the turning that OnUpdate carries out.
 */
#include "game/ai/tasks/SetFiringPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using engine::Vector3;

void SetFiringPosition::OnStart() {
    UpdateRotation(true);
    changeToAttackPosition = false;
    getOutOfAttackRange = false;
    sideIsSet = false;
    engine::GameObject* go = Target.Value().Get();
    if (go && transform())
        DistanceFromTarget.SetValue(
            (go->transform()->position() - transform()->position()).SqrMagnitude());
    changeToAttackPosition = true;
}

engine::bt::TaskStatus SetFiringPosition::OnUpdate() {
    if (!HasShip()) return engine::bt::TaskStatus::Failure;
    if (conditionsAreNotMet) return engine::bt::TaskStatus::Failure;
    engine::GameObject* go = Target.Value().Get();
    if (!go) return engine::bt::TaskStatus::Running;
    engine::Transform* t = go->transform();
    // Positive when the ship lies on the target's left: with the target at x 0, its right along +x
    // and the ship at x -10, the dot is 10.
    targetIsOnSide = Vector3::Dot(t->right(), t->position() - transform()->position());
    if (changeToAttackPosition) {
        UpdateRotation(false);
        engine::Transform* root = transform()->root();
        const Vector3 v = targetIsOnSide > 0.0f && !sideIsSet ? t->right() : -t->right();
        sideIsSet = true;
        const Vector3 d = (v - root->position()).Normalized();
        const Vector3 flat(d.x, 0.0f, d.z);
        // The step is a share of the angle left: at 0.02 s and rate 1 it is 2%, so the turn slows
        // towards its end.
        root->SetRotation(
            engine::Quaternion::Slerp(root->rotation(), engine::Quaternion::LookRotation(flat),
                                      engine::Time::deltaTime() * rotationSpeed.Value()));
    }
    return engine::bt::TaskStatus::Running;
}
