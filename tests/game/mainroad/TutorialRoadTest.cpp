// The step-indexed tutorial on the road: the harbour's Tutorial control starts it, and a player
// plays its seven steps over the map, the two tutorial battles and the harbour to the end.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/Hub.h"
#include "content/scenes/TutorialScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "game/foundation/events/EventManager.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/quests/tutorial/lessons/SteeringTutorial.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace {

using Quorvale::Analytics::AnalyticsManager;

class TutorialRoadTest : public ::testing::Test {
protected:
    TutorialRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 2468);
        engine::Screen::SetResolution(1280, 720);
    }
    ~TutorialRoadTest() override { mainroad::TearDownRun(); }

    static int Index() { return engine::PlayerPrefs::GetInt(TutorialManager::kIndexKey, -1); }

    // Steps until the page of step `step` shows (its scene set loaded and its manager started).
    ::testing::AssertionResult AtStep(int step, const char* scene) {
        const std::string page = "TutorialStep" + std::to_string(step);
        if (!engine.StepUntil(
                [&] {
                    return engine::SceneManager::IsLoaded(scene) &&
                           road::Finger::Shown(page) != nullptr;
                },
                30 * 30))
            return ::testing::AssertionFailure() << page << " did not show in " << scene;
        return ::testing::AssertionSuccess();
    }

    engine::TempFolder dataDir{"tutorialroad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(TutorialRoadTest, TheHarbourControlPlaysTheSevenStepsToTheEnd) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "Tutorial"));

    // Step 0, the map screen.
    ASSERT_TRUE(AtStep(0, "MissionMap"));
    EXPECT_EQ(Index(), 0);
    EXPECT_TRUE(AnalyticsManager::IsTutorial);
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "StepNext"));
    EXPECT_EQ(Index(), 1);

    // Step 1, the first tutorial battle with the steering lesson.
    ASSERT_TRUE(AtStep(1, content::TutorialScenes::kMissionTutorial0));
    EXPECT_EQ(Index(), 1);
    EXPECT_TRUE(engine::Object::FindObjectOfType<SteeringTutorial>());
    EXPECT_TRUE(road::Finger::Shown("SteeringPage0"));
    // Its chapter waits for full sail, then for steering both ways.
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Shown("LessonThrottle") != nullptr; }, 30 * 3));
    EventManager::UpdateThrottleInputChanged(0.5f);
    engine.Step(2);
    EXPECT_TRUE(road::Finger::Shown("LessonThrottle"));
    EventManager::UpdateThrottleInputChanged(1.0f);
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Shown("LessonSteering") != nullptr; }, 30 * 3));
    EventManager::UpdateSteeringInputChanged(-12.0f);
    EventManager::UpdateSteeringInputChanged(9.0f);
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Shown("LessonFight") != nullptr; }, 30 * 3));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "StepNext"));

    // Step 2, back on the map; only the harbour is left to sail to.
    ASSERT_TRUE(AtStep(2, "MissionMap"));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "StepNext"));
    EXPECT_EQ(Index(), 3);

    // Step 3, the harbour: its set-sail button ends the step.
    ASSERT_TRUE(AtStep(3, content::HubScenes::kEssentials));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "SetSail"));

    // Step 4, the map with the settlement's delivery.
    ASSERT_TRUE(AtStep(4, "MissionMap"));
    EXPECT_EQ(Index(), 4);
    EXPECT_EQ(QuestManager::GetQuestsByLocationID(LocationID::Settlement_ClarenceTown).size(), 1u);
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "StepNext"));

    // Step 5, the second tutorial battle.
    ASSERT_TRUE(AtStep(5, content::TutorialScenes::kMissionTutorial1));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "StepNext"));

    // Step 6, the harbour again; its NEXT finishes the tutorial.
    ASSERT_TRUE(AtStep(6, content::HubScenes::kEssentials));
    EXPECT_EQ(Index(), 6);
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "StepNext"));

    EXPECT_EQ(Index(), TutorialManager::kFinished);
    EXPECT_FALSE(AnalyticsManager::IsTutorial);
    engine.Step(5);
    EXPECT_TRUE(road::Finger::Shown("SetSail"));
    EXPECT_FALSE(road::Finger::Shown("Tutorial"));
}

}  // namespace
