/*
 * Tests two separate parts: the guard that lets one pop-up be open at a time, and the question row
 * with its three toggles. The guard runs the callback passed with a request, either immediately or
 * after an earlier pop-up closes, and the fixture records the ids in the order in which they were
 * shown. Time is stepped by hand with the time scale at 0, so the waits must use real time. The
 * question tests switch toggles directly and read the answer back from the row.
 */
#include "game/presentation/menus/PopupHandler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/menus/QuestionUI.h"

namespace popup_test {
namespace {

using Quorvale::UI::PopupHandler;
using Quorvale::UI::QuestionAwnser;
using Quorvale::UI::QuestionUI;

// The pop-up guard on frames of a tenth of a second; real time runs at time scale 0 too.
class PopupTest : public ::testing::Test {
protected:
    // Scale 0 stands for a paused game; a wait measured in scaled time would never end here.
    PopupTest() : engine(0.1f) { engine::Time::SetTimeScale(0.0f); }
    // The time scale is global, so it is put back for later tests. This body runs before the
    // harness member is destroyed.
    ~PopupTest() override { engine::Time::SetTimeScale(1.0f); }

    // The callback keeps its own copy of the id, because it may run long after the request.
    std::function<void()> Shows(const std::string& id) {
        return [this, id] { shown.push_back(id); };
    }

    // The member shares its name with the namespace. In front of :: the compiler considers only
    // namespaces and types, so engine::Time still finds the namespace.
    engine::EngineTestHarness engine;
    std::vector<std::string> shown;
};

TEST_F(PopupTest, ARequestWhileOneIsOpenWaitsAndShowsASecondAfterTheClose) {
    PopupHandler* popups = PopupHandler::Instance();
    popups->RequestPopup("DailyReward", Shows("DailyReward"));
    popups->RequestPopup("Offer", Shows("Offer"));
    popups->RequestPopup("Offer", Shows("Offer"));  // one per id
    popups->RequestPopup("Rate", Shows("Rate"));
    EXPECT_EQ(shown, std::vector<std::string>{"DailyReward"});
    // Offer and Rate are waiting. The repeated Offer was dropped, and the open DailyReward does
    // not count.
    EXPECT_EQ(popups->Count(), 2);

    popups->ClosePopup("DailyReward");
    EXPECT_FALSE(popups->IsOpen());
    // The two steps bracket the one-second wait: nothing after 0.9 seconds, Offer by 1.1.
    engine.StepSeconds(0.9f);
    EXPECT_EQ(shown, std::vector<std::string>{"DailyReward"});
    engine.StepSeconds(0.2f);
    EXPECT_EQ(shown, (std::vector<std::string>{"DailyReward", "Offer"}));
    ASSERT_TRUE(popups->CurrentPopup().has_value());
    EXPECT_EQ(popups->CurrentPopup()->ID, "Offer");

    popups->ClosePopup("Offer");
    engine.StepSeconds(1.1f);
    EXPECT_EQ(shown, (std::vector<std::string>{"DailyReward", "Offer", "Rate"}));
    popups->ClosePopup("Rate");
    engine.StepSeconds(2.0f);
    EXPECT_FALSE(popups->IsOpen());
    EXPECT_EQ(popups->Count(), 0);
}

TEST_F(PopupTest, ClosingTheWrongIdOrNothingIsLoggedAndChangesNothing) {
    PopupHandler* popups = PopupHandler::Instance();
    engine::LogCapture log;
    // Nothing is open yet, which gives the first of two different messages. The second needs
    // another pop-up to be open.
    popups->ClosePopup("Offer");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Wanting to close Offer, but popup was never open to begin with"));
    popups->RequestPopup("DailyReward", Shows("DailyReward"));
    popups->ClosePopup("Offer");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Wanting to close Offer, but the current popup is: DailyReward"));
    EXPECT_TRUE(popups->IsOpen());
    EXPECT_EQ(popups->CurrentPopup()->ID, "DailyReward");
}

TEST_F(PopupTest, ASceneLoadForgetsTheOpenAndTheWaitingPopUps) {
    PopupHandler* popups = PopupHandler::Instance();
    popups->RequestPopup("DailyReward", Shows("DailyReward"));
    popups->RequestPopup("Offer", Shows("Offer"));
    EventManager::LoadScene();
    EXPECT_FALSE(popups->IsOpen());
    EXPECT_EQ(popups->Count(), 0);
    // Two seconds is well past the wait, so a surviving Offer would have been shown by now.
    engine.StepSeconds(2.0f);
    EXPECT_EQ(shown, std::vector<std::string>{"DailyReward"});
    // Shown immediately, which proves that the guard no longer believes DailyReward is open.
    popups->RequestPopup("Rate", Shows("Rate"));
    EXPECT_EQ(shown, (std::vector<std::string>{"DailyReward", "Rate"}));

    // A close just before a scene load does not show the waiting one in the new scene.
    popups->RequestPopup("Offer", Shows("Offer"));
    // The close starts the one-second wait for Offer, and the scene load has to cancel that wait
    // as well as empty the queue.
    popups->ClosePopup("Rate");
    EventManager::LoadScene();
    engine.StepSeconds(2.0f);
    EXPECT_EQ(shown, (std::vector<std::string>{"DailyReward", "Rate"}));
}

class QuestionRowTest : public ::testing::Test {
protected:
    // The row is assigned before the first Make call, so the text and toggles become its children.
    // Init comes last, when the toggles it works with are in place.
    QuestionRowTest() {
        engine::GameObject* go = engine::GameObject::Create("Question");
        go->AddComponent<engine::RectTransform>();
        row = go->AddComponent<QuestionUI>();
        row->Question = Make("Text")->AddComponent<engine::Text>();
        row->ToggleYes = Make("Yes")->AddComponent<engine::Toggle>();
        row->ToggleMabye = Make("Maybe")->AddComponent<engine::Toggle>();
        row->ToggleNo = Make("No")->AddComponent<engine::Toggle>();
        row->Init("Do you enjoy the battles");
    }
    engine::GameObject* Make(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name, row ? row->transform() : nullptr);
        go->AddComponent<engine::RectTransform>();
        return go;
    }
    // Reads the toggles in the fixed order yes, maybe, no, so one comparison covers the whole row.
    std::vector<bool> On() const {
        return {row->ToggleYes->isOn(), row->ToggleMabye->isOn(), row->ToggleNo->isOn()};
    }

    engine::EngineTestHarness engine;
    QuestionUI* row = nullptr;
};

TEST_F(QuestionRowTest, ARowKeepsExactlyOneAnswerOnceAnswered) {
    EXPECT_EQ(row->Question->text(), "Do you enjoy the battles");
    EXPECT_EQ(row->Format(), "Do you enjoy the battles: None");

    row->ToggleYes->SetIsOn(true);
    // Switching on a second answer has to switch off the first; otherwise the result would be
    // true, true, false.
    row->ToggleMabye->SetIsOn(true);
    EXPECT_EQ(On(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(row->Awnser(), QuestionAwnser::Mabye);
    EXPECT_EQ(row->Format(), "Do you enjoy the battles: Mabye");

    row->ToggleMabye->SetIsOn(false);  // switching the answer off switches it on again
    EXPECT_EQ(On(), (std::vector<bool>{false, true, false}));
    row->ToggleNo->SetIsOn(true);
    EXPECT_EQ(On(), (std::vector<bool>{false, false, true}));
    // The formatted text follows the latest answer, just as it read None before the first one.
    EXPECT_EQ(row->Format(), "Do you enjoy the battles: No");
}

}  // namespace
}  // namespace popup_test
