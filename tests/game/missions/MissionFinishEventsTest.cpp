// The victory and defeat sequence and the two end-of-battle scene hooks.
#include "game/missions/end/MissionFinishEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/end/MissionEndScreenHandler.h"
#include "game/missions/end/MissionEndStatusEvent.h"
#include "game/presentation/api/LostFocusState.h"

namespace mission_finish_events_test {
namespace {

// Puts a MissionFinishEvents on a root with five child objects and gives each of its four lists
// one of them. Tests request a sequence through EventManager, call the method that marks the end
// of the animation themselves, and then compare the journal and the active state of the objects.
class MissionFinishEventsTest : public ::testing::Test {
protected:
    MissionFinishEventsTest() {
        // This flag is static and a victory request turns it off, so it is set before each test
        // and restored in the destructor.
        LostFocusState::PauseOnLostFocus = true;
        engine::GameObject* root = engine::GameObject::Create("VictoryAnimation");
        // The order of the names fixes the indexes that the accessors below use: banner 0, hud 2,
        // skull 3, crosshair 4. A name inserted in the middle would make them return the wrong
        // objects. Confetti is in none of the lists.
        for (const char* name : {"Banner", "Confetti", "Hud", "Skull", "Crosshair"}) {
            engine::GameObject* go = engine::GameObject::Create(name, root->transform());
            objects.push_back(go);
        }
        // The banner and the skull start switched off, so finding them active proves that the
        // request turned them on.
        banner()->SetActive(false);
        skull()->SetActive(false);
        events = root->AddComponent<MissionFinishEvents>();
        events->enableOnMissionComplete = {Ref(banner())};
        events->disableOnMissionComplete = {Ref(hud())};
        events->enableOnMissionFail = {Ref(skull())};
        events->disableOnMissionFail = {Ref(crosshair())};
        // Journalled next to the entries of the callbacks, so that the order between the
        // completion event and the menu can be checked.
        EventManager::OnMissionComplete.Add(this, [this] { journal.push_back("MissionComplete"); });
        engine.Step();
    }
    ~MissionFinishEventsTest() override {
        engine::Time::SetTimeScale(1.0f);
        LostFocusState::PauseOnLostFocus = true;
    }

    static engine::Ref<engine::GameObject> Ref(engine::GameObject* go) {
        return engine::Ref<engine::GameObject>(go);
    }
    engine::GameObject* banner() const { return objects[0]; }
    engine::GameObject* hud() const { return objects[2]; }
    engine::GameObject* skull() const { return objects[3]; }
    engine::GameObject* crosshair() const { return objects[4]; }

    std::vector<engine::GameObject*> objects;
    MissionFinishEvents* events = nullptr;
    std::vector<std::string> journal;
    // Declared last and therefore destroyed first, while the journal and the object list that the
    // handlers and tests use still exist.
    engine::EngineTestHarness engine;
};

// The request switches both lists at once. The end of the animation raises MissionComplete, then
// runs the callback, and only then turns the banner off again. The hud is not brought back.
TEST_F(MissionFinishEventsTest, VictoryOpensTheMenuBeforeItsObjectsGoOff) {
    EventManager::ShowVictoryAnimation([this] {
        // The state is read at the moment of the call. If the objects went off first, this entry
        // would say "off".
        journal.push_back(std::string("menu, banner ") + (banner()->activeSelf() ? "on" : "off"));
    });
    EXPECT_FALSE(LostFocusState::PauseOnLostFocus);
    EXPECT_TRUE(banner()->activeSelf());
    EXPECT_FALSE(hud()->activeSelf());

    events->MissionCompleteAnimationFinished();
    EXPECT_EQ(journal, (std::vector<std::string>{"MissionComplete", "menu, banner on"}));
    EXPECT_FALSE(banner()->activeSelf());
    EXPECT_FALSE(hud()->activeSelf()) << "switched off for good";
}

// One callback is held at a time, and using it does not clear it. The second request replaces the
// first, and two animation ends run "second" twice.
TEST_F(MissionFinishEventsTest, ALaterRequestReplacesTheCallbackWhichIsKeptAfterUse) {
    EventManager::ShowVictoryAnimation([this] { journal.push_back("first"); });
    EventManager::ShowVictoryAnimation([this] { journal.push_back("second"); });
    events->MissionCompleteAnimationFinished();
    events->MissionCompleteAnimationFinished();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"MissionComplete", "second", "MissionComplete", "second"}));
}

// Defeat differs from victory in two ways: the crosshair stays on although it is in
// disableOnMissionFail, and the journal holds only the menu entry with no MissionComplete before
// it. The skull still goes off at the end, after the callback.
TEST_F(MissionFinishEventsTest, DefeatSwitchesNothingOffAndRaisesNoCompletion) {
    EventManager::ShowDefeatAnimation([this] {
        journal.push_back(std::string("menu, skull ") + (skull()->activeSelf() ? "on" : "off"));
    });
    EXPECT_TRUE(skull()->activeSelf());
    EXPECT_TRUE(crosshair()->activeSelf());
    EXPECT_TRUE(hud()->activeSelf());
    events->MissionFailAnimationFinished();
    EXPECT_EQ(journal, (std::vector<std::string>{"menu, skull on"}));
    EXPECT_FALSE(skull()->activeSelf());
}

TEST_F(MissionFinishEventsTest, ResetTimeScaleUnfreezesTheGameAsTheSequenceStarts) {
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        events->ResetTimeScale = reset;
        // Each request gets a frozen game of its own. Without the second freeze below, the defeat
        // check would see the scale that the victory request had left.
        engine::Time::SetTimeScale(0.0f);
        EventManager::ShowVictoryAnimation([] {});
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), reset ? 1.0f : 0.0f);
        engine::Time::SetTimeScale(0.0f);
        EventManager::ShowDefeatAnimation([] {});
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), reset ? 1.0f : 0.0f);
    }
}

TEST_F(MissionFinishEventsTest, AnimationEndsReachTheSequenceByName) {
    EventManager::ShowVictoryAnimation([this] { journal.push_back("menu"); });
    // The method is found by its name given as text, so renaming it would compile and still cut
    // the animation off from the sequence.
    events->SendMessage("MissionCompleteAnimationFinished");
    EXPECT_EQ(journal, (std::vector<std::string>{"MissionComplete", "menu"}));
}

TEST_F(MissionFinishEventsTest, TheSceneHooksReactToTheEndsOfTheMission) {
    engine::GameObject* go = engine::GameObject::Create("Hooks");
    auto* status = go->AddComponent<MissionEndStatusEvent>();
    // Only the victory and abort events are created. The one for defeat stays empty, and raising
    // MissionFail below must pass over it without an entry or a crash.
    status->OnVictory = std::make_shared<engine::AuthoredEvent<>>();
    status->OnVictory->AddListener([this] { journal.push_back("victory"); });
    status->OnAbort = std::make_shared<engine::AuthoredEvent<>>();
    status->OnAbort->AddListener([this] { journal.push_back("abort"); });
    auto* screens = go->AddComponent<MissionEndScreenHandler>();
    engine::GameObject* win = engine::GameObject::Create("Win");
    win->SetActive(false);
    engine::GameObject* fail = engine::GameObject::Create("Fail");
    fail->SetActive(false);
    screens->WinScreen = Ref(win);
    screens->FailScreen = Ref(fail);

    MissionEvents::MissionComplete();
    MissionEvents::MissionFail();  // no defeat list: skipped
    MissionEvents::AbortMission();
    EXPECT_EQ(journal, (std::vector<std::string>{"victory", "abort"}));
    EventManager::ShowWinScreen();
    EXPECT_TRUE(win->activeSelf());
    // Each event opens its own screen: the fail screen must still be closed after the win event.
    EXPECT_FALSE(fail->activeSelf());
    EventManager::ShowFailScreen();
    EXPECT_TRUE(fail->activeSelf());

    // Switching the object off must end its subscriptions, so a mission completed afterwards
    // leaves no entry.
    go->SetActive(false);
    journal.clear();
    MissionEvents::MissionComplete();
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace mission_finish_events_test
