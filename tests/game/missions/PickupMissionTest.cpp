// The pickup missions: placement from the collect quest, guards, the nearest pickup, the marker
// and button distances, collecting on game time, the event and random kinds and their rewards.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/Battle/Essentials.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/ExternalBehavior.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "game/ai/ships/AiTasks.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/kinds/EventPickupMission.h"
#include "game/missions/kinds/NodeNetwork.h"
#include "game/missions/kinds/PickupMission.h"
#include "game/missions/kinds/RandomPickupMission.h"
#include "game/missions/kinds/RandomRescueMission.h"
#include "game/missions/objectives/MissionDestructibles.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTimer.h"
#include "game/quests/SettlementQuests.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/PlayerHealth.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "tests/game/missions/PickupTestSupport.h"

namespace pickup_mission_test {
namespace {

using engine::Vector3;

// Plays the pickup missions in a bare engine, with small templates in place of the shipped pickups
// and guards. A test makes the player and the HUD, sets a quest or leaves the numbers to the
// mission, then adds the mission and steps once so that it starts. From there it moves the player,
// presses the collect button and lets time run, and reads the outcome from the mission's fields,
// the HUD and the event counters. Quest, enemy record, ship profile and clock are static state,
// which the fixture clears around each test.
const engine::RegisterTemplate kPickup("Tests/Pickup", [](engine::GameObject&) {});
// A guard whose tree is the shipped guard tree, kept from running.
const engine::RegisterTemplate kGuard("Tests/Guard", [](engine::GameObject& root) {
    // Registered here, before the tree asset is loaded below, because nothing else in these tests
    // registers them.
    RegisterContentTypes();
    RegisterAiTasks();
    auto* tree = root.AddComponent<engine::bt::BehaviorTree>();
    // With the tree not started, its variables can be read while no task moves the guard off its
    // pickup.
    tree->startWhenEnabled = false;
    tree->SetExternalBehavior(engine::Resources::Load<engine::bt::ExternalBehavior>("bt/Guard"));
});

// Returns the object a guard's tree is told to protect, or null when the tree has no such
// variable. The variable must hold a GameObject reference, as std::get throws for another type.
engine::GameObject* ProtectedBy(engine::bt::BehaviorTree& tree) {
    auto variable = tree.GetVariable("ProtectObject");
    if (!variable) return nullptr;
    return std::get<engine::Ref<engine::GameObject>>(variable->GetValue().storage()).Get();
}

class PickupMissionTest : public ::testing::Test {
protected:
    // Clears the static state first, so that nothing left by an earlier test is seen. The fixed
    // seed makes the random placements repeat from run to run.
    PickupMissionTest() {
        Clear();
        engine::RegisterPhysicsModule();
        engine::Random::InitState(1234);
        // The callback handed over with the event is dropped, not called: the tests count the
        // request for a victory and nothing that would follow it.
        EventManager::OnShowVictoryAnimation.Add(this,
                                                 [this](std::function<void()>) { ++victories; });
        MissionEvents::OnMissionComplete.Add(this, [this] { ++completions; });
        EventManager::OnShowLoot.Add(this, [this] { ++loots; });
        EventManager::OnPlayerCrewChanged.Add(this, [this] { ++crewChanges; });
    }
    // The engine is reset before the static state is cleared, so the mission objects go while the
    // quest and the profile they used are still set.
    ~PickupMissionTest() override {
        engine.Reset();
        Clear();
    }
    static void Clear() {
        PlayerData::CurrentEnemy.reset();
        PlayerData::CurrentAlly.reset();
        QuestManager::SetCurrentSettlementQuest(nullptr);
        ShipProfile::Set(nullptr);
        // An empty function takes the test clock away. The clock of the last test reads a local
        // variable by reference, so it must be gone before a later test asks for the time.
        engine::DateTime::SetClock({});
    }

    // Makes the tagged player ship with 100 health. StartHealth is set before ResetHealth so that
    // the reset works from the new value. Call it before the mission's first step, and again after
    // each engine reset, as the old pointers are then dead.
    void MakePlayer(const Vector3& at = {0, 0, 0}) {
        engine::GameObject* go = engine::GameObject::Create("Player");
        go->SetTag("Player");
        go->transform()->SetPosition(at);
        health = go->AddComponent<PlayerHealth>();
        health->StartHealth = 100.0f;
        health->ResetHealth();
        player = go->transform();
    }

    // Uses the shipped HUD prefab, so the tests see its real texts, icons and buttons. It must
    // exist before the mission starts, and it is lost with each engine reset.
    void MakeHud() {
        hud = engine::Object::Instantiate(engine::Templates::Find(content::Essentials::kPickupHud))
                  ->GetComponent<PickupMissionUIBehaviour>();
    }

    // Makes a collect quest current and returns the same data object, so a test can watch the
    // mission's progress through it. A collected count above zero stands for a quest that was
    // broken off. The count is cast to unsigned, so it must not be negative. Pickups may lie up to
    // 400 from the origin in x and z, and collecting one takes 3 seconds.
    std::shared_ptr<SettlementCollectQuestData> Quest(int pickups, int collected, int guards) {
        auto quest = std::make_shared<SettlementCollectQuest>();
        quest->pickupTemplates = {engine::Templates::Find("Tests/Pickup")};
        quest->pickupAmount = pickups;
        quest->iconIndex = 1;
        quest->maxRange = 400.0f;
        quest->radius = 5.0f;
        quest->secondsToCollect = 3.0f;
        quest->enemyTemplate = engine::Templates::Find("Tests/Guard");
        quest->enemyAmount = guards;
        auto data = std::make_shared<SettlementCollectQuestData>(quest);
        // Progress is set before the data becomes the current quest, so the mission never sees it
        // half prepared.
        data->SetCurrentAmount(static_cast<std::uint32_t>(collected));
        QuestManager::SetCurrentSettlementQuest(data);
        return data;
    }

    // Builds a mission of the given kind. Each inner list becomes one objective with those
    // conditions, and the objectives follow one another in list order. The default is a single
    // objective to collect the targets. The mission has not started on return: the caller still
    // has to step the engine.
    template <class M>
    M* Make(std::vector<std::vector<ConditionType>> objectives = {
                {ConditionType::CollectTargets}}) {
        engine::GameObject* go = engine::GameObject::Create("Mission");
        // Kept inactive while the component and its objectives are put in, so that the mission
        // wakes with its objectives complete.
        go->SetActive(false);
        auto* mission = go->AddComponent<M>();
        for (const auto& kinds : objectives) {
            std::vector<ObjectiveConditionData> records;
            for (ConditionType kind : kinds) {
                ObjectiveConditionData record;
                record.ConditionType = kind;
                records.push_back(record);
            }
            mission->Objectives.push_back(std::make_shared<MissionObjective>(records));
        }
        go->SetActive(true);
        return mission;
    }

    // Sets up the common case in the order the mission needs: player, HUD and quest first, then
    // the mission, then one step in which it starts and places its pickups and guards.
    PickupMission* Started(int pickups, int collected, int guards) {
        MakePlayer();
        MakeHud();
        data = Quest(pickups, collected, guards);
        PickupMission* mission = Make<PickupMission>();
        engine.Step();
        return mission;
    }

    // Sails beside the nearest pickup, presses the button and waits out the collect time.
    void CollectNearest(PickupMission& mission) {
        // The offset of 10 gives a squared distance of 100, well under the 2000 at which the
        // button goes away. The step lets the mission notice the new distance before the press.
        // The 3.2 seconds are just over the quest's 3, so exactly one pickup is collected. A
        // failed assertion leaves only this helper, not the calling test.
        engine::Transform* target = mission.CheckTargetsDistance();
        ASSERT_NE(target, nullptr);
        player->SetPosition(target->position() + Vector3(10, 0, 0));
        engine.Step();
        mission.OnLoadCollect();
        engine.StepSeconds(3.2f);
    }

    std::string Counter() const { return hud->collectText->text(); }

    engine::EngineTestHarness engine;
    // These three point to objects owned by the engine, so they are valid only until the next
    // reset.
    engine::Transform* player = nullptr;
    PlayerHealth* health = nullptr;
    PickupMissionUIBehaviour* hud = nullptr;
    std::shared_ptr<SettlementCollectQuestData> data;
    // An engine reset does not touch these counters. A test that plays several rounds has to set
    // them back itself.
    int victories = 0;
    int completions = 0;
    int loots = 0;
    int crewChanges = 0;
};

TEST_F(PickupMissionTest, AnInterruptedQuestPlacesOnlyWhatIsMissingAndWinsOnTheLastCollection) {
    // Of 5 wanted, 2 are already collected: 3 are placed, while the counter still shows the whole
    // quest as 2/5.
    PickupMission* mission = Started(5, 2, 0);

    EXPECT_EQ(mission->pickupTargets.size(), 3u);
    EXPECT_EQ(mission->GetPickupAmountLeft(), 3);
    EXPECT_EQ(Counter(), "2/5");
    EXPECT_TRUE(hud->gameObject()->activeSelf());
    // The fixture cleared the enemy record, so the mission itself must have made this one.
    ASSERT_NE(PlayerData::CurrentEnemy, nullptr);
    EXPECT_TRUE(PlayerData::CurrentEnemy->IgnoreDeath);
    for (const auto& pickup : mission->pickupTargets) {
        const Vector3 at = pickup->transform()->position();
        EXPECT_LE(std::abs(at.x), 400.0f);
        EXPECT_LE(std::abs(at.z), 400.0f);
        EXPECT_EQ(at.y, 0.0f);
    }

    // A copy, so that the check after the loop still covers all three, whatever collecting does to
    // the mission's own list. Collected pickups are switched off rather than destroyed, which is
    // why they can still be asked for their state.
    const std::vector<engine::Ref<engine::GameObject>> placed = mission->pickupTargets;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CollectNearest(*mission);
        // For i = 0 this reads 2 left, amount 3 and counter 3/5; for i = 2 it reads 0 left, amount
        // 5 and counter 5/5.
        EXPECT_EQ(mission->GetPickupAmountLeft(), 2 - i);
        EXPECT_EQ(data->CurrentAmount(), static_cast<std::uint32_t>(3 + i));
        EXPECT_EQ(Counter(), std::to_string(3 + i) + "/5");
    }
    for (const auto& pickup : placed) EXPECT_FALSE(pickup->activeSelf());
    engine.Step(3);
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(mission->IsActive());
}

TEST_F(PickupMissionTest, ASinglePickupLiesAtTheUnchangedCandidateWhateverIsThere) {
    // Three colliders where the single pickup goes: no overlap test is made for it.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject::Create("Rock")->AddComponent<engine::BoxCollider>()->SetSize(
            {20, 20, 20});
    }
    PickupMission* mission = Started(1, 0, 0);
    ASSERT_EQ(mission->pickupTargets.size(), 1u);
    // The origin lies inside all three rocks, so a placement that tested for overlap would have
    // had to look elsewhere.
    EXPECT_EQ(mission->pickupTargets[0]->transform()->position(), Vector3(0, 0, 0));
    EXPECT_EQ(Counter(), "0/1");
}

TEST_F(PickupMissionTest, APlacementBlockedElevenTimesIsDroppedFromTheTotal) {
    // A block over the whole placement square: every candidate touches two colliders. Two
    // placements are dropped; the last one is then the quest's single pickup, placed without
    // the overlap test at the last candidate.
    for (int i = 0; i < 2; ++i) {
        // Centred on the origin, each reef spans -500 to 500 in x and z, more than the 400 either
        // way that the quest allows.
        engine::GameObject::Create("Reef")->AddComponent<engine::BoxCollider>()->SetSize(
            {1000, 20, 1000});
    }
    PickupMission* mission = Started(3, 0, 0);
    // Each dropped placement lowers the total, so 3 becomes 1 and the counter reads 0/1. Were the
    // total kept at 3, the mission could not be finished with the one pickup that exists.
    EXPECT_EQ(mission->pickupAmount, 1);
    ASSERT_EQ(mission->pickupTargets.size(), 1u);
    EXPECT_EQ(mission->pickupTargets[0]->transform()->position(), mission->randomPosition);
    EXPECT_EQ(mission->GetPickupAmountLeft(), 1);
    EXPECT_EQ(Counter(), "0/1");
}

TEST_F(PickupMissionTest, GuardsGoTwoToAPickupOnlyWhileThereAreMoreGuardsThanPickups) {
    struct Case {
        int pickups, guards;
        std::vector<int> perPickup;  // in placement order
    };
    // With 6 guards for 4 pickups, 6 is more than 4, so the first pickup takes two. The 4 that
    // remain are no longer more than 4, so the others take one each. That places 5 guards and
    // leaves one out: the guards left are compared with the full number of pickups, not with the
    // pickups still to be served.
    const std::vector<Case> cases = {
        {4, 6, {2, 1, 1, 1}},
        {4, 4, {1, 1, 1, 1}},
        {3, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pickups) + " pickups, " + std::to_string(c.guards));
        // Without the reset, guards of the previous case would be found and counted again. The
        // physics module is registered anew after it.
        engine.Reset();
        engine::RegisterPhysicsModule();
        PickupMission* mission = Started(c.pickups, 0, c.guards);
        ASSERT_EQ(mission->pickupTargets.size(), c.perPickup.size());
        std::map<engine::GameObject*, int> guards;
        for (auto* tree : engine::Object::FindObjectsOfType<engine::bt::BehaviorTree>()) {
            engine::GameObject* guarded = ProtectedBy(*tree);
            ASSERT_NE(guarded, nullptr);
            EXPECT_EQ(tree->transform()->position(), guarded->transform()->position());
            ++guards[guarded];
        }
        for (std::size_t i = 0; i < c.perPickup.size(); ++i) {
            // A pickup without guards is missing from the map, and the lookup then yields 0, as
            // the case with no guards expects.
            EXPECT_EQ(guards[mission->pickupTargets[i].Get()], c.perPickup[i]) << "pickup " << i;
        }
    }
}

TEST_F(PickupMissionTest, MarkerAndButtonFollowTheSquaredDistanceToTheNearestPickup) {
    struct Case {
        Vector3 player;
        bool marker, button;
    };
    // The limits are 2000 for the button and 20000 for the marker, both on the squared distance.
    // For {40, 0, 20} it is 1600 + 400 = 2000, which is not below the limit, so the button is
    // hidden. At {100, 0, 100} it is exactly 20000, which neither shows nor hides the marker; it
    // stays on from the start, when the player was at the pickup. Only beyond that does it go off.
    const std::vector<Case> cases = {
        {{std::sqrt(1999.0f), 0, 0}, true, true},
        {{40, 0, 20}, true, false},  // exactly 2000
        {{std::sqrt(19999.0f), 0, 0}, true, false},
        {{100, 0, 100}, true, false},  // exactly 20000: the marker stays as it was
        {{std::sqrt(20001.0f), 0, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player.x);
        engine.Reset();
        engine::RegisterPhysicsModule();
        // A single pickup lies at the origin, so the player's own coordinates give the distance.
        PickupMission* mission = Started(1, 0, 0);
        mission->whirlpool = {};
        player->SetPosition(c.player);
        // Pressed before the step that measures the new distance. After that step, collecting may
        // hold only where the button is still shown.
        mission->OnLoadCollect();
        engine.Step();
        EXPECT_EQ(mission->found, c.marker);
        EXPECT_EQ(hud->collectButton->gameObject()->activeSelf(), c.button);
        EXPECT_EQ(mission->collecting, c.button);
    }
}

TEST_F(PickupMissionTest, AHitEmptiesTheFillAndHealingDoesNot) {
    PickupMission* mission = Started(1, 0, 0);
    // Health is lowered before collecting begins, and the step lets the mission take note of it,
    // so that only the later drop to 70 falls within the fill.
    health->SetHealth(80.0f);
    player->SetPosition({10, 0, 0});
    engine.Step();
    mission->OnLoadCollect();
    engine.StepSeconds(1.0f);
    // One of three seconds has passed, so the fill stands near 0.33.
    EXPECT_GT(hud->loadingImage->fillAmount(), 0.2f);

    health->SetHealth(70.0f);
    engine.Step();
    EXPECT_FALSE(mission->collecting);
    EXPECT_EQ(hud->loadingImage->fillAmount(), 0.0f);
    // Enough time for a whole collection, yet the pickup stays: after a hit the fill does not
    // resume without a new press.
    engine.StepSeconds(3.0f);
    EXPECT_EQ(mission->GetPickupAmountLeft(), 1);

    mission->OnLoadCollect();
    engine.StepSeconds(1.0f);
    health->RecoverHealth(20.0f);
    // 1.0 + 2.2 seconds is just over the 3 needed. Had the healing from 70 to 90 emptied the fill,
    // only 2.2 seconds would count and the pickup would still be there.
    engine.StepSeconds(2.2f);
    EXPECT_EQ(mission->GetPickupAmountLeft(), 0);
}

TEST_F(PickupMissionTest, TheFillRunsOnGameTimeAndStandsStillWhileTheGameIsPaused) {
    PickupMission* mission = Started(1, 0, 0);
    player->SetPosition({10, 0, 0});
    engine.Step();
    mission->OnLoadCollect();
    mission->OnLoadCollect();  // a second press does not restart the fill
    engine::Time::SetTimeScale(0.0f);
    // Longer than the 3 seconds a collection takes, so a fill running on real time would have
    // finished here. Collecting goes on, but the fill stays close to empty.
    engine.StepSeconds(5.0f);
    EXPECT_TRUE(mission->collecting);
    EXPECT_LT(hud->loadingImage->fillAmount(), 0.05f);

    engine::Time::SetTimeScale(1.0f);
    // 2.9 of 3 seconds puts the fill at about 0.97 with the pickup still uncollected; the 0.2
    // seconds that follow carry it over the end.
    engine.StepSeconds(2.9f);
    EXPECT_EQ(mission->GetPickupAmountLeft(), 1);
    EXPECT_GT(hud->loadingImage->fillAmount(), 0.9f);
    engine.StepSeconds(0.2f);
    EXPECT_EQ(mission->GetPickupAmountLeft(), 0);
}

TEST_F(PickupMissionTest, TheNearestPickupIsMeasuredInTheWorldAndATieGoesToTheEarlierOne) {
    PickupMission* mission = Started(3, 0, 0);
    ASSERT_EQ(mission->pickupTargets.size(), 3u);
    player->SetPosition({0, 0, 0});
    // The first pickup sits under a far-away raft: near by its local position only.
    engine::Transform* raft = engine::GameObject::Create("Raft")->transform();
    raft->SetPosition({1000, 0, 0});
    engine::Transform* first = mission->pickupTargets[0]->transform();
    first->SetParent(raft);
    // Set after the parent, so that it counts from the raft. In the world the pickup is then at x
    // = 1001, while its local position alone would give a squared distance of 1 and make it the
    // nearest.
    first->SetLocalPosition({1, 0, 0});
    // The other two are equally near.
    mission->pickupTargets[1]->transform()->SetPosition({0, 0, 30});
    mission->pickupTargets[2]->transform()->SetPosition({30, 0, 0});
    // Both candidates are at 30 * 30 = 900, so a later pickup replaces an earlier one only when it
    // is strictly nearer. The mission's shortestDistance holds the square, not the length.
    EXPECT_EQ(mission->CheckTargetsDistance(), mission->pickupTargets[1]->transform());
    EXPECT_FLOAT_EQ(mission->shortestDistance, 900.0f);
}

TEST_F(PickupMissionTest, EventMissionPlacesThePickupsWhenTheCollectObjectiveStarts) {
    MakePlayer();
    MakeHud();
    auto* network = engine::GameObject::Create("Nodes")->AddComponent<NodeNetwork>();
    NodeNetwork::Node node;
    node.myTransform = engine::GameObject::Create("Start")->transform();
    // Away from both neighbours, so a ship placed at the start node itself would fail the position
    // checks below.
    node.myTransform->SetPosition({50, 0, 50});
    for (const Vector3& at : {Vector3(300, 0, 0), Vector3(-300, 0, 0)}) {
        engine::Transform* point = engine::GameObject::Create("Next")->transform();
        point->SetPosition(at);
        node.NodeConnections.emplace_back(point);
    }
    network->Nodes.push_back(node);
    // The quest's two guards serve here as the ships of the first objective, one for each
    // neighbouring node.
    data = Quest(3, 0, 2);
    // The enemy record exists before the mission does, so the check on IgnoreDeath below shows
    // that the mission marks a record already there.
    PlayerData::CurrentEnemy = MissionMap::Encounters::ForLevel(3, false, false);

    engine::GameObject* go = engine::GameObject::Create("Mission");
    go->SetActive(false);
    auto* mission = go->AddComponent<EventPickupMission>();
    mission->DynamicDestructibles = std::make_shared<MissionDestructibles>();
    ObjectiveConditionData destroy;
    destroy.ConditionType = ConditionType::DestroyTargets;
    ObjectiveConditionData collect;
    collect.ConditionType = ConditionType::CollectTargets;
    // The order matters: the collect objective becomes current only once the destroy objective is
    // met, and the pickups wait for that.
    mission->Objectives = {std::make_shared<MissionObjective>(std::vector{destroy}),
                           std::make_shared<MissionObjective>(std::vector{collect})};
    go->SetActive(true);
    engine.Step();

    // Only the quest's ships: at the start node's neighbours, and no guard given to them.
    EXPECT_TRUE(mission->pickupTargets.empty());
    EXPECT_FALSE(hud->gameObject()->activeSelf());
    ASSERT_TRUE(mission->DynamicDestructibles->DestructibleItems.has_value());
    // Copies the list, so the loop that reports the ships killed does not depend on what the
    // mission does with its own list meanwhile.
    const auto ships = *mission->DynamicDestructibles->DestructibleItems;
    ASSERT_EQ(ships.size(), 2u);
    EXPECT_EQ(ships[0]->position(), Vector3(300, 0, 0));
    EXPECT_EQ(ships[1]->position(), Vector3(-300, 0, 0));
    EXPECT_TRUE(PlayerData::CurrentEnemy->IgnoreDeath);

    // The kills are only announced through the event; the ships need not be sunk for the objective
    // to count them.
    for (const auto& ship : ships) EventManager::EnemyKilled(ship.Get());
    engine.Step();
    EXPECT_EQ(mission->CurrentObjectiveIndex, 1);
    EXPECT_EQ(mission->pickupTargets.size(), 3u);
    EXPECT_EQ(Counter(), "0/3");
    // One objective is still open, so meeting the first must not bring the victory.
    EXPECT_EQ(victories, 0);
}

TEST_F(PickupMissionTest, EventMissionShowsTheQuestsItemBeforeTheVictory) {
    for (bool picture : {true, false}) {
        SCOPED_TRACE(picture ? "with an item picture" : "without");
        engine.Reset();
        engine::RegisterPhysicsModule();
        // The round without a picture expects exactly one victory, and the round before it has
        // already counted one.
        victories = 0;
        MakePlayer();
        MakeHud();
        data = Quest(1, 0, 0);
        // The picture is added after the quest is current but before the mission is made. The cast
        // holds because Quest creates this very type.
        if (picture) {
            std::static_pointer_cast<SettlementCollectQuest>(data->SettlementQuestData())
                ->itemImage = std::make_shared<engine::Sprite>();
        }
        auto* mission = Make<EventPickupMission>();
        engine.Step();
        ASSERT_EQ(mission->pickupTargets.size(), 1u);
        CollectNearest(*mission);
        engine.Step();
        EXPECT_EQ(hud->ItemUI->activeSelf(), picture);
        // With a picture, the victory waits until the player closes the item panel; without one,
        // it comes straight after the last collection.
        EXPECT_EQ(victories, picture ? 0 : 1);
        if (!picture) continue;
        hud->OnItemUIClosed();
        EXPECT_FALSE(hud->ItemUI->activeSelf());
        EXPECT_EQ(victories, 1);
        hud->OnItemUIClosed();  // a second close changes nothing
        EXPECT_EQ(victories, 1);
    }
}

TEST_F(PickupMissionTest, RandomMissionDrawsWithinItsBoundsAndKeepsTheAuthoredTemplates) {
    // Kept outside the loop, so each round can compare the mission's list with the same authored
    // template.
    const engine::Template authored = engine::Templates::Find("Tests/Pickup");
    // Several seeds, since a single draw could fall within the bounds by chance. No quest is set,
    // so the amounts come from the mission's own draws.
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        engine.Reset();
        engine::RegisterPhysicsModule();
        engine::Random::InitState(seed);
        MakePlayer();
        MakeHud();
        engine::GameObject* go = engine::GameObject::Create("Mission");
        go->SetActive(false);
        auto* mission = go->AddComponent<RandomPickupMission>();
        mission->pickupTemplates = {authored};
        mission->pickupTemplate = engine::Templates::Find("Tests/Pickup");
        mission->rescueTemplate = engine::Templates::Find("Tests/Pickup");
        mission->enemyTemplate = engine::Templates::Find("Tests/Guard");
        go->SetActive(true);
        engine.Step();

        EXPECT_GE(mission->pickupAmount, 4);
        EXPECT_LE(mission->pickupAmount, 6);
        EXPECT_EQ(mission->GetPickupAmountLeft(), mission->pickupAmount);
        EXPECT_GE(mission->maxRange, 500.0f);
        EXPECT_LE(mission->maxRange, 700.0f);
        EXPECT_EQ(mission->secondsToCollect, 5.0f);
        EXPECT_EQ(mission->radius, 35.0f);
        EXPECT_TRUE(mission->iconIndex == 0 || mission->iconIndex == 1);
        ASSERT_EQ(mission->pickupTemplates.size(), 1u);
        EXPECT_EQ(mission->pickupTemplates[0], authored);
        std::map<engine::GameObject*, int> guards;
        // A guard without a pickup is counted under the null key, so two of them would break the
        // check for one guard per key.
        for (auto* tree : engine::Object::FindObjectsOfType<engine::bt::BehaviorTree>()) {
            ++guards[ProtectedBy(*tree)];
        }
        int placedGuards = 0;
        for (const auto& [pickup, count] : guards) {
            EXPECT_EQ(count, 1);
            placedGuards += count;
        }
        // At most 4 guards meet at least 4 pickups, so there are never more guards than pickups
        // and no pickup gets two.
        EXPECT_LE(placedGuards, 4);
        EXPECT_EQ(Counter(), "0/" + std::to_string(mission->pickupAmount));
    }
}

TEST_F(PickupMissionTest, RandomMissionPaysCargoAsOneLumberStackAndCrewUpToTheCapacity) {
    auto profile = std::make_shared<testing_support::FixedCrewProfile>();
    ShipProfile::Set(profile);
    struct Case {
        int kind, pickups, crewBefore;
        int crewAfter;
        float lumber;  // 0: no cargo
    };
    // Kind 1 pays 10 lumber a pickup: 5 pickups make 50, and the crew stays at 20. Kind 0 pays 5
    // crew a pickup: 4 pickups raise 10 to 30, while 6 would raise 40 to 70 but stop at the
    // capacity of 50.
    const std::vector<Case> cases = {
        {1, 5, 20, 20, 50.0f},
        {0, 6, 40, 50, 0.0f},  // 30 crew for 6 pickups, but only 10 berths are free
        {0, 4, 10, 30, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 100 + c.pickups);
        engine.Reset();
        // The profile lives outside the engine and survives the reset, so each case sets its own
        // crew.
        profile->SetCurrentCrew(c.crewBefore);
        MakePlayer();
        MakeHud();
        engine::GameObject* go = engine::GameObject::Create("Mission");
        auto* mission = go->AddComponent<RandomPickupMission>();
        // The object is active from the start here, so the templates must be in place before the
        // first step, when the mission uses them.
        mission->pickupTemplate = mission->rescueTemplate = engine::Templates::Find("Tests/Pickup");
        engine.Step();
        // Cleared after the mission has started, so that only what the payout raises is counted.
        victories = loots = crewChanges = 0;
        // Kind and amount are overwritten after the start, when the mission has already made its
        // own draws; before the step, those draws would replace them.
        mission->iconIndex = c.kind;
        mission->pickupAmount = c.pickups;
        // The record's own roll may already carry goods: the pickups add to them.
        std::map<ItemType, float> before;
        for (const auto& item : PlayerData::CurrentEnemy->Cargo) before[item->Type] += item->Amount;
        mission->MissionComplete();

        EXPECT_EQ(profile->CurrentCrew(), c.crewAfter);
        std::map<ItemType, float> after;
        int lumberStacks = 0;
        for (const auto& item : PlayerData::CurrentEnemy->Cargo) {
            after[item->Type] += item->Amount;
            if (item->Type == ItemType::Lumber) ++lumberStacks;
        }
        // Whole cargo maps are compared: a crew payout must leave the goods as they were, and a
        // lumber payout may change nothing but the lumber.
        std::map<ItemType, float> expected = before;
        if (c.lumber > 0.0f) {
            expected[ItemType::Lumber] += c.lumber;
            EXPECT_EQ(lumberStacks, 1) << "the lumber merges into one stack";
        } else {
            EXPECT_EQ(crewChanges, 1);
        }
        EXPECT_EQ(after, expected);
        // The payout is immediate, but the screen after it is delayed: nothing at 1.4 seconds, one
        // event by 1.6. Cargo opens the loot, crew goes to the victory.
        engine.StepSeconds(1.4f);
        EXPECT_EQ(loots + victories, 0);
        engine.StepSeconds(0.2f);
        EXPECT_EQ(loots, c.kind == 1 ? 1 : 0);
        EXPECT_EQ(victories, c.kind == 0 ? 1 : 0);
    }
}

TEST_F(PickupMissionTest, LeavingASuddenQuestBattleRestartsTheQuestWait) {
    const engine::DateTime start(2026, 5, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    engine::DateTime now = start;
    // The clock reads the variable by reference, so assigning to it moves the game's time without
    // waiting.
    engine::DateTime::SetClock([&now] { return now; });
    for (bool rescue : {false, true}) {
        SCOPED_TRACE(rescue ? "rescue" : "pickup");
        engine.Reset();
        auto* timer = engine::GameObject::Create("QuestTimer")->AddComponent<QuestTimer>();
        timer->MinutesBeforeNewQuest = 3.0;
        // No player, HUD or quest is made in this test, so both kinds must start and stop without
        // them.
        engine::GameObject* go = engine::GameObject::Create("Mission");
        if (rescue) {
            go->AddComponent<RandomRescueMission>();
        } else {
            go->AddComponent<RandomPickupMission>();
        }
        // Lets the timer and the mission start before the battle is left.
        engine.Step();
        now = start.AddMinutes(20.0);
        // Switching the object off stands for leaving the battle; the mission is not completed
        // first.
        go->SetActive(false);
        // The wait counts from the moment of leaving: 12:20 plus 3 minutes gives 12:23, not 12:03
        // as it would from the start time.
        EXPECT_EQ(timer->WaitEnd(), engine::DateTime::Now().AddMinutes(3.0));
    }
}

}  // namespace
}  // namespace pickup_mission_test
