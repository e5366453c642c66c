#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/gamesparks/RTPacket.h"

namespace Tindrel::ArenaServer {

class ArenaRoom;

// The scores of one round on the match server, by peer: kills, deaths, steals and assists.
//
// Every ship keeps the damage each other player dealt it since it last came alive. When it sinks,
// the sinking player scores a kill (a steal too when another player had dealt it more damage),
// every other player who damaged it in that life an assist, and the ship a death; a ship sunk by
// no player (source 0) scores no kill.
//
// At the end of the round the players finish in the order of the score screen: more kills first,
// then fewer deaths, then seat order. Each player's rating moves by the game's rating rule
// (Quorvale::Divisions::Elo) against every other player of the match, a win against each player
// behind, a loss against each ahead and half a win against each with as many kills and deaths
// (a draw, who share the better place); a rating never falls below 0.
class ArenaScores {
public:
    struct Score {
        std::int32_t kills = 0, deaths = 0, steals = 0, assists = 0;
    };
    struct Result {
        int peer = 0;
        std::string userId;
        std::int32_t change = 0;     // the rating change of the round
        std::int32_t placement = 0;  // 0 the first; players in a draw share one
        std::int32_t rating = 0;     // the rating after the change
        Score score;                 // the player's kills, deaths, steals and assists
    };

    void Damaged(int victim, int source, float damage);
    void Sunk(int victim, int source);
    // A new life: what the ship took before counts no more.
    void Revived(int peer);
    // A new round: every score back to 0.
    void Clear();

    Score Of(int peer) const;
    // SCORESUPDATE (29): 1 the count, then from key 2 per peer in seat order the user id, kills,
    // deaths, steals and assists.
    platform::gamesparks::RTData Message(const ArenaRoom& room) const;
    // The finishing order with each player's rating change, from the ratings the room holds.
    std::vector<Result> Finish(const ArenaRoom& room) const;
    // The result of a player who leaves the round before its end, from the ratings the room
    // holds: a loss against every other player of the match, placed last.
    Result Forfeit(const ArenaRoom& room, int peer) const;
    // ENDTIMER (205): 1 the count, then from key 2 per player in finishing order the user id, the
    // rating change and the placement.
    static platform::gamesparks::RTData EndMessage(const std::vector<Result>& results);

private:
    std::map<int, Score> scores_;
    std::map<int, std::map<int, float>> taken_;  // by victim: the damage of each source this life
};

}  // namespace Tindrel::ArenaServer
