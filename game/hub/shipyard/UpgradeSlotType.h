/*
 * Pairs each upgrade slot with its text name and converts both ways through that one table, so a
 * new slot needs a row there as well as an enumerator.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "game/foundation/content/EnumNames.h"

// The six ship stats that have upgrade slots.
enum class UpgradeSlotType : int {
    Hull = 0,
    Damage = 1,
    Speed = 2,
    Crew = 3,
    Cargo = 4,
    Reload = 5,
};

inline constexpr std::pair<UpgradeSlotType, std::string_view> kUpgradeSlotTypeNames[] = {
    {UpgradeSlotType::Hull, "Hull"},   {UpgradeSlotType::Damage, "Damage"},
    {UpgradeSlotType::Speed, "Speed"}, {UpgradeSlotType::Crew, "Crew"},
    {UpgradeSlotType::Cargo, "Cargo"}, {UpgradeSlotType::Reload, "Reload"},
};
// Takes the same table as ToString, so a name written by one is readable by the other.
inline bool EnumFromName(std::string_view name, UpgradeSlotType& out) {
    return EnumFromNameIn(kUpgradeSlotTypeNames, name, out);
}
inline std::string ToString(UpgradeSlotType type) {
    return EnumNameIn(kUpgradeSlotTypeNames, type);
}
