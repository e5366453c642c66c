#pragma once

#include "engine/core/JsonRecord.h"

// The base of legendary and boss ship definitions; the definitions come with the legendary
// and boss ships.
class LegendaryShipDataBase : public engine::ContentRecord {
public:
    SALTREIGN_RECORD("LegendaryShipDataBase")
};
