#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/quests/Chapter.h"

// A chapter of the tutorial or a story narrative: pages (`chapters`) shown one at a time.
// Activating the chapter's object starts it at its first page; every raise of
// TutorialManager::OnNextChapter (or a call of NextPage) moves it on. Past the last page it
// runs `OnComplete` when its owner set one, else it marks itself inactive; with
// `CompleteMissionOnChapterComplete` it then also ends the battle with the victory (1 s of
// real time later). The completion runs once per activation: further signals after the last
// page change nothing until the chapter is activated again.
//
// The back key (priority 4) skips a run of skippable pages and shows `Reset`; skipping past the
// last page completes the chapter without ending the battle. While `CanPressEscapeToPause` is
// clear the handler stays registered from activation, so the back key never reaches the
// pause menu while the chapter plays.
class TutorialChapter : public engine::Behaviour {
public:
    static constexpr int kEscapePriority = 4;
    static constexpr float kMissionEndDelay = 1.0f;  // seconds of real time

    bool CanPressEscapeToPause = true;
    bool CompleteMissionOnChapterComplete = false;
    std::vector<Chapter> chapters;
    Chapter Reset;  // shown when the chapter is skipped; never hidden again by the chapter
    int curIndex = -1;
    float curTimeScale = -1.0f;
    std::function<void()> OnComplete;  // set by the chapter's owner
    bool registered = false;

    bool TutorialIsActive() const { return tutorialIsActive_; }
    void SetTutorialIsActive(bool value) { tutorialIsActive_ = value; }

    void NextPage();
    // Shows or hides the current page (nothing without one).
    void SetPage(bool state);
    void SetPage(Chapter& page, bool state);
    void SetPage() { SetPage(true); }
    // Hides the current page, shows `Reset` and deactivates the chapter's object.
    void Skip();
    void OnEscape();
    void ToggleUI(const Chapter& page);
    void RegisterEscape();
    void UnRegisterEscape();
    void SetInactive();

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Chapter* Current();
    // The end past the last page: `OnComplete` or the inactive mark, once per activation.
    bool Complete();

    bool tutorialIsActive_ = false;
    bool completed_ = false;
};
