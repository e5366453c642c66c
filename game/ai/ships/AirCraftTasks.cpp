/*
 * Links the behaviour tree to the aircraft's controller and weapon. The tasks look their component
 * up once in OnAwake, and their OnUpdate turns tree decisions into commands. Throttle and
 * TurnToTarget keep running and correct the flight on each tick, while TurnUp, ReleaseTurn and
 * AirCraftFire give one command and succeed at once.
 */
#include "game/ai/ships/AirCraftTasks.h"

#include "engine/bt/TaskRegistry.h"
#include "engine/core/Transform.h"
#include "game/ai/ships/AirCraftController.h"
#include "game/ships/weapons/IFireLoad.h"

using engine::Vector3;
using engine::bt::TaskStatus;

namespace {
// Returns the interface for calling and fills holder with the same object as a component. The
// plain pointer can't tell when the weapon is destroyed, but the Ref can, so callers test both
// before use. With no weapon both end up null.
IFireLoad* FindWeapon(engine::bt::Task& task, engine::Ref<engine::Component>& holder) {
    engine::GameObject* go = task.gameObject();
    IFireLoad* weapon = go ? go->GetComponent<IFireLoad>() : nullptr;
    holder = dynamic_cast<engine::Component*>(weapon);
    return weapon;
}
}  // namespace

void Throttle::OnAwake() {
    craft = GetComponent<AirCraftController>();
}

TaskStatus Throttle::OnUpdate() {
    engine::Transform* target = Target.Value().Get();
    if (!target || !craft) return TaskStatus::Failure;
    const float d2 = (target->position() - transform()->position()).SqrMagnitude();
    // Compares squares to avoid a square root: with a distance of 100, a target 80 away gives 6400
    // < 10000 and slows the craft. At exactly the set distance it speeds up.
    if (!ForceThrottle.Value() && d2 < DistanceToDeAccelerate * DistanceToDeAccelerate) {
        craft->DeAccelerate();
    } else {
        craft->Accelerate();
    }
    return TaskStatus::Running;
}

void TurnToTarget::OnAwake() {
    craft = GetComponent<AirCraftController>();
}

TaskStatus TurnToTarget::OnUpdate() {
    engine::Transform* target = Target.Value().Get();
    if (!target || !craft) return TaskStatus::Failure;
    const Vector3 forward = transform()->forward();
    const Vector3 to = target->position() - transform()->position();
    if (Vector3::Angle(forward, to) <= 10.0f) {
        craft->HeadForward();
    } else if (Vector3::Cross(forward, to).y < 0.0f) {
        craft->TurnLeft();
    } else {
        craft->TurnRight();
    }
    return TaskStatus::Running;
}

void TurnUp::OnAwake() {
    craft = GetComponent<AirCraftController>();
}

TaskStatus TurnUp::OnUpdate() {
    if (!craft) return TaskStatus::Failure;
    // Success comes as soon as the climb is ordered; the 5 s tilt goes on after the task has
    // ended.
    craft->HeadUp();
    return TaskStatus::Success;
}

void ReleaseTurn::OnAwake() {
    craft = GetComponent<AirCraftController>();
}

TaskStatus ReleaseTurn::OnUpdate() {
    if (!craft) return TaskStatus::Failure;
    // Needed because the controller keeps its last turn command after TurnToTarget stops running.
    craft->HeadForward();
    return TaskStatus::Success;
}

void AirCraftFire::OnAwake() {
    fl = FindWeapon(*this, weapon_);
}

TaskStatus AirCraftFire::OnUpdate() {
    // weapon_ is tested before the call through fl, which would dangle once the weapon is
    // destroyed.
    if (!fl || !weapon_) return TaskStatus::Failure;
    fl->Use();
    return TaskStatus::Success;
}

void IsFiring::OnAwake() {
    fl = FindWeapon(*this, weapon_);
}

TaskStatus IsFiring::OnUpdate() {
    return fl && weapon_ && fl->IsFiring() ? TaskStatus::Success : TaskStatus::Failure;
}

void RegisterAirCraftTasks() {
    static const bool done = [] {
        using engine::bt::TaskRegistry;
        TaskRegistry::Register<Throttle>("Throttle");
        TaskRegistry::Register<TurnToTarget>("TurnToTarget");
        TaskRegistry::Register<TurnUp>("TurnUp");
        TaskRegistry::Register<ReleaseTurn>("ReleaseTurn");
        TaskRegistry::Register<AirCraftFire>("AirCraftFire");
        TaskRegistry::Register<IsFiring>("IsFiring");
        return true;
    }();
    (void)done;
}
