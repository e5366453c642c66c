// The story battle: the placed targets set up by the story mission, and the ambush's release
// of its final enemy or completion of the waiting objective.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/bt/ExternalBehavior.h"
#include "engine/core/Object.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "game/ai/ships/EndlessAI.h"
#include "game/ai/ships/StoryAlly.h"
#include "game/ai/ships/StoryEnemy.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/kinds/DynamicMission.h"
#include "game/missions/kinds/NodeNetwork.h"
#include "game/missions/kinds/SequentialAttack.h"
#include "game/missions/kinds/StoryMission.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "tests/game/ai/AiTestSupport.h"

namespace story_battle_test {
namespace {

class StoryBattleTest : public aitest::SeaTest {
protected:
    ~StoryBattleTest() override {
        QuestManager::StoryQuest = nullptr;
        PlayerData::CurrentEnemy = nullptr;
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
    }
    static void StoryQuest(StoryQuestID id) {
        auto quest = std::make_shared<Quest>();
        auto data = std::make_shared<StoryQuestData>();
        data->StoryQuestID = id;
        quest->QuestData = data;
        QuestManager::StoryQuest = quest;
    }
    // An ambush of two story ships and a final one, switched off; the ships have no hull.
    struct Ambush {
        engine::GameObject* go;
        SequentialAttack* attack;
        std::vector<StoryEnemy*> ships;  // the group's two, then the final one
    };
    static Ambush MakeAmbush() {
        Ambush a{engine::GameObject::Create("Ambush"), nullptr, {}};
        a.go->SetActive(false);
        a.attack = a.go->AddComponent<SequentialAttack>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* s = engine::GameObject::Create("Story");
            s->AddComponent<Health>()->StartHealth = 10.0f;
            s->GetComponent<Health>()->ResetHealth();
            auto* ship = s->AddComponent<StoryEnemy>();
            ship->AttackBehaviour = std::make_shared<engine::bt::ExternalBehavior>();
            a.ships.push_back(ship);
        }
        a.attack->Enemies = {a.ships[0], a.ships[1]};
        a.attack->Final = a.ships[2];
        return a;
    }
};

TEST_F(StoryBattleTest, PlacedTargetsTakeTheEncounterLevelAndTheFirstBattlesStats) {
    struct Case {
        StoryQuestID quest;
        int encounterLevel;
        int expectedLevel;
        bool weak;
    };
    for (const Case& c : {Case{StoryQuestID::StoryQuest1, 0, 1, true},
                          Case{StoryQuestID::StoryQuest2, 4, 4, false}}) {
        SCOPED_TRACE(static_cast<int>(c.quest));
        StoryQuest(c.quest);
        PlayerData::CurrentEnemy = MissionMap::Encounters::ForLevel(c.encounterLevel, false, false);
        engine::SceneManager::LoadScene("StoryBattle", engine::LoadSceneMode::Additive);
        engine.Step(3);
        auto* mission = engine::Object::FindObjectOfType<StoryMission>();
        ASSERT_NE(mission, nullptr);
        const auto& items = mission->DynamicDestructibles->DestructibleItems;
        ASSERT_TRUE(items.has_value());
        ASSERT_EQ(items->size(), 2u) << "each placed ship listed once";
        for (const auto& target : *items) {
            ASSERT_TRUE(target);
            EXPECT_EQ(target->parent(), nullptr) << "a ship leaves the set's object";
            Enemy* ship = target->GetComponent<Enemy>();
            EXPECT_EQ(ship->Level(), c.expectedLevel);
            auto stats = ship->EntityStats();
            ASSERT_NE(stats, nullptr);
            if (c.weak) {
                EXPECT_FLOAT_EQ(ship->health()->StartHealth, 0.1f);
                EXPECT_FLOAT_EQ(stats->Damage(), 0.0f);
            } else {
                EXPECT_GT(ship->health()->StartHealth, 0.1f);
            }
        }
        const auto& destroy = mission->Objectives[0]->ObjectiveConditionData[0];
        EXPECT_EQ(destroy.RequiredTargets, 2u);
        for (const auto& target : *items) engine::Object::Destroy(target->gameObject());
        engine::Object::Destroy(mission->gameObject());
        engine.Step();
    }
}

// The ambush's end: the group's last kill releases the final enemy, unless the objective now
// waits for the remaining ships; with none alive the objective completes 1 s later.
TEST_F(StoryBattleTest, AmbushReleasesTheFinalOrCompletesTheObjective) {
    int cleared = 0;
    MissionEvents::OnClearEnableSceneObjectsCondition.Add(this, [&] { ++cleared; });
    auto make = [&](bool killRemaining) {
        auto [go, attack, ships] = MakeAmbush();
        go->SetActive(true);
        EXPECT_EQ(ships[0]->state, StoryEnemyState::Waiting);
        if (killRemaining) attack->StartKillRemainingEnemies();
        EventManager::EnemyKilled(ships[0]->transform());
        EXPECT_EQ(ships[2]->state, StoryEnemyState::None) << "one of the group still afloat";
        EventManager::EnemyKilled(ships[1]->transform());
        return ships[2]->state;
    };
    EXPECT_EQ(make(false), StoryEnemyState::Hostile);
    EXPECT_EQ(cleared, 0);
    EXPECT_EQ(make(true), StoryEnemyState::None);
    EXPECT_EQ(cleared, 1);

    // The ambushes above leave the battle; an ambush with no ships left completes alone.
    for (SequentialAttack* attack : engine::Object::FindObjectsOfType<SequentialAttack>())
        engine::Object::DestroyImmediate(attack->gameObject());
    engine::GameObject* empty = engine::GameObject::Create("EmptyAmbush");
    empty->AddComponent<SequentialAttack>()->StartKillRemainingEnemies();
    engine.StepSeconds(0.5f);
    EXPECT_EQ(cleared, 1);
    engine.StepSeconds(0.7f);
    EXPECT_EQ(cleared, 2);
}

// An ambush sent by name comes one ship at a time, not all at once when it starts: the next
// of the group 20 s later, the final one when the group has sunk.
TEST_F(StoryBattleTest, ASentAmbushComesOneShipAtATime) {
    auto [go, attack, ships] = MakeAmbush();
    go->SetActive(true);
    go->SendMessage("SendEnemies");
    engine.Step(2);
    const auto hostile = [&group = ships] {
        std::vector<StoryEnemy*> out;
        for (StoryEnemy* s : group)
            if (s->state == StoryEnemyState::Hostile) out.push_back(s);
        return out;
    };
    ASSERT_EQ(hostile().size(), 1u);
    StoryEnemy* first = hostile().front();
    EXPECT_NE(first, ships[2]);
    first->health()->TakeDamage(100.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    EventManager::EnemyKilled(first->transform());
    engine.StepSeconds(19.0f);
    EXPECT_EQ(hostile().size(), 1u) << "the next waits its 20 s";
    engine.StepSeconds(1.5f);
    ASSERT_EQ(hostile().size(), 2u);
    EXPECT_NE(ships[2]->state, StoryEnemyState::Hostile);
    StoryEnemy* second = hostile().back() == first ? hostile().front() : hostile().back();
    EventManager::EnemyKilled(second->transform());
    EXPECT_EQ(ships[2]->state, StoryEnemyState::Hostile);
}

// The endless ship starts only through SetEnemy, whatever its aim flag says.
TEST_F(StoryBattleTest, EndlessShipStartsOnlyWhenSet) {
    for (bool aimbot : {false, true}) {
        SCOPED_TRACE(aimbot);
        auto* ship = engine::GameObject::Create("Endless")->AddComponent<EndlessAI>();
        engine.Step(2);
        EXPECT_EQ(ship->Hull(), nullptr) << "it does not start by itself";
        ship->SetEnemy(static_cast<int>(ShipType::Grimjaw), 1.5f, aimbot);
        ASSERT_NE(ship->Hull(), nullptr);
        EXPECT_EQ(ship->ShipID, "Grimjaw");
        EXPECT_FLOAT_EQ(ship->GetDifficultyModifier(), 1.5f);
    }
}

// A story scene without an encounter makes one for at least level 5, or the level the current
// story quest asks for when that is higher.
TEST_F(StoryBattleTest, AMissingEncounterIsMadeForTheStoryQuestsLevel) {
    Database* db = Database::Instance();
    Account* account = Account::Instance();
    ASSERT_NE(db, nullptr);
    ASSERT_NE(account, nullptr);
    const auto kept = db->StoryQuestline;
    for (const auto& [required, expected] : {std::pair{3, 5}, std::pair{8, 8}}) {
        SCOPED_TRACE(required);
        auto line = std::make_shared<StoryQuestline>();
        line->StoryQuestLineProperties.resize(1);
        line->StoryQuestLineProperties[0].LevelRequired = required;
        db->StoryQuestline = line;
        account->SetCurrentStoryQuestIndex(0);
        PlayerData::CurrentEnemy = nullptr;
        engine::LogCapture log;
        engine::GameObject* go = engine::GameObject::Create("StoryMission");
        go->SetActive(false);
        auto* mission = go->AddComponent<StoryMission>();
        go->SetActive(true);
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Info, "Enemy ship data is null, creating new one"));
        ASSERT_NE(mission->enemyShipData, nullptr);
        // Made for that level: the level bar places the force's level in the band around it.
        const auto& made = *mission->enemyShipData;
        EXPECT_EQ(
            std::lround(static_cast<float>(made.TotalLevel) + 3.0f - 6.0f * made.LevelBarAmount),
            expected);
        EXPECT_EQ(PlayerData::CurrentEnemy, mission->enemyShipData);
        engine::Object::Destroy(go);
        engine.Step();
    }
    db->StoryQuestline = kept;
}

// The encounter's ally: the catalogue's "Ally" is a story ally that takes the ally record's
// values, joins as an ally, and whose sinking fails the encounter.
TEST_F(StoryBattleTest, EncounterAllyIsAStoryAllyFromTheAllyRecord) {
    PlayerData::CurrentEnemy = MissionMap::Encounters::ForLevel(3, false, false);
    auto ally = MissionMap::Encounters::ForLevel(4, false, false);
    ally->Name = "Allies/Sea Hawk";
    ally->LocalisedName = true;
    ally->Faction = Factions::British;
    ally->MainShipTypeLevel->level = 4;
    ally->MainShipTypeLevel->shipType = "Grimjaw";
    PlayerData::CurrentAlly = ally;
    std::vector<engine::Transform*> allies;
    EventManager::OnRegisterAlly.Add(this, [&](engine::Transform* t) { allies.push_back(t); });
    int fails = 0;
    MissionEvents::OnExternalFailMission.Add(this, [&] { ++fails; });

    auto* network = engine::GameObject::Create("Nodes")->AddComponent<NodeNetwork>();
    NodeNetwork::Node node;
    node.myTransform = engine::GameObject::Create("Node")->transform();
    engine::Transform* next = engine::GameObject::Create("Next")->transform();
    next->SetPosition({0.0f, 0.0f, 400.0f});
    node.NodeConnections = {next};
    network->Nodes.push_back(node);
    engine::GameObject* go = engine::GameObject::Create("Mission");
    go->SetActive(false);
    go->AddComponent<DynamicMission>();
    go->SetActive(true);
    engine.Step(3);

    auto* ship = engine::Object::FindObjectOfType<StoryAlly>();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->Level(), 4);
    EXPECT_EQ(ship->Name, "Allies/Sea Hawk");
    EXPECT_TRUE(ship->LocalisedName);
    EXPECT_EQ(ship->Faction, Factions::British);
    EXPECT_EQ(ship->ShipType, ShipType::Grimjaw);
    EXPECT_EQ(ship->gameObject()->tag(), "Ally");
    EXPECT_EQ(allies, std::vector<engine::Transform*>{ship->transform()});
    ASSERT_NE(ship->Hull(), nullptr);
    EXPECT_EQ(ship->Hull()->layer(), engine::LayerMask::NameToLayer("Ally"));
    ASSERT_GT(ship->health()->StartHealth, 0.0f);

    ship->health()->TakeDamage(1.0e6f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    EXPECT_EQ(fails, 1);
    PlayerData::CurrentAlly = nullptr;
}

}  // namespace
}  // namespace story_battle_test
