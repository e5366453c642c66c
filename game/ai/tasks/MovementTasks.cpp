/*
 * Enters fifteen task classes in the tree's registry, each under a string that matches its class
 * name. All the work sits in the initialiser of a static local, so the first call does it and
 * later calls find it done.
 */
#include "game/ai/tasks/MovementTasks.h"

#include "engine/bt/TaskRegistry.h"
#include "game/ai/tasks/AttackForward.h"
#include "game/ai/tasks/CircleAttack.h"
#include "game/ai/tasks/Convoy.h"
#include "game/ai/tasks/DropExplosive.h"
#include "game/ai/tasks/FireMortarToTarget.h"
#include "game/ai/tasks/FlankSides.h"
#include "game/ai/tasks/FollowFromBehind.h"
#include "game/ai/tasks/FollowWhenAttacking.h"
#include "game/ai/tasks/FollowWithTimer.h"
#include "game/ai/tasks/HoldPosition.h"
#include "game/ai/tasks/RandomAttackLocation.h"
#include "game/ai/tasks/RePosition.h"
#include "game/ai/tasks/SetFiringPosition.h"
#include "game/ai/tasks/TestDestination.h"
#include "game/ai/tasks/WanderArea.h"

void RegisterMovementTasks() {
    // C++ initialises a static local once, even when several threads make the first call together,
    // so no class is entered twice from here.
    static const bool done = [] {
        using engine::bt::TaskRegistry;
        // The string is separate from the type argument: renaming a class leaves its registered
        // name as it was, and a new movement task needs its own include and its own line here.
        TaskRegistry::Register<AttackForward>("AttackForward");
        TaskRegistry::Register<CircleAttack>("CircleAttack");
        TaskRegistry::Register<SetFiringPosition>("SetFiringPosition");
        TaskRegistry::Register<FollowFromBehind>("FollowFromBehind");
        TaskRegistry::Register<FollowWithTimer>("FollowWithTimer");
        TaskRegistry::Register<FollowWhenAttacking>("FollowWhenAttacking");
        TaskRegistry::Register<FlankSides>("FlankSides");
        TaskRegistry::Register<RandomAttackLocation>("RandomAttackLocation");
        TaskRegistry::Register<RePosition>("RePosition");
        TaskRegistry::Register<Convoy>("Convoy");
        TaskRegistry::Register<WanderArea>("WanderArea");
        TaskRegistry::Register<TestDestination>("TestDestination");
        TaskRegistry::Register<DropExplosive>("DropExplosive");
        TaskRegistry::Register<FireMortarToTarget>("FireMortarToTarget");
        TaskRegistry::Register<HoldPosition>("HoldPosition");
        return true;
    }();
    (void)done;
}
