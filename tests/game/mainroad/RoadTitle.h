#pragma once

// The title screen as the start-up leaves a player at it, and the player's press that starts
// the game from there.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "tests/game/mainroad/RoadPointer.h"

namespace mainroad {

// Whether the title screen's button `name` is shown, takes a press and answers it.
inline bool Pressable(const std::string& name) {
    engine::RectTransform* rect = road::Finger::Shown(name);
    if (!rect || !road::Finger::Blocked(name).empty()) return false;
    auto* button = rect->gameObject()->GetComponent<engine::Button>();
    return button && button->IsInteractable();
}

// Waits (stepping with `until(done, frames)`) for the title screen, then presses CONTINUE when
// there is a game to continue and NEW GAME otherwise, as a player does.
template <class Until>
::testing::AssertionResult PressAtTheTitle(road::Finger& finger, Until&& until,
                                           const char* button = nullptr, int frames = 30 * 60) {
    const auto ready = [] { return Pressable("NewGameButton"); };
    if (!until(ready, frames))
        return ::testing::AssertionFailure()
               << "no title screen: " << road::Finger::Blocked("NewGameButton");
    const std::string choice =
        button ? button : (Pressable("ContinueButton") ? "ContinueButton" : "NewGameButton");
    if (!Pressable(choice))
        return ::testing::AssertionFailure() << "the title screen's " << choice << " is inert";
    finger.Tap(choice);
    return ::testing::AssertionSuccess();
}

// The start of a run at the title screen, where the start-up ends, and the player's press.
inline ::testing::AssertionResult StartFromTheTitle(engine::EngineTestHarness& engine,
                                                    road::Finger& finger,
                                                    const char* button = nullptr) {
    engine::SceneManager::LoadScene("StartMenu");
    return PressAtTheTitle(
        finger, [&engine](auto&& done, int frames) { return engine.StepUntil(done, frames); },
        button);
}

// What a returning captain's save holds: a game past the first story battle to continue.
inline void ReturningCaptainsSave() {
    SecurePlayerPrefs::SetInt("SaveGameExists", 1);
    SecurePlayerPrefs::SetInt("CurrentStoryQuestIndex", 1);
}

}  // namespace mainroad
