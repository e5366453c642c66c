#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/StaticState.h"
#include "game/presentation/widgets/ButtonState.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

// What the tutorial button needs of a tutorial page set (the quests' tutorial pages implement
// it): its priority among the sets enabled together, whether its pages show, and showing or
// hiding them.
class ITutorialPageSet {
public:
    virtual ~ITutorialPageSet() = default;
    virtual int Priority() const = 0;
    virtual bool Active() const = 0;
    virtual void ShowTutorial(bool enable) = 0;
};

// A button that opens or closes the enabled tutorial page set of the highest priority; it is
// usable (by ActiveState) only while some set is enabled. A screen with its own tutorial can
// put an action in place of the page sets while it is open.
class ShowTutorialButton : public engine::Behaviour {
public:
    ButtonState ActiveState = ButtonState::DisableButton;
    UIButton* _button = nullptr;
    std::vector<ITutorialPageSet*> _tutorialUIList;
    std::function<void()> _overrideCallback;

    // Page sets call this with true when enabled and false when disabled.
    static void TutorialActive(ITutorialPageSet* tutorial, bool active) {
        _updateButton().Invoke(tutorial, active);
    }
    static void CustomTutorialOverride(std::function<void()> action, bool active) {
        _customTutorialOverride().Invoke(action, active);
    }

    // The enabled set of the highest priority, or none.
    ITutorialPageSet* Current() const {
        return _tutorialUIList.empty() ? nullptr : _tutorialUIList.front();
    }

    virtual void OnCustomOverride(std::function<void()> action, bool active);
    virtual void OnChanged(ITutorialPageSet* tutorial, bool active);
    virtual void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Event<std::function<void()>, bool>& _customTutorialOverride() {
        static engine::Event<std::function<void()>, bool> event;
        SALTREIGN_RESET_LOCAL_IN(Events, event, event.Clear());
        return event;
    }
    static engine::Event<ITutorialPageSet*, bool>& _updateButton() {
        static engine::Event<ITutorialPageSet*, bool> event;
        SALTREIGN_RESET_LOCAL_IN(Events, event, event.Clear());
        return event;
    }
};

}  // namespace Quorvale::UI
