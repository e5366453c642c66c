#pragma once

// The captain skills.
enum class SkillNames : int {
    None = 0,
    Mortar = 1,
    Beserk = 2,
    Barrel = 3,
    Reload = 4,
};
