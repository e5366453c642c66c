#pragma once

// What the shipyard answers for the subsystems below it: the ships' remote release switches.
void InstallShipyard();
// Forgets what InstallShipyard set (tests).
void ResetShipyard();
