#pragma once

#include <cstdint>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// The game's one shared random generator (xorshift128), seeded like the original engine's:
// the same seed gives the same draws on every machine and run. Until InitState is called it
// starts from a seed taken from the system at first use. Main thread only, as in the original.
class Random {
public:
    // The whole generator state, for saving a sequence and replaying it.
    struct State {
        std::uint32_t s0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t s2 = 0;
        std::uint32_t s3 = 0;
        bool operator==(const State&) const = default;
    };

    static void InitState(int seed);
    static State state();
    static void SetState(const State& state);

    // Whole number in [minInclusive, maxExclusive); minInclusive when the two are equal. With
    // the bounds reversed the result lies in (maxExclusive, minInclusive], as in the original.
    static int Range(int minInclusive, int maxExclusive);
    // Real number in [min, max], both ends included (reversed bounds give [max, min]).
    static float Range(float min, float max);
    // Real number in [0, 1], both ends included.
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Quaternion rotation();

    // The next raw 32-bit draw.
    static std::uint32_t NextUInt();
};

}  // namespace engine
