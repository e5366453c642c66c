#pragma once

#include "engine/bt/Conditional.h"
#include "engine/bt/Shared.h"
#include "engine/bt/TaskFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Are the watched ships still alive? Each watched object answers through its damageable
// component (`engine::bt::IDamageable`, on the object or else in its parents); a destroyed one
// counts as dead.
// - Both mode (`TargetBoth`): `Target` and the own root object (`Target2`) must both live.
// - Single mode: the object in `targetSelfObj` (the task's own object with `TargetSelf`; without
//   it nothing fills the value, so the task fails).
// On creation it writes the own root object to `Self` and the ship's speed to `BaseSpeed`;
// `BaseAcceleration` and `BaseRotationSpeed` become values of their own.
class ObjectIsAlive : public engine::bt::Conditional {
public:
    bool TargetBoth = false;
    bool TargetSelf = false;
    engine::bt::SharedGameObject Target;
    engine::bt::SharedGameObject Self;
    engine::bt::SharedGameObject targetSelfObj;
    engine::bt::SharedGameObject Target2;
    engine::bt::SharedFloat BaseSpeed;
    engine::bt::SharedFloat BaseAcceleration;
    engine::bt::SharedFloat BaseRotationSpeed;
    BT_FIELDS(TargetBoth, TargetSelf, Target, Self, targetSelfObj, Target2, BaseSpeed,
              BaseAcceleration, BaseRotationSpeed)

    engine::Ref<engine::GameObject> _currentTarget;
    engine::Ref<engine::Component> health;
    engine::Ref<engine::Component> health2;
    bool alive1 = true;
    bool alive2 = true;

    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnReset() override;

    // The component of `go` (or else of its parents) that answers whether it lives.
    static engine::Component* FindDamageable(engine::GameObject* go);
    // Whether `component` still exists and is alive.
    static bool IsAlive(const engine::Ref<engine::Component>& component);
};
