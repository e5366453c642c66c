/*
 * Gathers the registration of the AI's tree tasks behind one call: five classes directly, the rest
 * through the three group functions.
 */
#include "game/ai/ships/AiTasks.h"

#include "engine/bt/TaskRegistry.h"
#include "game/ai/ships/AirCraftTasks.h"
#include "game/ai/ships/OnOrder.h"
#include "game/ai/ships/ShipAttack.h"
#include "game/ai/tasks/Follow.h"
#include "game/ai/tasks/MovementTasks.h"
#include "game/ai/tasks/Patrol.h"
#include "game/ai/tasks/PerceptionTasks.h"
#include "game/ai/tasks/SailToObjective.h"

void RegisterAiTasks() {
    // The initialiser of a function-local static runs once, on the first call, so later calls skip
    // the whole block.
    static const bool done = [] {
        using engine::bt::TaskRegistry;
        TaskRegistry::Register<ShipAttack>("ShipAttack");
        TaskRegistry::Register<OnOrder>("OnOrder");
        TaskRegistry::Register<Follow>("Follow");
        TaskRegistry::Register<Patrol>("Patrol");
        TaskRegistry::Register<SailToObjective>("SailToObjective");
        RegisterMovementTasks();
        RegisterPerceptionTasks();
        RegisterAirCraftTasks();
        return true;
    }();
    (void)done;
}
