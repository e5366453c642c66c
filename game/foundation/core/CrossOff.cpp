/*
 * Records which participants have reported and signals once no flag is left unset. A negative size
 * counts as 0, and then each index is refused, so OnAllReady is not reached.
 */
#include "game/foundation/core/CrossOff.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvale::Utility {

CrossOff::CrossOff(int size) : readyArray_(static_cast<std::size_t>(std::max(size, 0)), false) {}

void CrossOff::Ready(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= readyArray_.size()) {
        throw std::out_of_range("index");
    }
    readyArray_[static_cast<std::size_t>(index)] = true;
    if (std::all_of(readyArray_.begin(), readyArray_.end(), [](bool b) { return b; })) {
        // Set before the callback, so IsReady is already true inside OnAllReady.
        isReady_ = true;
        if (OnAllReady) OnAllReady();
    }
}

void CrossOff::Reset() {
    std::fill(readyArray_.begin(), readyArray_.end(), false);
}

}  // namespace Quorvale::Utility
