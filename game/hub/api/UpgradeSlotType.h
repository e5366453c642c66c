#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/RecordFields.h"

// The six ship stats that have upgrade slots.
enum class UpgradeSlotType : int {
    Hull = 0,
    Damage = 1,
    Speed = 2,
    Crew = 3,
    Cargo = 4,
    Reload = 5,
};

SALTREIGN_ENUM(UpgradeSlotType, "UpgradeSlotType", {Hull, "Hull"}, {Damage, "Damage"},
               {Speed, "Speed"}, {Crew, "Crew"}, {Cargo, "Cargo"}, {Reload, "Reload"})

// The value's name, or its number when it has none.
inline std::string ToString(UpgradeSlotType type) {
    if (auto name = engine::EnumName(type)) return std::string(*name);
    return std::to_string(static_cast<int>(type));
}
