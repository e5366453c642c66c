// The special powers on the match server: its own cooldowns, the status effects it drives, a
// ram only between ships in contact and a mortar target only within range.
#include "game/arena/server/ArenaRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace arena_powers_test {
namespace {

using namespace Tindrel::ArenaServer;
using platform::gamesparks::RTData;

// A match of two fixed peers that records what the rules send instead of sending it, so a test can
// read the messages back in order.
class Room : public ArenaRoom {
public:
    const std::string& Id() const override { return id_; }
    std::vector<int> Peers() const override { return {1, 2}; }
    std::string UserIdOf(int peer) const override {
        // A peer other than 1 or 2 gets an empty user id.
        return peer == 1 ? "u1" : peer == 2 ? "u2" : "";
    }
    // An empty `targets` means the message goes to every peer; otherwise it lists the peers
    // addressed.
    void Send(int opCode, const RTData& data, const std::vector<int>& targets) override {
        sent.push_back({opCode, data, targets});
    }
    struct Sent {
        int op;
        RTData data;
        std::vector<int> targets;
    };
    std::vector<Sent> sent;
    // What went out with op code `op`, in order.
    std::vector<Sent> Of(int op) const {
        std::vector<Sent> out;
        for (const auto& s : sent)
            if (s.op == op) out.push_back(s);
        return out;
    }

private:
    std::string id_ = "m1";
};

// A ship's state as its owner sends it: sync id in field 1, place in 5 and 6, heading in 7 and
// speed in 8. Heading and speed stay 0 here, so a test that needs a fast ship overwrites field 8.
RTData State(const char* ship, float x, float z) {
    RTData d;
    d.SetString(1, ship).SetLong(2, 1000).SetFloat(3, 0).SetInt(4, 1).SetFloat(5, x);
    d.SetFloat(6, z).SetFloat(7, 0.0f).SetFloat(8, 0.0f).SetFloat(9, 0.0f);
    return d;
}

// Each test drives the rules by messages and by setting `now`; no real time passes. Peer 1 is user
// u1 with ship "11", peer 2 is u2 with ship "21".
class ArenaPowersTest : public ::testing::Test {
protected:
    // A round under way with both ships at their places.
    void Start(float x1, float z1, float x2, float z2) {
        // The first tick starts the round. The states then give the rules both ships' places, and
        // the clear drops these opening messages so that a test sees just what its own steps
        // cause.
        rules.Tick(room);
        rules.OnMessage(room, 25, 1, State("11", x1, z1));
        rules.OnMessage(room, 25, 2, State("21", x2, z2));
        room.sent.clear();
    }
    // Op 33 asks for a special power; the rules answer with op 35 when a status effect begins and
    // op 36 when one ends.
    void Use(int peer, int special) {
        rules.OnMessage(room, 33, peer, RTData().SetInt(1, special));
    }
    // Op 34 carries out a power already in use: field 1 is the power, followed by a target place
    // for the mortar or a user id for the ram.
    void Act(int peer, const RTData& data) { rules.OnMessage(room, 34, peer, data); }
    // True when an effect message names this user and effect type and is addressed to every peer.
    static bool Names(const Room::Sent& s, const char* user, int type) {
        return s.data.GetString(1) == user && s.data.GetInt(2) == type && s.targets.empty();
    }

    static ArenaConfig Config() {
        ArenaConfig c;
        // A round 100 makes the health values below read as 100 minus the damage.
        c.hull.health = 100.0f;
        return c;
    }
    // The rules read this through the lambda at each call, so assigning it moves the server's
    // clock.
    std::int64_t now = 0;
    ArenaRules rules{Config(), [this] { return now; }};
    Room room;
    engine::LogCapture log;
};

TEST_F(ArenaPowersTest, ASpecialIsTakenOnlyWhenTheServersOwnCooldownAllows) {
    Start(0, 0, 200, 0);
    const struct {
        const char* what;
        int special;
        std::int64_t at;
        bool taken;
    } rows[] = {
        {"the first mortar", 3, 0, true},
        {"a mortar 5 s later", 3, 5000, false},
        {"a mortar 8 s after the first", 3, 8000, true},
        {"flaming shots have their own cooldown", 4, 8000, true},
        {"flaming shots 15 s later", 4, 23000, false},
        {"flaming shots 20 s later", 4, 28000, true},
        {"no power", 0, 30000, false},
        {"past the last power", 11, 30000, false},
    };
    // The rows share one set of rules and build on each other. The mortar refused at 5000 must not
    // restart the cooldown, or the one at 8000 would come just 3 s after it and be refused too.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        now = row.at;
        room.sent.clear();
        Use(1, row.special);
        EXPECT_EQ(room.Of(35).size(), row.taken && row.special != 0 ? 1u : 0u);
    }
    EXPECT_TRUE(log.Contains("inside its cooldown"));
}

TEST_F(ArenaPowersTest, EachPowerIsDrivenByItsStatusEffects) {
    Start(0, 0, 200, 0);
    const struct {
        int special;
        int inflicted;  // -1: none
    } rows[] = {{1, -1}, {2, 5}, {3, 6},  {4, 0}, {5, -1},
                {6, -1}, {7, 2}, {8, -1}, {9, 3}, {10, -1}};
    // All ten powers are used at time 0, so a cooldown shared between them would make the later
    // rows fail.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.special);
        room.sent.clear();
        Use(1, row.special);
        const auto effects = room.Of(35);
        if (row.inflicted < 0) {
            EXPECT_TRUE(effects.empty());
        } else {
            ASSERT_EQ(effects.size(), 1u);
            EXPECT_TRUE(Names(effects[0], "u1", row.inflicted)) << "told to every peer";
        }
    }
    // The timed ones end on their own: the surge after 5 s, the flaming shots after 10 s.
    room.sent.clear();
    now = 5000;
    rules.Tick(room);
    // Exactly one effect ends here, and again at 10 s, so the effects of powers 3, 7 and 9 are
    // still running after both ticks.
    ASSERT_EQ(room.Of(36).size(), 1u);
    EXPECT_TRUE(Names(room.Of(36)[0], "u1", 5));
    room.sent.clear();
    now = 10000;
    rules.Tick(room);
    ASSERT_EQ(room.Of(36).size(), 1u);
    EXPECT_TRUE(Names(room.Of(36)[0], "u1", 0));
}

TEST_F(ArenaPowersTest, AMortarTargetOutOfRangeIsRefusedAndOneWithinIsRelayedAndLands) {
    Start(0, 0, 100, 0);
    Act(1, RTData().SetInt(1, 3).SetFloat(2, 100).SetFloat(3, 0));
    EXPECT_TRUE(room.sent.empty()) << "no mortar loaded";
    Use(1, 3);
    room.sent.clear();
    // Both aims must be refused without using up the load. NaN needs its own case because every
    // comparison with it is false, so a plain "distance > range" check would let it through.
    Act(1, RTData().SetInt(1, 3).SetFloat(2, 400).SetFloat(3, 0));
    Act(1, RTData().SetInt(1, 3).SetFloat(2, NAN).SetFloat(3, 0));
    EXPECT_TRUE(room.sent.empty());
    EXPECT_TRUE(log.Contains("a mortar target out of range"));

    // Still loaded: a second aim within range goes to the other player, and the load ends.
    Act(1, RTData().SetInt(1, 3).SetFloat(2, 110).SetFloat(3, 5));
    // The relay puts the shooter's user id in field 1, which moves the power and the target one
    // field up from where the sender had them.
    const auto relayed = room.Of(34);
    ASSERT_EQ(relayed.size(), 1u);
    EXPECT_EQ(relayed[0].targets, std::vector<int>{2});
    EXPECT_EQ(relayed[0].data.GetString(1), "u1");
    EXPECT_EQ(relayed[0].data.GetInt(2), 3);
    EXPECT_EQ(relayed[0].data.GetFloat(3), 110.0f);
    EXPECT_EQ(relayed[0].data.GetFloat(4), 5.0f);
    ASSERT_EQ(room.Of(36).size(), 1u);
    EXPECT_TRUE(Names(room.Of(36)[0], "u1", 6));

    // The shell flies about 0.85 s (110 away), then hurts the ship 11 from the target.
    const float flight = ArenaPowers::FlightTime(std::hypot(110.0f, 5.0f));
    room.sent.clear();
    // The shot was fired at time 0, so the two ticks fall 50 ms before and 50 ms after the
    // landing: with a flight of 0.85 s, at about 800 and 900 ms. The damage comes from the tick,
    // not from a message.
    now = static_cast<std::int64_t>(flight * 1000) - 50;
    rules.Tick(room);
    EXPECT_TRUE(room.Of(32).empty());
    now += 100;
    rules.Tick(room);
    const auto hurt = room.Of(32);
    ASSERT_EQ(hurt.size(), 1u);
    EXPECT_EQ(hurt[0].data.GetString(2), "u1") << "the source";
    EXPECT_EQ(hurt[0].data.GetString(3), "u2");
    EXPECT_EQ(hurt[0].data.GetInt(4), 0);
    EXPECT_EQ(hurt[0].data.GetInt(5), 100 - 3);
    room.sent.clear();
    Act(1, RTData().SetInt(1, 3).SetFloat(2, 100).SetFloat(3, 0));
    EXPECT_TRUE(room.sent.empty()) << "one load, one shot";
}

// A surge carries the ship past its hull's top speed: its states still go on to the others
// while the surge and its slowing down last, and no longer after them.
TEST_F(ArenaPowersTest, ASurgingShipsFastStatesAreRelayedUntilItsSurgeIsOver) {
    Start(0, 0, 200, 0);
    auto fast = [](float z) {
        RTData d = State("11", 0, z);
        d.SetFloat(8, 50.0f);
        return d;
    };
    const struct {
        const char* what;
        std::int64_t at;
        bool surge;  // the surge is used just before
        float z;
        bool relayed;
    } rows[] = {
        {"fast without a surge", 100, false, 2, false},
        {"fast in the surge", 200, true, 4, true},
        {"the surge's way in 1 s", 1200, false, 50, true},
        {"slowing down after it", 8000, false, 60, true},
        {"fast once it is over", 9600, false, 70, false},
    };
    // The surge used at 200 ends at 5200, so the last two rows lie 2.8 s and 4.4 s after it. No
    // tick runs in between, so the rules must judge by the clock when the state arrives. The last
    // row moves just 10 units in 1.6 s, which leaves its speed of 50 as the reason to refuse it.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        now = row.at;
        if (row.surge) Use(1, 2);
        room.sent.clear();
        rules.OnMessage(room, 25, 1, fast(row.z));
        EXPECT_EQ(room.Of(25).size(), row.relayed ? 1u : 0u);
    }
}

TEST_F(ArenaPowersTest, ARamIsTakenOnlyDuringTheSurgeAndBetweenShipsInContact) {
    Start(0, 0, 100, 0);
    const RTData ram = RTData().SetInt(1, 2).SetString(2, "u2");
    Act(1, ram);
    EXPECT_TRUE(room.sent.empty()) << "no surge";
    Use(1, 2);
    room.sent.clear();
    Act(1, ram);
    EXPECT_TRUE(room.sent.empty()) << "100 apart";
    EXPECT_TRUE(log.Contains("out of contact"));
    // A ship can't ram itself, and an unknown user id is dropped.
    Act(1, RTData().SetInt(1, 2).SetString(2, "u1"));
    Act(1, RTData().SetInt(1, 2).SetString(2, "stranger"));
    EXPECT_TRUE(room.sent.empty()) << "only another ship of the match is rammed";

    // The surge runs until 5000 and the refused rams have not spent it. Sailing 60 units in 3 s
    // leaves the ships 40 apart, which counts as contact.
    now = 3000;
    rules.OnMessage(room, 25, 1, State("11", 60, 0));
    room.sent.clear();
    Act(1, ram);
    ASSERT_EQ(room.Of(32).size(), 1u);
    EXPECT_EQ(room.Of(32)[0].data.GetString(3), "u2");
    EXPECT_EQ(room.Of(32)[0].data.GetInt(5), 100 - 2);
    // The effect ends at 3000 through the ram, 2 s before it would run out.
    ASSERT_EQ(room.Of(36).size(), 1u) << "the surge is spent";
    EXPECT_TRUE(Names(room.Of(36)[0], "u1", 5));
    room.sent.clear();
    Act(1, ram);
    EXPECT_TRUE(room.sent.empty()) << "one ram a surge";
}

TEST_F(ArenaPowersTest, FlamingShotsDoubleTheBroadsideAndAChainShotSlowsTheShipsItHits) {
    Start(0, 0, 60, 0);
    // The health left to the first ship hit in the latest broadside answer, or -1 when there is no
    // answer or no hit.
    auto health = [&] {
        const auto answers = room.Of(26);
        return answers.empty() ? -1 : answers.back().data.GetInt(7).value_or(-1);
    };
    const auto covered = rules.Covered(room, "11", 1);
    ASSERT_EQ(covered.size(), 1u);
    // The part of the broadside's cone the target fills, from 0 to 1, which scales the hull's
    // damage of 30.
    const float share = covered[0].width * covered[0].height;
    const int plain = static_cast<int>(std::round(share * 30.0f));
    // Rounded from the share again, not taken as twice `plain`: a share of 0.42 gives 13 plain but
    // 25 doubled.
    const int doubled = static_cast<int>(std::round(share * 60.0f));
    ASSERT_GT(plain, 0);
    rules.OnMessage(room, 26, 1, RTData().SetString(1, "11").SetInt(2, 1).SetLong(3, 1));
    EXPECT_EQ(health(), 100 - plain);

    // Two seconds later the same side has reloaded.
    now = 2000;
    Use(1, 4);
    Use(1, 7);
    // Drops the two effects just begun on u1, so the op 35 counted below can only come from the
    // broadside.
    room.sent.clear();
    rules.OnMessage(room, 26, 1, RTData().SetString(1, "11").SetInt(2, 1).SetLong(3, 2));
    EXPECT_EQ(health(), 100 - plain - doubled);
    // The flaming shots are not spent by firing; they run for their full 10 s.
    ASSERT_EQ(room.Of(36).size(), 1u);
    EXPECT_TRUE(Names(room.Of(36)[0], "u1", 2)) << "the chain shot is spent";
    ASSERT_EQ(room.Of(35).size(), 1u);
    EXPECT_TRUE(Names(room.Of(35)[0], "u2", 1)) << "the ship hit is slowed";
    room.sent.clear();
    // The slowing lasts 6 s from the hit at 2000. The flaming shots run until 12000, so the
    // slowing is the one effect that ends in this tick.
    now = 2000 + 6000;
    rules.Tick(room);
    ASSERT_EQ(room.Of(36).size(), 1u);
    EXPECT_TRUE(Names(room.Of(36)[0], "u2", 1));
}

}  // namespace
}  // namespace arena_powers_test
