// The round's scores on the match server: kills, deaths, steals and assists from the damage each
// ship took in its life, the finishing order, the rating changes by the game's rating rule, and
// the rules telling them: 29 after each sinking and at each round's start, 205 in finishing order
// after the new ratings went to the room.
#include "game/arena/server/ArenaScores.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/arena/server/ArenaRules.h"

namespace arena_scores_test {
namespace {

using namespace Tindrel::ArenaServer;
using platform::gamesparks::RTData;

class RatedRoom : public ArenaRoom {
public:
    explicit RatedRoom(std::vector<int> peers) : peers_(std::move(peers)) {}
    const std::string& Id() const override { return id_; }
    std::vector<int> Peers() const override { return peers_; }
    // A peer without a seat gets an empty id, and a seated one gets "u" and its number, so peer 3
    // is "u3".
    std::string UserIdOf(int peer) const override {
        for (int p : peers_)
            if (p == peer) return "u" + std::to_string(peer);
        return "";
    }
    // A peer with no entry rates 0. The draw case without ratings relies on this: both players
    // stand at 0 and count as equal.
    std::int32_t RatingOf(int peer) const override {
        const auto it = ratings.find(peer);
        return it != ratings.end() ? it->second : 0;
    }
    // Keeps the order of the calls in `stored` and also updates `ratings`, so a later round in the
    // same room starts from the new value.
    void StoreRating(int peer, std::int32_t rating) override {
        stored.push_back({peer, rating});
        ratings[peer] = rating;
    }
    void Send(int opCode, const RTData& data, const std::vector<int>&) override {
        sent.push_back({opCode, data});
    }
    std::map<int, std::int32_t> ratings;
    std::vector<std::pair<int, std::int32_t>> stored;
    std::vector<std::pair<int, RTData>> sent;

private:
    std::string id_ = "m1";
    std::vector<int> peers_;
};

// Arguments run victim first, then source, then amount. The whole story is played into one
// ArenaScores before anything is checked, so the totals also show that one sinking does not
// disturb the counts of another.
TEST(ArenaScoresTest, ASinkingScoresTheKillTheDeathTheAssistsAndASteal) {
    ArenaScores scores;
    // u1 wears u2 down, u3 lands the last shot: u3 kills and steals, u1 assists.
    scores.Damaged(2, 1, 60.0f);
    scores.Damaged(2, 3, 40.0f);
    // u3 dealt 40 of the 100 and u1 the other 60, so the last shot brings u3 a kill and a steal,
    // and u1 an assist.
    scores.Sunk(2, 3);
    // u2 comes back and u3 sinks it alone: a plain kill; what u1 dealt before counts no more.
    scores.Damaged(2, 1, 30.0f);
    // The revival has to drop the 30 that u1 dealt just before. If it stayed, the next sinking
    // would give u1 a third assist and the expected 2 would not hold.
    scores.Revived(2);
    scores.Damaged(2, 3, 100.0f);
    scores.Sunk(2, 3);
    // u1 wears u3 down and the sea takes it: only the death counts, u1 assists.
    scores.Damaged(3, 1, 10.0f);
    // Source 0 means that no ship did it: u3 gets a death and nobody a kill, while u1's earlier 10
    // still earns the assist.
    scores.Sunk(3, 0);
    // Damage of a ship to itself and of no one is no one's.
    scores.Damaged(1, 1, 50.0f);
    scores.Damaged(1, 0, 50.0f);
    // u2 gets the kill without having dealt any damage, and no steal, because u1's damage to
    // itself and the damage from source 0 leave no other ship to steal from.
    scores.Sunk(1, 2);

    // Totals over the four sinkings. For u1 the two assists come from u2's first sinking and from
    // u3's loss to the sea; u3's two kills are both of u2, and only the first was a steal.
    const struct {
        int peer, kills, deaths, steals, assists;
    } expected[] = {{1, 0, 1, 0, 2}, {2, 1, 2, 0, 0}, {3, 2, 1, 1, 0}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.peer);
        const auto s = scores.Of(e.peer);
        EXPECT_EQ(s.kills, e.kills);
        EXPECT_EQ(s.deaths, e.deaths);
        EXPECT_EQ(s.steals, e.steals);
        EXPECT_EQ(s.assists, e.assists);
    }

    RatedRoom room({1, 2, 3});
    // The message lists players by seat and not by success: u1 comes first here although u3 has
    // the most kills.
    const RTData message = scores.Message(room);
    EXPECT_EQ(message.GetInt(1), 3);
    for (int i = 0; i < 3; ++i) {
        // Key 1 holds the number of players, then each player takes five keys starting at 2: id,
        // kills, deaths, steals, assists. For i = 2 the id is at 12 and the four counts at 13 to
        // 16.
        const auto key = static_cast<std::uint16_t>(2 + 5 * i);
        const auto& e = expected[i];
        EXPECT_EQ(message.GetString(key), "u" + std::to_string(e.peer));
        EXPECT_EQ(message.GetInt(key + 1), e.kills);
        EXPECT_EQ(message.GetInt(key + 2), e.deaths);
        EXPECT_EQ(message.GetInt(key + 3), e.steals);
        EXPECT_EQ(message.GetInt(key + 4), e.assists);
    }
    scores.Clear();
    EXPECT_EQ(scores.Of(3).kills, 0);
}

// Each case plays its sinkings into fresh scores and compares the whole result list. With equal
// kills and deaths the seat decides the order in the list, but the players still share a placement
// and count as a draw for the rating.
TEST(ArenaScoresTest, PlayersFinishByKillsThenDeathsThenSeatAndMoveByTheRatingRule) {
    const struct {
        const char* what;
        std::vector<int> peers;
        std::map<int, std::int32_t> ratings;
        std::vector<std::pair<int, int>> sinkings;  // victim, source
        // Peers as they finish, best first. `changes` and `placements` follow this order and not
        // the seats, so in the case "a draw gives the lower rating half a win" the -8 belongs to
        // u1 only because u1 is listed first.
        std::vector<int> order;
        // A pair moves by 32 times the result less the expected result, rounded. At 1000 against
        // 1400 the expected result is 1/11, so a win gives 32 * 10/11 = 29.09, or 29. With three
        // players the pairs are averaged: two equal players ahead of a third get (0 + 16) / 2 = 8
        // each, and the last gets (-16 - 16) / 2 = -16.
        std::vector<std::int32_t> changes;
        // Counted from 0. Tied players share the better place and the next one skips ahead, so two
        // winners and a loser read 0, 0, 2.
        std::vector<std::int32_t> placements;
    } cases[] = {
        {"equal ratings, a kill",
         {1, 2},
         {{1, 1000}, {2, 1000}},
         {{1, 2}},
         {2, 1},
         {16, -16},
         {0, 1}},
        {"the lower rating wins",
         {1, 2},
         {{1, 1400}, {2, 1000}},
         {{1, 2}},
         {2, 1},
         {29, -29},
         {0, 1}},
        {"a draw of equal ratings moves neither", {1, 2}, {}, {}, {1, 2}, {0, 0}, {0, 0}},
        {"a draw of equal ratings, a kill each",
         {1, 2},
         {{1, 1000}, {2, 1000}},
         {{1, 2}, {2, 1}},
         {1, 2},
         {0, 0},
         {0, 0}},
        {"a draw gives the lower rating half a win",
         {1, 2},
         {{1, 1200}, {2, 1000}},
         {},
         {1, 2},
         {-8, 8},
         {0, 0}},
        {"fewer deaths first",
         {1, 2, 3},
         {{1, 1000}, {2, 1000}, {3, 1000}},
         {{1, 2}, {2, 3}, {2, 3}, {3, 1}},
         {3, 1, 2},
         {16, 0, -16},
         {0, 1, 2}},
        {"two tie behind the winner",
         {1, 2, 3},
         {{1, 1000}, {2, 1000}, {3, 1000}},
         {{1, 3}},
         {3, 2, 1},
         {16, 0, -16},
         {0, 1, 2}},
        {"two tie ahead of the loser",
         {1, 2, 3},
         {{1, 1000}, {2, 1000}, {3, 1000}},
         {{2, 1}, {2, 3}},
         {1, 3, 2},
         {8, 8, -16},
         {0, 0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ArenaScores scores;
        // Sinkings count with no damage reported before them, which keeps the cases down to pairs
        // of victim and source.
        for (const auto& [victim, source] : c.sinkings) scores.Sunk(victim, source);
        RatedRoom room(c.peers);
        room.ratings = c.ratings;
        const auto results = scores.Finish(room);
        // The loop below indexes the expected lists by the result's position, so a wrong count has
        // to stop the test here.
        ASSERT_EQ(results.size(), c.order.size());
        for (std::size_t i = 0; i < results.size(); ++i) {
            EXPECT_EQ(results[i].peer, c.order[i]);
            EXPECT_EQ(results[i].placement, c.placements[i]);
            EXPECT_EQ(results[i].change, c.changes[i]);
            // This sum holds only while Finish leaves the room's ratings alone. If it stored them
            // itself, RatingOf would already contain the change and it would be added twice.
            EXPECT_EQ(results[i].rating, room.RatingOf(c.order[i]) + c.changes[i]);
            EXPECT_EQ(results[i].score.kills, scores.Of(c.order[i]).kills);
            EXPECT_EQ(results[i].score.deaths, scores.Of(c.order[i]).deaths);
        }
        // The end message has the player count at key 1 and then three keys for each player in
        // finishing order, so the winner's id is at 2 with the change at 3, and the second
        // player's id is at 5.
        const RTData end = ArenaScores::EndMessage(results);
        EXPECT_EQ(end.GetInt(1), static_cast<std::int32_t>(results.size()));
        EXPECT_EQ(end.GetString(2), "u" + std::to_string(c.order[0]));
        EXPECT_EQ(end.GetInt(3), c.changes[0]);
        EXPECT_EQ(end.GetInt(4), 0);
    }
}

TEST(ArenaScoresTest, TheRulesStoreTheNewRatingsBeforeTheEndAndStartEachRoundAtZero) {
    std::int64_t now = 0;
    ArenaConfig config;
    config.round = std::chrono::milliseconds(6000);
    config.restart = std::chrono::milliseconds(1000);
    // The rules read the time through this reference to `now`, so the test moves the clock by
    // assigning to it, and nothing happens until the next Tick.
    ArenaRules rules(config, [&now] { return now; });
    RatedRoom room({1, 2});
    room.ratings = {{1, 1000}, {2, 1000}};
    // Picks the messages of one op code out of all that the room has kept. Clearing `room.sent`
    // before a step leaves only what that step sent.
    auto sentOf = [&](int op) {
        std::vector<RTData> found;
        for (const auto& [o, d] : room.sent)
            if (o == op) found.push_back(d);
        return found;
    };
    rules.Tick(room);
    ASSERT_EQ(sentOf(29).size(), 1u) << "the round starts with every score at 0";
    EXPECT_EQ(sentOf(29)[0].GetInt(3), 0);

    // u2 sinks u1 (the sinking as every rule that damages a ship reports it).
    room.sent.clear();
    rules.Scored(room, 1, 2, 4.0f, false);
    EXPECT_TRUE(room.sent.empty()) << "damage alone changes no score";
    rules.Scored(room, 1, 2, 6.0f, true);
    ASSERT_EQ(sentOf(29).size(), 1u);
    // Key 8 is the kills of the second seat: its block starts at 2 + 5 = 7 with the id, and the
    // kills follow.
    EXPECT_EQ(sentOf(29)[0].GetInt(8), 1) << "u2's kill";

    // The round began at 0 and lasts 6000 ms, so the first tick at 6000 ends it.
    now = 6000;
    room.sent.clear();
    rules.Tick(room);
    const auto end = sentOf(205);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].GetString(2), "u2");
    EXPECT_EQ(end[0].GetInt(3), 16);
    EXPECT_EQ(end[0].GetString(5), "u1");
    EXPECT_EQ(end[0].GetInt(6), -16);
    // The winner is stored first, in finishing order: 1000 + 16 and 1000 - 16.
    const std::vector<std::pair<int, std::int32_t>> stored = {{2, 1016}, {1, 984}};
    EXPECT_EQ(room.stored, stored);

    // The next round rates from the stored ratings and starts at 0 again.
    now = 7000;
    room.sent.clear();
    rules.Tick(room);
    ASSERT_EQ(sentOf(207).size(), 1u);
    ASSERT_EQ(sentOf(29).size(), 1u);
    EXPECT_EQ(sentOf(29)[0].GetInt(8), 0) << "u2's kills of the last round are gone";
    now = 13000;
    room.sent.clear();
    rules.Tick(room);
    ASSERT_EQ(sentOf(205).size(), 1u);
    EXPECT_EQ(sentOf(205)[0].GetString(2), "u1") << "no kills: a draw, in seat order";
    // u1 is expected to score 1 / (1 + 10^(32/400)) = 0.454, so half a win brings 32 * 0.046 =
    // 1.47, rounded to 1. From the starting ratings of 1000 each the change would be 0, so the 1
    // also shows that the stored ratings were used.
    EXPECT_EQ(sentOf(205)[0].GetInt(3), 1) << "984 against 1016, half a win";
}

}  // namespace
}  // namespace arena_scores_test
