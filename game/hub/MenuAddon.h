#pragma once

#include "engine/core/JsonRecord.h"

namespace Quorvale::Hub {

// An add-on of a building's menu data.
class MenuAddon : public engine::ContentRecord {
public:
    SALTREIGN_RECORD("MenuAddon")
};

}  // namespace Quorvale::Hub
