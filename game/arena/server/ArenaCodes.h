#pragma once

// The message codes on the wire that more than one part of the arena's rules sends or reads
// (each part keeps the codes only it uses to itself).
namespace Tindrel::ArenaServer {

inline constexpr int kValues = 32;   // a player's values (health, ammunition)
inline constexpr int kInflict = 35;  // a status effect put on a ship
inline constexpr int kClear = 36;    // a status effect taken off
inline constexpr int kKing = 150;    // the king of the hill's zone

}  // namespace Tindrel::ArenaServer
