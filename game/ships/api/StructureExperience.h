#pragma once

#include "engine/serial/Fields.h"

// One level's entry of the balance table of experience for destroyed structures.
struct StructureExperience {
    float UpgradeLevel = 0.0f;
    SALTREIGN_RECORD("StructureExperience", UpgradeLevel)
};
