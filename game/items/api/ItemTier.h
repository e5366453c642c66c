#pragma once

#include "engine/core/RecordFields.h"

// The tier of a goods kind: odd values are raw materials, even values the finished produce of
// the same tier.
enum class ItemTier : int {
    None = 0,
    Tier1_Material = 1,
    Tier1_Produce = 2,
    Tier2_Material = 3,
    Tier2_Produce = 4,
    Tier3_Material = 5,
    Tier3_Produce = 6,
    Tier4_Material = 7,
    Tier4_Produce = 8,
    Tier5_Material = 9,
    Tier5_Produce = 10,
};

SALTREIGN_ENUM(ItemTier, "ItemTier", {None, "None"}, {Tier1_Material, "Tier1_Material"},
               {Tier1_Produce, "Tier1_Produce"}, {Tier2_Material, "Tier2_Material"},
               {Tier2_Produce, "Tier2_Produce"}, {Tier3_Material, "Tier3_Material"},
               {Tier3_Produce, "Tier3_Produce"}, {Tier4_Material, "Tier4_Material"},
               {Tier4_Produce, "Tier4_Produce"}, {Tier5_Material, "Tier5_Material"},
               {Tier5_Produce, "Tier5_Produce"})
