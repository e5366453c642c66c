#pragma once

// Registers the AI's perception conditionals with the tree runtime, each by its class name
// ("DidObjectMove", "GotAttacked", "ObjectIsAlive", "ObjectWasSeen", "WithinRange"); calling it
// again does nothing.
void RegisterPerceptionTasks();
