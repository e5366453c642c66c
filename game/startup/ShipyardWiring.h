#pragma once

struct LoadInScenesServices;

// What the shipyard answers for the subsystems below it: the ships' remote release switches.
void InstallShipyard(LoadInScenesServices& scenes);
// Forgets what InstallShipyard set (tests).
void ResetShipyard();
