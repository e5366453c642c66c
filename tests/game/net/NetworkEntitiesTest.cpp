// The registry of networked objects inside a match of the backend transport: this device is
// peer 3, peer 2 is connected.
#include "game/net/library/NetworkEntities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "BackendFakes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkEntity.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/library/NetworkReader.h"
#include "game/net/library/NetworkWriter.h"
#include "game/net/library/SyncTransform.h"
#include "game/net/library/SyncVar.h"

namespace network_entities_test {
namespace {

using namespace Tindrel::Networking;
using Bytes = std::vector<std::uint8_t>;

// A component with one remote call.
class Lantern : public engine::Behaviour {
public:
    // Records the first argument, or -1 for a call without arguments, which differs from the 7
    // that Rpc sends. std::get throws if the argument holds anything but a 32-bit integer.
    void Light(const NetworkArguments& args) {
        lit.push_back(args.empty() ? -1 : std::get<std::int32_t>(args[0]));
    }
    // Has the signature of a remote call, but SetUp does not register it, so doused has to stay 0
    // when a peer asks for it.
    void Douse(const NetworkArguments&) { ++doused; }
    std::vector<int> lit;
    int doused = 0;
};

const engine::RegisterTemplate kBoat("Test/NetBoat", [](engine::GameObject& root) {
    root.AddComponent<NetworkEntity>();
    root.AddComponent<Lantern>();
});

// Index 1 in networkPrefabs. SyncTransform is itself a NetworkEntity, which is why no separate one
// is added and why the tests can cast a registry entry to it.
const engine::RegisterTemplate kSyncBoat("Test/NetSyncBoat", [](engine::GameObject& root) {
    auto* sync = root.AddComponent<SyncTransform>();
    sync->syncType = SyncType::LocalPosition;
});

// Index 2 in networkPrefabs. Gravity is off so that the body moves by the velocities a test gives
// it and does not fall while the engine steps.
const engine::RegisterTemplate kBodyBoat("Test/NetBodyBoat", [](engine::GameObject& root) {
    root.AddComponent<engine::SphereCollider>();
    root.AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* sync = root.AddComponent<SyncTransform>();
    sync->syncType = SyncType::Rigidbody3D;
});

// A rigid body's update: position, angles, velocity, angular velocity.
Bytes BodyMoved(const std::string& id, engine::Vector3 to, engine::Vector3 velocity) {
    // The four vectors have to be written in the order in which they are read. With a
    // two-character id the message has 56 bytes: 1 for the code, 7 for the id and 4 times 12 for
    // the vectors.
    NetworkWriter w(64);
    w.Write(MessageConstants::SYNCTRANSFORM);
    w.Write(id);
    w.Write(to);
    w.Write(engine::Vector3(0, 90, 0));
    w.Write(velocity);
    w.Write(engine::Vector3(0, 0, 0));
    return w.ToArray();
}

Bytes Moved(const std::string& id, engine::Vector3 to) {
    NetworkWriter w(32);
    w.Write(MessageConstants::SYNCTRANSFORM);
    w.Write(id);
    w.Write(to);
    return w.ToArray();
}

// The default place gives the tests known coordinates to find again on the copy, such as z = 2.
Bytes Spawn(std::int32_t index, const std::string& id, engine::Vector3 at = {1, 0, 2}) {
    NetworkWriter w(64);
    w.Write(MessageConstants::SPAWNOBJECT);
    w.Write(index);
    w.Write(id);
    w.Write(at);
    w.Write(engine::Vector3(0, 90, 0));
    return w.ToArray();
}

Bytes Destroy(const std::string& id, float delay) {
    NetworkWriter w(32);
    w.Write(MessageConstants::DESTROYOBJECT);
    w.Write(id);
    w.Write(delay);
    return w.ToArray();
}

Bytes Rpc(const std::string& id, const std::string& method) {
    NetworkWriter w(256);
    w.Write(MessageConstants::OBJECTRPC);
    w.Write(id);
    w.Write(method);
    const NetworkArguments args{std::int32_t{7}};
    w.WriteArray(args);
    return w.ToArray();
}

// Puts a handler and a registry on separate objects over the fake backend. Tests that need a match
// call JoinMatch first, feed in packets from peers through Receive, and look at session.sent for
// what this device sent, often clearing it before the part they measure.
class NetworkEntitiesTest : public ::testing::Test {
protected:
    // The backend is in place before the handler is created, and the template list is filled
    // before the first step, so both are there when the components start.
    void SetUp() override {
        engine::Paths::SetDataDir(dir_.path());
        NetworkEntities::RegisterRemoteCall<Lantern>("Light", &Lantern::Light);
        NetworkGameHandler::SetBackend(backend_);
        auto* go = engine::GameObject::Create("NetworkGameHandler");
        handler_ = go->AddComponent<NetworkGameHandler>();
        auto* reg = engine::GameObject::Create("NetworkEntities");
        registry_ = reg->AddComponent<NetworkEntities>();
        // The position in this list is the number sent in a spawn, so valid indices are 0 to 2 and
        // reordering the list changes what the tests spawn.
        registry_->networkPrefabs = {engine::Templates::Find("Test/NetBoat"),
                                     engine::Templates::Find("Test/NetSyncBoat"),
                                     engine::Templates::Find("Test/NetBodyBoat")};
        engine_.Step();
    }

    // Signed in as user-c, matched as peer 3 with user-b as peer 2, connected.
    void JoinMatch() {
        // The stages run in the order of a real session: available backend, sign-in, request,
        // match found, session ready. The signed-in user-c is the participant with peerId 3, which
        // makes this device peer 3.
        backend_->availability(true);
        handler_->Authorize(true, nullptr, "", AuthType::Device);
        backend_->Reply({{"userId", "user-c"}});
        handler_->CreateQuickGame(1, 0, 1);
        backend_->Push("MatchFoundMessage",
                       {{"matchId", "m"},
                        {"participants",
                         {{{"id", "user-b"}, {"peerId", 2}}, {{"id", "user-c"}, {"peerId", 3}}}}});
        backend_->session.active = {2};
        backend_->session.handlers.onReady(true);
        // A fatal gtest assertion leaves this helper but not the test that called it. The game
        // state is still setting up at this point, although the connection stands.
        ASSERT_TRUE(NetworkGameHandler::IsConnected());
    }
    // Hands the bytes straight to the session's packet callback, so a test can check a spawn or a
    // call without stepping the engine. The sender has to be a number in text form, as std::stoi
    // throws otherwise.
    void Receive(const std::string& sender, const Bytes& bytes) {
        platform::gamesparks::RTPacket p;
        p.OpCode = 1;
        p.Sender = std::stoi(sender);
        p.Stream = bytes;
        backend_->session.handlers.onPacket(p);
    }
    std::vector<Bytes> SentBytes() const {
        std::vector<Bytes> out;
        for (const auto& s : backend_->session.sent) out.push_back(s.bytes);
        return out;
    }

    engine::EngineTestHarness engine_;
    engine::TempFolder dir_{"netentities"};
    std::shared_ptr<nettest::FakeBackend> backend_ = std::make_shared<nettest::FakeBackend>();
    NetworkGameHandler* handler_ = nullptr;
    NetworkEntities* registry_ = nullptr;
};

// Without JoinMatch there is no match, yet NetworkInstantiate still returns an object, with its
// network component switched off and no entry in the registry.
TEST_F(NetworkEntitiesTest, OutsideAMatchTheObjectIsPlainAndNothingIsSent) {
    auto* boat = NetworkEntities::NetworkInstantiate(registry_->networkPrefabs[0], {}, {});
    ASSERT_NE(boat, nullptr);
    EXPECT_FALSE(boat->GetComponent<NetworkEntity>()->enabled());
    EXPECT_TRUE(registry_->CurrentlySpawnedObejcts().empty());
    EXPECT_TRUE(backend_->session.sent.empty());
}

// An id is the peer id followed by a running number from 1, joined as text: peer 3 gets "31" and
// then "32".
TEST_F(NetworkEntitiesTest, ObjectsOfPeerThreeAreThirtyOneAndThirtyTwoAndSpawnEverywhere) {
    JoinMatch();
    auto* first = NetworkEntities::NetworkInstantiate(registry_->networkPrefabs[0], {1, 0, 2},
                                                      engine::Quaternion::Euler(0, 90, 0));
    auto* second = NetworkEntities::NetworkInstantiate(registry_->networkPrefabs[0], {}, {});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetComponent<NetworkEntity>()->ID, "31");
    EXPECT_EQ(second->GetComponent<NetworkEntity>()->ID, "32");
    EXPECT_TRUE(first->GetComponent<NetworkEntity>()->IsOwner());
    ASSERT_EQ(backend_->session.sent.size(), 2u);
    // The spawn of template 0 with the id 31 at (1, 0, 2) turned 90 degrees about y.
    const Bytes expected{0x64, 0, 0,    0,    0, 0x02, 0,    0,    0, 0x02, 0x33, 0x31,
                         0,    0, 0x80, 0x3f, 0, 0,    0,    0,    0, 0,    0,    0x40,
                         0,    0, 0,    0,    0, 0,    0xb4, 0x42, 0, 0,    0,    0};
    // Code, template index, id and position exactly; the angles as the rotation gives them back.
    const Bytes& sent = backend_->session.sent[0].bytes;
    // 36 bytes: 1 for the code, 4 for the index, 7 for the id, 12 for the position and 12 for the
    // angles. The size is asserted first because the ranges below would run past the end of a
    // shorter message.
    ASSERT_EQ(sent.size(), expected.size());
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 24),
              Bytes(expected.begin(), expected.begin() + 24));
    // The angles begin at byte 24, after 1 + 4 + 7 + 12. They get a tolerance because they pass
    // through a quaternion and may come back with rounding errors.
    NetworkReader angles(sent, 24);
    const engine::Vector3 euler = angles.ReadVector3();
    EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 90.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
    EXPECT_EQ(backend_->session.sent[0].bytes[0], MessageConstants::SPAWNOBJECT);
    EXPECT_EQ(registry_->SpawnedObjIdWithPrefabIdx().size(), 2u);

    // Destroying an owned object in any way tells everyone and empties both tables.
    backend_->session.sent.clear();
    engine::Object::Destroy(second);
    engine_.Step();
    ASSERT_EQ(backend_->session.sent.size(), 1u);
    EXPECT_EQ(backend_->session.sent[0].bytes, Destroy("32", 0.0f));
    EXPECT_FALSE(registry_->CurrentlySpawnedObejcts().contains("32"));
    EXPECT_FALSE(registry_->SpawnedObjIdWithPrefabIdx().contains("32"));
}

// For a copy to appear, the id has to start with the sender's peer id, go on with a number and be
// free, the template has to exist and the position has to be finite. "21" from peer 2 passes, "31"
// from peer 2 does not, and "2" lacks the number.
TEST_F(NetworkEntitiesTest, ReceivedSpawnsMakeCopiesOnlyOfTheirSendersOwnIds) {
    JoinMatch();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        std::string sender;
        Bytes bytes;
        bool copy;
    } cases[] = {
        {"peer 2's object", "2", Spawn(0, "21"), true},
        {"the same again", "2", Spawn(0, "21"), false},
        {"echoed back from this device", "3", Spawn(0, "34"), false},
        {"an id of another peer", "2", Spawn(0, "31"), false},
        {"an id of no counter", "2", Spawn(0, "2"), false},
        {"a template that is not there", "2", Spawn(4, "22"), false},
        {"a template index below zero", "2", Spawn(-1, "22"), false},
        {"a position that is no number", "2", Spawn(0, "23", {nan, 0, 0}), false},
        {"a cut message", "2", Bytes{0x64, 0, 0, 0, 0}, false},
    };
    // The rows share one registry and depend on their order: the second is a duplicate because the
    // first was accepted. Comparing with the count taken just before makes each check independent
    // of the total.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = registry_->CurrentlySpawnedObejcts().size();
        Receive(c.sender, c.bytes);
        EXPECT_EQ(registry_->CurrentlySpawnedObejcts().size(), before + (c.copy ? 1 : 0));
    }
    NetworkEntity* copy = registry_->CurrentlySpawnedObejcts().at("21");
    EXPECT_EQ(copy->owner->PeerId(), "2");
    EXPECT_FALSE(copy->IsOwner());
    EXPECT_EQ(copy->gameObject()->name(), "NetBoat_networkClone_21");
    EXPECT_NEAR(copy->transform()->position().z, 2.0f, 1e-5f);
}

// A placed object takes its id from predefinedId instead of a peer's counter, so a peer can
// address it without a spawn. Registration happens in the second step, and until then the registry
// has no entry for it.
TEST_F(NetworkEntitiesTest, ASceneObjectTakesItsPredefinedIdOneFrameLaterAndAnswersCalls) {
    JoinMatch();
    auto place = [](const std::string& id) {
        auto* placed = engine::GameObject::Create("Beacon");
        placed->AddComponent<Lantern>();
        auto* entity = placed->AddComponent<NetworkEntity>();
        entity->predefinedId = id;
        return entity;
    };
    NetworkEntity* beacon = place("500");
    engine_.Step();
    EXPECT_FALSE(registry_->CurrentlySpawnedObejcts().contains("500"));
    engine_.Step();
    ASSERT_TRUE(registry_->CurrentlySpawnedObejcts().contains("500"));
    EXPECT_EQ(registry_->CurrentlySpawnedObejcts().at("500"), beacon);
    Receive("2", Rpc("500", "Light"));
    EXPECT_EQ(beacon->GetComponent<Lantern>()->lit, std::vector<int>{7});

    // A second object with that id stays out of the registry.
    engine::LogCapture log;
    // Two steps cover the extra frame of registration. The twin has a non-empty ID although the
    // registry refuses it, so a set ID does not prove that an object is registered.
    NetworkEntity* twin = place("500");
    engine_.Step(2);
    EXPECT_EQ(registry_->CurrentlySpawnedObejcts().at("500"), beacon);
    EXPECT_NE(twin->ID, "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Object with id: 500 already registered"));
}

// The copy "21" belongs to peer 2. A call reaches it by id and registered name, while destruction
// also requires the owner as sender and a finite delay.
TEST_F(NetworkEntitiesTest, OnlyTheOwnerDestroysACopyAndOnlyRegisteredCallsAreDelivered) {
    JoinMatch();
    Receive("2", Spawn(0, "21"));
    NetworkEntity* copy = registry_->CurrentlySpawnedObejcts().at("21");
    auto* lantern = copy->GetComponent<Lantern>();

    Receive("2", Rpc("21", "Light"));
    EXPECT_EQ(lantern->lit, std::vector<int>{7});
    engine::LogCapture log;
    Receive("2", Rpc("21", "Douse"));  // a method, but no remote call
    EXPECT_EQ(lantern->doused, 0);
    Receive("2", Rpc("99", "Light"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Key: 99 is not present"));

    backend_->session.sent.clear();
    Receive("3", Destroy("21", 0));  // not from its owner
    Receive("2", Destroy("21", std::numeric_limits<float>::infinity()));
    engine_.Step();
    EXPECT_TRUE(registry_->CurrentlySpawnedObejcts().contains("21"));
    Receive("2", Destroy("21", 2.0f));
    engine_.StepSeconds(1.0f);
    EXPECT_TRUE(registry_->CurrentlySpawnedObejcts().contains("21"));
    // Now 2.5 seconds have passed since the request, beyond its delay of 2; after 1 second the
    // copy was still there.
    engine_.StepSeconds(1.5f);
    EXPECT_FALSE(registry_->CurrentlySpawnedObejcts().contains("21"));
    EXPECT_TRUE(backend_->session.sent.empty()) << "a copy's destruction sends nothing back";
}

// While the handler is still setting up, the announcement adds peer 2 to the players without
// sending anything. A later one finds it in that list already, so the objects go out when the peer
// asks with REQUESTSYNC, once per request.
TEST_F(NetworkEntitiesTest, APeerIsBroughtUpToDateOnceWhenItConnectsAndOnEveryRequest) {
    JoinMatch();
    const Bytes connected{MessageConstants::CONNECTEDTOGAME};
    const Bytes request{MessageConstants::REQUESTSYNC};
    auto* mine = NetworkEntities::NetworkInstantiate(registry_->networkPrefabs[0], {}, {});
    mine->transform()->SetPosition({5, 0, 6});  // sent where it is now
    Receive("2", Spawn(0, "21"));               // peer 2's own object is not sent back

    backend_->session.sent.clear();
    Receive("2", connected);  // still setting up: noted, not synced
    EXPECT_TRUE(backend_->session.sent.empty());
    handler_->SwitchGameState(NetworkGameHandler::GameState::Spectator);
    Receive("2", connected);
    EXPECT_TRUE(backend_->session.sent.empty()) << "a second announcement syncs nothing";
    EXPECT_EQ(handler_->GamePlayers(), std::vector<std::string>{"2"});
    Receive("2", request);
    Receive("2", request);
    // One owned object and two requests make two messages. Sending peer 2's "21" as well would
    // make four.
    ASSERT_EQ(backend_->session.sent.size(), 2u);
    for (const auto& sent : backend_->session.sent) {
        EXPECT_EQ(sent.targets, std::vector<int>{2});
        NetworkReader r(sent.bytes, 0);
        EXPECT_EQ(r.ReadByte(), MessageConstants::SPAWNOBJECT);
        EXPECT_EQ(r.ReadInt(), 0);
        EXPECT_EQ(r.ReadString(), "31");
        const engine::Vector3 at = r.ReadVector3();
        EXPECT_FLOAT_EQ(at.x, 5.0f);
        EXPECT_FLOAT_EQ(at.z, 6.0f);
    }

    handler_->CleanUp();
    EXPECT_TRUE(handler_->GamePlayers().empty());
    EXPECT_TRUE(registry_->CurrentlySpawnedObejcts().empty());
}

TEST_F(NetworkEntitiesTest, AnOwnerSendsItsMovesAtMostAtItsRateThenItsRestOnceReliably) {
    JoinMatch();
    engine_.SetFrameTime(1.0f / 60.0f);
    auto* boat = NetworkEntities::NetworkInstantiate(registry_->networkPrefabs[1], {}, {});
    ASSERT_NE(boat, nullptr);
    engine_.Step(3);
    backend_->session.sent.clear();
    for (int frame = 0; frame < 60; ++frame) {  // one second, moving every frame
        boat->transform()->SetLocalPosition({frame * 0.1f, 0, 0});
        engine_.Step();
    }
    const auto moves = backend_->session.sent.size();
    // Sending on every frame would give 60. A send falls on a frame, so one every third or fourth
    // frame gives 20 or 15, and the upper bound leaves room for one more.
    EXPECT_LE(moves, 21u);
    EXPECT_GE(moves, 15u);
    for (const auto& sent : backend_->session.sent) {
        EXPECT_EQ(sent.bytes.size(), 1u + 4 + 1 + 2 + 12);  // code, the id "31", the position
        EXPECT_EQ(sent.intent, platform::gamesparks::DeliveryIntent::UnreliableSequenced);
    }
    // Come to rest: the last place once more, reliably (an unreliable last move may be lost).
    backend_->session.sent.clear();
    // Half a second without movement, long enough for the closing message. That message is read
    // below through a reference into the sent list, so the checks have to come before the list is
    // cleared again.
    engine_.Step(30);
    ASSERT_FALSE(backend_->session.sent.empty());
    const auto& rest = backend_->session.sent.back();
    EXPECT_EQ(rest.intent, platform::gamesparks::DeliveryIntent::Reliable);
    EXPECT_EQ(std::count_if(backend_->session.sent.begin(), backend_->session.sent.end(),
                            [](const auto& s) {
                                return s.intent == platform::gamesparks::DeliveryIntent::Reliable;
                            }),
              1);
    NetworkReader reader(rest.bytes, 0);
    EXPECT_EQ(reader.ReadByte(), MessageConstants::SYNCTRANSFORM);
    EXPECT_EQ(reader.ReadString(), "31");
    // The last of the 60 frames has number 59, and 59 * 0.1 = 5.9.
    EXPECT_FLOAT_EQ(reader.ReadVector3().x, 5.9f);
    backend_->session.sent.clear();
    engine_.Step(30);
    EXPECT_TRUE(backend_->session.sent.empty()) << "a still object sends nothing more";
}

TEST_F(NetworkEntitiesTest, ACopyFollowsItsOwnersMovesOnly) {
    JoinMatch();
    engine_.SetFrameTime(1.0f / 60.0f);
    Receive("2", Spawn(1, "21"));
    auto* copy = dynamic_cast<SyncTransform*>(registry_->CurrentlySpawnedObejcts().at("21"));
    ASSERT_NE(copy, nullptr);
    engine_.Step();

    Receive("2", Moved("21", {6, 0, 0}));
    EXPECT_EQ(copy->interpolationFraction, 0.0f);
    engine_.Step();
    EXPECT_GT(copy->transform()->localPosition().x, 0.0f);
    EXPECT_LT(copy->transform()->localPosition().x, 6.0f);
    // The extra 0.02 seconds is a little more than one frame of 1/60, so the blend is finished
    // despite the coarse steps. The fraction stops at 1 instead of running past the target.
    engine_.StepSeconds(1.0f / 19.0f + 0.02f);
    EXPECT_FLOAT_EQ(copy->interpolationFraction, 1.0f);
    EXPECT_FLOAT_EQ(copy->transform()->localPosition().x, 6.0f);

    Receive("3", Moved("21", {-5, 0, 0}));  // not its owner
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Receive("2", Moved("21", {nan, 0, 0}));
    // Ten frames last longer than the whole blend above, so a wrongly accepted target would have
    // moved the copy by now.
    engine_.Step(10);
    EXPECT_FLOAT_EQ(copy->transform()->localPosition().x, 6.0f);

    copy->interpolateMovement = false;
    Receive("2", Moved("21", {9, 0, 0}));
    EXPECT_FLOAT_EQ(copy->transform()->localPosition().x, 9.0f) << "jumps at once";
}

TEST_F(NetworkEntitiesTest, ARigidBodyIsSentOverThePhysicsStepAndItsCopyBlendsTowardsIt) {
    engine::RegisterPhysicsModule();
    JoinMatch();
    engine_.SetFrameTime(1.0f / 60.0f);
    // The owner's body sails: its updates carry position, angles and both velocities.
    auto* boat = NetworkEntities::NetworkInstantiate(registry_->networkPrefabs[2], {}, {});
    ASSERT_NE(boat, nullptr);
    engine_.Step(2);
    backend_->session.sent.clear();
    boat->GetComponent<engine::Rigidbody>()->SetVelocity({2, 0, 0});
    engine_.StepSeconds(0.5f);
    ASSERT_FALSE(backend_->session.sent.empty());
    for (const auto& sent : backend_->session.sent) {
        EXPECT_EQ(sent.bytes.size(), 1u + 4 + 1 + 2 + 4 * 12);
        EXPECT_EQ(sent.intent, platform::gamesparks::DeliveryIntent::UnreliableSequenced);
    }
    NetworkReader last(backend_->session.sent.back().bytes, 0);
    last.ReadByte();
    last.ReadString();
    last.ReadVector3();
    last.ReadVector3();
    EXPECT_NEAR(last.ReadVector3().x, 2.0f, 1e-3f);

    // A copy takes its owner's velocity and comes to its place; a NaN velocity is dropped.
    Receive("2", Spawn(2, "21"));
    auto* copy = dynamic_cast<SyncTransform*>(registry_->CurrentlySpawnedObejcts().at("21"));
    ASSERT_NE(copy, nullptr);
    engine_.Step();
    Receive("2", BodyMoved("21", {6, 0, 0}, {0, 0, 1}));
    // Half a second covers the blend. x gets a tolerance because the body approaches its target
    // through physics, and the velocity along z does not disturb it.
    engine_.StepSeconds(0.5f);
    auto* body = copy->GetComponent<engine::Rigidbody>();
    EXPECT_NEAR(body->velocity().z, 1.0f, 1e-3f);
    EXPECT_NEAR(copy->transform()->position().x, 6.0f, 0.05f);
    EXPECT_NEAR(copy->transform()->eulerAngles().y, 90.0f, 0.5f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Position and angles are valid here, so the NaN velocity alone is under test; the target
    // velocity has to stay finite.
    Receive("2", BodyMoved("21", {6, 0, 0}, {nan, 0, 0}));
    EXPECT_TRUE(std::isfinite(copy->targetSyncVelocity.x));
}

TEST_F(NetworkEntitiesTest, ASyncFloatIsSetByItsOwnerAndHeardByTheOthers) {
    JoinMatch();
    // The arguments are the value's id, the owner's peer id, whether this device is the owner, and
    // a callback for changes. Both values here use id 42 and differ in their owner.
    SyncFloat owned(42, "3", true, nullptr);
    owned.SetValue(0.0f);
    EXPECT_TRUE(backend_->session.sent.empty()) << "the value it holds";
    owned.SetValue(2.5f);
    ASSERT_EQ(backend_->session.sent.size(), 1u);
    // The id stands where other messages have their code: 1 byte for it and 4 for the float.
    EXPECT_EQ(backend_->session.sent[0].bytes, (Bytes{42, 0, 0, 0x20, 0x40}));

    int heard = 0;
    SyncFloat remote(42, "2", false, [&] { ++heard; });
    engine::LogCapture log;
    remote.SetValue(1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Only the owner may adjust the value"));
    EXPECT_EQ(backend_->session.sent.size(), 1u);
    Receive("2", Bytes{43, 0, 0, 0x80, 0x3f});  // another value's id
    EXPECT_EQ(heard, 0);
    Receive("2", Bytes{42, 0, 0, 0x80, 0x3f});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(remote.Value(), 1.0f);

    // Only the owner's whole values count: another peer's, or one cut short, change nothing.
    Receive("3", Bytes{42, 0, 0, 0x00, 0x40});
    // Holds two of the four value bytes. Neither this nor the wrong sender may run the callback or
    // leave a partly written value.
    Receive("2", Bytes{42, 0, 0});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(remote.Value(), 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "does not own it"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cut value"));
}

}  // namespace
}  // namespace network_entities_test
