#pragma once

#include <cstdint>

#include "game/hub/api/MenuTab.h"

namespace Quorvale::Hub {

// The gem mine's page definition of one building level: how many gems a cycle lays down and
// how long the cycle runs.
class GemMineTab : public MenuTab {
public:
    int GemAmount = 5;           // gems per cycle
    std::int64_t MaxHours = 24;  // length of a cycle, hours

    SALTREIGN_RECORD_DERIVED("Quorvale.Hub.GemMineTab", MenuTab, GemAmount, MaxHours)
};

}  // namespace Quorvale::Hub
