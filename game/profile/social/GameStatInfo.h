#pragma once

#include <memory>
#include <string>

#include "engine/core/Sprite.h"

// One row of the statistics screen, set by the designer: the counter `ID`, its title key
// ("Game Stats/" + Name), its icon and how its value reads.
struct GameStatInfo {
    enum class GameStatsValueType : int { Number = 0, Time = 1 };

    std::string Name;
    std::string ID;
    std::shared_ptr<engine::Sprite> Icon;
    GameStatsValueType ValueType = GameStatsValueType::Number;
};
