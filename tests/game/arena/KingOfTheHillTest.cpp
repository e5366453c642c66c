// The king-of-the-hill zone on a device: what it tells the server of the own ship (once per
// stay, and on its sinking or going), the marker's colour and the scores from the server's
// state, the local tally between states, and the score line.
#include "game/arena/ui/KingOfTheHillObjective.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "tests/game/net/match/MatchShips.h"

namespace king_of_the_hill_test {
namespace {

using namespace Tindrel::Networking;
using NEM = NetworkEventManager;

// Records the messages of the two listed op codes as "code:value", so a whole exchange can be
// compared as a list of strings. A first argument that is missing or not a 32-bit integer reads
// "?".
class SentMessages : public NetworkGameHandler {
public:
    std::vector<std::string> sent;
    void SendMessageToServer(int opCode, bool, const std::vector<NetworkArgument>& data) override {
        if (opCode != MessageConstants::PICKUP && opCode != MessageConstants::OBJECTIVE_KINGUPDATE)
            return;  // the ship's own states
        const auto* v = data.empty() ? nullptr : std::get_if<std::int32_t>(&data[0]);
        sent.push_back(std::to_string(opCode) + ":" + (v ? std::to_string(*v) : "?"));
    }
};

const engine::Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

class KingOfTheHillTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterPhysicsModule();
        handler_ = engine::GameObject::Create("Handler")->AddComponent<SentMessages>();
        auto* go = engine::GameObject::Create("Zone");
        auto* trigger = go->AddComponent<engine::SphereCollider>();
        // The zone reaches 8 units around the origin, so a ship at z 2 or -3 is well inside and
        // one at `kAway` is far out.
        trigger->SetRadius(8.0f);
        trigger->SetIsTrigger(true);
        sprite_ = engine::GameObject::Create("Marker", go->transform())
                      ->AddComponent<engine::SpriteRenderer>();
        zone_ = go->AddComponent<KingOfTheHillObjective>();
        zone_->Sprite = sprite_;
        zone_->RedColor = kRed;
        zone_->BlueColor = kBlue;
        // The step comes after the sprite and both colours are set, so the zone's first frame
        // already has them.
        engine_.Step();
    }

    // Builds a ship with two colliders, hull and bow, under one body. Both can touch the trigger,
    // which is what the once-per-stay check needs. The ship is spawned outside the zone, so
    // entering it is always the test's own doing.
    NetworkPlayerShip* Ship(const std::string& user, const std::string& id, bool mine) {
        NetworkPlayerShip* ship = matchtest::MakeShip(user, id, mine, kAway);
        // A kinematic body is not pushed by collisions or gravity, so the ship stays exactly where
        // the test puts it.
        ship->gameObject()->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        ship->gameObject()->AddComponent<engine::BoxCollider>()->SetSize({3, 2, 9});
        auto* bow = engine::GameObject::Create("Bow", ship->transform());
        bow->transform()->SetLocalPosition({0, 0, 3});
        bow->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
        engine_.Step();
        ship->OnSpawn({kAway.x, 0, kAway.z});
        engine_.Step();
        return ship;
    }
    // Places the ship at once, without passing the points between, then runs a tenth of a second
    // so that physics can report what it entered or left.
    void Sail(NetworkPlayerShip* ship, engine::Vector3 to) {
        ship->transform()->SetPosition(to);
        engine_.StepSeconds(0.1f);
    }
    // Plays the server's state through the same broadcast that a received message takes: ships of
    // red and blue in the zone at keys 1 and 2, their scores at 3 and 4.
    void State(int red, int blue, int redScore, int blueScore) {
        ServerMessageData data;
        data.SetInt(1, red).SetInt(2, blue).SetInt(3, redScore).SetInt(4, blueScore);
        MessageHandler::BroadcastServerMessage(MessageConstants::OBJECTIVE_KINGUPDATE, data);
    }

    static constexpr engine::Vector3 kAway{200, 0, 200};
    engine::EngineTestHarness engine_;
    SentMessages* handler_ = nullptr;
    engine::SpriteRenderer* sprite_ = nullptr;
    KingOfTheHillObjective* zone_ = nullptr;
};

TEST_F(KingOfTheHillTest, TheOwnShipIsReportedOncePerStayAndOthersOnlyCounted) {
    NetworkPlayerShip* me = Ship("me", "11", true);
    NetworkPlayerShip* them = Ship("them", "21", false);
    // Two colliders enter but only one "150:1" may be sent. The next move, from x 0 to 1, stays
    // inside and must send nothing.
    Sail(me, {0, 0, 2});  // hull and bow come in together
    Sail(me, {1, 0, 2});
    Sail(them, {0, 0, -3});
    EXPECT_EQ(handler_->sent, (std::vector<std::string>{"150:1"}));
    // The other player's ship is counted here although it caused no message: each device reports
    // only its own ship.
    EXPECT_EQ(zone_->players.size(), 2u);

    Sail(them, kAway);
    // The own ship leaves with both colliders and again sends a single message, "150:0".
    Sail(me, kAway);
    EXPECT_EQ(handler_->sent, (std::vector<std::string>{"150:1", "150:0"}));
    EXPECT_TRUE(zone_->players.empty());
}

TEST_F(KingOfTheHillTest, AShipThatSinksOrGoesInsideTheZoneLeavesItAndComesBackAlive) {
    NetworkPlayerShip* me = Ship("me", "11", true);
    NetworkPlayerShip* them = Ship("them", "21", false);
    Sail(me, {0, 0, 2});
    Sail(them, {0, 0, -3});
    ASSERT_EQ(zone_->players.size(), 2u);

    // Sunk inside: out at once, and the server hears of it.
    me->OnDeath();
    engine_.Step();
    // Only the own ship was sunk, so one player stays in the list and one exit is sent.
    EXPECT_EQ(handler_->sent, (std::vector<std::string>{"150:1", "150:0"}));
    EXPECT_EQ(zone_->players.size(), 1u);
    // Back to life where it sank, inside the trigger: in again.
    me->OnSpawn({0, 0, 2});
    engine_.StepSeconds(0.1f);
    EXPECT_EQ(handler_->sent, (std::vector<std::string>{"150:1", "150:0", "150:1"}));

    // The other player's ship goes away inside: the zone keeps no empty place for it.
    engine::Object::Destroy(them->gameObject());
    engine_.Step();
    engine_.Step();
    ASSERT_EQ(zone_->players.size(), 1u);
    // Checks which ship remains as well as how many, since a list that had dropped the wrong one
    // would also have size 1.
    EXPECT_EQ(zone_->players[0].Get(), me);
    // And the own ship going away while inside is told as its exit.
    engine::Object::Destroy(me->gameObject());
    engine_.Step();
    engine_.Step();
    EXPECT_TRUE(zone_->players.empty());
    EXPECT_EQ(handler_->sent.back(), "150:0");
    // In, out by sinking, in by revival, out by removal: four messages, and none for the other
    // player's ship going away.
    EXPECT_EQ(handler_->sent.size(), 4u);
}

TEST_F(KingOfTheHillTest, TheServersCountsColourTheMarkerAndSetTheScores) {
    // The side with more ships in the zone gives the marker its colour, whatever the margin. Equal
    // counts leave it white, whether the zone is empty or held two against two.
    const struct {
        int red, blue;
        engine::Color color;
    } cases[] = {{0, 0, engine::Color::White()},
                 {2, 2, engine::Color::White()},
                 {3, 1, kRed},
                 {0, 1, kBlue}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.red) + " to " + std::to_string(c.blue));
        State(c.red, c.blue, 7, 4);
        EXPECT_EQ(zone_->redCount, c.red);
        EXPECT_EQ(zone_->blueCount, c.blue);
        EXPECT_EQ(sprite_->color(), c.color);
        EXPECT_EQ(zone_->redScore, 7);
        EXPECT_EQ(zone_->blueScore, 4);
    }
    // Missing values count as 0; a malformed state changes nothing.
    ServerMessageData partial;
    partial.SetInt(1, 2);
    MessageHandler::BroadcastServerMessage(MessageConstants::OBJECTIVE_KINGUPDATE, partial);
    EXPECT_EQ(zone_->redCount, 2);
    EXPECT_EQ(zone_->blueScore, 0);
    EXPECT_EQ(sprite_->color(), kRed);
    engine::LogCapture log;
    ServerMessageData bad;
    // Red's count is a text here but blue's is a valid 1. Blue stays at 0 afterwards, so the state
    // is refused as a whole and not taken field by field.
    bad.SetString(1, "three").SetInt(2, 1);
    MessageHandler::BroadcastServerMessage(MessageConstants::OBJECTIVE_KINGUPDATE, bad);
    EXPECT_EQ(zone_->redCount, 2);
    EXPECT_EQ(zone_->blueCount, 0);
}

TEST_F(KingOfTheHillTest, BetweenStatesTheSideAheadGainsTheDifferenceEachClockTick) {
    auto* line = engine::GameObject::Create("ScoreLine");
    auto* text = line->AddComponent<engine::Text>();
    line->AddComponent<ObjectiveScore>()->Text = text;
    engine_.Step();

    State(3, 1, 5, 2);
    // Five ticks, at 100 down to 96. Red leads by 3 - 1 = 2 ships and gains 2 on each, so 5 + 5 *
    // 2 = 15, while blue gets nothing.
    for (int seconds = 100; seconds > 95; --seconds) NEM::NetworkMatchTimeLeftUpdated(seconds);
    EXPECT_EQ(zone_->redScore, 15);
    EXPECT_EQ(zone_->blueScore, 2);
    EXPECT_EQ(text->text(), "<color=#ff4d4dff>15</color> - <color=#6f6fffff>2</color>");

    // The server's scores replace the local tally: red goes from 15 back to 9, so points added
    // between states last only until the next one.
    State(2, 2, 9, 9);  // even: no local points
    NEM::NetworkMatchTimeLeftUpdated(90);
    EXPECT_EQ(zone_->redScore, 9);
    EXPECT_EQ(zone_->blueScore, 9);
    State(0, 2, 9, 9);
    NEM::NetworkMatchTimeLeftUpdated(89);
    // One tick with blue ahead by 2 gives 9 + 2 = 11, and the score line shows it without waiting
    // for another state.
    EXPECT_EQ(zone_->blueScore, 11);
    EXPECT_EQ(text->text(), "<color=#ff4d4dff>9</color> - <color=#6f6fffff>11</color>");
}

}  // namespace
}  // namespace king_of_the_hill_test
