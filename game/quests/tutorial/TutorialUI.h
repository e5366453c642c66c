#pragma once

#include <string>
#include <vector>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Ref.h"
#include "game/presentation/menus/MenuHooks.h"
#include "game/presentation/widgets/ShowTutorialButton.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/presentation/widgets/UISwitchMenu.h"

namespace Quorvale::UI {

// The explanation pages of one screen (the switcher's `Menus`, with its buttons). They open by
// themselves the first time the screen shows them and never again: the save store's key
// "<object name>_TutorialUI" is set at that first showing, before any page is read. The reopen
// button (ShowTutorialButton) can show them again; "SkipAllTutorials" counts every set as seen.
// `Next` on the last page hides the set; while shown, the back key (priority 8) hides it.
class TutorialUI : public UISwitchMenu, public ITutorialPageSet, public IMenuOpen {
public:
    static constexpr int kEscapePriority = 8;
    static constexpr const char* kSeenSuffix = "_TutorialUI";
    static constexpr const char* kSkipAllKey = "SkipAllTutorials";

    TutorialUI();

    std::vector<engine::Ref<UIButton>> CancelButtons;
    bool UnlockTutorial = false;  // the pages count as seen
    bool OpenOnEnable = false;    // show them, when not yet seen, whenever the object activates
    engine::AuthoredEvent<bool> TutorialActive;  // run with the new visibility
    // Every page set counts as seen (while the step-indexed tutorial runs).
    static inline bool HideAllTutorials = false;
    bool _unlocked = false;
    bool registered = false;

    // The rank among page sets; the reopen button shows the highest.
    int Priority() const override { return priority_; }
    void SetPriority(int value) { priority_ = value; }
    bool Active() const override { return active_; }
    void SetActive(bool value) { active_ = value; }

    void ShowTutorial(bool enable) override;
    bool IsTutorialUnlocked();
    void Next() override;
    void Previous() override;
    void OnClick() { ShowTutorial(false); }
    void MenuOpen() override { ShowTutorial(!IsTutorialUnlocked()); }

    // Every page set counts as seen from now on (the player declined the tutorial).
    static void SkipAllTutorials();
    // Whether the page set `pageSet` (its object's name) counts as seen: it was shown once, the
    // player skipped every lesson, or the step-indexed tutorial hides them all.
    static bool PagesSeen(const std::string& pageSet);

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string SeenKey() const;

    int priority_ = 0;
    bool active_ = false;
};

}  // namespace Quorvale::UI
