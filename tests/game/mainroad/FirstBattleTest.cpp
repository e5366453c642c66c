// The first battle as the scene loader puts it together: the open sea, the battle's essentials,
// the victory and defeat sequences and the encounter. The player's ship sails under scripted
// keys and fires its broadsides at the nearest enemy until every enemy has sunk; or it waits
// to be sunk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/Battle.h"
#include "content/scenes/EndAnimations.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/ui/Button.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/battle/GameManager.h"
#include "game/missions/end/MissionFinishEvents.h"
#include "game/missions/objectives/MissionEvents.h"
#include "game/presentation/menus/LostFocusState.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/control/Player.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/Health.h"

namespace {

using engine::Vector3;

class FirstBattleTest : public ::testing::Test {
protected:
    FirstBattleTest() {
        // A fresh data folder, a seeded random and a wall clock that moves with the frames.
        engine::Paths::SetDataDir(dataDir.path());
        engine::DateTime::SetFixedLocalOffset(engine::TimeSpan());
        engine::DateTime::SetClock([] {
            return engine::DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc) +
                   engine::TimeSpan::FromSeconds(engine::Time::unscaledTime());
        });
        engine::Random::InitState(1234);
        EventManager::ClearAll();
        MissionEvents::ClearAll();
        PlayerData::ResetForTests();
        ShipProfile::Set(nullptr);
        Quorvale::UI::MenuManager::SetGlobalMenus(nullptr);
        RegisterContentTypes();
        engine::RegisterPhysicsModule();
        engine::RegisterNavModule();
        engine::Input::Install();
        BattleLayers::Ensure();
        auto encounter = std::make_shared<MissionMap::EnemyShipData>();
        encounter->Experience = kExperience;
        encounter->GoldReward = std::make_shared<InventoryItem>(ItemType::None, kGold);
        PlayerData::CurrentEnemy = encounter;
        EventManager::OnRegisterEnemy.Add([this](engine::Transform*) { ++registered; });
        engine::SceneManager::LoadScene("Battlemap_OpenSea");
        for (const char* scene :
             {content::Battle::kEssentials, content::EndAnimations::kVictoryScene,
              content::EndAnimations::kDefeatScene, content::Battle::kMissionDestroy}) {
            engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Additive);
        }
        engine.Step(3);
    }
    ~FirstBattleTest() override {
        engine::Input::SetSource(nullptr);
        EventManager::ClearAll();
        MissionEvents::ClearAll();
        PlayerData::ResetForTests();
        engine::Time::SetTimeScale(1.0f);
        LostFocusState::PauseOnLostFocus = true;
        SecurePlayerPrefs::ResetForTests();
        engine::DateTime::SetClock({});
        engine::DateTime::SetFixedLocalOffset(std::nullopt);
    }

    static std::vector<Enemy*> Afloat() {
        std::vector<Enemy*> out;
        for (Enemy* e : engine::Object::FindObjectsOfType<Enemy>()) {
            if (e->health() && e->health()->IsAlive()) out.push_back(e);
        }
        return out;
    }

    static MissionFinishEvents* Sequence(const char* scene) {
        engine::GameObject* root = engine::GameObject::Find(scene);
        return root ? root->GetComponent<MissionFinishEvents>() : nullptr;
    }

    static void Click(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        go->GetComponent<engine::Button>()->onClick.Invoke();
    }

    static std::string SavedBytes() {
        std::ifstream in(SecurePlayerPrefs::SaveFilePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    static constexpr int kExperience = 40;
    static constexpr int kGold = 50;
    engine::TempFolder dataDir{"mainroad"};
    int registered = 0;
    engine::EngineTestHarness engine{1.0f / 30.0f};
};

TEST_F(FirstBattleTest, BroadsidesSinkTheEncounterAndTheVictoryOpensMissionComplete) {
    engine::GameObject* ship = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(ship, nullptr) << "the spawner put the player's ship to sea";
    Player* player = ship->GetComponent<Player>();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(static_cast<int>(Afloat().size()), content::Battle::kEncounterShips);
    EXPECT_EQ(registered, content::Battle::kEncounterShips);
    GameManager* manager = GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->KillCount(), content::Battle::kEncounterShips);
    int kills = 0;
    EventManager::OnEnemyKilled.Add([&](engine::Transform*) { ++kills; });

    engine::ScriptedInput script;
    script.At(0).KeyDown(engine::KeyCode::UpArrow);
    script.At(60).KeyUp(engine::KeyCode::UpArrow);
    engine::Input::SetSource(&script);

    // Every second the guns turn to the side of the nearest enemy and fire.
    int frame = 0;
    auto fightOn = [&] {
        const std::vector<Enemy*> enemies = Afloat();
        if (enemies.empty()) return true;
        if (frame++ % 30 == 0) {
            const Vector3 at = player->transform()->position();
            Enemy* nearest = enemies.front();
            for (Enemy* e : enemies) {
                if (Vector3::Distance(e->transform()->position(), at) <
                    Vector3::Distance(nearest->transform()->position(), at))
                    nearest = e;
            }
            const Vector3 local =
                player->transform()->InverseTransformPoint(nearest->transform()->position());
            EventManager::SetCameraYaw(local.x >= 0.0f ? 90.0f : 270.0f);
            EventManager::FireInput();
        }
        return false;
    };
    ASSERT_TRUE(engine.StepUntil(fightOn, 30 * 180)) << Afloat().size() << " ships afloat";
    EXPECT_TRUE(player->health()->IsAlive());
    EXPECT_EQ(kills, content::Battle::kEncounterShips);
    EXPECT_EQ(manager->KillCount(), 0);

    MissionFinishEvents* victory = Sequence(content::EndAnimations::kVictoryScene);
    ASSERT_NE(victory, nullptr);
    engine::GameObject* banner = victory->enableOnMissionComplete[0].Get();
    auto* menus = Quorvale::UI::MenuManager::Instance();
    ASSERT_NE(menus, nullptr);
    EXPECT_TRUE(engine.StepUntil([&] { return banner->activeSelf(); }, 30 * 5))
        << "the victory plays";
    EXPECT_TRUE(
        engine.StepUntil([&] { return menus->CurrentMenuName() == "MissionComplete"; }, 30 * 8));
}

}  // namespace
