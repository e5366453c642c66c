#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/ships/core/ServerMessageData.h"

namespace Tindrel::Networking {

// The checked readers of the match server's messages, one per op code. A reader checks every
// field before anything acts on the message: a key present with another kind than its layout
// names, a count that names more entries than the message holds or than the cap allows, a float
// that is not finite or lies outside the arena, an enumeration value the game does not know, a
// side other than 1 or 3, or a player id of someone outside the match makes the message fail
// whole (logged with its op code and the reason). Keys that are absent read as the layout's
// defaults: 0, "" and, for a fire report's stamp, -1. The stamp of a fire report is read as a
// long, as the shooter sent it.
namespace MatchMessages {

// What the readers check a message against.
struct Context {
    int maxPlayers = 16;                                    // cap of every list of players
    std::function<bool(const std::string&)> isMatchPlayer;  // none: every id is taken
};

// Positions further than this from the arena's centre along x or z are not in the arena.
inline constexpr float ArenaExtent = 1000.0f;
// The most pickups one drop message may hold.
inline constexpr int MaxPickups = 64;

struct Sync {  // 25
    std::string syncId;
    std::int64_t stamp = 0;
    float steering = 0, x = 0, z = 0, heading = 0, speed = 0, turnRate = 0;
    int sails = 0;
};
struct Hit {
    std::string playerId;
    bool died = false;
    int health = 0;
};
struct Fire {  // 26 (and 37 after the rewrite of key 1)
    std::string shooter;
    int side = 0;
    std::int64_t stamp = -1;
    std::vector<Hit> hits;
};
struct Score {
    std::string playerId;
    int kills = 0, deaths = 0, steals = 0, assists = 0;
};
struct Pickup {
    int id = 0;
    int type = 0;  // 1 to 3
    float x = 0, z = 0;
};
struct Health {  // 32
    std::string source;
    std::vector<Hit> ships;
};
struct SpecialAction {  // 34 from the server
    std::string playerId;
    int ability = 0;
    float x = 0, z = 0;  // Mortar's target
};
struct Status {  // 35 and 36
    std::string playerId;
    int effect = 0;
    int side = 0;  // SniperShot_Updated on 35
};
struct King {  // 150
    int redCount = 0, blueCount = 0, redScore = 0, blueScore = 0;
};
struct Finisher {
    std::string playerId;
    int eloChange = 0;
    int placement = 0;
};

std::optional<Sync> ReadSync(const ServerMessageData& data, const Context& context);
std::optional<Fire> ReadFire(const ServerMessageData& data, const Context& context);
std::optional<std::vector<Score>> ReadScores(const ServerMessageData& data, const Context& context);
std::optional<std::vector<Pickup>> ReadPickups(const ServerMessageData& data,
                                               const Context& context);
std::optional<Health> ReadHealth(const ServerMessageData& data, const Context& context);
std::optional<SpecialAction> ReadSpecialAction(const ServerMessageData& data,
                                               const Context& context);
std::optional<Status> ReadStatus(const ServerMessageData& data, const Context& context,
                                 bool inflicted);
std::optional<King> ReadKing(const ServerMessageData& data, const Context& context);
std::optional<std::vector<Finisher>> ReadEndTimer(const ServerMessageData& data,
                                                  const Context& context);

// Whether the server message of the op code passes its reader (op codes without a reader pass).
bool Check(int opCode, const ServerMessageData& data, const Context& context);

}  // namespace MatchMessages
}  // namespace Tindrel::Networking
