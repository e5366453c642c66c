#pragma once

#include "game/ai/tasks/NavMeshMovement.h"

// Keeps the ship where it is for `holdFor` seconds of game time, then answers Success: its
// start drops the path the ship was sailing, stops its agent and takes its top speed to 0 (an
// AI ship keeps way on an empty course otherwise), and its end, however the run ends, gives the
// ship back the top speed it had. An ally told to stay holds its place with it while its guns
// go on firing.
class HoldPosition : public NavMeshMovement {
public:
    engine::bt::SharedFloat holdFor = 1.0f;  // seconds
    BT_FIELDS_DERIVED(NavMeshMovement, holdFor)

    bool timeUp = false;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;
    void OnBehaviorComplete() override;
    void OnReset() override;

private:
    void Release();

    bool holding_ = false;
    float heldSpeed_ = 0.0f;
};
