#pragma once

#include <cstdint>

namespace engine::tween {

// How a tween with several loops starts each new loop: from the start again, back and forth,
// or carrying on from where the previous loop ended.
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

// How rotation tweens read their Euler end value: the shortest way, or every degree given.
enum class RotateMode : std::uint8_t { Fast, FastBeyond360 };

// How path tweens join their way points.
enum class PathType : std::uint8_t { Linear, CatmullRom };

}  // namespace engine::tween
