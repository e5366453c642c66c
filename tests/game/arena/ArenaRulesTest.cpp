// The arena's rules on the match server: the answer to a broadside keeps the shooter's long
// stamp, and broadsides that are not the sender's own or lack a field are dropped.
#include "game/arena/server/ArenaRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

using namespace Tindrel::ArenaServer;
using platform::gamesparks::RTData;

class Room : public ArenaRoom {
public:
    const std::string& Id() const override { return id_; }
    std::vector<int> Peers() const override { return {1, 2}; }
    std::string UserIdOf(int peer) const override {
        return peer == 1 ? "u1" : peer == 2 ? "u2" : "";
    }
    void Send(int opCode, const RTData& data, const std::vector<int>& targets) override {
        sent.push_back({opCode, data, targets});
    }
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

}  // namespace
