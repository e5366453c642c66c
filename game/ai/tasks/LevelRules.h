#pragma once

// How the AI's mine and mortar tasks scale with the ship's level. The level counts up to
// `maxLevel` and no further; a `maxLevel` below 1 is a content error that the tasks log, keeping
// their authored values.
namespace LevelRules {

// ceiling(maxCount / maxLevel × min(level, maxLevel)), in floating point.
int Count(int maxCount, int maxLevel, int level);
// highest − ((highest − lowest) ÷ maxLevel) × min(level, maxLevel), in whole numbers (the
// division truncates towards zero).
int FlightTime(int highest, int lowest, int maxLevel, int level);

}  // namespace LevelRules
