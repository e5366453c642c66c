#pragma once

#include "engine/core/JsonRecord.h"

namespace Quorvale::Divisions {

// The multiplayer division table: its rows come with the divisions.
class DivisionsData : public engine::ContentRecord {
public:
    SALTREIGN_RECORD_FIELDS(DivisionsData)
};

}  // namespace Quorvale::Divisions
