/*
 * Picks an aim each tick and passes it to the ship's event listener. OnAwake settles the mode and,
 * in tag mode, makes the first search; OnUpdate then chooses anew from the stored candidates, so
 * the aim follows whoever is nearest now.
 */
#include "game/ai/ships/ShipAttack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/ai/ships/BehaviorEventListener.h"

void ShipAttack::OnAwake() {
    listener_ = GetComponent<BehaviorEventListener>();
    listener = listener_.Get();
    if (!listener)
        engine::Log::Error("There is no BehaviorEventListener attached to the BehaviorAgent");
    // OnUpdate looks only at `useTags`, so the combined mode has to switch it on.
    if (useTagsAndTarget.Value()) useTags.SetValue(true);
    if (useTags.Value() || useTagsAndTarget.Value()) {
        Search();
        Choose();
        useTags.SetValue(true);
    }
}

void ShipAttack::Search() {
    if (useTagsAndTarget.Value() && objects.empty() && target.Value())
        objects.push_back(target.Value());
    if (targetTag.Value().empty()) {
        for (engine::Collider* c : engine::Physics::OverlapSphere(
                 transform()->position(), magnitude.Value(), objectLayerMask)) {
            objects.emplace_back(c->gameObject());
        }
    } else {
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(targetTag.Value()))
            objects.emplace_back(go);
    }
}

engine::GameObject* ShipAttack::Choose() {
    const engine::Vector3 own = transform()->position();
    // Keeps one distance per candidate at the same index; skipped candidates stay at 0.
    objectdistance.assign(objects.size(), 0.0f);
    bool chosen = false;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        engine::GameObject* go = objects[i].Get();
        if (!go) continue;
        const float d = (go->transform()->position() - own).SqrMagnitude();
        objectdistance[i] = d;
        // `lastDistance` still holds the previous tick's result, so the first live candidate is
        // taken unconditionally. Otherwise, after a nearest of 9, a target now at 16 (squared
        // units) could not be chosen.
        if (!chosen || d < lastDistance) {
            lastDistance = d;
            attackTarget = go;
            chosen = true;
        }
    }
    return attackTarget.Get();
}

engine::bt::TaskStatus ShipAttack::OnUpdate() {
    engine::GameObject* aim = nullptr;
    if (useTags.Value()) {
        returnedObject.SetValue(engine::Ref<engine::GameObject>());
        // An empty list is searched again each tick until something turns up.
        if (objects.empty()) Search();
        returnedObject.SetValue(Choose());
        aim = returnedObject.Value().Get();
    } else {
        aim = target.Value().Get();
    }
    if (aim && listener_) listener_->ShipAttack(aim);
    return engine::bt::TaskStatus::Running;
}
