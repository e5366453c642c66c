#pragma once

#include "engine/bt/Action.h"
#include "engine/bt/Conditional.h"
#include "engine/bt/Shared.h"
#include "engine/bt/TaskFields.h"
#include "engine/core/Ref.h"

class AirCraftController;
class IFireLoad;

// The tree tasks that fly an aircraft and use its weapon. Each finds its component (the
// `AirCraftController`, or the weapon: the first component implementing `IFireLoad`) on the
// tree's object when it awakes; without it the task answers Failure.

// Slows down within `DistanceToDeAccelerate` of `Target`, speeds up beyond it (always with
// `ForceThrottle`). Running; Failure without a target.
class Throttle : public engine::bt::Action {
public:
    engine::bt::SharedTransform Target;
    float DistanceToDeAccelerate = 0.0f;  // units
    engine::bt::SharedBool ForceThrottle = false;
    BT_FIELDS(Target, DistanceToDeAccelerate, ForceThrottle)
    engine::Ref<AirCraftController> craft;

    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;
};

// Flies straight while `Target` lies within 10° of the nose, else turns towards it. Running;
// Failure without a target.
class TurnToTarget : public engine::bt::Action {
public:
    engine::bt::SharedTransform Target;
    BT_FIELDS(Target)
    engine::Ref<AirCraftController> craft;

    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;
};

// Climbs away for good (`HeadUp`). Success.
class TurnUp : public engine::bt::Action {
public:
    engine::Ref<AirCraftController> craft;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;
};

// Stops turning. Success.
class ReleaseTurn : public engine::bt::Action {
public:
    engine::Ref<AirCraftController> craft;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;
};

// Uses the weapon (ignored by a weapon that is firing or reloading). Success.
class AirCraftFire : public engine::bt::Action {
public:
    IFireLoad* fl = nullptr;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    engine::Ref<engine::Component> weapon_;  // fl's component, so a destroyed weapon reads empty
};

// Success while the weapon is firing.
class IsFiring : public engine::bt::Conditional {
public:
    IFireLoad* fl = nullptr;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    engine::Ref<engine::Component> weapon_;
};

// Registers the aircraft tasks by class name ("Throttle", "TurnToTarget", "TurnUp",
// "ReleaseTurn", "AirCraftFire", "IsFiring"); calling it again does nothing.
void RegisterAirCraftTasks();
