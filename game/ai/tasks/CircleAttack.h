#pragma once

#include "engine/core/Ref.h"
#include "game/ai/tasks/NavMeshMovement.h"

class Health;

// Sails around the target on a circle of ten stations (fraction a of a turn lies at
// target + r·(sin a·360°, 0, cos a·360°): 0 at the target's +z, 0.25 at +x), the radius drawn
// between `CircleRadiusMin` and `CircleRadiusMax` on every start. It starts at the nearest
// station, then steps to the next one on arrival (`KeepCircling`), every `Interval` seconds
// (`CircleOnInterval`) and when its own ship loses hull health (`NewPositionOnDamage`).
// Stepping with `moveToSide` 1 decreases the angle (0.1 wraps to 1), with 0 it increases it
// (1.1 wraps to 0), the angle kept on whole tenths. Always answers Running; without a target it
// does nothing.
//
// Interval stepping is one chain per run: a step starts the next interval wait in place of the
// one pending, and the chain ends with the task.
class CircleAttack : public NavMeshMovement {
public:
    engine::bt::SharedGameObject target;
    engine::bt::SharedFloat CircleRadiusMin = 30.0f;
    engine::bt::SharedFloat CircleRadiusMax = 60.0f;
    engine::bt::SharedFloat CircleRadius = 0.0f;
    engine::bt::SharedBool KeepCircling = false;
    engine::bt::SharedBool CircleOnInterval = false;
    engine::bt::SharedFloat Interval = 5.0f;  // seconds
    engine::bt::SharedBool NewPositionOnDamage = false;
    BT_FIELDS_DERIVED(NavMeshMovement, target, CircleRadiusMin, CircleRadiusMax, CircleRadius,
                      KeepCircling, CircleOnInterval, Interval, NewPositionOnDamage)

    engine::Vector3 lastCirclePosition;
    bool hasMoved = false;
    float angle = 0.0f;  // fraction of a full turn
    int moveToSide = 0;  // 1: decreasing angle, 0: increasing
    engine::Vector3 lastTargetPosition;
    bool startAngle = true;
    engine::Ref<Health> objectHealth;
    float lastHealth = 0.0f;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

    // The station at `fraction` of a turn around `centre`.
    static engine::Vector3 Station(engine::Vector3 centre, float radius, float fraction);
    // The first of the ten stations nearest `ship` (ties keep the earlier one), as a fraction.
    static float ClosestStation(engine::Vector3 centre, float radius, engine::Vector3 ship);
    // One step along the circle (see above).
    void SetAngle();
    void SetStartAngle();

private:
    void IntervalStep();
    Health* FindHealth() const;
    int chain_ = 0;  // the interval wait that may step
};
