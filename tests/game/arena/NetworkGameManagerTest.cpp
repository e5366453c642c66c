// The match controller: broadside predictions from the cone's shares, the pickups it places, the
// specials' cooldowns, the finishers of a round and the one live arena.
#include "game/arena/NetworkGameManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/arena/AreaManager.h"
#include "game/arena/PickupPool.h"
#include "game/foundation/events/EventManager.h"
#include "game/items/api/SkillUpgradeItemData.h"
#include "game/items/upgrades/BaseUpgradeItem.h"
#include "game/net/library/NetworkEntity.h"
#include "game/net/library/NetworkPlayer.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkArena.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/ships/control/GameCamera.h"
#include "game/ships/weapons/SpawnPool.h"
#include "tests/game/net/match/MatchShips.h"

namespace network_game_manager_test {
namespace {

using namespace Tindrel::Networking;
using NEM = NetworkEventManager;

// A namespace-scope object, so the template is registered before any test runs. The arena test
// looks it up by name as its player prefab; the other tests get their ships from MakeShip.
const engine::RegisterTemplate kArenaShip("Test/ArenaShip", [](engine::GameObject& root) {
    root.AddComponent<NetworkEntity>();
    root.AddComponent<NetworkPlayerShip>();
});

// A cone that covers the ships the test names, with their shares.
class FixedAreas : public AreaManager {
public:
    // One ship and the part of it that lies within the cone, as fractions of its width and height:
    // 1.0 is the whole ship and 0.5 half of it.
    struct Cover {
        NetworkPlayerShip* ship;
        float width, height;
    };
    // Set by the test before it fires, and kept until the test replaces it. While it is empty, no
    // ship is hit.
    std::vector<Cover> covers;
    // This and lastTargets record the most recent request, so that a test can see which cone and
    // which ships the manager asked about.
    bool lastRight = false;
    std::vector<NetworkPlayerShip*> lastTargets;

    // The targets are only recorded; the result comes from covers alone. It is returned as a
    // reference to DamageData, which the next call clears and refills, so a caller may not keep it
    // past that call.
    const std::vector<AreaDamageData>& CalculateDamage(
        engine::Transform* shooter, Tindrel::Arena::Int2,
        const std::vector<NetworkPlayerShip*>& targets, bool rightCone) override {
        lastRight = rightCone;
        lastTargets = targets;
        DamageData.clear();
        for (const Cover& c : covers) {
            // A ship is never covered by its own broadside, even if the test lists it.
            if (c.ship->transform() == shooter) continue;
            AreaDamageData data;
            data.Player = c.ship->transform();
            data.ID = c.ship->GetPlayerID();
            data.WidthPercentage = c.width;
            data.HeightPercentage = c.height;
            DamageData.push_back(data);
        }
        return DamageData;
    }
};

class NetworkGameManagerTest : public ::testing::Test {
protected:
    // The areas go on the same object as the manager, and before it. No test hands them over, so
    // the manager has to find them there itself. The step lets it start before the first ship is
    // made.
    void SetUp() override {
        auto* go = engine::GameObject::Create("Match");
        areas_ = go->AddComponent<FixedAreas>();
        manager_ = go->AddComponent<NetworkGameManager>();
        engine_.Step();
    }

    // The fourth argument is the ship's place, from which the broadside distances follow. The ship
    // is not passed to the manager: it enters the registry by itself, and with mine set it also
    // becomes the local player.
    NetworkPlayerShip* Ship(const std::string& user, const std::string& id, bool mine = false,
                            engine::Vector3 at = {}) {
        return matchtest::MakeShip(user, id, mine, at);
    }

    // Turns each event into one line: "a 7 d100 h2 r30" is ship a, time stamp 7, damage 100, 2
    // hits, distance 30. Damage and distance lose their fraction in the cast to int. Events arrive
    // in heard_ later on; the returned copy holds just what was there when listening began.
    std::vector<std::string> Listen(LocalPlayerMessage<NetworkFireEvent>& channel,
                                    const std::vector<std::string>& ids) {
        for (const auto& id : ids) {
            // In place of the ship, which takes its channels when it wakes.
            channel.Unsubscribe(id);
            // The id is captured by value because the callback runs long after this loop and its
            // list of names are gone.
            channel.Subscribe(id, [this, id](NetworkFireEvent e) {
                heard_.push_back(id + " " + std::to_string(e.TimeStamp) + " d" +
                                 std::to_string(static_cast<int>(e.Damage)) + " h" +
                                 std::to_string(e.ApproximateHits) + " r" +
                                 std::to_string(static_cast<int>(e.Distance)));
            });
        }
        return heard_;
    }

    engine::EngineTestHarness engine_;
    FixedAreas* areas_ = nullptr;
    NetworkGameManager* manager_ = nullptr;
    // Grows in the order the events arrive, so a test clears it before each broadside it wants to
    // read alone.
    std::vector<std::string> heard_;
};

TEST_F(NetworkGameManagerTest, ABroadsideGivesEachCoveredShipItsShareAndHitsRoundedToEven) {
    NetworkPlayerShip* me = Ship("me", "11", true);
    me->TotalDamage = 200.0f;
    NetworkPlayerShip* a = Ship("a", "21", false, {0, 0, 30});
    NetworkPlayerShip* b = Ship("b", "31", false, {40, 0, 0});
    ASSERT_EQ(manager_->localPlayer.Get(), me);
    // The registry keeps the order in which the ships were made, and it includes the player's own
    // ship.
    ASSERT_EQ(manager_->players, (std::vector<NetworkPlayerShip*>{me, a, b}));
    Listen(NEM::OnPlayerDamagedLocally, {"a", "b"});

    // Width 0.5 of 3 guns is 1.5 and of 5 guns 2.5: both round to 2.
    const struct {
        int guns;
        float width, height;
        const char* heard;
    } cases[] = {{3, 0.5f, 1.0f, "a 7 d100 h2 r30"},
                 {5, 0.5f, 1.0f, "a 7 d100 h2 r30"},
                 {4, 1.0f, 0.5f, "a 7 d100 h4 r30"},
                 {7, 0.25f, 0.5f, "a 7 d25 h2 r30"}};
    // Damage is the total times width times height, while hits are the guns times the width alone.
    // The last case gives 200 * 0.25 * 0.5 = 25 damage and 7 * 0.25 = 1.75, so 2 hits. In the
    // third, half the height halves the damage but leaves all 4 hits.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guns);
        heard_.clear();
        areas_->covers = {{a, c.width, c.height}};
        // The arguments are the side, the time stamp and the number of guns. Side 1 is the right
        // and side 3 the left; the stamp comes back unchanged in the event.
        NEM::PlayerFiredLocally(1, 7, c.guns);
        EXPECT_EQ(heard_, (std::vector<std::string>{c.heard}));
        EXPECT_TRUE(areas_->lastRight);
        EXPECT_EQ(areas_->lastTargets.size(), 3u) << "every match ship is a target";
    }

    // The flaming-shots modifier doubles the broadside; the left side asks for the left cone.
    heard_.clear();
    me->DamageModifier = 2.0f;
    areas_->covers = {{a, 1.0f, 1.0f}, {b, 0.5f, 0.5f}};
    // Ship a is fully covered: 200 * 2 = 400 damage and both guns hit. Ship b has half of each
    // measure: 400 * 0.25 = 100 damage and 2 * 0.5 = 1 hit, at its own distance of 40.
    NEM::PlayerFiredLocally(3, 8, 2);
    EXPECT_FALSE(areas_->lastRight);
    EXPECT_EQ(heard_, (std::vector<std::string>{"a 8 d400 h2 r30", "b 8 d100 h1 r40"}));

    // A remote broadside tells the remote channel, from the shooter's place and damage.
    heard_.clear();
    Listen(NEM::OnPlayerDamagedRemotely, {"me"});
    areas_->covers = {{me, 1.0f, 1.0f}, {a, 1.0f, 1.0f}};
    // Here b is the shooter, so the distance of 40 is measured from b to the player. The player's
    // modifier is still 2 at this point, yet the damage stays at 30: another ship's values play no
    // part.
    NEM::RemoteFiredLocally(1, 9, 4, b);
    // b keeps the broadside damage of the stats defaults (30).
    EXPECT_EQ(heard_, (std::vector<std::string>{"me 9 d30 h4 r40"})) << "a is not listening";
}

TEST_F(NetworkGameManagerTest, AnEmptyConeTellsNobodyAndTheConeListsFollowTheirShips) {
    Ship("me", "11", true);
    NetworkPlayerShip* a = Ship("a", "21");
    Listen(NEM::OnPlayerDamagedLocally, {"a"});
    // No cover has been set, so the areas return an empty list. The ship listens and lies among
    // the targets, and still no event may reach it.
    NEM::PlayerFiredLocally(1, 5, 6);
    EXPECT_TRUE(heard_.empty());

    // The cone's sides cross: the right cone is measured against the ships reported with 3.
    NEM::ShipInLocalFiringRange(a, 3);
    // The callback ignores the result; the request is made for what the areas record, the side and
    // the ships they were given.
    NEM::RequestDamageData([](auto) {}, 1);
    EXPECT_EQ(areas_->lastTargets, std::vector<NetworkPlayerShip*>{a});
    EXPECT_TRUE(areas_->lastRight);
    // The opposite request reads the other list, to which no ship has been reported, so a must not
    // turn up on both sides.
    NEM::RequestDamageData([](auto) {}, 3);
    EXPECT_TRUE(areas_->lastTargets.empty());
    // The ship has to leave the side it was reported with. Taken from the other list, it would
    // stay a target of the right cone.
    NEM::ShipLeftLocalFiringRange(a, 3);
    NEM::RequestDamageData([](auto) {}, 1);
    EXPECT_TRUE(areas_->lastTargets.empty());

    // A player who leaves has the ship put away but kept; a destroyed ship leaves the registry.
    NEM::NetworkPlayerLeft("a", a);
    // Leaving and being destroyed differ: after the first, both ships are still registered, after
    // the second just the player's own. The registry holds plain pointers, so a destroyed ship
    // left in it would dangle.
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(manager_->players.size(), 2u);
    engine::Object::DestroyImmediate(a->gameObject());
    EXPECT_EQ(manager_->players.size(), 1u);
}

TEST_F(NetworkGameManagerTest, ASpecialIsAcceptedOncePerCooldownAndAgainAfterADeath) {
    std::vector<std::string> activated;
    // Each accepted special is noted as its type and its cooldown in seconds, so "3/30" is Mortar
    // with 30 s. The address of the local list serves as the listener's key.
    NEM::OnSpecialActivated.Add(&activated, [&](SpecialAbility type, int cooldown) {
        activated.push_back(std::to_string(static_cast<int>(type)) + "/" +
                            std::to_string(cooldown));
    });
    // Without a profile no skill times the special: 30 s each.
    NEM::SpecialClicked(SpecialAbility::Mortar);
    // Mortar has 25 of its 30 s left after this, so the second click on it must be dropped in
    // silence while Surge is taken.
    engine_.StepSeconds(5.0f);
    NEM::SpecialClicked(SpecialAbility::Mortar);  // within its cooldown
    NEM::SpecialClicked(SpecialAbility::Surge);   // another special has its own
    EXPECT_EQ(activated, (std::vector<std::string>{"3/30", "2/30"}));

    // Without the death, Mortar would still have 25 s to wait, because no time passes between
    // these clicks.
    EventManager::PlayerDied();
    NEM::SpecialClicked(SpecialAbility::Mortar);  // ready again after the death
    EXPECT_EQ(activated.back(), "3/30");
    EXPECT_EQ(activated.size(), 3u);

    // Types outside 1 to 10 are ignored.
    NEM::SpecialClicked(SpecialAbility::None);
    NEM::SpecialClicked(SpecialAbility::NumberOfTypes);
    NEM::SpecialClicked(static_cast<SpecialAbility>(-4));
    EXPECT_EQ(activated.size(), 3u);

    // Surge was accepted 5 s into the test and waits 30 s; another 31 s brings it past that
    // without needing another death.
    engine_.StepSeconds(31.0f);
    NEM::SpecialClicked(SpecialAbility::Surge);
    EXPECT_EQ(activated.size(), 4u) << "after its cooldown";
}

TEST_F(NetworkGameManagerTest, FourSpecialsAreTimedByTheirSkillsRoundedToEvenTheRestTake30) {
    // At total tier 20 a skill's multiplier is 1: the cooldown is the range's far end.
    auto skill = [](SkillNames type, float shortest) {
        // Makes a skill whose cooldown runs from 40 s down to the given value. At the tier used
        // here the result should be the given value, so a 40 would show that the wrong end of the
        // range was read.
        auto data = std::make_shared<SkillUpgradeItemData>();
        data->Type = type;
        data->Cooldown = {40.0f, shortest};
        return std::make_shared<SkillUpgradeItem>(data, 1, BaseUpgradeItem::SoftCapTotalTier);
    };
    // A skill and the special it times do not always share a name: Beserk times FlamingShots and
    // Barrel times FireBarrel. Surge and Firewall have no entry here and fall back to 30 s.
    const std::vector<std::shared_ptr<SkillUpgradeItem>> skills = {
        skill(SkillNames::Mortar, 7.5f), skill(SkillNames::Beserk, 6.5f),
        skill(SkillNames::Barrel, 12.0f), skill(SkillNames::Reload, 9.4f)};
    const struct {
        SpecialAbility type;
        int cooldown;
    } cases[] = {{SpecialAbility::Mortar, 8},      {SpecialAbility::FlamingShots, 6},
                 {SpecialAbility::FireBarrel, 12}, {SpecialAbility::Reload, 9},
                 {SpecialAbility::Surge, 30},      {SpecialAbility::Firewall, 30}};
    // Halves go to the even neighbour: 7.5 becomes 8, but 6.5 becomes 6. Ordinary rounding up
    // would give 7 for FlamingShots. 9.4 is no half and simply becomes 9.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(NetworkGameManager::Cooldown(c.type, skills), c.cooldown);
    }
    // A skill the profile lacks: 30 s.
    EXPECT_EQ(NetworkGameManager::Cooldown(SpecialAbility::Reload, {skills[0]}), 30);
}

TEST_F(NetworkGameManagerTest, EachRoundsEndNamesItsFinishersAndThePodiumTakesThem) {
    NetworkPlayerShip* a = Ship("a", "11", true);
    NetworkPlayerShip* b = Ship("b", "21");
    NetworkPlayerShip* c = Ship("c", "31");
    NetworkPlayerShip* d = Ship("d", "41");
    // Relies on the manager answering within the request. The callback writes to a local variable,
    // so a later answer would come too late for the returned list.
    auto finishers = [] {
        std::vector<std::string> got;
        NEM::RequestPlayerFinishers([&](std::vector<std::string> f) { got = f; });
        return got;
    };
    ServerMessageData end;
    // Slot 1 holds the number of finishers, and three slots follow for each, starting at 2. For i
    // = 1 the id "a" goes to slot 5 and its two numbers to slots 6 and 7.
    end.SetInt(1, 4);
    const char* order[] = {"c", "a", "x", "b"};
    for (unsigned i = 0; i < 4; ++i)
        end.SetString(2 + 3 * i, order[i]).SetInt(3 + 3 * i, 5).SetInt(4 + 3 * i, int(i) + 1);
    // Message 205 is the one the manager takes the finishers from. The player "x" has no ship, but
    // is still listed: the names are kept as sent, and ships are looked for only when the podium
    // is filled.
    MessageHandler::BroadcastServerMessage(205, end);
    EXPECT_EQ(finishers(), (std::vector<std::string>{"c", "a", "x"})) << "the first three";

    // A later round with one finisher leaves no name of the last one.
    ServerMessageData next;
    // The same layout with a single finisher fills slots 1 to 4. The answer still has three
    // entries, and the unused ones must be empty instead of keeping a and x from the round before.
    next.SetInt(1, 1).SetString(2, "b").SetInt(3, 0).SetInt(4, 1);
    MessageHandler::BroadcastServerMessage(205, next);
    EXPECT_EQ(finishers(), (std::vector<std::string>{"b", "", ""}));

    // Brings c, a and x back as finishers, since the round in between left only b.
    MessageHandler::BroadcastServerMessage(205, end);
    auto* podium = engine::GameObject::Create("Podium")->transform();
    podium->SetPosition({5, 0, 5});
    // Plays the part of the podium and answers with one place for each of the three finishers. All
    // three are the same transform, so the places are told apart by victoryPosition, which counts
    // from 0.
    NEM::OnRequestFinishPositions.Add(&end, [&](const NEM::PositionsCallback& callback) {
        callback({podium, podium, podium});
    });
    engine::LogCapture log;
    // c and a take the first two places. The third name has no ship, which is logged and does not
    // stop the rest. b came fourth and d was not named, so both are put away, and b keeps -1, the
    // value for no place.
    NEM::SetFinishPositions();
    EXPECT_EQ(c->victoryPosition, 0);
    EXPECT_EQ(a->victoryPosition, 1);
    EXPECT_EQ(c->transform()->position(), podium->position());
    EXPECT_TRUE(log.Contains("Finishing player could not be found"));  // "x"
    EXPECT_EQ(b->victoryPosition, -1);
    EXPECT_FALSE(b->gameObject()->activeSelf()) << "those off the podium are put away";
    EXPECT_FALSE(d->gameObject()->activeSelf());
    EXPECT_TRUE(c->gameObject()->activeSelf());
}

TEST_F(NetworkGameManagerTest, PickupsArePlacedByTypeAndAReusedIdReplacesTheOldOne) {
    auto* poolObject = engine::GameObject::Create("Pickups");
    poolObject->AddComponent<SpawnPool>()->poolName = "Pickups";
    poolObject->AddComponent<PickupPool>();
    // The prefabs are inactive so that they are not live pickups themselves. Their names matter,
    // because the checks below recognise a spawned pickup by the name of its object.
    for (const char* name : {"Health", "Firebarrel", "FireWall"}) {
        auto* prefab = engine::GameObject::Create(name);
        prefab->SetActive(false);
        prefab->AddComponent<NetworkPickup>();
        manager_->Pickups.emplace_back(prefab->transform());
    }
    // Lets the pools and the manager start before the first pickup is dropped.
    engine_.Step();
    // Counts a pickup as placed only while its object is active. An id that is not in the map, a
    // destroyed pickup and one that was put away all give null, so a test need not know which of
    // them happened.
    auto placed = [&](int id) {
        auto it = manager_->spawnedPickups.find(id);
        NetworkPickup* p = it != manager_->spawnedPickups.end() ? it->second.Get() : nullptr;
        return p && p->gameObject()->activeSelf() ? p : nullptr;
    };

    NEM::ServerDropPickup(4, PickupType::FireWall, {10, 0, -20});
    NetworkPickup* wall = placed(4);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->PickupID, 4);
    EXPECT_EQ(wall->gameObject()->name(), "FireWall");
    EXPECT_EQ(wall->transform()->localPosition(), (engine::Vector3{10, 0, -20}));

    // Unknown types are ignored.
    engine::LogCapture log;
    // The types tried lie on both sides of the valid range: 0 and -1 below it, 4 just above the
    // last of the three prefabs. A type used as an index unchecked would read outside the list.
    for (int type : {0, 4, -1}) NEM::ServerDropPickup(7, static_cast<PickupType>(type), {});
    EXPECT_EQ(placed(7), nullptr);

    // A fresh drop under the same id puts the old pickup away first.
    NEM::ServerDropPickup(4, PickupType::Health, {1, 0, 1});
    NetworkPickup* health = placed(4);
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->gameObject()->name(), "Health");
    // The old pickup is put away and not destroyed, which is why wall can still be read here. Left
    // active, it would lie in the water with no id leading to it.
    EXPECT_FALSE(wall->gameObject()->activeSelf());

    NEM::RemovePickup(4);
    EXPECT_EQ(placed(4), nullptr);
    // An id that was never dropped is logged and otherwise ignored.
    NEM::RemovePickup(99);
    EXPECT_TRUE(log.Contains("Could not find pickup!"));
}

TEST_F(NetworkGameManagerTest, ASecondArenaDestroysItselfAndTheFirstStaysLive) {
    auto* first = engine::GameObject::Create("Arena")->AddComponent<NetworkArena>();
    auto* second = engine::GameObject::Create("Arena2");
    second->AddComponent<NetworkArena>();
    // A Ref turns null when its object is destroyed. The plain pointer would dangle after the step
    // and could not be tested.
    const engine::Ref<engine::GameObject> secondRef(second);
    engine_.Step();
    EXPECT_EQ(NetworkArena::Instance(), first);
    EXPECT_EQ(secondRef.Get(), nullptr) << "the second arena is gone";
    // The first arena has to give up its place as it goes. If Instance kept pointing at it, the
    // next arena would take itself for a second one and destroy itself.
    engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(NetworkArena::Instance(), nullptr);
}

TEST_F(NetworkGameManagerTest, TheArenaMakesTheControlledShipAndBindsItToTheBattleCamera) {
    const struct { bool camera; } cases[] = {{true}, {false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.camera);
        GameCamera* rig = nullptr;
        if (c.camera) {
            auto* eye = engine::GameObject::Create("Rig");
            // The rig gets its tag and its component before the arena exists, so it is there to be
            // found when the arena binds the ship.
            eye->SetTag("GameCamera");
            rig = eye->AddComponent<GameCamera>();
        }
        engine::LogCapture log;
        auto* arena = engine::GameObject::Create("Arena")->AddComponent<NetworkArena>();
        // Set before the step, because the arena makes its ship from this template during that
        // step.
        arena->playerPrefab = engine::Templates::Find("Test/ArenaShip");
        arena->TestMode = true;  // the ship at once, without the match handler
        engine_.Step();
        engine::GameObject* ship = arena->player.Get();
        ASSERT_NE(ship, nullptr);
        EXPECT_EQ(ship->tag(), "Player");
        EXPECT_TRUE(ship->GetComponent<NetworkPlayerShip>()->IsMaster());
        if (rig) {
            // The camera has to follow the very ship the arena made. Without a rig, the other
            // case, the ship is still made and controlled, and the lack is only logged.
            EXPECT_EQ(rig->playerCar.Get(), ship->transform());
        } else {
            EXPECT_TRUE(log.Contains("NetworkArena: No GameCamera found !"));
        }
        // The arena goes first, so that the next round's arena is again the only one. The ship
        // does not go with it and is destroyed by itself, and the rig is removed so that the
        // second round really has no camera.
        engine::Object::DestroyImmediate(arena->gameObject());
        engine::Object::DestroyImmediate(ship);
        if (rig) engine::Object::DestroyImmediate(rig->gameObject());
    }
}

}  // namespace
}  // namespace network_game_manager_test
