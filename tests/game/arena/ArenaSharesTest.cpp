// The match server's measure of a broadside: the shares of the ships its firing cone covers,
// from their last accepted states over the arena's stored sea area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/arena/geometry/SeaArea.h"
#include "game/arena/server/ArenaRules.h"
#include "tests/support/SourceDir.h"

namespace arena_shares_test {
namespace {

using namespace Tindrel::ArenaServer;
using platform::gamesparks::RTData;

// A room of two players that keeps only the answers with op code 26; other messages are dropped,
// so the count of answers is the count of broadsides answered.
class Match : public ArenaRoom {
public:
    const std::string& Id() const override { return id_; }
    std::vector<int> Peers() const override { return {1, 2}; }
    std::string UserIdOf(int peer) const override {
        return peer == 1 ? "u1" : peer == 2 ? "u2" : "";
    }
    int Room() const override { return 0; }
    void Send(int opCode, const RTData& data, const std::vector<int>&) override {
        if (opCode == 26) answers.push_back(data);
    }
    std::vector<RTData> answers;

private:
    std::string id_ = "m1";
};

// A ship's state as a client reports it: the ship's id at key 1, the position at 5 and 6, the
// heading at 7. The cases vary only those four.
RTData State(const char* ship, float x, float z, float heading) {
    RTData d;
    d.SetString(1, ship).SetLong(2, 1).SetFloat(3, 0).SetInt(4, 0).SetFloat(5, x).SetFloat(6, z);
    d.SetFloat(7, heading).SetFloat(8, 0).SetFloat(9, 0);
    return d;
}

TEST(ArenaSharesTest, ABroadsideAnswerCarriesTheSharesOfTheShipsItsConeCovers) {
    const auto islands =
        Tindrel::Arena::LoadSeaArea(std::string(test_support::SourceDir()) +
                                    "/content/data/arena/Multiplayer_Islands.area.json");
    // The area is dereferenced for each case that uses it, so a file that fails to load must end
    // the test here.
    ASSERT_TRUE(islands);
    const struct {
        const char* what;
        bool withArea;
        int side;
        int covered;
        // Expected shares of the target. The island hides 38 of the 66 units inside the cone,
        // leaving 28 of 86, or 0.326, against 0.767 on open water. The height is 1 - 0.34 * 0.34 =
        // 0.884 in both cases, as the island takes only from the width.
        float width, height;
    } cases[] = {
        // The target's 66 units inside the cone (of 86), its first 38 behind the island's west
        // coast.
        {"half behind the island", true, 1, 1, 28.0f / 86.0f, 1 - (85.0f / 250) * (85.0f / 250)},
        {"on open water", false, 1, 1, 66.0f / 86.0f, 1 - (85.0f / 250) * (85.0f / 250)},
        {"the other side", true, 3, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ArenaConfig config;
        // Without an area the rules know of no land, which makes the same two positions open
        // water.
        if (c.withArea) config.seaAreas = {*islands};
        ArenaRules rules(config, [] { return std::int64_t{0}; });
        Match room;
        // Both states have to arrive before the broadside, because the cone is measured from the
        // last accepted state of each ship.
        rules.OnMessage(room, 25, 1, State("11", 5, -30, 0));
        rules.OnMessage(room, 25, 2, State("21", 100, -10, 0));
        // Asks for ship "11" to fire from the given side. The target lies towards greater x, which
        // side 1 faces at heading 0 and side 3 does not.
        rules.OnMessage(room, 26, 1, RTData().SetString(1, "11").SetInt(2, c.side).SetLong(3, 9));
        ASSERT_EQ(room.answers.size(), 1u);
        const RTData& answer = room.answers[0];
        EXPECT_EQ(answer.GetInt(4), c.covered) << "every ship the cone covers is hit";
        ASSERT_EQ(answer.GetInt(100), c.covered);
        // Keys 101 to 103 describe the first ship covered, so there is nothing to read when the
        // count at 100 is 0.
        if (c.covered == 0) continue;
        EXPECT_EQ(answer.GetString(101), "u2");
        // A missing value becomes -1, which is far from any share and fails the check.
        EXPECT_NEAR(answer.GetFloat(102).value_or(-1), c.width, 1e-4f);
        EXPECT_NEAR(answer.GetFloat(103).value_or(-1), c.height, 1e-4f);
    }
}

}  // namespace
}  // namespace arena_shares_test
