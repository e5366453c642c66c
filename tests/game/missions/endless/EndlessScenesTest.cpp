// The endless and fort-defence scene sets as the scene loader loads them: the first wave at
// sea, its end on the endless end screen and the next wave; the fort, its dialogue and the
// attackers sent after it.
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "game/ai/land/FortBehaviour.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/endless/EndlessManager.h"
#include "game/missions/endless/EndlessRewardsUI.h"
#include "game/missions/endless/SettlementFortDefence.h"
#include "game/presentation/api/LostFocusState.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/Health.h"

namespace endless_scenes_test {
namespace {

// Loads the shipped scene sets through LoadInScenes and plays them by stepping the harness, so a
// test sees the menus, ships and saves working together. Each test gets its own engine and data
// folder; process-wide state is set in the constructor and put back in the destructor.
class EndlessScenesTest : public ::testing::Test {
protected:
    // Both members exist before this body runs, so the data folder can be set here. The fixed seed
    // makes the random draws repeat from run to run. The ship profile and the global menus are
    // static and would otherwise carry over from an earlier test. Types and modules are registered
    // before a test asks for a scene.
    EndlessScenesTest() {
        engine::Paths::SetDataDir(dataDir.path());
        engine::Random::InitState(99);
        ShipProfile::Set(nullptr);
        Quorvale::UI::MenuManager::SetGlobalMenus(nullptr);
        RegisterContentTypes();
        engine::RegisterPhysicsModule();
        engine::RegisterNavModule();
        engine::Input::Install();
        BattleLayers::Ensure();
    }
    // The engine is reset while its data folder still exists, then the time scale and the focus
    // flag are restored for the next test in the process.
    ~EndlessScenesTest() override {
        engine.Reset();
        engine::Time::SetTimeScale(1.0f);
        LostFocusState::PauseOnLostFocus = true;
    }

    // A sunk ship can still have its object in the scene, so ships are counted by living health
    // and not by existence. The pointers are raw; ask again after stepping rather than keeping
    // them.
    static std::vector<Enemy*> Afloat() {
        std::vector<Enemy*> out;
        for (Enemy* e : engine::Object::FindObjectsOfType<Enemy>()) {
            if (e->health() && e->health()->IsAlive()) out.push_back(e);
        }
        return out;
    }

    // Runs the button's handler directly, without pointer input. Hidden buttons of the same name
    // are passed over and the first visible match wins. Finding none records a failure but doesn't
    // stop the test.
    static void Click(const char* name) {
        for (auto* button : engine::Object::FindObjectsOfType<Quorvale::UI::UIButton>()) {
            if (button->gameObject()->name() == name && button->gameObject()->activeInHierarchy()) {
                button->onClick.Invoke();
                return;
            }
        }
        ADD_FAILURE() << "no button " << name << " is shown";
    }

    // Declared before the engine so that it is destroyed after it.
    engine::TempFolder dataDir;
    engine::EngineTestHarness engine;
};

TEST_F(EndlessScenesTest, AClearedWaveEndsOnTheEndScreenAndContinuingStartsTheNext) {
    LoadInScenes::Instance()->LoadEndless();
    // A loaded scene alone is not enough: the wait also needs a living enemy, so the checks below
    // don't run before the wave has spawned.
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded("Endless") && !Afloat().empty(); }, 30 * 20));
    engine.Step(2);
    EndlessManager* mode = EndlessManager::Instance();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->CurrentWave(), 0);
    // Budget 2 at wave 0 buys two of the light hull, of level 1.
    ASSERT_EQ(Afloat().size(), 2u);
    for (Enemy* e : Afloat()) {
        EXPECT_EQ(e->ShipType, ShipType::El_Gigante);
        EXPECT_EQ(e->Level(), 1);
    }
    auto* menus = Quorvale::UI::MenuManager::Instance();
    ASSERT_NE(menus, nullptr);

    // The list is built once, before the first hit, so ships dropping out of Afloat during the
    // loop don't disturb it.
    for (Enemy* e : Afloat()) {
        e->health()->TakeDamage(1.0e6f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    }
    ASSERT_TRUE(
        engine.StepUntil([&] { return menus->CurrentMenuName() == "EndlessComplete"; }, 30 * 10));
    engine.StepSeconds(1.0f);
    auto* track = engine::Object::FindObjectOfType<Quorvale::Endless::EndlessRewardsUI>();
    ASSERT_NE(track, nullptr);
    ASSERT_NE(track->Data, nullptr);
    // Twenty fixed rewards, one for every fifth wave, cover the first hundred waves; the two
    // infinite pools serve the waves after that.
    EXPECT_EQ(track->Data->Rewards.size(), 20u);
    EXPECT_GE(track->Data->InfiniteNormalRewards.size(), 4u);
    EXPECT_GE(track->Data->InfiniteSpecialRewards.size(), 4u);
    EXPECT_EQ(track->curWave, 1);
    // The default of -1 tells a checkpoint that was never stored from a stored 0. Clearing wave 0,
    // which has no reward, stores 1 at once.
    EXPECT_EQ(SecurePlayerPrefs::GetInt(EndlessManager::kCheckpointKey, -1), 1);
    EXPECT_FALSE(track->pool.empty());

    Click("Continue");
    // No step lies between the click and these two checks, so the menu and the time scale must
    // change inside the handler itself.
    EXPECT_EQ(menus->CurrentMenuName(), "GameUI");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    engine.Step(2);
    EXPECT_EQ(mode->CurrentWave(), 1);
    EXPECT_EQ(static_cast<int>(Afloat().size()), mode->enemyCounter);
    EXPECT_GE(mode->enemyCounter, 2);
}

TEST_F(EndlessScenesTest, TheFortDefenceSendsItsAttackersAfterTheAlliedFort) {
    LoadInScenes::Instance()->LoadFortDefence();
    ASSERT_TRUE(engine.StepUntil(
        [] {
            engine::GameObject* dialogue = engine::GameObject::Find("Dialogue");
            return engine::SceneManager::IsLoaded("SettlementFortDefence") && dialogue &&
                   dialogue->activeInHierarchy();
        },
        30 * 20));
    // The fort battle is reached through the same singleton as the endless mode; the cast gives
    // null if another mode was loaded.
    auto* battle = dynamic_cast<SettlementFortDefence*>(EndlessManager::Instance());
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->FortAlly, nullptr);
    EXPECT_NE(battle->FortAlly->GetComponent<FortBehaviour>(), nullptr);
    EXPECT_EQ(battle->WaveNumber->text(), "1/5");
    // Ships are held back until the dialogue is clicked away.
    EXPECT_TRUE(Afloat().empty());

    Click("Continue");
    engine.Step(2);
    ASSERT_EQ(Afloat().size(), 1u);
    auto* tree = Afloat().front()->GetComponent<engine::bt::BehaviorTree>();
    ASSERT_NE(tree, nullptr);
    auto follow = tree->GetVariable("FollowTarget");
    ASSERT_NE(follow, nullptr);
    const engine::bt::VariableValue value = follow->GetValue();
    const auto& stored = value.storage();
    // Checked first because std::get throws when the variant holds another type.
    ASSERT_TRUE(std::holds_alternative<engine::Ref<engine::GameObject>>(stored));
    EXPECT_EQ(std::get<engine::Ref<engine::GameObject>>(stored).Get(), battle->FortAlly.Get());
}

}  // namespace
}  // namespace endless_scenes_test
