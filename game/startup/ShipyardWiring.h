#pragma once

struct LoadInScenesServices;

// What the shipyard answers for the subsystems below it: the store's and the treasure room's
// ship unlocks (the shipyard, when loaded, completes the purchase) and the ships' remote
// release switches.
void InstallShipyard(LoadInScenesServices& scenes);
// Forgets what InstallShipyard set (tests).
void ResetShipyard();
