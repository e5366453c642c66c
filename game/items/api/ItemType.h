#pragma once

#include <string_view>
#include <utility>

#include "engine/core/RecordFields.h"

// The kinds of trade goods. None stands for gold in reward and loot lists and is never held as
// goods; COUNT only bounds loops.
enum class ItemType : int {
    None = 0,
    Lumber = 1,
    Stone = 2,
    Cloth = 3,
    Rope = 4,
    Iron = 5,
    Tar = 6,
    Coffee = 7,
    Gunpowder = 8,
    Brick = 9,
    Rum = 10,
    Tobacco = 11,
    SaltedMeat = 12,
    Tin = 13,
    Fruit = 14,
    Glass = 15,
    Sugar = 16,
    Steel = 17,
    Jewels = 18,
    Wine = 19,
    Silk = 20,
    COUNT = 21,
};

SALTREIGN_ENUM(ItemType, "ItemType", {None, "None"}, {Lumber, "Lumber"}, {Stone, "Stone"},
               {Cloth, "Cloth"}, {Rope, "Rope"}, {Iron, "Iron"}, {Tar, "Tar"}, {Coffee, "Coffee"},
               {Gunpowder, "Gunpowder"}, {Brick, "Brick"}, {Rum, "Rum"}, {Tobacco, "Tobacco"},
               {SaltedMeat, "SaltedMeat"}, {Tin, "Tin"}, {Fruit, "Fruit"}, {Glass, "Glass"},
               {Sugar, "Sugar"}, {Steel, "Steel"}, {Jewels, "Jewels"}, {Wine, "Wine"},
               {Silk, "Silk"}, {COUNT, "COUNT"})
