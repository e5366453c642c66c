#pragma once

// The match stats of the catalogue's hulls as the match server reads them from the content: each
// ship record under the ships folder (content/data/ships/*.json) names its "NetworkID" and holds
// its "MatchStats" {"Width", "Length", "ConeLength", "Damage", "Health", "Speed", "ReloadSpeed"
// (ms), "Offset"}, the values every device's match ship takes as its owner's "Stats".

#include <filesystem>
#include <map>
#include <string>

#include "game/arena/server/ArenaRules.h"

namespace Tindrel::ArenaServer {

// The hulls of `shipsFolder` by network id. A record without "MatchStats" is passed over; a
// file that is not JSON, a network id that is no whole number, a stat that is not a finite
// number or out of its range (health and reload above 0) is logged and that hull left out, so
// it sails with the defaults the server and the ships share. A second record of one network id
// is logged and passed over.
std::map<int, HullStats> LoadHullStats(const std::filesystem::path& shipsFolder);

// A hull's stats under the names of the owner's "Stats" (the reload in ms).
std::map<std::string, float> StatsOf(const HullStats& hull);

}  // namespace Tindrel::ArenaServer
