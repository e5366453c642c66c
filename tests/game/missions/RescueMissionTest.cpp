// The rescue missions: placement around the merchant, the frozen ships and their release, the
// kills that count, the merchant's loss, the random kind's crew reward; and the collect and
// rescue conditions of the objectives.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/kinds/PickupMission.h"
#include "game/missions/kinds/RandomRescueMission.h"
#include "game/missions/kinds/RescueMission.h"
#include "game/missions/objectives/CollectConditions.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuests.h"
#include "game/ships/core/Ship.h"
#include "game/ships/damage/Health.h"
#include "tests/game/missions/PickupTestSupport.h"

namespace rescue_mission_test {
namespace {

using engine::Vector3;

// Both ship templates are built here and differ only in speed, 6 for the merchant and 9 for the
// raider. The wake-up test reads those two values and the rotation speed of 20 back after the
// release. The box collider matters to placement: a placed ship adds one hit to the sphere query
// around a candidate. StartHealth is set before ResetHealth is called.
void FrozenShip(engine::GameObject& root, float speed) {
    root.AddComponent<engine::BoxCollider>()->SetSize({3, 6, 10});
    auto* ship = root.AddComponent<Ship>();
    ship->Speed = speed;
    ship->RotationSpeed = 20.0f;
    root.AddComponent<engine::bt::BehaviorTree>();
    auto* health = root.AddComponent<Health>();
    health->StartHealth = 100.0f;
    health->ResetHealth();
}
const engine::RegisterTemplate kMerchant("Tests/Merchant",
                                         [](engine::GameObject& root) { FrozenShip(root, 6.0f); });
const engine::RegisterTemplate kRaider("Tests/Raider",
                                       [](engine::GameObject& root) { FrozenShip(root, 9.0f); });
const engine::RegisterTemplate kBeacon("Tests/Beacon", [](engine::GameObject&) {});

// A rescue whose placement candidates are scripted; when the script runs out every candidate
// lies on the merchant (and is refused).
class ScriptedRescue : public RescueMission {
public:
    // The candidates are handed out front to back. A successful placement of the merchant takes
    // the first one, and the enemies draw from what follows.
    std::deque<Vector3> script;
    // Counts refused draws and draws made after the script has run out, so a test can check
    // exactly how many tries a placement took.
    int draws = 0;

protected:
    Vector3 DrawCandidate(const Vector3& centre, float halfWidth) override {
        ++draws;
        if (script.empty()) return merchantPosition;
        const Vector3 next = script.front();
        script.pop_front();
        return next;
    }
};

// The player starts 5000 units out, 25,000,000 squared, far beyond the 100,000 at which the ships
// wake. A mission therefore stays frozen until a test moves the player. The counters record how
// often the global events were raised.
class RescueMissionTest : public ::testing::Test {
protected:
    RescueMissionTest() {
        // The current enemy, the quest and the ship profile are static and outlive a single test,
        // so they are emptied before anything is built as well as at the end.
        Clear();
        engine::RegisterPhysicsModule();
        EventManager::OnShowVictoryAnimation.Add(this,
                                                 [this](std::function<void()>) { ++victories; });
        EventManager::OnShowDefeatAnimation.Add(this, [this](std::function<void()>) { ++defeats; });
        MissionEvents::OnMissionComplete.Add(this, [this] { ++completions; });
        EventManager::OnPlayerCrewChanged.Add(this, [this] { ++crewChanges; });
        engine::GameObject* go = engine::GameObject::Create("Player");
        go->SetTag("Player");
        go->transform()->SetPosition({5000, 0, 0});
        player = go->transform();
    }
    ~RescueMissionTest() override {
        // The scene goes first, while the statics it may still read are in place. Clearing them
        // comes after.
        engine.Reset();
        Clear();
    }
    static void Clear() {
        PlayerData::CurrentEnemy.reset();
        QuestManager::SetCurrentSettlementQuest(nullptr);
        ShipProfile::Set(nullptr);
    }

    // Call this before Make: the mission takes templates, range, radius and enemy count from the
    // current quest when it starts. The returned data is the object the quest manager was given,
    // so a test can follow the progress the mission writes into it.
    std::shared_ptr<SettlementRescueQuestData> Quest(int enemies, float radius = 100.0f) {
        auto quest = std::make_shared<SettlementRescueQuest>();
        quest->merchantTemplate = engine::Templates::Find("Tests/Merchant");
        quest->enemyTemplate = engine::Templates::Find("Tests/Raider");
        quest->maxRange = 300.0f;
        quest->radius = radius;
        quest->enemyAmount = enemies;
        auto data = std::make_shared<SettlementRescueQuestData>(quest);
        QuestManager::SetCurrentSettlementQuest(data);
        return data;
    }

    template <class M>
    M* Make(std::vector<Vector3> script = {}) {
        engine::GameObject* go = engine::GameObject::Create(RescueMission::kObjectName);
        // The object stays inactive until the script, beacon and objective are filled in. If the
        // component were added to an active object, it could start with those fields empty.
        go->SetActive(false);
        auto* mission = go->AddComponent<M>();
        // Only ScriptedRescue has a script member, so the branch must be dropped at compile time
        // for other mission types; a script passed for them is ignored.
        if constexpr (std::is_same_v<M, ScriptedRescue>) {
            mission->script.assign(script.begin(), script.end());
        }
        mission->beacon = engine::Templates::Find("Tests/Beacon");
        ObjectiveConditionData rescue;
        rescue.ConditionType = ConditionType::Rescue;
        mission->Objectives.push_back(
            std::make_shared<MissionObjective>(std::vector<ObjectiveConditionData>{rescue}));
        go->SetActive(true);
        // One step lets the mission start, so the ships are already placed and frozen when the
        // caller gets the pointer.
        engine.Step();
        return mission;
    }

    static std::vector<engine::Transform*> Enemies(const RescueMission& mission) {
        std::vector<engine::Transform*> ships;
        // Entry 0 is the merchant, so the enemies begin at index 1. With no ships placed the loop
        // does not run and the result is empty.
        for (std::size_t i = 1; i < mission.npcs.size(); ++i) {
            ships.push_back(mission.npcs[i].enemy->transform());
        }
        return ships;
    }

    engine::EngineTestHarness engine;
    engine::Transform* player = nullptr;
    int victories = 0;
    int defeats = 0;
    int completions = 0;
    int crewChanges = 0;
};

// Runs the real random placement, so the ships are taken from the mission and not expected at
// fixed spots. A win needs every placed raider reported sunk, then a delay of about two seconds.
TEST_F(RescueMissionTest, SinkingThePlacedEnemiesWinsOnceAndOtherKillsDoNotCount) {
    auto data = Quest(3);
    auto* mission = Make<RescueMission>();
    ASSERT_NE(mission->rescueTarget, nullptr);
    // The constructor emptied CurrentEnemy, so the record checked here was set while the quest and
    // mission were being prepared.
    EXPECT_TRUE(PlayerData::CurrentEnemy->IgnoreDeath);
    const auto ships = Enemies(*mission);
    ASSERT_EQ(ships.size(), 3u);
    EXPECT_EQ(mission->currentEnemyAmount, 3.0f);

    engine::Transform* prop = engine::GameObject::Create("Barrel")->transform();
    EventManager::EnemyKilled(prop);
    // The merchant is one of the mission's own ships, yet its sinking must not lower the count of
    // enemies.
    EventManager::EnemyKilled(mission->rescueTarget->transform());
    EXPECT_EQ(mission->currentEnemyAmount, 3.0f);
    // The count goes from 3 to 2 and then to 1. The second report of the same ship must leave it
    // unchanged, otherwise two ships reported twice would already win.
    for (int i = 0; i < 2; ++i) {
        EventManager::EnemyKilled(ships[static_cast<std::size_t>(i)]);
        EventManager::EnemyKilled(ships[static_cast<std::size_t>(i)]);  // reported twice
        EXPECT_EQ(mission->currentEnemyAmount, static_cast<float>(2 - i));
    }
    EventManager::EnemyKilled(ships[2]);
    EXPECT_TRUE(mission->IsActive());  // until the victory
    // 1.9 seconds is just short of the delay, and 0.2 more makes 2.1, just past it. This pins the
    // victory between the two.
    engine.StepSeconds(1.9f);
    EXPECT_EQ(victories, 0);
    engine.StepSeconds(0.2f);
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(data->CurrentAmount(), 1u);
    EXPECT_FALSE(mission->IsActive());

    // Reporting the same ships again after the win must neither start a second victory nor push
    // the quest amount past 1.
    for (engine::Transform* ship : ships) EventManager::EnemyKilled(ship);
    EventManager::EnemyKilled(prop);
    engine.StepSeconds(3.0f);
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(data->CurrentAmount(), 1u);
}

// Each scripted candidate breaks one rule at a time, so the test shows which limit refused it.
// Four draws are expected: one for the merchant and three for the single enemy.
TEST_F(RescueMissionTest, EnemiesNeedMoreThan2000FromTheMerchantAndAtMostOneColliderInReach) {
    Quest(1, 50.0f);
    // A rock 80 units behind the merchant's spot.
    auto* rock = engine::GameObject::Create("Rock");
    rock->transform()->SetPosition({0, 0, -80});
    // The rock is 80 units from the merchant, outside the radius of 50, so it does not hinder the
    // merchant's own placement. It is 30 units from the candidate at z = -50, where the merchant's
    // hull is also in reach, which makes two colliders.
    rock->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 4});
    auto* mission = Make<ScriptedRescue>({
        {0, 0, 0},                   // the merchant: nothing within 50
        {40, 0, 20},                 // squared distance 2000: too near
        {0, 0, -50},                 // the merchant and the rock in reach
        {std::sqrt(2001.0f), 0, 0},  // 2001, only the merchant in reach
    });
    EXPECT_EQ(mission->merchantPosition, Vector3(0, 0, 0));
    EXPECT_EQ(mission->draws, 4);
    const auto ships = Enemies(*mission);
    ASSERT_EQ(ships.size(), 1u);
    // The candidate at (40, 0, 20) has 1600 + 400 = 2000 and is refused, so the limit itself is
    // not enough. The accepted one lies about 44.7 units out: the merchant is within 50, while the
    // rock is about 91.7 away.
    EXPECT_EQ(ships[0]->position(), Vector3(std::sqrt(2001.0f), 0, 0));
    EXPECT_EQ(engine::Physics::OverlapSphere(ships[0]->position(), 50.0f).size(), 2u)
        << "the merchant was in reach of the accepted candidate (the ship's own hull is the "
           "other)";
}

// An enemy that finds no place is dropped from the required kills as well. If it still counted,
// the mission could not be won with the ships that exist.
TEST_F(RescueMissionTest, EveryHundredFailedTriesGiveUpAnEnemyThatIsThenNotAKillNeeded) {
    testing_support::LogLines log;
    Quest(3);
    auto* mission = Make<ScriptedRescue>({{0, 0, 0}, {60, 0, 0}});
    // One draw places the merchant and one the first enemy. The script is then empty, so the
    // second and third enemies each use up 100 tries on the merchant's own spot, distance 0.
    EXPECT_EQ(mission->draws, 1 + 1 + 200);
    EXPECT_EQ(log.Count("couldn't spawn enemy"), 2);
    const auto ships = Enemies(*mission);
    ASSERT_EQ(ships.size(), 1u);
    EXPECT_EQ(mission->currentEnemyAmount, 1.0f);

    EventManager::EnemyKilled(ships[0]);
    engine.StepSeconds(2.1f);
    EXPECT_EQ(victories, 1);
}

// With no ships at all, the mission must not read zero enemies as a win or an absent merchant as a
// loss.
TEST_F(RescueMissionTest, NoPlaceForTheMerchantPlacesNothing) {
    testing_support::LogLines log;
    Quest(2);
    // Two colliders over the whole area: every merchant candidate is refused.
    for (int i = 0; i < 2; ++i) {
        // Each box reaches 500 units from the origin along x and z, beyond the range of 300. Two
        // are needed because a single collider in reach is still accepted for an enemy, and this
        // leaves no doubt for the merchant.
        engine::GameObject::Create("Reef")->AddComponent<engine::BoxCollider>()->SetSize(
            {1000, 20, 1000});
    }
    auto* mission = Make<RescueMission>();
    EXPECT_EQ(log.Count("not possible to spawn"), 1);
    EXPECT_TRUE(mission->npcs.empty());
    EXPECT_EQ(mission->rescueTarget, nullptr);
    engine.Step(5);
    EXPECT_EQ(victories + defeats, 0);
}

// Tests both sides of the limit: 300² + 100² is exactly 100,000 and keeps the ships frozen, while
// 99,999 releases them. The comparison is therefore strict.
TEST_F(RescueMissionTest, TheShipsWakeWhenThePlayerFirstComesWithin100000Squared) {
    struct Case {
        Vector3 player;
        bool released;
    };
    const std::vector<Case> cases = {
        {{300, 0, 100}, false},  // exactly 100000
        {{std::sqrt(99999.0f), 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player.x);
        // The reset removes the fixture's player and the physics module, so both are made again
        // for each case. Use the local object from here on, because the fixture's player pointer
        // refers to the earlier scene.
        engine.Reset();
        engine::RegisterPhysicsModule();
        engine::GameObject* go = engine::GameObject::Create("Player");
        go->SetTag("Player");
        go->transform()->SetPosition({5000, 0, 0});
        Quest(1);
        auto* mission = Make<ScriptedRescue>({{0, 0, 0}, {60, 0, 0}});
        ASSERT_EQ(mission->npcs.size(), 2u);
        // Frozen means both speeds at zero and the behaviour tree disabled. The mission has to
        // remember the original values, since the release is expected to bring back 6, 9 and 20.
        for (const RescueMissionNPC& npc : mission->npcs) {
            EXPECT_EQ(npc.enemy->Speed, 0.0f);
            EXPECT_EQ(npc.enemy->RotationSpeed, 0.0f);
            EXPECT_FALSE(npc.tree->enabled());
        }
        ASSERT_NE(mission->beaconInstance, nullptr);
        EXPECT_TRUE(mission->beaconInstance->activeSelf());

        go->transform()->SetPosition(c.player);
        engine.Step();
        EXPECT_EQ(mission->doOnce, c.released);
        // The beacon is the opposite of the release: shown while the ships wait, hidden once they
        // wake.
        EXPECT_EQ(mission->beaconInstance->activeSelf(), !c.released);
        EXPECT_EQ(mission->npcs[0].enemy->Speed, c.released ? 6.0f : 0.0f);
        EXPECT_EQ(mission->npcs[1].enemy->Speed, c.released ? 9.0f : 0.0f);
        EXPECT_EQ(mission->npcs[1].enemy->RotationSpeed, c.released ? 20.0f : 0.0f);
        EXPECT_EQ(mission->npcs[1].tree->enabled(), c.released);
    }
}

// The merchant's health is not acted on while the ships are frozen. Three steps with zero health
// bring no defeat; moving the player to 100 units, 10,000 squared, brings it on the next step.
TEST_F(RescueMissionTest, AMerchantSunkFarAwayIsLostOnTheFirstStepAfterTheApproachAndOnlyOnce) {
    Quest(1);
    auto* mission = Make<ScriptedRescue>({{0, 0, 0}, {60, 0, 0}});
    mission->rescueTargetHealth->SetHealth(0.0f);
    engine.Step(3);
    EXPECT_EQ(defeats, 0);
    player->SetPosition({100, 0, 0});
    engine.Step();
    EXPECT_EQ(defeats, 1);
    // The health is still zero on these steps, so the failure has to be remembered or the defeat
    // would be raised again.
    engine.Step(5);
    EXPECT_EQ(defeats, 1);
    EXPECT_TRUE(mission->failed);
}

// This kind takes its templates and enemy count from its own fields, with no settlement quest set.
// Four enemies at ten crew each raise the crew from 5 to 45.
TEST_F(RescueMissionTest, RandomRescuePaysTenCrewPerEnemyUpToTheCapacityWithoutQuestProgress) {
    auto profile = std::make_shared<testing_support::FixedCrewProfile>();
    ShipProfile::Set(profile);
    profile->SetCurrentCrew(5);
    engine::GameObject* go = engine::GameObject::Create(RescueMission::kObjectName);
    go->SetActive(false);
    auto* mission = go->AddComponent<RandomRescueMission>();
    mission->merchantTemplate = engine::Templates::Find("Tests/Merchant");
    mission->enemyTemplate = engine::Templates::Find("Tests/Raider");
    // Equal bounds leave the random draw one possible result, so the reward can be checked
    // exactly. Range and radius stay random and are checked against their limits.
    mission->minimumEnemyAmount = mission->maximumEnemyAmount = 4;
    go->SetActive(true);
    engine.Step();
    EXPECT_GE(mission->maxRange, 500.0f);
    EXPECT_LE(mission->maxRange, 700.0f);
    EXPECT_GE(mission->radius, 50.0f);
    EXPECT_LE(mission->radius, 150.0f);
    EXPECT_EQ(mission->totalEnemyAmount, 4);
    EXPECT_FALSE(mission->IsActive());
    const auto ships = Enemies(*mission);
    ASSERT_EQ(ships.size(), 4u);
    // Crew changes raised during the set-up are discarded, so the later count of 1 shows that the
    // reward is paid in one go and not once per ship.
    crewChanges = 0;

    for (engine::Transform* ship : ships) EventManager::EnemyKilled(ship);
    // The crew is paid by 2.1 seconds, but the victory is still to come. It follows by 3.7 seconds
    // in total, and without a mission-complete event.
    engine.StepSeconds(2.1f);
    EXPECT_EQ(profile->CurrentCrew(), 45);
    EXPECT_EQ(crewChanges, 1);
    EXPECT_EQ(victories, 0);
    engine.StepSeconds(1.6f);
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(completions, 0);
}

// ---- the collect and rescue conditions ----

TEST_F(RescueMissionTest, ACollectObjectiveWithEverythingCollectedBeforeSucceedsAtOnce) {
    // The quest asks for 3 pickups and already has 3, so none are left to place. The objective
    // must then succeed by itself, since no pickup event will ever arrive to trigger it.
    auto quest = std::make_shared<SettlementCollectQuest>();
    quest->pickupTemplates = {engine::Templates::Find("Tests/Beacon")};
    quest->pickupAmount = 3;
    auto data = std::make_shared<SettlementCollectQuestData>(quest);
    data->SetCurrentAmount(3);
    QuestManager::SetCurrentSettlementQuest(data);
    engine::GameObject* go = engine::GameObject::Create("Mission");
    go->SetActive(false);
    auto* mission = go->AddComponent<PickupMission>();
    ObjectiveConditionData collect;
    collect.ConditionType = ConditionType::CollectTargets;
    mission->Objectives.push_back(
        std::make_shared<MissionObjective>(std::vector<ObjectiveConditionData>{collect}));
    go->SetActive(true);
    // Two steps are enough for the start and the victory; no player or pickup takes part.
    engine.Step(2);
    EXPECT_TRUE(mission->pickupTargets.empty());
    EXPECT_EQ(victories, 1);
    EXPECT_FALSE(mission->IsActive());
}

// A plain Mission is neither a pickup nor a rescue mission and no quest is set, so both conditions
// lack their source. They must stay unfulfilled, not count as done.
TEST_F(RescueMissionTest, ConditionsWithNothingToConsultAreContentErrorsAndNeverSucceed) {
    for (ConditionType kind : {ConditionType::CollectTargets, ConditionType::Rescue}) {
        SCOPED_TRACE(static_cast<int>(kind));
        engine.Reset();
        // Created after the reset and anew for each kind, so one error means one for this
        // condition over all five steps, not one per step.
        testing_support::LogLines log;
        engine::GameObject* go = engine::GameObject::Create("Mission");
        go->SetActive(false);
        auto* mission = go->AddComponent<Mission>();
        ObjectiveConditionData record;
        record.ConditionType = kind;
        mission->Objectives.push_back(
            std::make_shared<MissionObjective>(std::vector<ObjectiveConditionData>{record}));
        go->SetActive(true);
        engine.Step(5);
        EXPECT_EQ(log.Errors(), 1);
        // The mission stays on its first objective and the condition object still exists, so the
        // error leaves a mission that can be stepped on without progress.
        EXPECT_TRUE(mission->IsActive());
        EXPECT_EQ(mission->CurrentObjectiveIndex, 0);
        ASSERT_NE(mission->CurrentMissionObjective(), nullptr);
        EXPECT_NE(mission->CurrentMissionObjective()->Condition(0), nullptr);
    }
}

// The condition gives the objective a link to its mission, but winning comes from the kill count
// and losing from the merchant's health. Thirty steps with the enemy afloat must therefore leave
// the objective open.
TEST_F(RescueMissionTest, TheRescueConditionIsBoundToTheMissionButDecidesNothing) {
    Quest(1);
    auto* mission = Make<ScriptedRescue>({{0, 0, 0}, {60, 0, 0}});
    auto* condition =
        dynamic_cast<RescueCondition*>(mission->CurrentMissionObjective()->Condition(0));
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->rescueMission(), mission);
    // The suffix list has one entry for the condition, not an empty list.
    EXPECT_EQ(condition->GetSuffix(), std::vector<std::string>{""});
    engine.Step(30);
    EXPECT_TRUE(mission->IsActive());
    EXPECT_EQ(mission->CurrentObjectiveIndex, 0);
}

}  // namespace
}  // namespace rescue_mission_test
