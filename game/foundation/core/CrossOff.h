#pragma once

#include <functional>
#include <vector>

namespace Quorvale::Utility {

// A readiness latch over a fixed number of participants: ready once every one has reported.
// Every report while all are ready (a new or a repeated one) calls OnAllReady again.
class CrossOff {
public:
    std::function<void()> OnAllReady;

    explicit CrossOff(int size);

    bool IsReady() const { return isReady_; }
    // Throws std::out_of_range for an index outside 0 .. size - 1 (no flag changes).
    void Ready(int index);
    // Clears the flags (IsReady stays as it was).
    void Reset();

private:
    bool isReady_ = false;
    std::vector<bool> readyArray_;
};

}  // namespace Quorvale::Utility
