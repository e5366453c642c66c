#pragma once

#include "engine/core/JsonRecord.h"

namespace Quorvale::Divisions {

// The multiplayer division table: its rows come with the divisions.
class DivisionsData : public engine::ContentRecord {
public:
    SALTREIGN_RECORD("DivisionsData")
};

}  // namespace Quorvale::Divisions
