#pragma once

// The harbour as a returning captain reaches it: past the first story quest, CONTINUE on the
// title screen loads the hub, and the first visit's explanation pages are closed by touch.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/Hub.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/Text.h"
#include "game/economy/core/CurrencyUI.h"
#include "game/economy/daily/DailyRewardInitialize.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadTitle.h"

namespace mainroad {

// The id of the current menu, empty when there is none.
inline std::string CurrentMenu() {
    auto* menus = Quorvale::UI::MenuManager::Instance();
    return menus ? menus->CurrentMenuName() : std::string();
}

// The number the shown currency counter of that name shows ("<none>" when none is shown).
inline std::string CounterText(const char* name) {
    engine::RectTransform* rect = road::Finger::Shown(name);
    auto* counter = rect ? rect->GetComponent<CurrencyUI>() : nullptr;
    return counter && counter->CurrencyText ? counter->CurrencyText->text() : "<none>";
}

// Presses the control once nothing covers it any more (a loading screen fades, a menu opens),
// then lets `settle` frames pass.
inline ::testing::AssertionResult PressWhenFree(engine::EngineTestHarness& engine,
                                                road::Finger& finger, const char* name,
                                                int settle = 3) {
    if (!engine.StepUntil([name] { return road::Finger::Blocked(name).empty(); }, 30 * 5))
        return ::testing::AssertionFailure() << name << ": " << road::Finger::Blocked(name);
    finger.Tap(name);
    engine.Step(settle);
    return ::testing::AssertionSuccess();
}

// The day's gift screen opens by itself at the first harbour visit of a run once the first
// visit's pages are behind the captain; when it comes, the captain passes it with BACK.
inline ::testing::AssertionResult PastTheDailyRewards(engine::EngineTestHarness& engine,
                                                      road::Finger& finger) {
    if (!Quorvale::DailyReward::DailyRewardInitialize::ShownThisRun())
        return ::testing::AssertionSuccess();
    if (!engine.StepUntil([] { return CurrentMenu() == "DailyRewards"; }, 30))
        return ::testing::AssertionSuccess();  // it stood down for this run
    if (auto pressed = PressWhenFree(engine, finger, "DailyRewardsClose"); !pressed) return pressed;
    if (!engine.StepUntil([] { return CurrentMenu() == "Hub"; }, 30 * 2))
        return ::testing::AssertionFailure() << "back from the day's gift: " << CurrentMenu();
    return ::testing::AssertionSuccess();
}

// Continues a saved game from the title screen into the harbour, closes the first visit's
// explanation pages by touch when they show, and steps until the main menu "Hub" is in front.
inline ::testing::AssertionResult EnterHarbour(engine::EngineTestHarness& engine,
                                               road::Finger& finger) {
    Account::Instance()->SetCurrentStoryQuestIndex(1);
    // The save of a captain who left the game in the harbour.
    SecurePlayerPrefs::SetInt("SaveGameExists", 1);
    SecurePlayerPrefs::SetInt("LoadHub", 1);
    if (auto result = StartFromTheTitle(engine, finger, "ContinueButton"); !result) return result;
    if (!engine.StepUntil(
            [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); },
            30 * 20))
        return ::testing::AssertionFailure() << "the harbour did not load";
    if (engine.StepUntil([] { return road::Finger::Shown("TutorialPage") != nullptr; }, 30 * 3)) {
        if (!engine.StepUntil([] { return road::Finger::Blocked("TutorialClose").empty(); },
                              30 * 10))
            return ::testing::AssertionFailure()
                   << "TutorialClose: " << road::Finger::Blocked("TutorialClose");
        finger.Tap("TutorialClose");
    }
    if (!engine.StepUntil([] { return CurrentMenu() == "Hub" || CurrentMenu() == "DailyRewards"; },
                          30 * 5))
        return ::testing::AssertionFailure() << "the main menu did not come: " << CurrentMenu();
    return PastTheDailyRewards(engine, finger);
}

}  // namespace mainroad
