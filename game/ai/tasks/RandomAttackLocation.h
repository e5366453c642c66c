#pragma once

#include "game/ai/tasks/NavMeshMovement.h"

// Attacks from a random point in one quadrant around the target: the point is chosen in the
// target's axes, x in [0, 99] (right) or [-100, -1] (left), z likewise ahead or astern. On start
// the quadrant is the one the side choice (every 2 s) last saw the ship in; once the ship comes
// closer to the target than `ToCloseToTarget` (squared) a new point is drawn in a random
// quadrant. The point moves with the target. Always answers Running.
//
// The target position, and the ship's distance to it, are taken on every tick with a target
// before the closeness test, so the test and the side choice measure against where the target
// is now.
class RandomAttackLocation : public NavMeshMovement {
public:
    engine::bt::SharedGameObject Target;
    engine::bt::SharedBool SetFloatToSqr = false;
    engine::bt::SharedFloat MoveDistance = 20.0f;
    engine::bt::SharedFloat ToCloseToTarget = 12.5f;
    engine::bt::SharedFloat TimeToAttack = 10.0f;  // not read
    BT_FIELDS_DERIVED(NavMeshMovement, Target, SetFloatToSqr, MoveDistance, ToCloseToTarget,
                      TimeToAttack)

    engine::Vector3 targetPosition;
    engine::Vector3 targetPositionLocal;
    engine::Vector3 destination;
    float distance = 0.0f;  // squared, ship to `targetPosition`
    bool ObjectIsRight = false;
    bool ObjectIsForward = false;
    bool chooseSide = true;
    bool LocationIsSet = false;
    bool isMoving = false;
    bool attackSideRunning = false;
    bool attackIsOver = false;

    void OnAwake() override;
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

    // A point in the target's axes: a random quadrant with `random`, else the one the flags
    // name.
    static engine::Vector3 PointChoice(bool random, bool right, bool forward);

private:
    void ChoosePoint(bool random);
    void SideChoice();
};
