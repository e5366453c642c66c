// The harbour's tutorial screens and its quest screens on the road: the first visit chooses the
// quartermaster, who then speaks in the dialogue box, and the journey-ends card fades out.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/presentation/text/DialogueText.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/startup/StartFlow.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace {

class QuestScreensRoadTest : public ::testing::Test {
protected:
    QuestScreensRoadTest() { mainroad::PrepareRun(dataDir.path(), 4321); }
    ~QuestScreensRoadTest() override { mainroad::TearDownRun(); }

    // A player past the first story battle comes into the harbour.
    bool InTheHarbour() {
        Account::Instance()->SetCurrentStoryQuestIndex(1);
        if (StartFlow::PrepareFirstPlace()) return false;
        LoadInScenes::Instance()->LoadMenu();
        return engine.StepUntil([] { return engine::SceneManager::IsLoaded("HubEssentials"); },
                                30 * 20) &&
               engine.StepUntil([] { return road::Finger::Blocked("SetSail").empty(); }, 30 * 3);
    }

    void Press(const char* name) {
        const std::string blocked = road::Finger::Blocked(name);
        ASSERT_TRUE(blocked.empty()) << blocked;
        finger.Tap(name);
        engine.Step();
    }

    engine::TempFolder dataDir{"questscreensroad"};
    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::ScriptedInput script;
    road::Finger finger{script, engine};
};

TEST_F(QuestScreensRoadTest, TheFirstHarbourVisitChoosesTheQuartermasterWhoThenSpeaks) {
    ASSERT_TRUE(InTheHarbour());
    ASSERT_TRUE(mainroad::Shown("QuartermasterFemale")) << "the pages open on the choice";
    Press("QuartermasterFemale");
    engine.Step(40);  // the chosen side grows
    EXPECT_EQ(Account::Instance()->QuartermasterGender.Property(), Gender::Male)
        << "stored on NEXT";
    Press("TutorialNext");
    EXPECT_EQ(Account::Instance()->QuartermasterGender.Property(), Gender::Female);
    ASSERT_TRUE(mainroad::Shown("QuartermasterPortrait"));
    Press("TutorialNext");
    Press("TutorialNext");  // the last text page: the quartermaster speaks

    Quorvale::UI::DialogueText* box = Quorvale::UI::DialogueText::Instance();
    ASSERT_NE(box, nullptr) << "the harbour has a dialogue box";
    ASSERT_TRUE(box->TextboxPanel->activeSelf());
    EXPECT_EQ(box->Name->text(), "Quartermaster Wren") << "the chosen quartermaster speaks";
    for (int taps = 0; taps < 10 && box->TextboxPanel->activeSelf(); ++taps) {
        finger.Tap("TextboxPanel");
        engine.Step(10);
    }
    EXPECT_FALSE(box->TextboxPanel->activeSelf());
    EXPECT_FALSE(mainroad::Shown("TutorialPage")) << "the script's end closes the pages";
    ASSERT_TRUE(mainroad::Shown("JourneyEnds"));
    engine.Step(30 * 6);
    EXPECT_FALSE(mainroad::Shown("JourneyEnds")) << "the closing card fades out";
    EXPECT_EQ(SecurePlayerPrefs::GetInt("HubTutorial_TutorialUI", 0), 1);
}

}  // namespace
