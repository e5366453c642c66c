// The settlement quests' battle scenes on the test sea.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "game/ai/land/GroundEnemy.h"
#include "game/ai/land/GroundEnemySettlement.h"
#include "game/ai/ships/Enemy.h"
#include "game/missions/kinds/NodeNetwork.h"
#include "game/missions/kinds/SettlementCanyon.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuestData.h"
#include "tests/game/ai/AiTestSupport.h"

namespace settlement_scenes_test {
namespace {

// Loads two settlement battle scenes into the running test sea and inspects what stands there two
// steps later. The first test sets no quest and reads the scene as authored, while the second
// hands a quest to QuestManager before loading. That quest is static state which outlives a test,
// so the destructor clears it. Ships are gathered by type across the whole world, so a ship that a
// test adds itself is counted with the scene's own.
class SettlementScenesTest : public aitest::SeaTest {
protected:
    ~SettlementScenesTest() override { QuestManager::SetCurrentSettlementQuest(nullptr); }

    static std::vector<Enemy*> Ships() { return engine::Object::FindObjectsOfType<Enemy>(); }
};

TEST_F(SettlementScenesTest, SettlementSceneHasItsDefencesAndItsEnemyAtAnEnemyNode) {
    engine::SceneManager::LoadScene("Settlement", engine::LoadSceneMode::Additive);
    engine.Step(2);
    auto* defence = engine::Object::FindObjectOfType<GroundEnemySettlement>();
    ASSERT_NE(defence, nullptr);
    EXPECT_EQ(defence->groundFireables.size(), 1u);
    const auto structures = engine::Object::FindObjectsOfType<GroundEnemy>();
    EXPECT_EQ(structures.size(), 2u) << "the defence and the fort";
    engine::GameObject* enemyGraph = engine::GameObject::FindWithTag("EnemyNodeNetwork");
    ASSERT_NE(enemyGraph, nullptr);
    ASSERT_NE(engine::GameObject::FindWithTag("PlayerNodeNetwork"), nullptr);
    // One encounter for the authored Easy: its named main ship (escorts sail beside it).
    std::vector<Enemy*> ships;
    for (Enemy* ship : Ships())
        if (!ship->Name.empty()) ships.push_back(ship);
    ASSERT_EQ(ships.size(), 1u) << "one encounter for the authored Easy";
    EXPECT_EQ(ships[0]->Faction, Factions::Pirate);
    bool atNode = false;
    for (const auto& node : enemyGraph->GetComponent<NodeNetwork>()->Nodes) {
        // Any node of the enemy graph will do. The ship counts as being at a node when it is less
        // than 1 unit away.
        atNode |=
            (node.myTransform->position() - ships[0]->transform()->position()).Magnitude() < 1.0f;
    }
    EXPECT_TRUE(atNode);
}

TEST_F(SettlementScenesTest, CanyonSceneSpawnsTheQuestsShips) {
    auto quest = std::make_shared<SettlementCanyonQuestData>();
    quest->SetAmount(3);
    // The quest goes in before the load, so it is already current when the canyon's objects first
    // run.
    QuestManager::SetCurrentSettlementQuest(quest);
    Wanderer({0, 0, 200});  // one placed in the scene already
    engine::SceneManager::LoadScene("SettlementCanyon", engine::LoadSceneMode::Additive);
    engine.Step(2);
    auto* canyon = engine::Object::FindObjectOfType<SettlementCanyon>();
    ASSERT_NE(canyon, nullptr);
    EXPECT_EQ(canyon->EnemiesLeft, 1);
    // The count includes the wanderer created above, so the scene itself accounts for two of the
    // three ships.
    EXPECT_EQ(Ships().size(), 3u);
}

}  // namespace
}  // namespace settlement_scenes_test
