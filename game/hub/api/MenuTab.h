#pragma once

#include "engine/core/JsonRecordFwd.h"

namespace Quorvale::Hub {

// The base of the page definitions a building level offers (ammunition, equipment, market,
// quests...). Each kind belongs to the page that reads it; the base only names the record.
class MenuTab : public engine::ContentRecord {
public:
    SALTREIGN_RECORD("Quorvale.Hub.MenuTab")
};

}  // namespace Quorvale::Hub
