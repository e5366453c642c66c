#pragma once

struct LoadInScenesServices;

// What the shipyard answers for the subsystems below it: whether the current ship is the
// spooky one (the scene loader's weather), and the ships' remote release switches.
void InstallShipyard(LoadInScenesServices& scenes);
// Forgets what InstallShipyard set (tests).
void ResetShipyard();
