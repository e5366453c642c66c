#pragma once

// Registers the AI's own behaviour-tree tasks with the tree runtime ("ShipAttack"); calling it
// again does nothing.
void RegisterAiTasks();
