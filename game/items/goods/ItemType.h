/*
 * Numbers the kinds of goods and ties each to its name as text. The enum holds the values;
 * kItemTypeNames pairs them with names for EnumFromName, and SALTREIGN_ENUM receives a second list
 * of the same pairs plus COUNT. The three lists are kept by hand, so a new kind has to go into all
 * of them and COUNT has to move up with it.
 */
#pragma once

#include <string_view>
#include <utility>

#include "engine/serial/Fields.h"
#include "game/foundation/content/EnumNames.h"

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
    // One past Silk, so a loop from 1 while below COUNT visits the 20 kinds from Lumber to Silk.
    COUNT = 21,
};

// COUNT has no row here, so this table offers no name for it.
inline constexpr std::pair<ItemType, std::string_view> kItemTypeNames[] = {
    {ItemType::None, "None"},
    {ItemType::Lumber, "Lumber"},
    {ItemType::Stone, "Stone"},
    {ItemType::Cloth, "Cloth"},
    {ItemType::Rope, "Rope"},
    {ItemType::Iron, "Iron"},
    {ItemType::Tar, "Tar"},
    {ItemType::Coffee, "Coffee"},
    {ItemType::Gunpowder, "Gunpowder"},
    {ItemType::Brick, "Brick"},
    {ItemType::Rum, "Rum"},
    {ItemType::Tobacco, "Tobacco"},
    {ItemType::SaltedMeat, "SaltedMeat"},
    {ItemType::Tin, "Tin"},
    {ItemType::Fruit, "Fruit"},
    {ItemType::Glass, "Glass"},
    {ItemType::Sugar, "Sugar"},
    {ItemType::Steel, "Steel"},
    {ItemType::Jewels, "Jewels"},
    {ItemType::Wine, "Wine"},
    {ItemType::Silk, "Silk"},
};
// Passes the name table to EnumFromNameIn, which works on `out`; a kind without a row in the table
// has no name to match.
inline bool EnumFromName(std::string_view name, ItemType& out) {
    return EnumFromNameIn(kItemTypeNames, name, out);
}

SALTREIGN_ENUM(ItemType, "ItemType", {ItemType::None, "None"}, {ItemType::Lumber, "Lumber"},
               {ItemType::Stone, "Stone"}, {ItemType::Cloth, "Cloth"}, {ItemType::Rope, "Rope"},
               {ItemType::Iron, "Iron"}, {ItemType::Tar, "Tar"}, {ItemType::Coffee, "Coffee"},
               {ItemType::Gunpowder, "Gunpowder"}, {ItemType::Brick, "Brick"},
               {ItemType::Rum, "Rum"}, {ItemType::Tobacco, "Tobacco"},
               {ItemType::SaltedMeat, "SaltedMeat"}, {ItemType::Tin, "Tin"},
               {ItemType::Fruit, "Fruit"}, {ItemType::Glass, "Glass"}, {ItemType::Sugar, "Sugar"},
               {ItemType::Steel, "Steel"}, {ItemType::Jewels, "Jewels"}, {ItemType::Wine, "Wine"},
               {ItemType::Silk, "Silk"}, {ItemType::COUNT, "COUNT"})
