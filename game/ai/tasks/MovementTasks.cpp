#include "game/ai/tasks/MovementTasks.h"

#include "engine/bt/TaskRegistry.h"
#include "game/ai/tasks/AttackForward.h"
#include "game/ai/tasks/CircleAttack.h"
#include "game/ai/tasks/Convoy.h"
#include "game/ai/tasks/FollowFromBehind.h"
#include "game/ai/tasks/FollowWhenAttacking.h"
#include "game/ai/tasks/FollowWithTimer.h"
#include "game/ai/tasks/SetFiringPosition.h"

void RegisterMovementTasks() {
    static const bool done = [] {
        using engine::bt::TaskRegistry;
        TaskRegistry::Register<AttackForward>("AttackForward");
        TaskRegistry::Register<CircleAttack>("CircleAttack");
        TaskRegistry::Register<SetFiringPosition>("SetFiringPosition");
        TaskRegistry::Register<FollowFromBehind>("FollowFromBehind");
        TaskRegistry::Register<FollowWithTimer>("FollowWithTimer");
        TaskRegistry::Register<FollowWhenAttacking>("FollowWhenAttacking");
        TaskRegistry::Register<Convoy>("Convoy");
        return true;
    }();
    (void)done;
}
