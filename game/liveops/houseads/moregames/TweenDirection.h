#pragma once

namespace Quorvale::MoreGames {

// Where `TweenIn` slides an element in from.
enum class TweenDirection { None = 0, Left = 1, Right = 2, Up = 4, Down = 8 };
enum class TweenRotationDirection { Clockwise = 0, CounterClockwise = 1 };

}  // namespace Quorvale::MoreGames
