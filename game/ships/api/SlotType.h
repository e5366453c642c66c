#pragma once

#include <string_view>
#include <utility>

#include "engine/core/RecordFields.h"

// The side a gun slot fires to; one weapon group per value.
enum class SlotType : int {
    Front = 0,
    Right = 1,
    Back = 2,
    Left = 3,
    Mortar = 4,
    Range = 5,
};

SALTREIGN_ENUM(SlotType, "SlotType", {Front, "Front"}, {Right, "Right"}, {Back, "Back"},
               {Left, "Left"}, {Mortar, "Mortar"}, {Range, "Range"})
