#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/quests/tutorial/TutorialUI.h"

// A next, previous, open or close button of a tutorial page set: its own page set, else the
// nearest one among its parents. Without a page set a press does nothing.
class TutorialButton : public engine::Behaviour {
public:
    enum class ButtonType : int {
        NextTutorial = 0,
        PreviousTutorial = 1,
        OpenTutorial = 2,
        CloseTutorial = 3
    };

    ButtonType TypeButton = ButtonType::NextTutorial;
    engine::Ref<Quorvale::UI::UIButton> _button;
    engine::Ref<Quorvale::UI::TutorialUI> _tutorialUI;

    void OnClick();

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
