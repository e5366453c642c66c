// The map ships on the test sea: steering and arrival, patrols, the map pause, the display
// ship's speed, and the roaming ships' hunts, give-ups, despawns, companions and death piles.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/MissionMap/MapShips.h"
#include "content/scenes/MapTestSea.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/missions/objectives/TriggerObject.h"
#include "game/quests/factions/NationsManager.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/AllyMapShip.h"
#include "game/worldmap/mapscene/DeathPile.h"
#include "game/worldmap/mapscene/DummyMapPlayer.h"
#include "game/worldmap/mapscene/MapLayers.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/locations/MapLocation.h"

namespace map_ships_test {
namespace {

using engine::Vector3;
using MissionMap::MapCharacter;
using MissionMap::MapShip;
using Quorvale::Quests::NationsManager;

// Seconds and Beside turn times into frames with this: 4.8 s is 144 frames.
constexpr float kFrame = 1.0f / 30.0f;

// A map character that counts its arrival calls and the waypoints it reached.
class CountingShip : public MapCharacter {
public:
    int within = 0;
    int completed = 0;
    std::vector<int> reached;
    // Unlike OnPathComplete, this does not call the base class; it just counts.
    void OnWithinStoppingDistance() override { ++within; }
    void OnPathComplete() override {
        ++completed;
        // Stored before the base call, which moves on to the next waypoint. Stored after it, the
        // first entry of a patrol would be 1 instead of 0.
        reached.push_back(_currentWayPoint);
        MapCharacter::OnPathComplete();
    }
};

// The fixture plays the map controller's part through the static events, with counters that show
// what the ships announced. Spawn gives a complete roaming ship from the prefab, for hunts and
// despawns; Character gives a bare body with an agent, for steering. Time moves just when a test
// steps the engine, so what is checked right after a call happened inside that call.
class MapShipsTest : public ::testing::Test {
protected:
    MapShipsTest() {
        // Registration comes before the scene load because the scene's objects need these types
        // and modules. One frame then lets them start.
        RegisterContentTypes();
        engine::RegisterPhysicsModule();
        engine::RegisterNavModule();
        engine::SceneManager::LoadScene(content::MapTestSea::kSceneName);
        engine.Step();
        player = engine::GameObject::Find("Player");
        // The ships alone: the test answers who the player is and keeps the pursuit budget of
        // four slots, which the player's map ship and the map controller do in the game.
        MissionMapEvents::OnRequestPlayer.Add(this, [this] { return player->transform(); });
        MissionMapEvents::OnRequestPersuingEnemy.Add(this, [this] {
            // Counts refused requests too, so a test can tell a ship that asked in vain from one
            // that did not ask.
            ++slotRequests;
            // With 0 to 3 slots out the request is granted, which makes four; the fifth finds 4
            // out and is refused.
            if (slotsOut > 3) return false;
            ++slotsOut;
            return true;
        });
        // There is no floor at zero, so a slot returned twice, or by a ship that held none, shows
        // up as a negative count.
        MissionMapEvents::OnDespawnPersuingEnemy.Add(this, [this] { --slotsOut; });
        MissionMapEvents::OnEnemyPersue.Add(this, [this](engine::Transform*) { ++persued; });
        MissionMapEvents::OnEnemyPassive.Add(this, [this](engine::Transform*) { ++passive; });
        // The controller parks a ship that has arrived and shrunk away.
        MissionMapEvents::OnShipPathComplete.Add(this, [this](engine::Transform* ship) {
            ++pathComplete;
            ship->gameObject()->SetActive(false);
        });
    }
    ~MapShipsTest() override {
        // The handlers above capture this fixture, while the events are static. They must be
        // dropped here, or a later test would call into a destroyed object.
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
        // The time scale is global too, and the companion test stops it; resetting it here also
        // covers a test that ends early.
        engine::Time::SetTimeScale(1.0f);
    }

    // A roaming ship of `faction` spawned at `at` facing +z and sailing to `to`, as the map's
    // controller sends one out.
    MapShip* Spawn(Vector3 at, Vector3 to, ::Factions faction = ::Factions::Pirate,
                   bool always = false) {
        engine::GameObject* go =
            engine::Object::Instantiate(engine::Templates::Find(content::MapShips::kMapShip), at,
                                        engine::Quaternion::Identity());
        auto* ship = go->GetComponent<MapShip>();
        // The nation and the always-hunt flag are set before SpawnShip, so they are in place when
        // the ship's new life begins and it is settled whether it hunts and asks for a slot.
        ship->ShipData = std::make_shared<MissionMap::EnemyShipData>();
        ship->ShipData->Faction = faction;
        ship->ShipData->MainShipTypeLevel =
            std::make_shared<MissionMap::ShipTypeLevel>("El_Gigante", 1);
        ship->AlwaysPersue = always;
        ship->SetAlly(false);
        ship->SpawnShip();
        // The ship starts at full size, so growing in takes nothing from the times the tests
        // measure.
        ship->SkipSpawnAnimation();
        ship->SetShipActive(true);
        ship->SetTarget(to);
        return ship;
    }

    // A map character without a model: body, planning agent, counting component.
    CountingShip* Character(Vector3 at, float speed = 20.0f) {
        engine::GameObject* go = engine::GameObject::Create("Character");
        go->transform()->SetPosition(at);
        auto* body = go->AddComponent<engine::Rigidbody>();
        // No gravity, a fixed height and no pitch or roll: what remains is movement over the sea
        // plane and turning about the vertical axis.
        body->SetUseGravity(false);
        body->SetConstraints(engine::RigidbodyConstraints::FreezePositionY |
                             engine::RigidbodyConstraints::FreezeRotationX |
                             engine::RigidbodyConstraints::FreezeRotationZ);
        engine::GameObject* agentObject = engine::GameObject::Create("Agent", go->transform());
        auto* agent = agentObject->AddComponent<engine::NavMeshAgent>();
        agent->SetRadius(2.0f);
        // The agent just plans the route. If it also moved or turned its own transform, it would
        // drift away from the ship it is a child of, whose body does the sailing.
        agent->SetUpdatePosition(false);
        agent->SetUpdateRotation(false);
        auto* ship = go->AddComponent<CountingShip>();
        // The ship and its agent each hold a speed; both get the same value so that plan and
        // movement agree.
        ship->AgentSpeed = speed;
        agent->SetSpeed(speed);
        return ship;
    }

    // Half a frame is added before the cast because the division can land just under a whole
    // number, and truncation would then lose a frame.
    void Seconds(float s) { engine.Step(static_cast<int>(s / kFrame + 0.5f)); }
    // Steps `s` seconds with the player's ship kept 40 units abeam of `ship`, inside its range.
    void Beside(MapShip* ship, float s) {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) {
            // Repeated before each step because the ship sails on; a player placed once would fall
            // out of its range. The place also follows the ship's heading, so it stays abeam
            // through turns.
            MovePlayer(ship->transform()->position() + ship->transform()->right() * 40.0f);
            engine.Step();
        }
    }
    void MovePlayer(Vector3 at) { player->transform()->SetPosition(at); }
    static float Distance(const engine::Transform* a, const engine::Transform* b) {
        return (a->position() - b->position()).Magnitude();
    }

    engine::EngineTestHarness engine{kFrame};
    engine::GameObject* player = nullptr;
    // slotsOut rises and falls with the slots held; the other counters just grow, so tests with
    // several rounds compare them with a value taken beforehand.
    int slotRequests = 0, slotsOut = 0, persued = 0, passive = 0, pathComplete = 0;
};

TEST_F(MapShipsTest, TheShipTurnsTowardsItsDestinationAndAlwaysSailsAhead) {
    struct Case {
        const char* name;
        Vector3 destination;  // from a ship at (0, 0, -300) facing +z
        int turn;             // sign of the turn rate: + to starboard, - to port, 0 none
    };
    // Facing +z, starboard is +x, so (200, 0, -300) is 200 units abeam. The last case lies exactly
    // astern, where both ways round are equally long, and the ship is expected to choose port.
    const Case cases[] = {
        {"ahead", {0, 0, -100}, 0},
        {"abeam to starboard", {200, 0, -300}, +1},
        {"behind", {0, 0, -450}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingShip* ship = Character({0, 0, -300});
        // The ship gets one frame to start before it is given a destination.
        engine.Step();
        ship->SetTarget(c.destination);
        // Four frames, about 0.13 s: the turn has begun but is far from finished, so its rate
        // still shows which way was chosen.
        engine.Step(4);
        EXPECT_GT(ship->currentSpeed, 0.0f) << "forward speed, even for a destination behind";
        if (c.turn == 0) {
            EXPECT_NEAR(ship->currentRotation, 0.0f, 0.5f);
        } else {
            // Multiplying by the expected sign lets one check serve both sides: a rate of -3 with
            // turn -1 gives 3, while a turn the wrong way comes out negative and fails.
            EXPECT_GT(ship->currentRotation * static_cast<float>(c.turn), 1.0f)
                << ship->currentRotation;
        }
        // Removed at once, since the next case places its ship on the same spot.
        engine::Object::DestroyImmediate(ship->gameObject());
    }
}

TEST_F(MapShipsTest, AFastArrivalWaitsWithinTheStoppingDistanceAndCompletesOnce) {
    CountingShip* ship = Character({0, 0, -300});
    engine.Step();
    // Above the 20 that Character gives as its speed, with the destination 20 units ahead, so the
    // ship reaches the stopping distance with way still on.
    ship->currentSpeed = 30.0f;  // arriving fast
    ship->SetTarget({0, 0, -280});
    Seconds(10.0f);
    EXPECT_GT(ship->within, 1) << "called every frame while still moving";
    // Ten seconds leave plenty of time after the arrival, so a second completion would be counted
    // here.
    EXPECT_EQ(ship->completed, 1);
    EXPECT_FALSE(ship->targetSet());
}

TEST_F(MapShipsTest, APatrolOfThreeWaypointsLoopsForEver) {
    // Three times the usual speed, to keep the laps short.
    CountingShip* ship = Character({0, 0, -300}, 60.0f);
    engine.Step();
    // The third waypoint is the starting place, which closes the triangle and brings the ship
    // round to the first again.
    ship->SetWaypoints({{0, 0, -150}, {150, 0, -300}, {0, 0, -300}});
    EXPECT_TRUE(ship->targetSet());
    // Gives up after 3600 frames, or 120 s. It is an assertion because the comparison below reads
    // five entries and would run past the end of a shorter list.
    ASSERT_TRUE(engine.StepUntil([&] { return ship->reached.size() >= 5; }, 30 * 120));
    // Each arrival advances to the next waypoint: 0, 1, 2, 0, 1 ...
    const std::vector<int> expected = {0, 1, 2, 0, 1};
    EXPECT_EQ(std::vector<int>(ship->reached.begin(), ship->reached.begin() + 5), expected);
}

TEST_F(MapShipsTest, APausedShipKeepsItsPlaceAndSailsToTheLastDestinationOnResuming) {
    CountingShip* ship = Character({0, 0, -300});
    engine.Step();
    ship->SetTarget({0, 0, -100});
    Seconds(1.0f);
    MissionMapEvents::MapPaused(true);
    const Vector3 frozen = ship->transform()->position();
    // Given during the pause, the destination is kept by the ship and passed to the agent on
    // resuming. That is why the agent still reports z = -100 below.
    ship->SetTarget({200, 0, -300});
    // Unpaused, two seconds at a speed of 20 could carry the ship some 40 units, so the 0.01 limit
    // leaves no doubt that it stood still.
    Seconds(2.0f);
    EXPECT_LT((ship->transform()->position() - frozen).Magnitude(), 0.01f);
    EXPECT_NEAR(ship->agent()->destination().z, -100.0f, 1.0f) << "the agent keeps the old one";
    MissionMapEvents::MapPaused(false);
    // The new destination reaches the agent during the ship's own update, so frames must pass
    // before it is read.
    engine.Step(2);
    EXPECT_NEAR(ship->agent()->destination().x, 200.0f, 1.0f);
    Seconds(2.0f);
    EXPECT_GT((ship->transform()->position() - frozen).Magnitude(), 1.0f);
}

TEST_F(MapShipsTest, AShipPlacedOnAStraightRouteLiesOnItFacingItsEnd) {
    CountingShip* ship = Character({0, 0, 0});
    // The place is random, so it is drawn several times and checked against the whole route: x
    // stays at -300 and z lies between the two ends, with half a unit of slack. No frame runs in
    // this test; the call itself places and turns the ship.
    for (int i = 0; i < 5; ++i) {
        ship->MoveToRandomPointOnPath({-300, 0, -300}, {-300, 0, 300});
        const Vector3 at = ship->transform()->position();
        EXPECT_NEAR(at.x, -300.0f, 0.5f);
        EXPECT_GE(at.z, -300.5f);
        EXPECT_LE(at.z, 300.5f);
        const Vector3 forward = ship->transform()->forward();
        // From z = -300 to z = 300 the route runs along +z, so a forward z of 1 means facing the
        // end and not the start.
        EXPECT_NEAR(forward.z, 1.0f, 1e-3f);
        EXPECT_EQ(ship->endPoint.z, 300.0f);
    }
}

TEST_F(MapShipsTest, TheDisplayShipReportsHowFarItWasMovedInOneFrame) {
    auto* dummy = player->GetComponent<MissionMap::DummyMapPlayer>();
    ASSERT_NE(dummy, nullptr);
    // The speed comes from the change of place between frames, so a few frames at rest are needed
    // before it can read zero.
    engine.Step(2);
    EXPECT_EQ(dummy->CurrentSpeed(), 0.0f);
    MovePlayer(player->transform()->position() + Vector3(0.5f, 0, 0));
    engine.Step();
    EXPECT_NEAR(dummy->CurrentSpeed(), 20.0f, 1e-3f);
}

TEST_F(MapShipsTest, OnlyANationAtWarHunts) {
    struct Case {
        float affinity;
        bool hunts;
    };
    // War is an affinity below 0.2: 0.19 hunts, while 0.2 itself is already peace.
    for (const Case& c : {Case{0.19f, true}, Case{0.2f, false}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.affinity);
        NationsManager::SetAffinity(::Factions::Spanish, c.affinity);
        // The counter runs on through all three cases, so the difference is what belongs to this
        // ship.
        const int asked = slotRequests;
        MapShip* ship = Spawn({300, 0, 300}, {300, 0, -300}, ::Factions::Spanish);
        EXPECT_EQ(ship->canPersue, c.hunts);
        EXPECT_EQ(slotRequests - asked, c.hunts ? 1 : 0) << "a slot is asked for only at war";
        // Gives the slot back and takes the ship off the sea, so that it neither meets nor limits
        // the next one.
        ship->ForceDespawn();
        ship->gameObject()->SetActive(false);
    }
}

TEST_F(MapShipsTest, AFreshHunterWaitsFiveSecondsThenHuntsAPlayerInRange) {
    NationsManager::SetAffinity(::Factions::Pirate, 0.0f);
    MapShip* ship = Spawn({-400, 0, -300}, {400, 0, -300});
    ASSERT_TRUE(ship->shipIdle);
    // The player is in range from the first frame. 4.8 s ends just before the five seconds are up
    // and the next 0.4 s brings it to 5.2 s, so the hunt has to start from a player already
    // inside, with no new entry into the range.
    Beside(ship, 4.8f);
    EXPECT_FALSE(ship->inPersuit) << "the grace";
    EXPECT_EQ(persued, 0);
    Beside(ship, 0.4f);
    EXPECT_TRUE(ship->inPersuit) << "the player was already in range";
    EXPECT_EQ(persued, 1);
}

TEST_F(MapShipsTest, AnOrdinaryHunterGivesUpForGoodAfterThreeAndAHalfSeconds) {
    NationsManager::SetAffinity(::Factions::Pirate, 0.0f);
    MapShip* ship = Spawn({-400, 0, -300}, {400, 0, -300});
    // The five seconds of waiting are included, so the hunt is at most about 0.2 s old here. The
    // next two stretches bring it to roughly 3.5 s and then 3.9 s, on either side of the give-up.
    Beside(ship, 5.2f);
    ASSERT_TRUE(ship->inPersuit);
    Beside(ship, 3.3f);
    EXPECT_TRUE(ship->inPersuit);
    Beside(ship, 0.4f);
    ASSERT_FALSE(ship->inPersuit);
    EXPECT_EQ(passive, 1);
    EXPECT_TRUE(ship->disablePersuit);
    EXPECT_FALSE(ship->persueIcon->gameObject()->activeSelf()) << "the marker is hidden";
    // Leaving the range and coming back starts nothing.
    MovePlayer({400, 0, -400});
    Seconds(0.5f);
    // Right on top of the ship, and so a new entry into its range. disablePersuit is what holds
    // the ship back now, and persued stays at 1.
    MovePlayer(ship->transform()->position());
    Seconds(1.0f);
    EXPECT_FALSE(ship->inPersuit);
    EXPECT_EQ(persued, 1);
}

TEST_F(MapShipsTest, AnEscapeEndsTheOrdinaryHuntsOnly) {
    NationsManager::SetAffinity(::Factions::Pirate, 0.0f);
    MapShip* ordinary = Spawn({-400, 0, -300}, {400, 0, -300});
    MapShip* convoy = Spawn({100, 0, 0}, {400, 0, 0}, ::Factions::Pirate, true);
    // Checked before any frame has run: this ship neither waits five seconds nor needs the player
    // in range.
    EXPECT_TRUE(convoy->inPersuit) << "an always-hunter hunts from its spawn";
    Beside(ordinary, 5.2f);
    ASSERT_TRUE(ordinary->inPersuit);
    // Goes out to all ships at once; each decides for itself whether it obeys, and the
    // always-hunter does not.
    MissionMapEvents::EscapePersuitCombat();
    EXPECT_FALSE(ordinary->inPersuit);
    EXPECT_TRUE(ordinary->disablePersuit);
    EXPECT_TRUE(convoy->inPersuit);
    // Longer than the 3.5 s after which an ordinary hunter gives up.
    Seconds(5.0f);
    EXPECT_TRUE(convoy->inPersuit) << "an always-hunter never gives up";
}

// A pool ship spawned again without a slot must not carry the idle check of its last life, or
// it starts a hunt that no give-up or arrival ends.
TEST_F(MapShipsTest, ASpawnWithoutAHuntForgetsTheIdleCheckOfTheLastLife) {
    MapShip* ship = Spawn({-400, 0, -300}, {400, 0, -300});
    // Its last life ended on arrival as a hunter: idle since long ago.
    ship->shipIdle = true;
    // Puts the last spawn more than five seconds in the past, so a leftover idle check would count
    // as expired at once and start a hunt with the player in range.
    ship->spawnTime = -10.0f;
    NationsManager::SetAffinity(::Factions::Pirate, 0.5f);
    // Called again on the same object, as for a ship taken from the pool. At affinity 0.5 there is
    // no hunt to prepare, so this spawn has to clear shipIdle itself.
    ship->SpawnShip();
    EXPECT_FALSE(ship->shipIdle);
    // Six seconds in range, past the five-second wait, so a hunt that was merely delayed would
    // show too.
    Beside(ship, 6.0f);
    EXPECT_FALSE(ship->inPersuit);
    EXPECT_EQ(persued, 0);
}

// The convoy clears its attackers with ForceDespawn: an ordinary hunter among them must give its
// slot back, or fewer ships (or none) hunt afterwards.
TEST_F(MapShipsTest, AForcedDespawnGivesAnOrdinaryHuntersSlotBack) {
    NationsManager::SetAffinity(::Factions::Pirate, 0.0f);
    std::vector<MapShip*> ships;
    // Four ships 100 units apart, from x = -300 to x = 0, take up the whole budget.
    for (int i = 0; i < 4; ++i)
        ships.push_back(Spawn({-300.0f + 100.0f * i, 0, 300}, {0, 0, -400}));
    EXPECT_EQ(slotsOut, 4);
    MapShip* fifth = Spawn({300, 0, 300}, {0, 0, -400});
    EXPECT_FALSE(fifth->canPersue) << "the budget is spent";
    for (MapShip* ship : ships) {
        ship->ForceDespawn();
        ship->gameObject()->SetActive(false);
    }
    EXPECT_EQ(slotsOut, 0);
    MapShip* convoy = Spawn({-300, 0, -300}, {0, 0, 0}, ::Factions::Pirate, true);
    convoy->ForceDespawn();
    // The always-hunter was spawned with no slots out, so giving one back here would make the
    // count -1, and a fifth ordinary hunter could then be let in.
    EXPECT_EQ(slotsOut, 0) << "an always-hunter holds no slot";
    MapShip* later = Spawn({300, 0, -300}, {0, 0, 400});
    EXPECT_TRUE(later->canPersue);
}

// Whatever else enters the pursuit range (here an object on the player's layer that is not the
// player's ship) starts no hunt.
TEST_F(MapShipsTest, OnlyThePlayersShipStartsAHunt) {
    NationsManager::SetAffinity(::Factions::Pirate, 0.0f);
    // Out of the way, so the other object is the first thing to enter the range.
    MovePlayer({400, 0, 400});
    MapShip* ship = Spawn({-400, 0, -300}, {400, 0, -300});
    // The five-second wait is over with nobody in range. From here on an entry by the player would
    // start the hunt immediately, so the wait cannot be what holds the ship back below.
    Seconds(5.5f);
    ASSERT_FALSE(ship->shipIdle);
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->SetLayer(engine::LayerMask::NameToLayer(MissionMap::MapLayers::MapShip));
    // A body and a collider are needed for the trigger to notice the object; kinematic, it stays
    // where the loop puts it.
    other->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    other->AddComponent<engine::BoxCollider>()->SetSize({3, 6, 10});
    for (int i = 0; i < 30; ++i) {
        // The same place Beside uses for the player, so the two differ in who they are and not in
        // where they are.
        other->transform()->SetPosition(ship->transform()->position() +
                                        ship->transform()->right() * 40.0f);
        engine.Step();
    }
    // Without this the test would also pass if the range had not noticed the object at all.
    EXPECT_FALSE(ship->persueTrigger->Collisions.empty()) << "the range saw it";
    EXPECT_FALSE(ship->inPersuit);
    EXPECT_EQ(persued, 0);
    engine::Object::DestroyImmediate(other);
    // The same ship hunts as soon as the real player is there, within 9 frames, so the earlier
    // contact has not used up its hunt.
    Beside(ship, 0.3f);
    EXPECT_TRUE(ship->inPersuit);
}

// The map's layers: roaming ships pass through each other and through each other's ranges, and
// a pile's trigger sees only the player's layer.
TEST_F(MapShipsTest, RoamingShipsMeetNeitherEachOtherNorEachOthersRanges) {
    MovePlayer({400, 0, 400});
    MapShip* first = Spawn({-300, 0, -300}, {300, 0, -300});
    // Ten units from the first ship on a parallel course, well inside the 40 at which a player is
    // noticed. The pile lies between the two courses, 5 units from each, so all three would touch
    // or see one another if their layers allowed it.
    MapShip* second = Spawn({-300, 0, -290}, {300, 0, -290});
    engine::GameObject* pile =
        engine::Object::Instantiate(engine::Templates::Find(content::MapShips::kDeathPile),
                                    Vector3(-250, 0, -295), engine::Quaternion::Identity());
    Seconds(4.0f);
    EXPECT_TRUE(first->persueTrigger->Collisions.empty());
    EXPECT_TRUE(second->persueTrigger->Collisions.empty());
    EXPECT_TRUE(pile->GetComponent<TriggerObject>()->Collisions.empty());
    // The ships start at x = -300, so passing -290 shows that neither was held up by the other.
    EXPECT_GT(first->transform()->position().x, -290.0f) << "both sailed on";
    EXPECT_GT(second->transform()->position().x, -290.0f);
}

TEST_F(MapShipsTest, AnArrivingShipShrinksAwayAndALegendaryOneStays) {
    for (const bool legendary : {false, true}) {
        SCOPED_TRACE(legendary ? "legendary" : "ordinary");
        NationsManager::SetAffinity(::Factions::Pirate, 0.0f);
        MovePlayer({400, 0, 400});
        // The counters carry over from the ordinary round to the legendary one, so both rounds
        // compare with values taken here.
        const int completedBefore = pathComplete;
        const int slotsBefore = slotsOut;
        engine::GameObject* go =
            engine::Object::Instantiate(engine::Templates::Find(content::MapShips::kMapShip),
                                        Vector3(0, 0, -300), engine::Quaternion::Identity());
        auto* ship = go->GetComponent<MapShip>();
        // Set before SpawnShip, which the Spawn helper has already called by the time it returns;
        // so the ship is put together by hand here.
        ship->Islegendary = legendary;
        ship->ShipData = std::make_shared<MissionMap::EnemyShipData>();
        ship->ShipData->Faction = ::Factions::Pirate;
        ship->SpawnShip();
        ship->SkipSpawnAnimation();
        ship->SetShipActive(true);
        ship->SetTarget({0, 0, -250});
        // Enough for the 50 units to the destination and for the shrinking after it.
        Seconds(8.0f);
        if (legendary) {
            EXPECT_EQ(pathComplete, completedBefore) << "never despawns";
            EXPECT_EQ(slotsOut, slotsBefore + 1) << "and gives back nothing";
            // 2.5 is the model's full scale, so the legendary ship has not begun to shrink.
            EXPECT_NEAR(ship->MeshParent->localScale().x, 2.5f, 1e-3f);
        } else {
            EXPECT_EQ(pathComplete, completedBefore + 1);
            // One slot taken at the spawn and one returned on arrival leave the count where it
            // was, without any ForceDespawn.
            EXPECT_EQ(slotsOut, slotsBefore) << "the slot is returned on arrival";
            EXPECT_NEAR(ship->MeshParent->localScale().x, 0.0f, 1e-3f) << "shrunk away";
        }
        ship->ForceDespawn();
        go->SetActive(false);
    }
}

TEST_F(MapShipsTest, ACompanionGrowsInOnRealTimeAndFollowsThePlayer) {
    MovePlayer({0, 0, 0});
    engine.Step();
    engine::GameObject* go =
        engine::Object::Instantiate(engine::Templates::Find(content::MapShips::kAllyShip),
                                    Vector3(-200, 0, -200), engine::Quaternion::Identity());
    auto* ally = go->GetComponent<MissionMap::AllyMapShip>();
    // Stopped before the spawn, so no part of the growth can come from scaled time. The 0.6 s
    // below are 18 frames of real time.
    engine::Time::SetTimeScale(0.0f);
    ally->SpawnShip(std::string("El_Gigante"));
    Seconds(0.6f);
    EXPECT_NEAR(ally->MeshParent->localScale().x, 2.5f, 1e-3f) << "even at time scale 0";
    // Sailing does need scaled time, so the clock is started again before the companion is
    // expected to follow.
    engine::Time::SetTimeScale(1.0f);
    Seconds(30.0f);
    const float distance = Distance(go->transform(), player->transform());
    // The companion starts about 283 units away, at (-200, -200) from the player, so being under
    // 200 means that it has closed in.
    EXPECT_LT(distance, 200.0f) << "it followed the player";
    EXPECT_FALSE(ally->disablePersuit);
}

TEST_F(MapShipsTest, APileIsCollectedOnlyByThePlayerHeadingForIt) {
    struct Case {
        const char* name;
        bool targeted, colliding, byPlayer;
        bool collected;
    };
    // The first row meets all conditions, and each of the others breaks one: not targeted, already
    // colliding, or a visitor that is not the player.
    const Case cases[] = {
        {"targeted by the player", true, false, true, true},
        {"sailed through", false, false, true, false},
        {"arrival already counted", true, true, true, false},
        {"something else entered", true, false, false, false},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows stand at x = -300, -150, 0 and 150, so a pile left uncollected by one row is
        // not touched by the visitor of the next.
        const Vector3 at(-300.0f + 150.0f * static_cast<float>(row++), 0, 300);
        // Away from the piles before the new one appears; the previous row may have left the
        // player on its own pile.
        MovePlayer({400, 0, -400});
        engine::GameObject* pile =
            engine::Object::Instantiate(engine::Templates::Find(content::MapShips::kDeathPile), at,
                                        engine::Quaternion::Identity());
        auto* death = pile->GetComponent<MissionMap::DeathPile>();
        death->DeathPileInstance = std::make_shared<Account::DeathInventoryPile>(
            InventoryItemList{}, at, MissionMapState::MissionMap);
        int collects = 0;
        // The count and the handler belong to this row's pile, so collections are not mixed
        // between rows.
        death->DeathPileInstance->OnCollect.Add(this, [&] { ++collects; });
        auto* location = pile->GetComponent<MapLocation>();
        location->SetIsTargeted(c.targeted);
        location->SetIsColliding(c.colliding);
        // The pile gets two frames with nobody on it, so the visitor's arrival is seen as an
        // entry.
        engine.Step(2);
        engine::GameObject* visitor = player;
        if (!c.byPlayer) {
            visitor = engine::GameObject::Create("Visitor");
            // On the player's layer, so the pile's trigger does see it. Nothing being collected
            // then depends on who the visitor is.
            visitor->SetLayer(engine::LayerMask::NameToLayer(MissionMap::MapLayers::MapShip));
            visitor->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
            visitor->AddComponent<engine::BoxCollider>()->SetSize({3, 6, 10});
        }
        visitor->transform()->SetPosition(at);
        engine.Step(3);
        EXPECT_EQ(collects, c.collected ? 1 : 0);
        // A collected pile is switched off, not destroyed, so the pointer is still valid here.
        EXPECT_EQ(pile->activeSelf(), !c.collected);
        if (!c.byPlayer) engine::Object::DestroyImmediate(visitor);
    }
}

}  // namespace
}  // namespace map_ships_test
