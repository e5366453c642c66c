// The arena's rules on the match server: the answer to a broadside keeps the shooter's long
// stamp, and broadsides that are not the sender's own or lack a field are dropped.
#include "game/arena/server/ArenaRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/arena/geometry/SeaArea.h"
#include "tests/support/SourceDir.h"

namespace arena_rules_test {
namespace {

using namespace Tindrel::ArenaServer;
using platform::gamesparks::RTData;

class Room : public ArenaRoom {
public:
    const std::string& Id() const override { return id_; }
    std::vector<int> Peers() const override { return peers; }
    std::string UserIdOf(int peer) const override {
        return std::find(peers.begin(), peers.end(), peer) != peers.end()
                   ? "u" + std::to_string(peer)
                   : "";
    }
    std::vector<int> peers = {1, 2};
    int HullOf(int peer) const override {
        const auto it = hulls.find(peer);
        return it != hulls.end() ? it->second : -1;
    }
    void Send(int opCode, const RTData& data, const std::vector<int>& targets) override {
        sent.push_back({opCode, data, targets});
    }
    void RoundEnded(const std::vector<ArenaScores::Result>& results) override {
        ended.push_back(results);
    }
    std::map<int, int> hulls;                             // the network id of each peer's hull
    std::vector<std::vector<ArenaScores::Result>> ended;  // each round's result heard
    struct Sent {
        int op;
        RTData data;
        std::vector<int> targets;
    };
    std::vector<Sent> sent;

private:
    std::string id_ = "m1";
};

TEST(ArenaRulesTest, ABroadsideIsAnsweredToAllWithItsLongStampAndBadOnesAreDropped) {
    ArenaRules rules({}, [] { return std::int64_t{0}; });
    Room room;
    RTData fire;
    fire.SetString(1, "21").SetInt(2, 3).SetLong(3, 6'000'000'123LL);
    rules.OnMessage(room, 26, 2, fire);
    ASSERT_EQ(room.sent.size(), 1u);
    EXPECT_EQ(room.sent[0].op, 26);
    EXPECT_TRUE(room.sent[0].targets.empty()) << "to every peer";
    EXPECT_EQ(room.sent[0].data.GetString(1), "21");
    EXPECT_EQ(room.sent[0].data.GetInt(2), 3);
    EXPECT_EQ(room.sent[0].data.GetLong(3), 6'000'000'123LL);
    EXPECT_EQ(room.sent[0].data.GetInt(4), 0);

    const struct {
        const char* what;
        int sender;
        RTData data;
    } bad[] = {
        {"another's ship", 1, RTData().SetString(1, "21").SetInt(2, 1).SetLong(3, 5)},
        {"side 2", 2, RTData().SetString(1, "21").SetInt(2, 2).SetLong(3, 5)},
        {"no stamp", 2, RTData().SetString(1, "21").SetInt(2, 1)},
        {"no ship", 2, RTData().SetInt(2, 1).SetLong(3, 5)},
        {"a stranger", 7, RTData().SetString(1, "71").SetInt(2, 1).SetLong(3, 5)},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.what);
        room.sent.clear();
        engine::LogCapture log;
        rules.OnMessage(room, 26, c.sender, c.data);
        EXPECT_TRUE(room.sent.empty());
    }
}

TEST(ArenaRulesTest, ARespawnRequestIsAnsweredWithTheAskersPlaceOnTheRing) {
    ArenaRules rules({}, [] { return std::int64_t{0}; });
    Room room;
    rules.OnMessage(room, 28, 2, RTData());
    ASSERT_EQ(room.sent.size(), 1u);
    EXPECT_EQ(room.sent[0].data.GetString(1), "u2");
    const auto place = ArenaRules::SpawnPlace(2, 2, 30.0f);
    EXPECT_EQ(room.sent[0].data.GetFloat(2), place[0]);
    EXPECT_EQ(room.sent[0].data.GetFloat(3), place[1]);
    EXPECT_NEAR(place[1], 30.0f, 1e-3f) << "the second of two faces the first across the centre";
    EXPECT_NEAR(place[2], 180.0f, 1e-3f);
}

RTData State(const char* ship, float x, float z, float speed) {
    RTData d;
    d.SetString(1, ship).SetLong(2, 1000).SetFloat(3, 0.4f).SetInt(4, 1).SetFloat(5, x);
    d.SetFloat(6, z).SetFloat(7, 90.0f).SetFloat(8, speed).SetFloat(9, 0.0f);
    return d;
}

// A ship stays on the arena's sea: a state off it goes on from the nearest water, and its owner
// is sent that place as well, which puts its ship back on the sea.
TEST(ArenaRulesTest, AStateOffTheSeaIsMovedToTheNearestWaterAndTheOwnerCorrected) {
    const auto islands =
        Tindrel::Arena::LoadSeaArea(std::string(test_support::SourceDir()) +
                                    "/content/data/arena/Multiplayer_Islands.area.json");
    ASSERT_TRUE(islands);
    std::int64_t now = 0;
    ArenaConfig config;
    config.seaAreas = {*islands};
    ArenaRules rules(config, [&now] { return now; });
    Room room;
    const auto& sea = islands->Walkable;
    const struct {
        const char* what;
        std::int64_t after;  // ms since the last state
        float x, z;
        bool corrected;
        float nearX, nearZ;  // where the relayed state must lie (within a unit)
    } steps[] = {
        {"on the sea near its north coast", 1000, 0, 190, false, 0, 190},
        {"past the north coast", 1000, 0, 205, true, 0, 200},
        {"on a side two triangles share", 10000, 190, 190, false, 190, 190},
        {"past the north-east corner", 1000, 205, 208, true, 200, 200},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        now += step.after;
        room.sent.clear();
        rules.OnMessage(room, 25, 2, State("21", step.x, step.z, 5));
        std::vector<Room::Sent> relayed, corrections;
        for (const auto& sent : room.sent) {
            if (sent.op != 25) continue;
            (sent.targets == std::vector<int>{2} ? corrections : relayed).push_back(sent);
        }
        ASSERT_EQ(relayed.size(), 1u);
        EXPECT_EQ(relayed[0].targets, std::vector<int>{1});
        const float x = relayed[0].data.GetFloat(5).value_or(NAN);
        const float z = relayed[0].data.GetFloat(6).value_or(NAN);
        EXPECT_LT(std::hypot(x - step.nearX, z - step.nearZ), 1.0f) << x << ", " << z;
        if (step.corrected) {
            EXPECT_GE(Tindrel::Arena::FindTriangle(sea, -1, {x, z}), 0) << "inside the sea";
        } else {
            EXPECT_EQ(x, step.x);
            EXPECT_EQ(z, step.z);
        }
        EXPECT_EQ(relayed[0].data.GetFloat(8), 5.0f) << "the rest of the state as sent";
        ASSERT_EQ(corrections.size(), step.corrected ? 1u : 0u);
        if (step.corrected) {
            EXPECT_EQ(corrections[0].data.GetFloat(5), x);
            EXPECT_EQ(corrections[0].data.GetFloat(6), z);
        }
    }
}

// A ship's state goes on to the other peers only from its owner, within the hull's speed and
// within the distance that speed covers since the last accepted state (or the spawn place).
TEST(ArenaRulesTest, AShipsStateIsRelayedToTheOthersOnlyFromItsOwnerAndWithinItsHullsSpeed) {
    std::int64_t now = 0;
    ArenaConfig config;
    config.maxShipSpeed = 20.0f;
    config.slack = std::chrono::milliseconds(500);
    ArenaRules rules(config, [&now] { return now; });
    Room room;
    rules.OnMessage(room, 28, 2, RTData());  // peer 2 spawns at (0, 30)
    room.sent.clear();

    const auto nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        std::int64_t at;  // server time of arrival in ms
        int sender;
        RTData data;
        bool relayed;
    } cases[] = {
        {"another's ship", 100, 1, State("21", 0, 30, 5), false},
        {"faster than the hull", 100, 2, State("21", 0, 30, 25), false},
        {"a leap from the spawn place", 100, 2, State("21", 0, 0, 5), false},
        {"not a number", 100, 2, State("21", nan, 30, 5), false},
        {"off the arena", 100, 2, State("21", 0, 5000, 5), false},
        {"near the spawn place", 100, 2, State("21", 0, 35, 5), true},
        // 0.4 s later: 20 x (0.4 + 0.5) = 18 units of reach.
        {"within reach", 500, 2, State("21", 0, 52, 15), true},
        {"past reach", 900, 2, State("21", 0, 80, 15), false},
        {"the refused state left the last place as it was", 1300, 2, State("21", 0, 70, 15), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        room.sent.clear();
        now = c.at;
        engine::LogCapture log;
        rules.OnMessage(room, 25, c.sender, c.data);
        if (!c.relayed) {
            EXPECT_TRUE(room.sent.empty());
            continue;
        }
        ASSERT_EQ(room.sent.size(), 1u);
        EXPECT_EQ(room.sent[0].op, 25);
        EXPECT_EQ(room.sent[0].targets, std::vector<int>{1}) << "to the others, not the owner";
        EXPECT_EQ(room.sent[0].data.GetString(1), "21");
        EXPECT_EQ(room.sent[0].data.GetLong(2), 1000);
        EXPECT_EQ(room.sent[0].data.GetFloat(6), c.data.GetFloat(6));
        EXPECT_EQ(room.sent[0].data.GetInt(4), 1);
    }

    // A respawn moves the ship's reference to its new spawn place (here the first of a round).
    now = 1400;
    rules.Tick(room);
    rules.OnMessage(room, 28, 2, RTData());
    room.sent.clear();
    rules.OnMessage(room, 25, 2, State("21", 1, 30, 0));
    EXPECT_EQ(room.sent.size(), 1u);
}

}  // namespace

namespace {

// Rounds of 6 s with a pause of 1 s.
ArenaConfig ShortRounds() {
    ArenaConfig config;
    config.round = std::chrono::milliseconds(6000);
    config.restart = std::chrono::milliseconds(1000);
    return config;
}

RTData Heading0(const char* ship, float x, float z) {
    RTData d = State(ship, x, z, 0.0f);
    d.SetFloat(7, 0.0f);
    return d;
}

}  // namespace

// The server decides a broadside's hits from its own last states and the hulls of the peers'
// loadouts: each hit takes W x H of the shooter's hull damage until the target sinks; a side
// still reloading and a sunk ship fire nothing; a sunk ship's respawn brings back its hull's
// health for everyone.
TEST(ArenaRulesTest, ABroadsideHitsByTheHullsStatsUntilTheTargetSinksAndARespawnHealsIt) {
    std::int64_t now = 0;
    ArenaConfig config;
    config.hulls[7] = {50.0f, 100.0f, 2000};  // the shooter's hull
    config.hulls[8] = {100.0f, 5.0f, 500};    // the target's
    ArenaRules rules(config, [&now] { return now; });
    Room room;
    room.hulls = {{1, 7}, {2, 8}};
    rules.OnMessage(room, 25, 1, Heading0("11", 0, 0));
    rules.OnMessage(room, 25, 2, Heading0("21", 60, 0));
    const auto covered = rules.Covered(room, "11", 1);
    ASSERT_EQ(covered.size(), 1u);
    ASSERT_EQ(covered[0].userId, "u2");
    const float perHit = std::round(covered[0].width * covered[0].height * 100.0f);
    ASSERT_GT(perHit, 0.0f);
    ASSERT_LT(perHit, 100.0f);

    auto fire = [&](int sender, const char* ship, int side, std::int64_t stamp) {
        room.sent.clear();
        engine::LogCapture log;
        rules.OnMessage(room, 26, sender,
                        RTData().SetString(1, ship).SetInt(2, side).SetLong(3, stamp));
        return room.sent;
    };
    float health = 100.0f;
    int broadsides = 0;
    while (health > 0.0f) {
        SCOPED_TRACE(broadsides);
        ASSERT_LT(++broadsides, 200);
        now += 2000;
        const auto sent = fire(1, "11", 1, now + 7);
        ASSERT_GE(sent.size(), 1u);
        ASSERT_EQ(sent[0].op, 26);
        const RTData& d = sent[0].data;
        EXPECT_EQ(d.GetLong(3), now + 7);
        ASSERT_EQ(d.GetInt(4), 1);
        EXPECT_EQ(d.GetString(5), "u2");
        health = std::max(health - perHit, 0.0f);
        EXPECT_EQ(d.GetInt(7), static_cast<int>(std::lround(health)));
        EXPECT_EQ(d.GetInt(6), health <= 0.0f ? 1 : 0);
        // The sinking is scored and told to every peer: a kill for u1, a death for u2.
        ASSERT_EQ(sent.size(), health <= 0.0f ? 2u : 1u);
        if (health <= 0.0f) {
            EXPECT_EQ(sent[1].op, 29);
            EXPECT_TRUE(sent[1].targets.empty());
            const RTData& scores = sent[1].data;
            EXPECT_EQ(scores.GetInt(1), 2);
            EXPECT_EQ(scores.GetString(2), "u1");
            EXPECT_EQ(scores.GetInt(3), 1) << "u1's kills";
            EXPECT_EQ(scores.GetInt(4), 0) << "u1's deaths";
            EXPECT_EQ(scores.GetString(7), "u2");
            EXPECT_EQ(scores.GetInt(8), 0) << "u2's kills";
            EXPECT_EQ(scores.GetInt(9), 1) << "u2's deaths";
        }
        EXPECT_EQ(d.GetInt(100), 1) << "the shares still follow";
        if (broadsides == 1) {
            now += 1999;
            EXPECT_TRUE(fire(1, "11", 1, now).empty()) << "the shooter's hull reloads in 2 s";
            EXPECT_EQ(fire(1, "11", 3, now).size(), 1u) << "the other side has its own reload";
            now -= 1999;
        }
    }
    EXPECT_GE(broadsides, 2);
    now += 5000;
    EXPECT_TRUE(fire(2, "21", 3, now).empty()) << "a sunk ship fires nothing";
    const auto again = fire(1, "11", 1, now);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].data.GetInt(4), 0) << "a sunk ship is hit no more";

    room.sent.clear();
    rules.OnMessage(room, 28, 2, RTData());
    ASSERT_EQ(room.sent.size(), 2u);
    EXPECT_EQ(room.sent[0].op, 28);
    const RTData& values = room.sent[1].data;
    EXPECT_EQ(room.sent[1].op, 32);
    EXPECT_EQ(values.GetInt(1), 1);
    EXPECT_EQ(values.GetString(3), "u2");
    EXPECT_EQ(values.GetInt(4), 0);
    EXPECT_EQ(values.GetInt(5), 100) << "the target's hull health, not the shooter's";
    room.sent.clear();
    rules.OnMessage(room, 28, 1, RTData());
    EXPECT_EQ(room.sent.size(), 1u) << "a living ship's respawn heals nothing";
    EXPECT_EQ(fire(2, "21", 3, now).size(), 1u) << "the revived ship fires again";
}

// A peer sails one ship: the first sync id it names holds until it comes in again, and a state or
// broadside naming another of its ids is dropped.
TEST(ArenaRulesTest, APeerSailsOneSyncIdUntilItComesInAgain) {
    std::int64_t now = 0;
    ArenaRules rules(ShortRounds(), [&now] { return now; });
    Room room;
    rules.Tick(room);
    auto relayed = [&](int op, const RTData& data) {
        room.sent.clear();
        engine::LogCapture log;
        rules.OnMessage(room, op, 2, data);
        return !room.sent.empty();
    };
    auto fire = [](const char* ship) {
        return RTData().SetString(1, ship).SetInt(2, 1).SetLong(3, 5);
    };
    EXPECT_TRUE(relayed(25, State("21", 0, 0, 0)));
    EXPECT_FALSE(relayed(25, State("22", 0, 0, 0))) << "a second ship";
    EXPECT_FALSE(relayed(25, State("2999", 0, 0, 0)));
    EXPECT_FALSE(relayed(26, fire("22")));
    EXPECT_TRUE(relayed(26, fire("21")));
    EXPECT_TRUE(relayed(25, State("21", 1, 0, 0)));
    ASSERT_TRUE(relayed(28, RTData())) << "its first spawn of the round";
    const auto place = ArenaRules::SpawnPlace(2, 2, 30.0f);
    EXPECT_TRUE(relayed(25, State("22", place[0], place[1], 0))) << "the new ship's id";
    EXPECT_FALSE(relayed(25, State("21", place[0], place[1], 0)));
}

// A wreck shelters nobody: the ship behind a sunk one is covered and hit, as the devices see it.
TEST(ArenaRulesTest, ASunkShipSheltersNoShipBehindIt) {
    std::int64_t now = 0;
    ArenaConfig config;
    config.hulls[7] = {50.0f, 1000.0f, 2000};            // the shooter's hull
    config.hulls[8] = {1.0f, 5.0f, 500, 10.0f, 200.0f};  // the wreck-to-be's, long
    ArenaRules rules(config, [&now] { return now; });
    Room room;
    room.peers = {1, 2, 3};
    room.hulls = {{1, 7}, {2, 8}, {3, 7}};
    rules.OnMessage(room, 25, 1, Heading0("11", 0, 0));
    rules.OnMessage(room, 25, 2, Heading0("21", 60, 0));
    rules.OnMessage(room, 25, 3, Heading0("31", 100, 0));
    // u3's share of the cone's width, 0 when it is not covered at all.
    auto widthOfU3 = [&] {
        for (const auto& c : rules.Covered(room, "11", 1))
            if (c.userId == "u3") return c.width;
        return 0.0f;
    };
    const float sheltered = widthOfU3();
    ASSERT_LT(sheltered, 0.05f) << "the living ship shelters the one behind it";

    room.sent.clear();
    rules.OnMessage(room, 26, 1, RTData().SetString(1, "11").SetInt(2, 1).SetLong(3, 1));
    ASSERT_FALSE(room.sent.empty());
    ASSERT_GE(room.sent[0].data.GetInt(4).value_or(0), 1);
    ASSERT_EQ(room.sent[0].data.GetString(5), "u2");
    ASSERT_EQ(room.sent[0].data.GetInt(6), 1) << "u2 sinks";

    const float open = widthOfU3();
    EXPECT_GT(open, 0.5f) << "the wreck shelters it no more";
    room.sent.clear();
    now += 2000;
    rules.OnMessage(room, 26, 1, RTData().SetString(1, "11").SetInt(2, 1).SetLong(3, 2));
    ASSERT_FALSE(room.sent.empty());
    const RTData& answer = room.sent[0].data;
    ASSERT_EQ(answer.GetInt(4), 1) << "only the living ship is hit";
    EXPECT_EQ(answer.GetString(5), "u3");
    EXPECT_LT(answer.GetInt(7).value_or(50), 50);
}

// A respawn is granted to a ship coming into the round and to a sunk one, never to one afloat.
TEST(ArenaRulesTest, ARespawnIsGrantedOnlyToASunkShipOrOneNotYetIn) {
    std::int64_t now = 0;
    ArenaConfig config;
    config.hulls[7] = {50.0f, 1000.0f, 2000};
    ArenaRules rules(config, [&now] { return now; });
    Room room;
    room.hulls = {{1, 7}, {2, 7}};
    rules.Tick(room);
    auto respawned = [&](int peer) {
        room.sent.clear();
        engine::LogCapture log;
        rules.OnMessage(room, 28, peer, RTData());
        return std::any_of(room.sent.begin(), room.sent.end(),
                           [](const Room::Sent& s) { return s.op == 28; });
    };
    rules.OnMessage(room, 25, 1, Heading0("11", 0, 0));
    rules.OnMessage(room, 25, 2, Heading0("21", 60, 0));
    room.sent.clear();
    rules.OnMessage(room, 26, 1, RTData().SetString(1, "11").SetInt(2, 1).SetLong(3, 1));
    ASSERT_FALSE(room.sent.empty());
    ASSERT_EQ(room.sent[0].data.GetInt(6), 1) << "u2 sinks";
    EXPECT_TRUE(respawned(1)) << "coming into the round";
    EXPECT_FALSE(respawned(1)) << "afloat";
    EXPECT_TRUE(respawned(2)) << "sunk";
    EXPECT_FALSE(respawned(2)) << "afloat again";
}

// A player who leaves a running round it plays has lost it: its rating falls at once as a loss
// against every other player; one who has not come into the round or leaves between rounds
// keeps its rating. The match's end frees what
// the rules kept, so a match of the same id starts afresh.
TEST(ArenaRulesTest, APlayerWhoLeavesARunningRoundLosesItAndTheMatchsEndForgetsIt) {
    struct RatedRoom : Room {
        std::int32_t RatingOf(int) const override { return 1000; }
        void StoreRating(int peer, std::int32_t rating) override {
            stored.push_back({peer, rating});
        }
        std::vector<std::pair<int, std::int32_t>> stored;
    };
    std::int64_t now = 0;
    ArenaRules rules(ShortRounds(), [&now] { return now; });
    RatedRoom room;
    room.peers = {1, 2, 3};
    rules.Tick(room);
    rules.OnMessage(room, 25, 1, Heading0("11", 0, 0));
    rules.OnMessage(room, 25, 3, Heading0("31", 60, 0));
    ASSERT_EQ(rules.Covered(room, "11", 1).size(), 1u);
    now = 1000;
    engine::LogCapture log;
    rules.Left(room, 3);
    const std::vector<std::pair<int, std::int32_t>> lost = {{3, 984}};
    EXPECT_EQ(room.stored, lost) << "a loss against each of two at 1000";
    room.peers = {1, 2};
    EXPECT_TRUE(rules.Covered(room, "11", 1).empty()) << "the leaver's ship is gone";

    // One who has not come into the round and one who leaves between rounds lose nothing.
    room.stored.clear();
    rules.Left(room, 2);
    EXPECT_TRUE(room.stored.empty());
    now = 6000;
    rules.Tick(room);
    room.stored.clear();
    rules.Left(room, 1);
    EXPECT_TRUE(room.stored.empty());

    // Over: the next match of the same id starts its own round at once.
    rules.Ended(room.Id());
    room.sent.clear();
    now = 6100;
    rules.Tick(room);
    ASSERT_FALSE(room.sent.empty());
    EXPECT_EQ(room.sent[0].op, 204) << "a fresh round";
}

namespace {

TEST(ArenaRulesTest, TheEndOfARoundPlacesThePlayersFromZeroAndTheRestartFollowsThePause) {
    std::int64_t now = 0;
    ArenaRules rules(ShortRounds(), [&now] { return now; });
    Room room;
    rules.Tick(room);
    rules.Scored(room, 1, 2, 10.0f, true);  // u2 sinks u1
    now = 6000;
    room.sent.clear();
    rules.Tick(room);
    const RTData* end = nullptr;
    for (const auto& s : room.sent)
        if (s.op == 205) end = &s.data;
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->GetInt(1), 2);
    EXPECT_EQ(end->GetString(2), "u2");
    EXPECT_EQ(end->GetInt(4), 0) << "the first place is 0";
    EXPECT_EQ(end->GetString(5), "u1");
    EXPECT_EQ(end->GetInt(7), 1);
    // The room hears the same result once, with each player's round scores.
    ASSERT_EQ(room.ended.size(), 1u);
    ASSERT_EQ(room.ended[0].size(), 2u);
    EXPECT_EQ(room.ended[0][0].userId, "u2");
    EXPECT_EQ(room.ended[0][1].userId, "u1");
    EXPECT_EQ(room.ended[0][1].score.kills, 0);
    EXPECT_EQ(room.ended[0][1].score.deaths, 1);
    now = 7000;
    room.sent.clear();
    rules.Tick(room);
    ASSERT_FALSE(room.sent.empty());
    EXPECT_EQ(room.sent[0].op, 207);
}

}  // namespace
}  // namespace arena_rules_test
