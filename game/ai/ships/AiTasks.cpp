#include "game/ai/ships/AiTasks.h"

#include "engine/bt/TaskRegistry.h"
#include "game/ai/ships/ShipAttack.h"

void RegisterAiTasks() {
    static const bool done = [] {
        engine::bt::TaskRegistry::Register<ShipAttack>("ShipAttack");
        return true;
    }();
    (void)done;
}
