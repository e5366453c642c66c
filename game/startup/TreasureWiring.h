#pragma once

struct LoadInScenesServices;

// What the treasures answer for the scene loader: the scenes of the current treasure's battle,
// from the catalogue's treasure quest of PlayerData::CurrentTreasureID.
void InstallTreasures(LoadInScenesServices& scenes);
