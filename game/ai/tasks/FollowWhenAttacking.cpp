/*
 * Picks a target, steers for it and turns the hull, in that order, on every tick. OnStart lists
 * the candidates, and Choose writes the nearest into target, which OnUpdate then reads as if it
 * had been authored. Movement is decided from how far the target is from lastTargetPosition and,
 * failing that, from how far the ship is from the target.
 */
#include "game/ai/tasks/FollowWhenAttacking.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using engine::Vector3;

void FollowWhenAttacking::OnStart() {
    NavMeshMovement::OnStart();
    engine::GameObject* go = target.Value().Get();
    if (go) lastTargetPosition = Unseen(go->transform()->position(), moveDistance.Value());
    hasMoved = false;
    // The list is built once per run, so ships tagged later are not considered until the next
    // start. A target that also carries the tag is listed twice, which does not alter the choice.
    objects.clear();
    if (!useTagAndTarget.Value()) return;
    if (go) objects.emplace_back(go);
    if (!targetTag.Value().empty()) {
        for (engine::GameObject* tagged :
             engine::GameObject::FindGameObjectsWithTag(targetTag.Value())) {
            objects.emplace_back(tagged);
        }
    }
}

void FollowWhenAttacking::Choose() {
    const Vector3 own = transform()->position();
    objectdistance.assign(objects.size(), 0.0f);
    attackTarget = nullptr;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        engine::GameObject* go = objects[i].Get();
        if (!go) continue;
        const float d = (go->transform()->position() - own).SqrMagnitude();
        objectdistance[i] = d;
        // The first live candidate is taken unconditionally, so lastDistance left from the
        // previous tick is never compared. Squared distances 900, 400, 400 pick the second.
        if (!attackTarget || d < lastDistance) {
            lastDistance = d;
            attackTarget = go;
        }
    }
    // With no live candidate this stores null, and OnUpdate answers Failure.
    target = attackTarget;
}

engine::bt::TaskStatus FollowWhenAttacking::OnUpdate() {
    if (!HasShip()) return engine::bt::TaskStatus::Failure;
    if (useTagAndTarget.Value()) Choose();
    engine::GameObject* go = target.Value().Get();
    if (!go) return engine::bt::TaskStatus::Failure;
    engine::Transform* t = go->transform();
    targetPosition = t->position();
    const float moved = Vector3::Distance(targetPosition, lastTargetPosition);
    // With moveDistance 10 and standStillAttackDistance 4, a target that moved 12 is sent as the
    // new destination. If it moved less, a ship 15 away keeps its course, one 6 away closes in and
    // one 3 away stops.
    if (moved >= moveDistance.Value()) {
        SetDestination(targetPosition);
        lastTargetPosition = targetPosition;
    } else {
        const float d = Vector3::Distance(transform()->position(), targetPosition);
        if (d >= moveDistance.Value()) {
            // far enough: keep the destination
        } else if (d < standStillAttackDistance.Value()) {
            Stop();
        } else {
            SetDestination(targetPosition);
            lastTargetPosition = targetPosition;
        }
    }
    // Turn the hull across the target's heading.
    engine::Transform* own = transform();
    const float x = own->InverseTransformPoint(targetPosition).x;
    const Vector3 side = x < 0.0f ? Vector3::Left() : (x > 0.0f ? Vector3::Right() : Vector3());
    // As the ship's rotation, this points the hull side that faces the target along the target's
    // heading.
    const engine::Quaternion q = engine::Quaternion::FromToRotation(side, t->forward());
    // Speed 10 and a 0.02 s frame give 10 / 5 * 0.02 = 0.04, so each tick covers 4% of the turn
    // that remains.
    own->SetRotation(engine::Quaternion::Lerp(own->rotation(), q,
                                              speed.Value() / 5.0f * engine::Time::deltaTime()));
    return engine::bt::TaskStatus::Running;
}

void FollowWhenAttacking::OnReset() {
    NavMeshMovement::OnReset();
    target = engine::Ref<engine::GameObject>();
    moveDistance = 2.0f;
}
