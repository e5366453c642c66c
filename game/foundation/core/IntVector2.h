#pragma once

// A pair of 32-bit integers.
struct IntVector2 {
    int x = 0;
    int y = 0;
    bool operator==(const IntVector2&) const = default;
};
