#pragma once

// What the gem mine answers for the subsystems below it: the shop's gem-mine product starts a
// fresh cycle (and restarts the mine's chest timer).
void InstallGemMine();
// Forgets what InstallGemMine set (tests).
void ResetGemMine();
