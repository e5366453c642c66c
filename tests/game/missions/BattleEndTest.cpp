// A whole battle end in the test sea: the three ships are registered as enemies, the last one
// sinks, the victory plays and "MissionComplete" opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/Battle/Essentials.h"
#include "content/scenes/EndAnimations.h"
#include "content/scenes/TestSea.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/ai/ships/EnemyHealth.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/battle/GameManager.h"
#include "game/missions/end/MissionFinishEvents.h"
#include "game/presentation/api/LostFocusState.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/PlayerData.h"

namespace battle_end_test {
namespace {

// Sinks three ships one after another and checks at set times when the victory banner shows and
// when the menu follows. The fixture loads the sea first, adds the victory scene on top and then
// instantiates the two managers and the end menus, with a frame after each stage. The test hangs
// health on the ships, registers them with EventManager and lets StepSeconds carry the end
// sequence forward. Menus, time scale and focus flag are static, so the fixture sets them itself.
class BattleEndTest : public ::testing::Test {
protected:
    BattleEndTest() {
        Quorvale::UI::MenuManager::SetGlobalMenus(nullptr);
        engine::SceneManager::LoadScene(content::TestSea::kSceneName);
        engine.Step();
        // Additive keeps the sea loaded; a plain load would replace it, and the ships could no
        // longer be found by name.
        engine::SceneManager::LoadScene(content::EndAnimations::kVictoryScene,
                                        engine::LoadSceneMode::Additive);
        engine.Step();
        for (const char* path :
             {content::Essentials::kSpawnManager, content::Essentials::kGameManager,
              content::EndAnimations::kEndMenus}) {
            engine::Object::Instantiate(engine::Templates::Find(path));
        }
        engine.Step();
    }
    // The victory leaves PauseOnLostFocus false, and static values outlive the fixture, so later
    // tests would inherit it.
    ~BattleEndTest() override {
        engine::Time::SetTimeScale(1.0f);
        LostFocusState::PauseOnLostFocus = true;
    }

    engine::EngineTestHarness engine{0.05f};
};

TEST_F(BattleEndTest, SinkingTheLastShipPlaysTheVictoryAndOpensMissionComplete) {
    PlayerData::CurrentEnemy = std::make_shared<MissionMap::EnemyShipData>();
    std::vector<EnemyHealth*> ships;
    for (const char* name : content::TestSea::kShipNames) {
        engine::GameObject* ship = engine::GameObject::Find(name);
        ASSERT_NE(ship, nullptr) << name;
        auto* health = ship->AddComponent<EnemyHealth>();
        health->StartHealth = 100.0f;
        health->ResetHealth();
        ships.push_back(health);
        EventManager::RegisterEnemy(ship->transform());
    }
    GameManager* manager = GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The count is of ships still to sink, not of ships sunk: three registrations make it 3, three
    // kills bring it to 0.
    EXPECT_EQ(manager->KillCount(), 3);
    auto* menus = Quorvale::UI::MenuManager::Instance();
    ASSERT_NE(menus, nullptr);
    auto* sequence = engine::Object::FindObjectOfType<MissionFinishEvents>();
    ASSERT_NE(sequence, nullptr);
    ASSERT_EQ(sequence->enableOnMissionComplete.size(), 1u);
    engine::GameObject* banner = sequence->enableOnMissionComplete[0].Get();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->activeSelf());

    ships[0]->SetKill();
    ships[1]->SetKill();
    // This wait is longer than the 1.6 s in which the banner must appear below, so a victory
    // started by the second sinking would be seen here.
    engine.StepSeconds(2.0f);
    EXPECT_FALSE(banner->activeSelf()) << "one ship is still afloat";

    ships[2]->SetKill();
    EXPECT_EQ(manager->KillCount(), 0);
    engine.StepSeconds(1.6f);
    EXPECT_TRUE(banner->activeSelf()) << "the victory plays";
    EXPECT_NE(menus->CurrentMenuName(), "MissionComplete");

    // The menu is checked 1.6 + 3.0 = 4.6 s after the last sinking, when the banner must be off
    // again.
    engine.StepSeconds(3.0f);
    EXPECT_EQ(menus->CurrentMenuName(), "MissionComplete");
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_FALSE(LostFocusState::PauseOnLostFocus);
}

}  // namespace
}  // namespace battle_end_test
