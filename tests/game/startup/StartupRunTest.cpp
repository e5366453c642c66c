#include <chrono>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "game/hub/menus/Building.h"
#include "game/hub/scene/HubManager.h"
#include "game/liveops/ads/AAdsHandler.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadTitle.h"
#include "tests/game/startup/StartupFixture.h"

namespace startup_test::startup_run_test {
namespace {

// The whole start-up from the first scene of the build through the title screen to the first
// place, with the game's own stand-ins (permission held, sign-in succeeds) in a data folder the
// test owns.
class StartupRunTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        engine::SceneBuilders::SetBuildList({"Boot", "Initialization"});
    }
    // Boots, presses CONTINUE on the title screen (NEW GAME without a save) and runs until
    // `place` is loaded.
    bool BootTo(const char* place) {
        engine::SceneManager::LoadScene("Boot");
        if (!mainroad::PressAtTheTitle(
                finger_, [this](auto&& done, int frames) { return FramesUntil(done, frames); },
                nullptr, 600))
            return false;
        const bool reached =
            FramesUntil([place] { return engine::SceneManager::IsLoaded(place); }, 600);
        Frames(5);  // the rest of the set
        return reached;
    }
    // Quits (the profile saves on the way out) and forgets the run's statics; the data folder
    // stays, as between two runs of the game.
    void Quit() {
        engine_.Reset();
        engine::PlayerPrefs::Save();
        ResetStatics();
        PreInitialization::SetPlatform(android_);
        SecurePlayerPrefs::Init();
    }

    engine::ScriptedInput script_;
    road::Finger finger_{script_, engine_};
};

TEST_F(StartupRunTest, FirstRunReachesTheHubAndTheSecondRunReadsWhatItSaved) {
    // A player past the first story battle: the start goes to the harbour.
    SecurePlayerPrefs::SetInt("CurrentStoryQuestIndex", 1);
    SecurePlayerPrefs::Save();
    ASSERT_TRUE(BootTo("HubEssentials"));
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Hub"));
    EXPECT_TRUE(engine::SceneManager::IsLoaded("HubStoryDialogue"));
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Boot"));
    EXPECT_EQ(LoadInScenes::SceneState(), SceneState::Hub);
    // The real harbour: its manager marks the save for Continue, its building stands on the
    // quay and its main menu offers the ways out.
    EXPECT_NE(engine::Object::FindObjectOfType<Quorvale::Hub::HubManager>(), nullptr);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("LoadHub", 0), 1);
    auto* warehouse = engine::Object::FindObjectOfType<Quorvale::Hub::Building>();
    ASSERT_NE(warehouse, nullptr);
    EXPECT_NE(warehouse->CurrentModel(), nullptr);
    auto* menus = Quorvale::UI::MenuManager::Instance();
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(menus->CurrentMenuName(), "Hub");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StartUpCounter", 0), 1);
    auto* ads = Quorvale::Ads::AAdsHandler::Instance();
    ASSERT_NE(ads, nullptr);
    // The ad network answers the start's load on its own clock, half a second later.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ads->IsRewardedVideoAvailable() && std::chrono::steady_clock::now() < until) Frames(1);
    EXPECT_TRUE(ads->IsRewardedVideoAvailable()) << "a video is loaded before the first press";
    Quit();
    EXPECT_TRUE(std::filesystem::exists(SecurePlayerPrefs::SaveFilePath()));

    ASSERT_TRUE(BootTo("HubEssentials"));
    EXPECT_EQ(SecurePlayerPrefs::GetInt("SaveGameExists", 0), 1);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("Hub_tutorial", 0), 1);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("HubStoryDialogue"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StartUpCounter", 0), 2);
}

TEST_F(StartupRunTest, FirstStoryQuestStartsInTheFirstStoryBattle) {
    ASSERT_TRUE(BootTo("StoryBattle"));
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Essentials"));
    EXPECT_TRUE(engine::SceneManager::IsLoaded("VictoryAnimation"));
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Hub"));
    ASSERT_NE(PlayerData::CurrentEnemy, nullptr);
    EXPECT_TRUE(PlayerData::CurrentEnemy->StoryQuestEnemy);
    EXPECT_TRUE(PlayerData::CurrentEnemy->IsStoryQuest);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstPurchase", 0), 0) << "the title screen writes none";
    EXPECT_EQ(LoadInScenes::SceneState(), SceneState::BattleMap);
}

}  // namespace
}  // namespace startup_test::startup_run_test
