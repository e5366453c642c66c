/*
 * Walks a chapter through its pages from activation to completion. Enabling the object sets the
 * index before the first page and calls NextPage, which hides the old page, steps on and shows the
 * new one at once or after its delay; a step past the last page goes to Complete. The back key
 * takes a second path through OnEscape, which can also end in Complete, so both paths share
 * `completed_`. Disabling the object takes down the signal listener, the active mark and the
 * back-key handler.
 */
#include "game/quests/TutorialChapter.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/events/EventManager.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "game/ships/control/GUIInputController.h"

using Quorvale::Analytics::AnalyticsManager;

engine::Component* TutorialChapter::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

void TutorialChapter::RemapReferences(const engine::CloneMap& map) {
    auto remap = [&map](Chapter& page) {
        page.UIHelper = map.Remap(page.UIHelper);
        page.WorldHelper = map.Remap(page.WorldHelper);
    };
    for (Chapter& page : chapters) remap(page);
    // `Reset` lies outside `chapters`, so the loop misses it and it needs its own call.
    remap(Reset);
}

void TutorialChapter::OnEnable() {
    // Answers whoever asks whether a tutorial is active by running their callback at once. The
    // entry is keyed by this object, which is how SetInactive finds it again.
    EventManager::OnIsAnyTutorialActive.Add(static_cast<const void*>(this),
                                            [](const std::function<void()>& callback) {
                                                if (callback) callback();
                                            });
    EventManager::TutorialBecameActive();
    // -1 stands before the first page: NextPage then hides nothing and its increment lands on page
    // 0.
    curIndex = -1;
    completed_ = false;
    // The first page shows before the chapter listens for the signal.
    NextPage();
    TutorialManager::OnNextChapter.Add(this, &TutorialChapter::NextPage);
    AnalyticsManager::IsTutorial = true;
    tutorialIsActive_ = true;
    if (!CanPressEscapeToPause) RegisterEscape();
}

void TutorialChapter::OnDisable() {
    TutorialManager::OnNextChapter.Remove(this, &TutorialChapter::NextPage);
    SetInactive();
    UnRegisterEscape();
}

Chapter* TutorialChapter::Current() {
    // None both before the first page and past the last; callers that must tell the two apart
    // compare `curIndex` with the page count.
    if (curIndex < 0 || curIndex >= static_cast<int>(chapters.size())) return nullptr;
    return &chapters[static_cast<std::size_t>(curIndex)];
}

void TutorialChapter::NextPage() {
    if (curIndex >= 0) SetPage(false);
    ++curIndex;
    if (Chapter* page = Current()) {
        if (page->Delay == 0.0f) {
            SetPage();
        } else {
            // Shows whichever page is current when the wait ends.
            engine::Ref<TutorialChapter> self(this);
            engine::tween::Tweens::DelayedCall(
                page->Delay,
                [self] {
                    if (self) self->SetPage();
                },
                true);
        }
        return;
    }
    // Complete() is tested first so that it runs whatever the flag says. With three pages the
    // fourth step sets the index to 3 and completes; a fifth gets false here and plays no second
    // victory.
    if (!Complete() || !CompleteMissionOnChapterComplete) return;
    engine::tween::Tweens::DelayedCall(
        kMissionEndDelay,
        [] {
            EventManager::ShowVictoryAnimation([] {
                if (auto* menus = Quorvale::UI::MenuManager::Instance())
                    menus->OpenMenu(PlayerData::MissionCompleteMenu(), true, true);
            });
        },
        true);
}

bool TutorialChapter::Complete() {
    // Owners accept or claim quests and end battles here: once per activation.
    if (completed_) return false;
    // Set before the callback runs, so a callback that raises the next-chapter signal itself
    // cannot complete the chapter twice.
    completed_ = true;
    if (OnComplete) {
        // The owner may replace or clear the callback while it runs.
        const std::function<void()> complete = OnComplete;
        complete();
    } else {
        SetInactive();
    }
    return true;
}

void TutorialChapter::SetPage(bool state) {
    if (Chapter* page = Current()) SetPage(*page, state);
}

void TutorialChapter::SetPage(Chapter& page, bool state) {
    if (engine::GameObject* helper = page.UIHelper.Get()) helper->SetActive(state);
    if (engine::GameObject* helper = page.WorldHelper.Get()) helper->SetActive(state);
    if (!state) {
        if (page.Skippable && CanPressEscapeToPause) UnRegisterEscape();
        return;
    }
    if (page.Skippable) RegisterEscape();
    // The engine's scale is written only when it differs from the last one this chapter applied;
    // the initial -1 makes a first page with scale 1 count as a change.
    if (page.TimeScale != curTimeScale) {
        curTimeScale = page.TimeScale;
        engine::Time::SetTimeScale(page.TimeScale);
    }
    ToggleUI(page);
    page.OnActivate.Invoke();
}

void TutorialChapter::ToggleUI(const Chapter& page) {
    const GUIInputController* controls = GUIInputController::Instance();
    if (!controls) return;
    // Off comes before on, so a name in both lists ends up on.
    for (const std::string& name : page.TurnOffByName) controls->TurnOffByName(name);
    for (const std::string& name : page.TurnOnByName) controls->TurnOnByName(name);
}

// Leaves without calling Complete, so `OnComplete` does not run on this path.
void TutorialChapter::Skip() {
    SetPage(false);
    SetPage(Reset, true);
    gameObject()->SetActive(false);
}

void TutorialChapter::OnEscape() {
    Chapter* current = Current();
    if (current && !current->Skippable) {
        if (CanPressEscapeToPause) UnRegisterEscape();
        return;
    }
    SetPage(false);
    SetPage(Reset, true);
    UnRegisterEscape();
    if (current) {
        const int count = static_cast<int>(chapters.size());
        // Skipped pages still apply their control switches, but not their time scale or
        // `OnActivate`. From page 0, with pages 0 and 1 skippable and 2 not, the loop toggles for
        // 1 and 2 and stops at 2, which is then shown in full.
        while (curIndex < count && chapters[static_cast<std::size_t>(curIndex)].Skippable) {
            ++curIndex;
            if (Chapter* next = Current()) ToggleUI(*next);
        }
    }
    if (Current()) {
        SetPage(true);
    } else if (curIndex >= static_cast<int>(chapters.size())) {
        // Skipped to the end: complete, without ending the battle.
        Complete();
    }
}

void TutorialChapter::RegisterEscape() {
    if (registered) return;
    engine::Ref<TutorialChapter> self(this);
    EscapeHandler::Instance()->Register(
        kEscapePriority,
        [self] {
            if (self) self->OnEscape();
        },
        this);
    registered = true;
}

void TutorialChapter::UnRegisterEscape() {
    if (!registered) return;
    // The handler may already be gone, hence the test; the flag is cleared either way.
    if (EscapeHandler* escape = EscapeHandler::UnSafeInstance())
        escape->UnRegister(kEscapePriority, this, true);
    registered = false;
}

void TutorialChapter::SetInactive() {
    // Can run twice for one activation, from Complete and again from OnDisable; the mark keeps the
    // second run from removing the listener again.
    if (tutorialIsActive_)
        EventManager::OnIsAnyTutorialActive.Remove(static_cast<const void*>(this));
    AnalyticsManager::IsTutorial = false;
    tutorialIsActive_ = false;
}
