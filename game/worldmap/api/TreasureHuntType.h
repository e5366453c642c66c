/*
 * Defines the seasonal hunt kinds and pairs each number with a text name spelled like its
 * enumerator.
 */
#pragma once

#include "engine/core/RecordFields.h"

// The seasonal treasure hunts.
enum class TreasureHuntType : int { None = 0, Christmas = 1, Easter = 2 };

SALTREIGN_ENUM(TreasureHuntType, "TreasureHuntType", {TreasureHuntType::None, "None"},
               {TreasureHuntType::Christmas, "Christmas"}, {TreasureHuntType::Easter, "Easter"})
