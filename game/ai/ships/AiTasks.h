#pragma once

// Registers the AI's own behaviour-tree tasks with the tree runtime ("ShipAttack", the movement
// tasks of tasks/MovementTasks.h, the perception conditionals of tasks/PerceptionTasks.h and the
// aircraft tasks of ships/AirCraftTasks.h); calling it again does nothing.
void RegisterAiTasks();
