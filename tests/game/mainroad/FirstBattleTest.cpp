// The first battle as the scene loader puts it together: the open sea, the battle's essentials,
// the victory and defeat sequences and the encounter. A finger on the battle screen's controls
// sails the player's ship at the nearest enemy and fires until every enemy has sunk; or the
// ship waits to be sunk. The end screens' buttons are pressed through the screen too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "content/scenes/Battle.h"
#include "content/scenes/EndAnimations.h"
#include "content/scenes/MissionMapScenes.h"
#include "content/scenes/MissionMapView.h"
#include "content/scenes/TreasureHunt.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/scene/HubManager.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/battle/GameManager.h"
#include "game/missions/battle/MissionQuitButton.h"
#include "game/missions/end/MissionFinishEvents.h"
#include "game/missions/kinds/HiddenTreasureMission.h"
#include "game/presentation/api/LostFocusState.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/control/Player.h"
#include "game/ships/control/TouchPanel.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/Health.h"
#include "game/startup/GameStartup.h"
#include "game/worldmap/api/IWorldMap.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "tests/game/mainroad/RoadBattle.h"
#include "tests/game/mainroad/RoadBroadsides.h"
#include "tests/game/mainroad/RoadMap.h"

namespace first_battle_test {
namespace {

using engine::Vector3;

class FirstBattleTest : public road::RoadBattle {
protected:
    static MissionFinishEvents* Sequence(const char* scene) {
        engine::GameObject* root = engine::GameObject::Find(scene);
        return root ? root->GetComponent<MissionFinishEvents>() : nullptr;
    }

    // The local file once the game's file writer has written what was saved.
    static std::string SavedBytes() {
        engine::WaitForFileWrites();
        std::ifstream in(SecurePlayerPrefs::SaveFilePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The player's hand on the screen, until the encounter has sunk.
    bool SinkTheEncounter(Player* player) {
        return road::SinkByBroadsides(finger, engine, player, Afloat);
    }

    // The whole victory: the encounter sunk, the sequence played, the rewards claimed and the
    // profile saved. Returns the save file.
    std::string PlayToVictory() {
        Player* player = engine::GameObject::FindWithTag("Player")->GetComponent<Player>();
        if (!SinkTheEncounter(player)) return {};
        auto* menus = Quorvale::UI::MenuManager::Instance();
        if (!engine.StepUntil([&] { return menus->CurrentMenuName() == "MissionComplete"; },
                              30 * 12))
            return {};
        if (!engine.StepUntil([] { return Shown("NormalClaim"); }, 30 * 10)) return {};
        Press("NormalClaim");
        if (!engine.StepUntil([] { return Shown("NavButtons"); }, 30 * 10)) return {};
        engine.Step();
        return SavedBytes();
    }
};

// The battle as the map starts it: the finger taps the roaming ship nearest to the player's
// ship (or, while none is on the screen, the sea towards it) until an engagement asks whether
// to fight; "BATTLE" loads the battle of that ship's record, and after the victory the map puts
// the ship back where the encounter began.
TEST_F(FirstBattleTest, TapsSailTheMapShipToARoamingShipWhoseEncounterIsTheBattle) {
    engine::Screen::SetResolution(1280, 720);
    PrepareRun();
    LoadInScenes::Instance()->LoadMissionMap();
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return MissionMap::MissionMap::Instance() &&
                   engine::SceneManager::IsLoaded(content::Battle::kMapPlaceholder);
        },
        30 * 20));
    engine.Step(30);
    if (Shown("TutorialClose")) Press("TutorialClose");
    engine::GameObject* ship = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
    ASSERT_NE(ship, nullptr);
    auto* player = ship->GetComponent<MissionMap::PlayerMapShip>();
    ASSERT_NE(player, nullptr);

    int tapsOnShips = 0;
    ASSERT_TRUE(road::SailToARoamingShip(finger, engine, tapsOnShips));
    const std::shared_ptr<MissionMap::EnemyShipData> record = PlayerData::CurrentEnemy;
    ASSERT_NE(record, nullptr) << "the engaged ship's record is the next battle's enemy";
    const MapLocationSaveData saved = PlayerData::MapLocationSaveData;
    EXPECT_EQ(saved.MissionMapState, MissionMapState::MissionMap);
    EXPECT_LT((saved.Position - ship->transform()->position()).Magnitude(), 5.0f)
        << "the ship's place is saved where the encounter began";
    EXPECT_GT(tapsOnShips, 0) << "the finger tapped a roaming ship";

    ASSERT_TRUE(engine.StepUntil(
        [] { return road::Finger::Blocked(content::MissionMapView::kBattleButton).empty(); }, 30))
        << road::Finger::Blocked(content::MissionMapView::kBattleButton);
    Press(content::MissionMapView::kBattleButton);
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return engine::SceneManager::IsLoaded(content::Battle::kMissionDestroy) &&
                   !Afloat().empty();
        },
        30 * 20));
    EXPECT_FALSE(engine::SceneManager::IsLoaded(content::MissionMapScenes::kMap));
    EXPECT_EQ(PlayerData::CurrentEnemy, record);
    engine.Step(2);
    const std::size_t adds = record->Adds ? record->Adds->size() : 0;
    EXPECT_EQ(Afloat().size(), 1 + adds) << "the record's ship and its escorts are at sea";

    // The victory, past the loot, and back to the map.
    bool won = false;
    for (int frame = 0; frame < 30 * 90 && !won; ++frame) {
        for (Enemy* e : Afloat())
            e->health()->TakeDamage(1.0e9f, ProjectileType::Cannonball, e->transform()->position(),
                                    nullptr, nullptr);
        won = Shown("NormalClaim") || Shown("TransferAll");
        if (!won) engine.Step();
    }
    ASSERT_TRUE(won);
    ASSERT_TRUE(finger.UntilPastTheLoot("NormalClaim", 30 * 15));
    Press("NormalClaim");
    ASSERT_TRUE(engine.StepUntil([] { return Shown("NavButtons"); }, 30 * 10));
    engine.Step();
    Press("Map");
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return MissionMap::MissionMap::Instance() &&
                   engine::GameObject::Find(content::MissionMapScenes::kPlayer) != nullptr;
        },
        30 * 20));
    engine.Step(3);
    engine::GameObject* back = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
    ASSERT_NE(back, nullptr);
    EXPECT_LT((back->transform()->position() - saved.Position).Magnitude(), 1.0f)
        << "the map puts the ship back at its saved place";
}

TEST_F(FirstBattleTest, BroadsidesSinkTheEncounterAndTheRewardsAreSavedBeforeTheWorldMap) {
    StartBattle();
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
    MissionFinishEvents* victory = Sequence(content::EndAnimations::kVictoryScene);
    ASSERT_NE(victory, nullptr);
    engine::GameObject* banner = victory->enableOnMissionComplete[0].Get();
    bool bannerShown = false;

    ASSERT_TRUE(SinkTheEncounter(player)) << Afloat().size() << " ships afloat";
    EXPECT_TRUE(player->health()->IsAlive());
    EXPECT_EQ(kills, content::Battle::kEncounterShips);
    EXPECT_EQ(manager->KillCount(), 0);
    auto* menus = Quorvale::UI::MenuManager::Instance();
    ASSERT_NE(menus, nullptr);
    ASSERT_TRUE(engine.StepUntil(
        [&] {
            bannerShown = bannerShown || banner->activeSelf();
            return menus->CurrentMenuName() == "MissionComplete";
        },
        30 * 12));
    EXPECT_TRUE(bannerShown) << "the victory played before the end screen";

    // The screen counts the rewards up; the claim pays them into the profile, which is saved.
    Account* account = Account::Instance();
    const int goldBefore = account->HardCurrency();
    const int xpBefore = account->Experience();
    ASSERT_TRUE(engine.StepUntil([] { return Shown("NormalClaim"); }, 30 * 10));
    Press("NormalClaim");
    EXPECT_EQ(account->HardCurrency(), goldBefore + kGold);
    EXPECT_GT(account->Experience(), xpBefore);
    ASSERT_TRUE(engine.StepUntil([] { return Shown("NavButtons"); }, 30 * 10));
    engine.Step();
    EXPECT_FALSE(SavedBytes().empty());
    ASSERT_TRUE(std::filesystem::exists(SecurePlayerPrefs::SaveFilePath()));
    // A new run of the game reads the rewards back from the file.
    mainroad::ReadSaveAgain();
    engine.Step(5);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("HardCurrency", -1), goldBefore + kGold);

    // The world map follows.
    Press("Map");
    EXPECT_TRUE(
        engine.StepUntil([] { return engine::SceneManager::IsLoaded("MissionMap"); }, 30 * 20));
    EXPECT_FALSE(engine::SceneManager::IsLoaded(content::Battle::kEssentials));
    // The world map: its controller sends the roaming ships out, and no battle starts by
    // itself.
    ASSERT_TRUE(
        engine.StepUntil([] { return MissionMap::MissionMap::Instance() != nullptr; }, 30 * 5));
    engine.Step(30 * 5);
    EXPECT_FALSE(engine::SceneManager::IsLoaded(content::Battle::kEssentials));
    EXPECT_GE(MissionMap::MissionMap::Instance()->NpcSpawnedShips().size(),
              static_cast<size_t>(content::MissionMapScenes::kInitialShips));
}

// The player's ship, coming into the battle nearly sunk, does not fight back: the encounter
// sinks it, the defeat plays, "MissionFail" opens and the port follows.
TEST_F(FirstBattleTest, ASunkPlayerSeesTheDefeatAndGoesToPort) {
    engine::Screen::SetResolution(1280, 720);
    hullAtStart = 0.05f;
    StartBattle();
    int playerKilled = 0;
    EventManager::OnPlayerKilled.Add([&] { ++playerKilled; });
    MissionFinishEvents* defeat = Sequence(content::EndAnimations::kDefeatScene);
    ASSERT_NE(defeat, nullptr);
    engine::GameObject* banner = defeat->enableOnMissionFail[0].Get();
    bool bannerShown = false;
    auto* menus = Quorvale::UI::MenuManager::Instance();
    ASSERT_NE(menus, nullptr);
    ASSERT_TRUE(engine.StepUntil([&] { return playerKilled > 0; }, 30 * 240))
        << "the encounter sinks the player's ship";
    ASSERT_TRUE(engine.StepUntil(
        [&] {
            bannerShown = bannerShown || banner->activeSelf();
            return menus->CurrentMenuName() == "MissionFail";
        },
        30 * 40))
        << "menu " << menus->CurrentMenuName();
    EXPECT_TRUE(bannerShown) << "the defeat played before the end screen";
    EXPECT_FALSE(Afloat().empty()) << "the encounter sails on";
    ASSERT_TRUE(engine.StepUntil([] { return Shown("NavButtons"); }, 30 * 10));
    EXPECT_GT(OnScreen(1280, 720), 5) << "the defeat screen lies on the screen";
    const auto& drawn = engine::Rendering::NullBackend()->lastFrame();
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const engine::DrawCall& c) {
        return c.effect == engine::ScreenEffect::Vignette && c.effectIntensity > 0.0f &&
               c.rect.width >= 1280.0f && c.rect.height >= 720.0f;
    })) << "the lost battle darkens from the screen's edges";
    Press("Port");
    EXPECT_TRUE(
        engine.StepUntil([] { return engine::SceneManager::IsLoaded("HubEssentials"); }, 30 * 20));
    EXPECT_FALSE(engine::SceneManager::IsLoaded(content::Battle::kEssentials));
    // The harbour: its manager marks the save for Continue, and "SET SAIL" takes the ship out.
    EXPECT_NE(engine::Object::FindObjectOfType<Quorvale::Hub::HubManager>(), nullptr);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("LoadHub", 0), 1);
    // Once the loading screen has cleared, the button takes the finger.
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Blocked("SetSail").empty(); }, 30 * 2))
        << road::Finger::Blocked("SetSail");
    Press("SetSail");
    ASSERT_TRUE(
        engine.StepUntil([] { return engine::SceneManager::IsLoaded("MissionMap"); }, 30 * 20));
    // On the world map its button "StartBattle" offers the next battle.
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Blocked("StartBattle").empty(); }, 30 * 2))
        << road::Finger::Blocked("StartBattle");
    Press("StartBattle");
    EXPECT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::Battle::kEssentials); }, 30 * 5));
}

// Two runs of the same scripted battle with the same seed, frame time and clock write the same
// save file. Each run is a process of its own that starts from the same state, as two runs of
// the game do.
TEST_F(FirstBattleTest, TheSameScriptedBattleWritesTheSameSaveFile) {
    auto run = [this](const std::string& name) {
        const std::string out = (dataDir.path() / (name + ".bin")).string();
        const pid_t child = fork();
        if (child == 0) {
            dataRoot = dataDir.path() / name;
            StartBattle();
            const std::string bytes = PlayToVictory();
            std::ofstream(out, std::ios::binary) << bytes;
            _exit(bytes.empty() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run did not finish";
        std::ifstream in(out, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string first = run("first");
    const std::string second = run("second");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.size(), second.size());
    EXPECT_TRUE(first == second) << "the two save files differ";
}

TEST_F(FirstBattleTest, ATreasureHuntEndsOnTheFoundTreasure) {
    PrepareRun();
    PlayerData::CurrentTreasureID = TreasureID::Treasure_2;
    Account::Instance()->ActiveTreasureMaps.SetProperty({TreasureID::Treasure_2});
    // The treasure catalogue's scenes for this treasure: the islands and its own hiding place.
    const auto scenes = providers::Provider<IWorldMap>::Get().CurrentTreasure();
    ASSERT_TRUE(scenes);
    EXPECT_EQ(scenes->MapSceneName, "Battlemap_Islands");
    EXPECT_EQ(scenes->TreasureSceneName, "HiddenTreasure_2");
    LoadInScenes::Instance()->LoadTreasureGameplay();
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return engine::SceneManager::IsLoaded(content::TreasureHunt::kMissionScene) &&
                   engine::GameObject::FindWithTag("Player") != nullptr;
        },
        30 * 20));
    engine.Step(3);
    auto* mission = engine::Object::FindObjectOfType<HiddenTreasureMission>();
    ASSERT_NE(mission, nullptr);
    // The ship starts 210 units from the treasure: inside the close band.
    EXPECT_EQ(mission->treasureDistance, HiddenTreasureMission::TreasureDistance::Close);
    auto* quit = engine::Object::FindObjectOfType<MissionQuitButton>();
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->_state, MissionQuitButton::MissionState::TreasureMission);
    EXPECT_FALSE(Shown("ShowTreasure"));

    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    auto* body = player->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    body->MovePosition(content::TreasureHunt::TreasureSpot(1));
    ASSERT_TRUE(engine.StepUntil([] { return Shown("ShowTreasure"); }, 30 * 2))
        << "the collect panel shows at the treasure";
    Press("Collect");
    EXPECT_EQ(Account::Instance()->CollectedTreasures.HardSetProperty(),
              std::vector<TreasureID>{TreasureID::Treasure_2});
    EXPECT_TRUE(Account::Instance()->ActiveTreasureMaps.HardSetProperty().empty());
    ASSERT_TRUE(engine.StepUntil([] { return Shown("MissionComplete"); }, 30 * 6))
        << "the treasure's victory plays and opens the victory menu";
}

}  // namespace
}  // namespace first_battle_test
