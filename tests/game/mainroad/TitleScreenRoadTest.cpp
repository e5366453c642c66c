// The title screen as the assembled game starts from its first scene: a new captain meets it
// first and NEW GAME sets sail into the first story battle; a restart offers CONTINUE to where
// the captain left, and NEW GAME over a save asks before it erases anything, with the tutorial
// choice. Where nobody can play, the screen chooses by itself and says so in the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/Hub.h"
#include "content/scenes/MissionMapScenes.h"
#include "engine/app/WindowBackend.h"
#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/missions/kinds/StoryMission.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/CloudDatabase.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "tests/game/mainroad/RoadPicture.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/RoadTitle.h"

namespace title_screen_road_test {
namespace {

using mainroad::Pressable;
using road::Finger;

// A window a person plays in: nothing stands in for them.
struct Window {
    Window() { engine::Application::SetBatchMode(false); }
    ~Window() { engine::Application::SetBatchMode(true); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
};

class TitleScreenRoadTest : public ::testing::Test {
protected:
    TitleScreenRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 2024);
        engine::Screen::SetResolution(1280, 720);
    }
    ~TitleScreenRoadTest() override {
        engine::Input::SetSource(nullptr);
        engine.Reset();
        mainroad::TearDownRun();
    }

    // The game from its first scene to the title screen.
    ::testing::AssertionResult Boot() {
        engine::SceneManager::LoadScene("Boot");
        if (!engine.StepUntil([] { return Pressable("NewGameButton"); }, 30 * 60))
            return ::testing::AssertionFailure()
                   << "no title screen: " << Finger::Blocked("NewGameButton");
        return ::testing::AssertionSuccess();
    }

    // A quit and a new run of the game over the same data folder (or over `folder`).
    void Restart(const std::filesystem::path& folder = {}) {
        engine::Input::SetSource(nullptr);
        engine.Reset();
        mainroad::TearDownRun();
        mainroad::PrepareRun(folder.empty() ? dataDir.path() : folder, 2025);
        engine::Screen::SetResolution(1280, 720);
    }

    bool InTheFirstStoryBattle() {
        return engine.StepUntil(
            [] {
                return engine::SceneManager::IsLoaded("StoryBattle") &&
                       engine::Object::FindObjectOfType<StoryMission>() &&
                       !mainroad::Afloat().empty();
            },
            30 * 30);
    }

    static std::string LabelOf(const char* control) {
        engine::RectTransform* rect = Finger::Shown(control);
        const auto* text =
            rect ? rect->gameObject()->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text() : std::string("<no label>");
    }

    // The local file once the game's file writer has written what was saved.
    static std::string SavedBytes() {
        engine::WaitForFileWrites();
        std::ifstream in(SecurePlayerPrefs::SaveFilePath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    engine::TempFolder dataDir{"titleroad"};
    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::ScriptedInput script;
    Finger finger{script, engine};
};

// From an empty data folder: the title screen comes first and waits for the player; CONTINUE
// is there but greyed and does nothing; NEW GAME starts the first story battle.
TEST_F(TitleScreenRoadTest, ANewCaptainMeetsTheTitleScreenAndNewGameSetsSail) {
    Window window;
    ASSERT_TRUE(Boot());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "StartMenu");
    EXPECT_EQ(LabelOf("ContinueButton"), "CONTINUE");
    EXPECT_EQ(LabelOf("NewGameButton"), "NEW GAME");
    EXPECT_TRUE(Finger::Shown("ContinueButton"));
    EXPECT_FALSE(Pressable("ContinueButton")) << "nothing to continue yet";
    EXPECT_FALSE(Finger::Shown("NewGameWarning"));

    // Both buttons lie wholly on the 1280 x 720 screen, one above the other, big enough for a
    // finger, with their labels inside them.
    const engine::Rect resume = Finger::ScreenRect(*Finger::Shown("ContinueButton"));
    const engine::Rect fresh = Finger::ScreenRect(*Finger::Shown("NewGameButton"));
    for (const engine::Rect& r : {resume, fresh}) {
        EXPECT_TRUE(r.xMin() >= 0 && r.yMin() >= 0 && r.xMax() <= 1280 && r.yMax() <= 720);
        EXPECT_GE(r.height, 60.0f);
        EXPECT_GE(r.width, 240.0f);
    }
    EXPECT_FALSE(resume.Overlaps(fresh));

    // The greyed CONTINUE and a long wait lead nowhere: the screen waits for the player.
    finger.Tap("ContinueButton");
    engine.Step(30 * 20);
    EXPECT_TRUE(Pressable("NewGameButton"));
    EXPECT_FALSE(engine::SceneManager::IsLoaded("StoryBattle"));

    finger.Press("NewGameButton");
    ASSERT_TRUE(InTheFirstStoryBattle()) << "NEW GAME starts the first story battle";
    EXPECT_FALSE(engine::SceneManager::IsLoaded("StartMenu"));
    EXPECT_EQ(SecurePlayerPrefs::GetInt("SaveGameExists", 0), 1);
}

// A captain who only looked at the title screen has nothing to lose: on the next start NEW
// GAME sails at once, with no warning about erasing a save.
TEST_F(TitleScreenRoadTest, ALookAtTheTitleLeavesNoSaveToWarnAbout) {
    Window window;
    ASSERT_TRUE(Boot());
    engine.Step(30 * 5);
    Restart();

    ASSERT_TRUE(Boot());
    EXPECT_FALSE(Pressable("ContinueButton")) << "nothing to continue yet";
    finger.Press("NewGameButton");
    engine.Step(2);
    EXPECT_FALSE(Finger::Shown("NewGameWarning"));
    EXPECT_TRUE(InTheFirstStoryBattle()) << "NEW GAME starts the first story battle";
}

// A restart after the first start: CONTINUE is live and goes back to where the captain left
// (the story has not moved on, so the first story battle); NEW GAME first asks, and BACK keeps
// the save as it was.
TEST_F(TitleScreenRoadTest, ARestartContinuesAndNewGameAsksBeforeErasingTheSave) {
    Window window;
    ASSERT_TRUE(Boot());
    finger.Press("NewGameButton");
    ASSERT_TRUE(InTheFirstStoryBattle());
    Restart();

    ASSERT_TRUE(Boot());
    ASSERT_TRUE(Pressable("ContinueButton")) << "a save to continue";
    const std::string saved = SavedBytes();
    ASSERT_FALSE(saved.empty());

    finger.Press("NewGameButton");
    engine.Step(2);
    ASSERT_TRUE(Finger::Shown("NewGameWarning"));
    EXPECT_EQ(LabelOf("PlayTutorialButton"), "PLAY TUTORIAL");
    EXPECT_EQ(LabelOf("SkipTutorialButton"), "SKIP TUTORIAL");
    EXPECT_EQ(LabelOf("NewGameBack"), "BACK");
    EXPECT_NE(Finger::Shown("WarningText")
                  ->gameObject()
                  ->GetComponent<engine::Text>()
                  ->text()
                  .find("erases your saved progress"),
              std::string::npos);
    EXPECT_FALSE(Finger::Blocked("ContinueButton").empty()) << "the warning covers the screen";
    finger.Press("NewGameBack");
    engine.Step(30);
    EXPECT_FALSE(Finger::Shown("NewGameWarning"));
    EXPECT_EQ(SavedBytes(), saved) << "BACK erases nothing";

    finger.Press("ContinueButton");
    ASSERT_TRUE(InTheFirstStoryBattle()) << "CONTINUE goes back to the unfinished first battle";
}

// A returning captain's save: CONTINUE opens the harbour or the world map, wherever the captain
// last was; NEW GAME with either tutorial choice erases the progress (after the warning) and
// starts the first story battle afresh, the choice to skip marking every tutorial page seen.
TEST_F(TitleScreenRoadTest, TheTitleScreensChoicesOverASave) {
    struct Case {
        const char* name;
        int loadHub;                       // where the save says the captain was
        std::vector<const char*> presses;  // on the title screen
        const char* place;                 // the scene that opens
        int skipTutorials;                 // "SkipAllTutorials" afterwards
    };
    const Case cases[] = {
        {"continue in the harbour", 1, {"ContinueButton"}, content::HubScenes::kEssentials, 0},
        {"continue on the map", 0, {"ContinueButton"}, content::MissionMapScenes::kMap, 0},
        {"new game, tutorial", 1, {"NewGameButton", "PlayTutorialButton"}, "StoryBattle", 0},
        {"new game, no tutorial", 0, {"NewGameButton", "SkipTutorialButton"}, "StoryBattle", 1},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(dataDir.path() / std::to_string(++run));
        Window window;
        SecurePlayerPrefs::Init();
        mainroad::ReturningCaptainsSave();
        SecurePlayerPrefs::SetInt("LoadHub", c.loadHub);
        SecurePlayerPrefs::Save();
        ASSERT_TRUE(Boot());
        for (const char* press : c.presses) {
            ASSERT_TRUE(engine.StepUntil([press] { return Pressable(press); }, 30 * 5)) << press;
            finger.Tap(press);
        }
        const char* place = c.place;
        ASSERT_TRUE(
            engine.StepUntil([place] { return engine::SceneManager::IsLoaded(place); }, 30 * 30));
        engine.Step(5);
        const bool fresh = std::string(place) == "StoryBattle";
        EXPECT_EQ(Account::Instance()->CurrentStoryQuestIndex(), fresh ? 0 : 1);
        EXPECT_EQ(SecurePlayerPrefs::GetInt("SkipAllTutorials", 0), c.skipTutorials);
    }
}

// Nobody at the title screen (a headless run): after a while it presses NEW GAME itself, as
// there is no save to continue, and says so in the log; on the next run, CONTINUE.
TEST_F(TitleScreenRoadTest, AnUnattendedTitleScreenSaysWhatItChooses) {
    engine::LogCapture log;
    engine::SceneManager::LoadScene("Boot");
    ASSERT_TRUE(InTheFirstStoryBattle());
    EXPECT_TRUE(log.Contains("Nobody at the title screen for 3 s (no window): NEW GAME (no save)"))
        << log.All();
    Restart();
    log.Clear();
    engine::SceneManager::LoadScene("Boot");
    ASSERT_TRUE(InTheFirstStoryBattle());
    EXPECT_TRUE(log.Contains("Nobody at the title screen for 3 s (no window): CONTINUE"));
}

// The title screen drawn in an off-screen 1280 x 720 window: its labels read against their
// buttons and the game's name against the sea.
TEST_F(TitleScreenRoadTest, TheTitleScreenReadsAt1280x720) {
    engine::WindowOptions options;
    options.visible = false;
    options.frameTime = 1.0f / 30.0f;
    std::unique_ptr<engine::WindowBackend> backend = engine::WindowBackend::Create(options);
    if (!backend) GTEST_SKIP() << "no off-screen GL context on this machine";
    Window window;
    ASSERT_TRUE(Boot());
    engine.Step(5);
    const road::Picture shot = road::Picture::Shot();
    ASSERT_EQ(shot.pixels.width, 1280);
    for (const char* name : {"GameTitle", "ContinueButton", "NewGameButton"}) {
        const engine::Rect r = Finger::ScreenRect(*Finger::Shown(name));
        EXPECT_GE(road::LabelContrast(shot, static_cast<int>(r.xMin()), static_cast<int>(r.yMin()),
                                      static_cast<int>(r.xMax()), static_cast<int>(r.yMax())),
                  3.0f)
            << name << " is hard to read";
    }
    const road::FrameShares shares = road::Shares(shot);
    EXPECT_LT(shares.missing, 0.002);
    EXPECT_LT(shares.white, 0.02);
    backend.reset();
}

}  // namespace
}  // namespace title_screen_road_test
