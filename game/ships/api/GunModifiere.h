#pragma once

#include <string>

#include "game/foundation/content/StatsModifiere.h"

// A gun upgrade: a ship upgrade with its own deck and below-deck gun models, matched by ID.
class GunModifiere : public StatsModifiere {
public:
    // The models are content of the rendering layer; until it has one they are named by path.
    std::string GunMesh;
    std::string BelowDeckGunMesh;

    SALTREIGN_RECORD_DERIVED("GunModifiere", StatsModifiere, GunMesh, BelowDeckGunMesh)
};
