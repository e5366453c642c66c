// The destroy-wave mission: the fresh encounter it starts with, and waves of placed targets
// that each objective gathers and counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/kinds/DestroyWaveMission.h"
#include "game/missions/objectives/MissionDestructibles.h"
#include "game/profile/account/PlayerData.h"
#include "game/ships/core/CharacterShip.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/api/EnemyShipData.h"

namespace destroy_wave_test {
namespace {

// Stage for one mission run. The three counters record mission events as they fire, so a test can
// tell an event that never came from one that came twice.
class DestroyWaveTest : public ::testing::Test {
protected:
    // The harness member is built before this body runs, so the engine is up when the handlers are
    // added. The current encounter is static and outlives a test, so it is cleared at both ends.
    DestroyWaveTest() {
        PlayerData::CurrentEnemy.reset();
        MissionEvents::OnMissionInitialize.Add(this, [this](Mission*) { ++announced; });
        MissionEvents::OnMissionBegin.Add(this, [this] { ++begun; });
        EventManager::OnPreMissionComplete.Add(this, [this] { ++completed; });
    }
    ~DestroyWaveTest() override {
        // The scene ends while the counters that the handlers write to still exist.
        engine.Reset();
        PlayerData::CurrentEnemy.reset();
    }

    // A placed armed ship under `parent` (none: a root object).
    engine::Transform* Ship(const std::string& name, engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->AddComponent<Health>();
        go->AddComponent<CharacterShip>();
        return go->transform();
    }

    // A target group whose scene object holds `children` ships.
    std::shared_ptr<MissionDestructibles> Group(const std::string& name, int children) {
        auto group = std::make_shared<MissionDestructibles>();
        group->Root = engine::GameObject::Create(name)->transform();
        // The ships are named name0, name1 and so on. They begin as children of Root, which gives
        // the later check for a null parent its meaning.
        for (int i = 0; i < children; ++i) Ship(name + std::to_string(i), group->Root.Get());
        return group;
    }

    // The required count is passed apart from the groups, because their target lists stay unset
    // until the objective gathers them.
    static ObjectiveConditionData Destroy(std::vector<std::shared_ptr<MissionDestructibles>> groups,
                                          std::uint32_t required) {
        ObjectiveConditionData record;
        record.ConditionType = ConditionType::DestroyTargets;
        record.Destructibles = std::move(groups);
        record.RequiredTargets = required;
        return record;
    }

    // Reads the pause flag that tells a ship waiting in place from one whose wave has begun.
    static bool Paused(engine::Transform* ship) {
        return ship->GetComponent<CharacterShip>()->Pause();
    }

    engine::EngineTestHarness engine;
    int announced = 0;
    int begun = 0;
    int completed = 0;
};

// Wave 1: two groups (two placed ships; one ship and one outside target), all four to sink;
// wave 2: one group of one ship. Each wave counts the ships its objective gathered.
TEST_F(DestroyWaveTest, WavesOfPlacedGroupsAreWonByTheirKills) {
    // A record set beforehand makes the replacement visible: the mission must end up with a
    // different one, not merely with a non-null one.
    auto oldEncounter = MissionMap::Encounters::ForLevel(9, false, false);
    PlayerData::CurrentEnemy = oldEncounter;
    auto first = Group("First", 2);
    auto second = Group("Second", 1);
    engine::Transform* outside = Ship("Outside", nullptr);
    // This ship is a root object and no child of Root, so it reaches the group through this list
    // alone. It is gathered after the placed child, at index 1.
    second->destructibleItemsOutside.emplace_back(outside);
    auto last = Group("Last", 1);

    engine::GameObject* go = engine::GameObject::Create("Mission");
    // Activation is held back until both objectives are in place, since the mission starts up from
    // them.
    go->SetActive(false);
    auto* mission = go->AddComponent<DestroyWaveMission>();
    mission->Objectives.push_back(std::make_shared<MissionObjective>(
        std::vector<ObjectiveConditionData>{Destroy({first, second}, 4)}));
    mission->Objectives.push_back(std::make_shared<MissionObjective>(
        std::vector<ObjectiveConditionData>{Destroy({last}, 1)}));
    // Capturing starts before activation, so the start-up messages are in the count.
    engine::LogCapture log;
    go->SetActive(true);
    engine.Step();

    EXPECT_EQ(announced, 0) << "the wave mission does not announce its creation";
    EXPECT_EQ(begun, 1);
    // The one error is the message about null data, and it appears although a record was set
    // above.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Enemy ship data is null, creating new one"));
    ASSERT_NE(PlayerData::CurrentEnemy, nullptr);
    EXPECT_NE(PlayerData::CurrentEnemy, oldEncounter) << "always a fresh encounter";
    EXPECT_TRUE(PlayerData::CurrentEnemy->IgnoreDeath);

    // The first wave's groups gathered their targets in order; the placed ships are roots now
    // and sail (their condition began after the gathering).
    ASSERT_TRUE(first->DestructibleItems && second->DestructibleItems);
    ASSERT_EQ(first->DestructibleItems->size(), 2u);
    ASSERT_EQ(second->DestructibleItems->size(), 2u);
    EXPECT_EQ((*second->DestructibleItems)[1].Get(), outside);
    // Flattened in group order: First0, First1, Second0, Outside. Index 3 is therefore the outside
    // target.
    std::vector<engine::Transform*> wave;
    for (const auto& group : {first, second}) {
        for (const auto& t : *group->DestructibleItems) wave.push_back(t.Get());
    }
    for (engine::Transform* ship : wave) {
        EXPECT_EQ(ship->parent(), nullptr) << ship->gameObject()->name();
        EXPECT_FALSE(Paused(ship)) << ship->gameObject()->name();
    }
    EXPECT_FALSE(last->DestructibleItems) << "the next wave is gathered when its turn comes";

    // Three kills leave the wave one short of its four. The fourth, of the outside target,
    // completes 2 + 2.
    for (std::size_t i = 0; i < 3; ++i) EventManager::EnemyKilled(wave[i]);
    EXPECT_EQ(mission->CurrentObjectiveIndex, 0);
    EventManager::EnemyKilled(wave[3]);
    EXPECT_EQ(mission->CurrentObjectiveIndex, 1);
    EXPECT_TRUE(log.Contains("OBJECTIVE 1 COMPLETE"));
    // No frame has run since the last kill, so the next group is gathered within the kill event
    // itself.
    ASSERT_TRUE(last->DestructibleItems);
    ASSERT_EQ(last->DestructibleItems->size(), 1u);
    engine::Transform* straggler = (*last->DestructibleItems)[0].Get();
    EXPECT_FALSE(Paused(straggler));
    // The new wave needs a single kill, so counting this one by mistake would complete the mission
    // here.
    EventManager::EnemyKilled(wave[0]);
    EXPECT_EQ(completed, 0) << "a kill of the old wave does not count for the new one";
    EventManager::EnemyKilled(straggler);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log.Contains("MISSION COMPLETE"));
}

}  // namespace
}  // namespace destroy_wave_test
