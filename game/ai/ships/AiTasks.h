#pragma once

// Registers the AI's own behaviour-tree tasks with the tree runtime ("ShipAttack" and the movement
// tasks of tasks/MovementTasks.h); calling it again does nothing.
void RegisterAiTasks();
