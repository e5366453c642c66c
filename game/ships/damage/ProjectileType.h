/*
 * Defines the shot kinds and the table that ties each to its text name, which EnumFromName hands
 * to the shared lookup.
 */
#pragma once

#include <string_view>
#include <utility>

#include "game/foundation/content/EnumNames.h"

// The kinds of shot, shared by weapons, projectiles, ammunition and statistics.
enum class ProjectileType : int {
    None = 0,
    Cannonball = 1,
    Fireball = 2,
    Chain = 3,
    Scatter = 4,
    MortarBall = 5,
    NetworkCannonball = 6,
};

// A new enumerator needs its own row here, since the lookup is given only this table to match
// names against.
inline constexpr std::pair<ProjectileType, std::string_view> kProjectileTypeNames[] = {
    {ProjectileType::None, "None"},
    {ProjectileType::Cannonball, "Cannonball"},
    {ProjectileType::Fireball, "Fireball"},
    {ProjectileType::Chain, "Chain"},
    {ProjectileType::Scatter, "Scatter"},
    {ProjectileType::MortarBall, "MortarBall"},
    {ProjectileType::NetworkCannonball, "NetworkCannonball"},
};
inline bool EnumFromName(std::string_view name, ProjectileType& out) {
    return EnumFromNameIn(kProjectileTypeNames, name, out);
}
