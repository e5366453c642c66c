/*
 * Answers whether ships live by finding their damageable components once and asking them again on
 * later ticks. FindDamageable does the search and IsAlive the question, for both modes. Both mode
 * keeps its results in alive1 and alive2, while single mode uses _currentTarget to notice that the
 * watched object has changed.
 */
#include "game/ai/tasks/ObjectIsAlive.h"

#include "engine/bt/IDamageable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ai/ships/Enemy.h"

using engine::bt::TaskStatus;

engine::Component* ObjectIsAlive::FindDamageable(engine::GameObject* go) {
    if (!go) return nullptr;
    auto* d = go->GetComponent<engine::bt::IDamageable>();
    if (!d) d = go->GetComponentInParent<engine::bt::IDamageable>();
    // The interface is cast across to Component so that a Ref can hold it; IsAlive casts back. A
    // null result of the search stays null through the cast.
    return dynamic_cast<engine::Component*>(d);
}

bool ObjectIsAlive::IsAlive(const engine::Ref<engine::Component>& component) {
    auto* d = dynamic_cast<engine::bt::IDamageable*>(component.Get());
    // A missing component counts as dead here, so in single mode an object without a damageable
    // gives Failure.
    return d && d->IsAlive();
}

void ObjectIsAlive::OnAwake() {
    engine::Transform* t = transform();
    if (!t) return;
    engine::GameObject* root = t->root()->gameObject();
    Self.SetValue(root);
    if (Enemy* enemy = root->GetComponent<Enemy>()) {
        BaseSpeed.SetValue(enemy->Speed);
        BaseAcceleration = enemy->Acceleration;
        BaseRotationSpeed = enemy->RotationSpeed;
    }
}

TaskStatus ObjectIsAlive::OnUpdate() {
    if (TargetBoth) {
        if (!Target.Value()) alive1 = false;
        if (!Target2.IsValid()) Target2 = engine::bt::SharedGameObject();
        // Fills an empty Target2 with the own root object, so an authored value is kept.
        if (!Target2.Value() && transform()) Target2.SetValue(transform()->root()->gameObject());
        if (alive1 && alive2 && !health.Raw() && !health2.Raw()) {
            health = FindDamageable(Target.Value().Get());
            health2 = FindDamageable(Target2.Value().Get());
        }
        if (health.Raw()) alive1 = IsAlive(health);
        if (health2.Raw()) alive2 = IsAlive(health2);
        return alive1 && alive2 ? TaskStatus::Success : TaskStatus::Failure;
    }
    if (TargetSelf) targetSelfObj.SetValue(gameObject());
    engine::GameObject* watched = targetSelfObj.Value().Get();
    if (!watched) return TaskStatus::Failure;
    // Searches again only when the watched object is a different one; otherwise the component
    // found earlier is asked.
    if (!_currentTarget || _currentTarget.Get() != watched) {
        health = FindDamageable(watched);
        _currentTarget = watched;
    }
    return IsAlive(health) ? TaskStatus::Success : TaskStatus::Failure;
}

void ObjectIsAlive::OnReset() {
    // Forgetting the object makes the next tick in single mode search for its component again.
    _currentTarget = nullptr;
}
