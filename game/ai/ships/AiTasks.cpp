#include "game/ai/ships/AiTasks.h"

#include "engine/bt/TaskRegistry.h"
#include "game/ai/ships/AirCraftTasks.h"
#include "game/ai/ships/ShipAttack.h"
#include "game/ai/tasks/MovementTasks.h"
#include "game/ai/tasks/PerceptionTasks.h"

void RegisterAiTasks() {
    static const bool done = [] {
        engine::bt::TaskRegistry::Register<ShipAttack>("ShipAttack");
        RegisterMovementTasks();
        RegisterPerceptionTasks();
        RegisterAirCraftTasks();
        return true;
    }();
    (void)done;
}
