#pragma once

#include <cmath>
#include <limits>

namespace Quorvale::Hub {

// The market's roundings of float amounts and prices. A value that is not a number, or one past
// the int range, has no int form (converting it is undefined): it gives 0, or the nearest end of
// the range.
struct MarketMath {
    // Nearest whole number, halves to the even neighbour.
    static int Round(float value) { return ToInt(std::nearbyint(value)); }
    static int Ceil(float value) { return ToInt(std::ceil(value)); }
    static int ToInt(float whole) {
        if (std::isnan(whole)) return 0;
        if (whole >= static_cast<float>(std::numeric_limits<int>::max()))
            return std::numeric_limits<int>::max();
        if (whole <= static_cast<float>(std::numeric_limits<int>::min()))
            return std::numeric_limits<int>::min();
        return static_cast<int>(whole);
    }
    // ceil(value / stackSize * slots): the cargo slots `value` units fill; 0 without a stack size.
    static int Slots(float value, int stackSize, int slots) {
        if (stackSize <= 0) return 0;
        return Ceil(value / static_cast<float>(stackSize) * static_cast<float>(slots));
    }
};

}  // namespace Quorvale::Hub
