#pragma once

#include "engine/bt/Conditional.h"
#include "engine/bt/Shared.h"
#include "engine/bt/TaskFields.h"
#include "engine/core/Ref.h"
#include "game/ai/tasks/RunTag.h"

// Which ship should the tree watch and follow? On start it picks `Target` (and `FollowTarget`):
// a random entry of `allyList` with `useAllyList`, else the player's ship; with `customTarget`
// it keeps the authored one. While it runs an empty `Target` falls back to the player's ship;
// when even that is missing, the last watched ship stays the one to follow and `SightedInTime`
// reports it as seen for `TargetCanBeGoneFor` seconds. Always answers Running.
class ObjectWasSeen : public engine::bt::Conditional {
public:
    engine::bt::SharedGameObject Target;
    engine::bt::SharedFloat TargetCanBeGoneFor = 30.0f;  // seconds
    engine::bt::SharedBool SightedInTime;
    engine::bt::SharedGameObject FollowTarget;
    engine::bt::SharedGameObjectList allyList;
    bool useAllyList = false;
    engine::bt::SharedBool customTarget = false;
    BT_FIELDS(Target, TargetCanBeGoneFor, SightedInTime, FollowTarget, allyList, useAllyList,
              customTarget)

    engine::Ref<engine::GameObject> lastTarget;
    engine::Ref<engine::GameObject> player;
    bool allowedToRunTimer = true;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    RunTag run_;
};
