#pragma once

#include <string_view>
#include <utility>

#include "game/foundation/content/EnumNames.h"

// The side a gun slot fires to; one weapon group per value.
enum class SlotType : int {
    Front = 0,
    Right = 1,
    Back = 2,
    Left = 3,
    Mortar = 4,
    Range = 5,
};

inline constexpr std::pair<SlotType, std::string_view> kSlotTypeNames[] = {
    {SlotType::Front, "Front"}, {SlotType::Right, "Right"},   {SlotType::Back, "Back"},
    {SlotType::Left, "Left"},   {SlotType::Mortar, "Mortar"}, {SlotType::Range, "Range"},
};
inline bool EnumFromName(std::string_view name, SlotType& out) {
    return EnumFromNameIn(kSlotTypeNames, name, out);
}
