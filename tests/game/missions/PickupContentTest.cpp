// The shipped pickup and rescue battles: each mission scene, loaded with the battle's
// essentials, finds what its mission and its conditions consult.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/prefabs/Battle/PickupMissions.h"
#include "content/prefabs/Enemies/Enemies.h"
#include "content/scenes/Battle.h"
#include "content/scenes/PickupMissionScenes.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/kinds/PickupMission.h"
#include "game/missions/objectives/MissionContentCheck.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuests.h"

namespace pickup_content_test {
namespace {

// Loads battle scenes through the scene manager, steps a few frames and examines what stands in
// them. The essentials scene goes in first and the mission scene is added beside it;
// MissionContentCheck then returns a list of problems, which Lines joins into the failure message.
// One test also sets a settlement quest before loading and follows it into the mission, its HUD
// and its guards. The current quest is static state in QuestManager, so the fixture clears it
// before and after each test.
std::string Lines(const std::vector<std::string>& problems) {
    std::string out;
    for (const auto& p : problems) out += p + "\n";
    return out;
}

class PickupContentTest : public ::testing::Test {
protected:
    PickupContentTest() { Clear(); }
    // The explicit reset is needed because the harness member is destroyed only after this body:
    // the scene objects go while the test's quest is still set, and the quest is cleared after
    // them.
    ~PickupContentTest() override {
        engine.Reset();
        Clear();
    }
    static void Clear() { QuestManager::SetCurrentSettlementQuest(nullptr); }

    engine::EngineTestHarness engine{0.05f};
};

TEST_F(PickupContentTest, EveryMissionSceneFindsItsHudAndItsMissionsBesideTheEssentials) {
    using content::PickupMissionScenes;
    for (const char* scene : {PickupMissionScenes::kPickup, PickupMissionScenes::kEventPickup,
                              PickupMissionScenes::kRandomPickup, PickupMissionScenes::kRescue,
                              PickupMissionScenes::kRandomRescue}) {
        SCOPED_TRACE(scene);
        // Starts each scene from an empty engine, so that no object left by the former scene can
        // satisfy this one's check.
        engine.Reset();
        engine::SceneManager::LoadScene(content::Battle::kEssentials);
        engine.Step();
        // Additive loading keeps the essentials, and with them the pickup HUD, beside the mission.
        engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Additive);
        engine.Step(2);
        const auto problems = MissionContentCheck::CheckCollectAndRescue();
        EXPECT_TRUE(problems.empty()) << Lines(problems);
    }
}

TEST_F(PickupContentTest, AShippedCollectBattlePlacesItsPickupsWithGuardsProtectingThem) {
    auto quest = std::make_shared<SettlementCollectQuest>();
    quest->pickupTemplates = {engine::Templates::Find(content::PickupMissions::kCrewPickup)};
    quest->pickupAmount = 3;
    quest->iconIndex = 0;
    quest->maxRange = 250.0f;
    quest->radius = 20.0f;
    quest->enemyTemplate = engine::Templates::Find(content::Enemies::kGuard);
    quest->enemyAmount = 3;
    // The quest has to be current before the scenes load, since the mission reads its amounts when
    // it starts.
    QuestManager::SetCurrentSettlementQuest(std::make_shared<SettlementCollectQuestData>(quest));
    engine::SceneManager::LoadScene(content::Battle::kEssentials);
    engine.Step();
    engine::SceneManager::LoadScene(content::PickupMissionScenes::kPickup,
                                    engine::LoadSceneMode::Additive);
    engine.Step(2);

    auto* mission = engine::Object::FindObjectOfType<PickupMission>();
    ASSERT_NE(mission, nullptr);
    ASSERT_EQ(mission->pickupTargets.size(), 3u);
    ASSERT_NE(mission->UIBehaviour, nullptr);
    EXPECT_EQ(mission->UIBehaviour->collectText->text(), "0/3");
    EXPECT_TRUE(mission->UIBehaviour->gameTypeIcons[0]->activeSelf());
    EXPECT_FALSE(mission->UIBehaviour->gameTypeIcons[1]->activeSelf());
    // Three guards for three pickups gives one each. The n-th guard found must protect the n-th
    // pickup, so the loop relies on guards being found in placement order.
    int guarded = 0;
    for (auto* guard : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
        auto* tree = guard->GetComponentInChildren<engine::bt::BehaviorTree>();
        ASSERT_NE(tree, nullptr);
        auto variable = tree->GetVariable("ProtectObject");
        ASSERT_NE(variable, nullptr) << "the guard tree reads \"ProtectObject\"";
        auto* target =
            std::get<engine::Ref<engine::GameObject>>(variable->GetValue().storage()).Get();
        EXPECT_EQ(target, mission->pickupTargets[static_cast<std::size_t>(guarded)].Get());
        ++guarded;
    }
    EXPECT_EQ(guarded, 3);
}

TEST_F(PickupContentTest, APickupSceneWithoutTheEssentialsIsReported) {
    engine::SceneManager::LoadScene(content::PickupMissionScenes::kPickup);
    engine.Step();
    const auto problems = MissionContentCheck::CheckCollectAndRescue();
    // A missing HUD counts as exactly one problem. The assertion also guards the read of
    // problems[0] below.
    ASSERT_EQ(problems.size(), 1u) << Lines(problems);
    EXPECT_NE(problems[0].find("pickup HUD"), std::string::npos);
}

}  // namespace
}  // namespace pickup_content_test
