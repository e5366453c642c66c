#pragma once

#include <string_view>
#include <vector>

#include "game/items/harbourtown/api/Boost.h"

// The boost rules that upgrade and commander assets share.
namespace BoostSet {

// The arithmetic mean of the boosts' values, in single precision; 0 for no boosts.
float Average(const std::vector<Boost>& boosts);
// Average * 20, rounded to the nearest whole number, halves to the even neighbour.
int Rank(const std::vector<Boost>& boosts);
// The first boost of `type`; when there is none, an information line naming the slot type
// and `assetName`, and a new boost of that type with value 1 (not added to the list).
Boost Get(const std::vector<Boost>& boosts, UpgradeSlotType type, std::string_view assetName);
// The value of the first boost of `type`, or 1 when there is none.
float Value(const std::vector<Boost>& boosts, UpgradeSlotType type);

}  // namespace BoostSet
