#pragma once

#include "engine/core/JsonRecord.h"

// The power-ups: the items come with special powers and power-ups.
class PowerUpData : public engine::ContentRecord {
public:
    SALTREIGN_RECORD("PowerUpData")
};
