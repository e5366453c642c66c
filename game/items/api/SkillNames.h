/*
 * Numbers the captain skills and registers each under its enumerator's exact spelling, Beserk
 * included.
 */
#pragma once

#include "engine/core/RecordFields.h"

// The captain skills.
enum class SkillNames : int {
    None = 0,
    Mortar = 1,
    Beserk = 2,
    Barrel = 3,
    Reload = 4,
};

SALTREIGN_ENUM(SkillNames, "SkillNames", {None, "None"}, {Mortar, "Mortar"}, {Beserk, "Beserk"},
               {Barrel, "Barrel"}, {Reload, "Reload"})
