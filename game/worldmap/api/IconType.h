#pragma once

#include "engine/core/RecordFields.h"

// What the combat timer's icon shows while an engagement fills.
enum class IconType : int { None = 0, Combat = 1, TravellingMerchant = 2 };

SALTREIGN_ENUM(IconType, "IconType", {IconType::None, "None"}, {IconType::Combat, "Combat"},
               {IconType::TravellingMerchant, "TravellingMerchant"})
