#pragma once

// Registers the AI's movement tasks with the tree runtime, each by its class name
// ("AttackForward", "CircleAttack", "SetFiringPosition", "FollowFromBehind", "FollowWithTimer",
// "FollowWhenAttacking", "FlankSides", "RandomAttackLocation", "RePosition", "Convoy",
// "WanderArea", "TestDestination"); calling it again does nothing.
void RegisterMovementTasks();
