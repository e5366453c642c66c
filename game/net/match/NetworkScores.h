/*
 * A plain value that carries one player's identity, tallies and rank display, so that score lists
 * can copy and compare whole records.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Sprite.h"

namespace Tindrel::Networking {

// One player's score record in a match.
struct NetworkScores {
    std::string PlayerID;  // backend user id
    std::string DisplayName;
    int Kills = 0;
    int Steals = 0;
    int Assists = 0;
    int Deaths = 0;
    int Elo = 0;
    int Division = 0;
    int RankChange = -500;  // -500: none
    int Placement = -1;     // -1: none
    int FlagID = 0;
    // The division's icon and the tier's id (SetRank).
    std::shared_ptr<engine::Sprite> RankIcon;
    std::string RankTitle;

    NetworkScores() = default;
    // Leaves RankChange at -500 and Placement at -1, so a record built here reads as having no
    // result yet; the icon and title stay empty until SetRank.
    NetworkScores(std::string playerId, std::string name, int elo, int division, int kills,
                  int steals, int assists, int deaths, int flag)
        : PlayerID(std::move(playerId)),
          DisplayName(std::move(name)),
          Kills(kills),
          Steals(steals),
          Assists(assists),
          Deaths(deaths),
          Elo(elo),
          Division(division),
          FlagID(flag) {}
    void SetRank(std::shared_ptr<engine::Sprite> icon, std::string rankTitle) {
        RankIcon = std::move(icon);
        RankTitle = std::move(rankTitle);
    }
    // The icon is compared by pointer, so records with equal numbers but separate icon objects
    // differ.
    bool operator==(const NetworkScores&) const = default;
};

}  // namespace Tindrel::Networking
