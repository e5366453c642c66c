/*
 * Keeps a round's score per peer and turns it into messages and rating results. Damaged gathers
 * each ship's damage by attacker, Sunk spends that record on kills, assists and steals, and
 * Revived drops it. Finish and Forfeit only read these scores and the room's ratings, so they must
 * run before Clear wipes the round.
 */
#include "game/arena/server/ArenaScores.h"

#include <algorithm>

#include "game/arena/server/ArenaRules.h"
#include "game/net/divisions/Elo.h"

namespace Tindrel::ArenaServer {

using platform::gamesparks::RTData;

void ArenaScores::Damaged(int victim, int source, float damage) {
    // Written as a negated comparison so that a NaN damage is dropped too. Sunk relies on this
    // filter: each source left in taken_ is another player with damage above 0.
    if (source <= 0 || source == victim || !(damage > 0.0f)) return;
    taken_[victim][source] += damage;
}

void ArenaScores::Sunk(int victim, int source) {
    ++scores_[victim].deaths;
    // A copy, because the erase on the next line ends this life's record while the loop below
    // still needs it.
    const auto taken = taken_[victim];
    taken_.erase(victim);
    const bool byPlayer = source > 0 && source != victim;
    const auto own = taken.find(source);
    const float dealt = byPlayer && own != taken.end() ? own->second : 0.0f;
    bool stolen = false;
    // With 30 damage from peer 2 and 50 from peer 3, a sinking by 2 gives 3 an assist and 2 a kill
    // and a steal, as 50 > 30; equal damage is no steal. Without a sinking player every source
    // gets an assist.
    for (const auto& [peer, damage] : taken) {
        if (peer == source) continue;
        ++scores_[peer].assists;
        stolen = stolen || damage > dealt;
    }
    if (!byPlayer) return;
    ++scores_[source].kills;
    if (stolen) ++scores_[source].steals;
}

void ArenaScores::Revived(int peer) {
    taken_.erase(peer);
}

void ArenaScores::Clear() {
    scores_.clear();
    taken_.clear();
}

ArenaScores::Score ArenaScores::Of(int peer) const {
    const auto it = scores_.find(peer);
    return it != scores_.end() ? it->second : Score{};
}

RTData ArenaScores::Message(const ArenaRoom& room) const {
    RTData data;
    const auto peers = room.Peers();
    data.SetInt(1, static_cast<std::int32_t>(peers.size()));
    std::uint16_t key = 2;
    for (int peer : peers) {
        const Score s = Of(peer);
        data.SetString(key, room.UserIdOf(peer))
            .SetInt(key + 1, s.kills)
            .SetInt(key + 2, s.deaths)
            .SetInt(key + 3, s.steals)
            .SetInt(key + 4, s.assists);
        // Five keys a peer: the first takes 2 to 6, the second 7 to 11.
        key += 5;
    }
    return data;
}

namespace {

// The peer's rating after a round by the game's rating rule, from its score against each other
// player of the room (1 ahead, 0.5 a draw, 0 behind); never below 0.
std::int32_t Rated(const ArenaRoom& room, int peer,
                   const std::vector<std::pair<int, float>>& against) {
    Quorvale::Divisions::Elo::MatchResult match;
    match.PlayerElo = std::max(room.RatingOf(peer), 0);
    for (const auto& [enemy, score] : against) {
        match.EnemyEloes.push_back(std::max(room.RatingOf(enemy), 0));
        match.RelativePositionsToEnemies.push_back(score);
    }
    return std::max(Quorvale::Divisions::Elo::GetNewElo(match), 0);
}

}  // namespace

std::vector<ArenaScores::Result> ArenaScores::Finish(const ArenaRoom& room) const {
    // Ahead on the score screen: more kills, then fewer deaths; neither is a draw.
    auto ahead = [this](int a, int b) {
        const Score sa = Of(a), sb = Of(b);
        if (sa.kills != sb.kills) return sa.kills > sb.kills;
        return sa.deaths < sb.deaths;
    };
    std::vector<int> order = room.Peers();
    std::stable_sort(order.begin(), order.end(), ahead);
    std::vector<Result> results;
    // Kills/deaths of 5/2, 3/1, 3/1 and 2/4 place 0, 1, 1 and 3: a draw leaves the placement as it
    // is, and the next player behind takes its own index.
    std::int32_t placement = 0;
    for (std::size_t place = 0; place < order.size(); ++place) {
        const int peer = order[place];
        // A draw shares the place of the first of the players it ties with.
        if (place > 0 && ahead(order[place - 1], peer))
            placement = static_cast<std::int32_t>(place);
        std::vector<std::pair<int, float>> against;
        for (int enemy : order) {
            if (enemy == peer) continue;
            against.emplace_back(enemy, ahead(peer, enemy)   ? 1.0f
                                        : ahead(enemy, peer) ? 0.0f
                                                             : 0.5f);
        }
        const std::int32_t rating = Rated(room, peer, against);
        // The change is measured from the rating floored at 0, the same base Rated uses; a player
        // at 10 who drops to the floor gets -10.
        results.push_back({peer, room.UserIdOf(peer), rating - std::max(room.RatingOf(peer), 0),
                           placement, rating, Of(peer)});
    }
    return results;
}

ArenaScores::Result ArenaScores::Forfeit(const ArenaRoom& room, int peer) const {
    std::vector<std::pair<int, float>> against;
    for (int enemy : room.Peers())
        if (enemy != peer) against.emplace_back(enemy, 0.0f);
    const std::int32_t rating = Rated(room, peer, against);
    // With every opponent ahead, the count of opponents is the last place: 3 in a match of four.
    return {peer,
            room.UserIdOf(peer),
            rating - std::max(room.RatingOf(peer), 0),
            static_cast<std::int32_t>(against.size()),
            rating,
            Of(peer)};
}

RTData ArenaScores::EndMessage(const std::vector<Result>& results) {
    RTData data;
    data.SetInt(1, static_cast<std::int32_t>(results.size()));
    std::uint16_t key = 2;
    for (const auto& r : results) {
        data.SetString(key, r.userId).SetInt(key + 1, r.change).SetInt(key + 2, r.placement);
        key += 3;
    }
    return data;
}

}  // namespace Tindrel::ArenaServer
