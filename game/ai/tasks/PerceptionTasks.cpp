/*
 * Enters five perception conditionals in the tree's registry under their class names, from the
 * initialiser of a static local that runs on the first call.
 */
#include "game/ai/tasks/PerceptionTasks.h"

#include "engine/bt/TaskRegistry.h"
#include "game/ai/tasks/DidObjectMove.h"
#include "game/ai/tasks/GotAttacked.h"
#include "game/ai/tasks/ObjectIsAlive.h"
#include "game/ai/tasks/ObjectWasSeen.h"
#include "game/ai/tasks/WithinRange.h"

void RegisterPerceptionTasks() {
    // The value is a dummy; it exists so that the lambda runs just once.
    static const bool done = [] {
        using engine::bt::TaskRegistry;
        TaskRegistry::Register<DidObjectMove>("DidObjectMove");
        TaskRegistry::Register<GotAttacked>("GotAttacked");
        TaskRegistry::Register<ObjectIsAlive>("ObjectIsAlive");
        TaskRegistry::Register<ObjectWasSeen>("ObjectWasSeen");
        TaskRegistry::Register<WithinRange>("WithinRange");
        return true;
    }();
    (void)done;
}
