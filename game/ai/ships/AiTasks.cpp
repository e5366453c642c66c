#include "game/ai/ships/AiTasks.h"

#include "engine/bt/TaskRegistry.h"
#include "game/ai/ships/ShipAttack.h"
#include "game/ai/tasks/MovementTasks.h"

void RegisterAiTasks() {
    static const bool done = [] {
        engine::bt::TaskRegistry::Register<ShipAttack>("ShipAttack");
        RegisterMovementTasks();
        return true;
    }();
    (void)done;
}
