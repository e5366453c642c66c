#pragma once

#include <vector>

#include "engine/bt/Action.h"
#include "engine/bt/Shared.h"
#include "engine/bt/TaskFields.h"
#include "engine/core/Ref.h"

class BehaviorEventListener;

// The tree's attack order: every tick it hands its aim to the ship's BehaviorEventListener,
// whose weapon groups fire when their reload allows. The aim is `target`, or with `useTags`
// the nearest of a candidate list found once (objects tagged `targetTag`, or colliders on
// `objectLayerMask` within `magnitude` when no tag is given; `useTagsAndTarget` puts `target`
// first). The list is never pruned; destroyed candidates are skipped. Always answers Running.
class ShipAttack : public engine::bt::Action {
public:
    int objectLayerMask = 0;
    engine::bt::SharedFloat magnitude = 5.0f;
    engine::bt::SharedBool useTags = false;
    engine::bt::SharedBool useTagsAndTarget = false;
    engine::bt::SharedString targetTag = std::string();
    engine::bt::SharedGameObject target;
    engine::bt::SharedGameObject returnedObject;
    BT_FIELDS(objectLayerMask, magnitude, useTags, useTagsAndTarget, targetTag, target,
              returnedObject)

    BehaviorEventListener* listener = nullptr;
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::vector<float> objectdistance;
    float lastDistance = 0.0f;
    engine::Ref<engine::GameObject> attackTarget;

    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

    // Fills `objects` (see above).
    void Search();
    // The nearest of `objects`; ties keep the earlier one; an empty list keeps the last choice.
    engine::GameObject* Choose();

private:
    engine::Ref<BehaviorEventListener> listener_;
};
