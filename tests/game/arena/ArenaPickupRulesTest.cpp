// The match server's pickups and king-of-the-hill zone: a pickup is taken once, by a ship afloat
// near it, and acts on the taker; the zone counts each side's ships inside and scores the side
// ahead, and a ship that sinks or whose player leaves is out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/arena/server/ArenaRules.h"

namespace arena_pickup_rules_test {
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
    void Send(int opCode, const RTData& data, const std::vector<int>&) override {
        sent.push_back({opCode, data});
    }
    std::vector<int> peers{1, 2};
    struct Sent {
        int op;
        RTData data;
    };
    std::vector<Sent> sent;
    std::vector<Sent> Of(int op) const {
        std::vector<Sent> of;
        for (const auto& s : sent)
            if (s.op == op) of.push_back(s);
        return of;
    }

private:
    std::string id_ = "m1";
};

struct Server {
    std::int64_t now = 0;
    ArenaConfig config;
    Room room;
    ArenaRules rules;
    explicit Server(ArenaConfig c = {}) : config(c), rules(c, [this] { return now; }) {}
    void Spawn(int peer) { rules.OnMessage(room, 28, peer, RTData()); }
    void Take(int peer, int id) { rules.OnMessage(room, 30, peer, RTData().SetInt(1, id)); }
    void Zone(int peer, int inside) {
        rules.OnMessage(room, 150, peer, RTData().SetInt(1, inside));
    }
    void Run(std::int64_t ms) {
        for (std::int64_t t = 0; t < ms; t += 100) {
            now += 100;
            rules.Tick(room);
        }
    }
    // The last zone state: red count, blue count, red score, blue score.
    std::vector<int> King() const {
        const auto states = room.Of(150);
        if (states.empty()) return {};
        const RTData& d = states.back().data;
        return {*d.GetInt(1), *d.GetInt(2), *d.GetInt(3), *d.GetInt(4)};
    }
};

ArenaConfig Pickups() {
    ArenaConfig config;
    // Each spawn place of two players has a pickup beside it: peer 1 spawns at (0, -30).
    config.pickups.places = {{1, 0, -25}, {2, 5, -30}, {3, 0, 30}};
    config.hull.health = 40;
    return config;
}

TEST(ArenaPickupRulesTest, ARoundDropsThePickupsAndEachIsTakenOnceByAShipAfloatNearIt) {
    Server server(Pickups());
    server.rules.Tick(server.room);  // the round starts
    const auto drops = server.room.Of(30);
    ASSERT_EQ(drops.size(), 1u);
    const RTData& drop = drops[0].data;
    ASSERT_EQ(drop.GetInt(1), 3);
    EXPECT_EQ(drop.GetInt(3), 1);
    EXPECT_EQ(drop.GetInt(4), 0);
    EXPECT_EQ(drop.GetInt(5), -25);
    const int health = *drop.GetInt(2), fire = *drop.GetInt(6), far = *drop.GetInt(10);

    server.Spawn(1);
    server.room.sent.clear();
    engine::LogCapture log;
    server.Take(1, far);                                   // across the arena
    server.Take(1, 99);                                    // never dropped
    server.Take(2, health);                                // a ship that never came to life
    server.rules.OnMessage(server.room, 30, 1, RTData());  // no id
    EXPECT_TRUE(server.room.sent.empty());
    EXPECT_TRUE(log.Contains("refused a pickup"));

    server.Take(1, health);
    server.Take(1, health);  // a second take of the same pickup
    ASSERT_EQ(server.room.Of(31).size(), 1u);
    EXPECT_EQ(server.room.Of(31)[0].data.GetInt(1), health);
    const auto healed = server.room.Of(32);
    ASSERT_EQ(healed.size(), 1u);
    EXPECT_EQ(healed[0].data.GetString(3), "u1");
    EXPECT_EQ(healed[0].data.GetInt(5), 40);
    EXPECT_TRUE(log.Contains("is taken already"));

    // A fire cask sets the taker's guns on fire until the burn is over.
    server.Take(1, fire);
    ASSERT_EQ(server.room.Of(35).size(), 1u);
    EXPECT_EQ(server.room.Of(35)[0].data.GetString(1), "u1");
    EXPECT_EQ(server.room.Of(35)[0].data.GetInt(2), 0);
    server.Run(9'000);
    EXPECT_TRUE(server.room.Of(36).empty());
    server.Run(1'500);
    ASSERT_EQ(server.room.Of(36).size(), 1u);
    EXPECT_EQ(server.room.Of(36)[0].data.GetString(1), "u1");

    // The taken places float again under fresh ids, which the old ids do not take.
    server.room.sent.clear();
    server.Run(10'000);
    const auto again = server.room.Of(30);
    ASSERT_EQ(again.size(), 1u);
    ASSERT_EQ(again[0].data.GetInt(1), 2);
    EXPECT_NE(again[0].data.GetInt(2), health);
    server.Take(1, health);
    EXPECT_TRUE(server.room.Of(31).empty());
}

TEST(ArenaPickupRulesTest, TheNextRoundRemovesWhatTheLastLeftBeforeItsOwnDrop) {
    ArenaConfig config = Pickups();
    config.round = std::chrono::milliseconds(5'000);
    config.restart = std::chrono::milliseconds(1'000);
    Server server(config);
    server.rules.Tick(server.room);
    server.room.sent.clear();
    server.Run(6'500);
    const auto removed = server.room.Of(31);
    EXPECT_EQ(removed.size(), 3u);
    ASSERT_EQ(server.room.Of(30).size(), 1u);
    // The removals come before the new drop.
    const auto drop = std::find_if(server.room.sent.begin(), server.room.sent.end(),
                                   [](const auto& s) { return s.op == 30; });
    EXPECT_EQ(std::count_if(drop, server.room.sent.end(), [](const auto& s) { return s.op == 31; }),
              0);
}

TEST(ArenaPickupRulesTest, TheZoneCountsEachSideAndTheSideAheadScoresTheDifference) {
    Server server;
    server.room.peers = {1, 2, 3, 4, 5};
    server.rules.Tick(server.room);
    EXPECT_EQ(server.King(), (std::vector<int>{0, 0, 0, 0})) << "told at the round's start";
    for (int peer : {1, 3, 5, 2}) server.Zone(peer, 1);
    server.Zone(1, 1);  // a second entry changes nothing
    EXPECT_EQ(server.King(), (std::vector<int>{3, 1, 0, 0}));
    server.Run(5'000);
    EXPECT_EQ(server.King(), (std::vector<int>{3, 1, 10, 0})) << "red 3 to 1 for five seconds";

    server.Zone(3, 0);
    server.Zone(5, 0);
    server.Zone(4, 1);
    server.Zone(4, 7);  // neither in nor out
    EXPECT_EQ(server.King(), (std::vector<int>{1, 2, 10, 0}));
    server.Run(2'000);
    EXPECT_EQ(server.King(), (std::vector<int>{1, 2, 10, 2}));
}

TEST(ArenaPickupRulesTest, AShipThatSinksOrLeavesIsOutOfTheZone) {
    ArenaConfig config;
    config.hull.damage = 1000;  // one broadside sinks
    Server server(config);
    server.rules.Tick(server.room);
    server.Spawn(1);
    server.Spawn(2);
    server.Zone(1, 1);
    server.Zone(2, 1);
    EXPECT_EQ(server.King(), (std::vector<int>{1, 1, 0, 0}));

    // Peer 2 at its spawn place (0, 30) faces the centre; peer 1 sails up beside it and takes
    // its right broadside.
    auto state = [&](int peer, float x, float z, float heading) {
        RTData s;
        s.SetString(1, std::to_string(peer) + "1").SetLong(2, 0).SetFloat(3, 0).SetInt(4, 0);
        s.SetFloat(5, x).SetFloat(6, z).SetFloat(7, heading).SetFloat(8, 0).SetFloat(9, 0);
        server.rules.OnMessage(server.room, 25, peer, s);
    };
    server.now += 5'000;
    state(1, -40, 30, 0);
    state(2, 0, 30, 180);
    server.rules.OnMessage(server.room, 26, 2,
                           RTData().SetString(1, "21").SetInt(2, 1).SetLong(3, 1));
    ASSERT_EQ(server.room.Of(26).size(), 1u);
    ASSERT_EQ(server.room.Of(26)[0].data.GetInt(4), 1);
    ASSERT_EQ(server.room.Of(26)[0].data.GetInt(6), 1) << "peer 1 sank";
    EXPECT_EQ(server.King(), (std::vector<int>{0, 1, 0, 0})) << "the sunk ship is out";
    engine::LogCapture log;
    server.Zone(1, 1);
    EXPECT_EQ(server.King(), (std::vector<int>{0, 1, 0, 0})) << "and not let in while sunk";

    server.room.peers = {1};
    server.Run(100);
    EXPECT_EQ(server.King(), (std::vector<int>{0, 0, 0, 0})) << "the player who left is out";
}

}  // namespace
}  // namespace arena_pickup_rules_test
