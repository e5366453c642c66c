#pragma once

#include <vector>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/foundation/core/MinMax.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Gender.h"

namespace Quorvale::Tutorial {

// The choice of the quartermaster who speaks in the tutorial: the chosen side's buttons grow to
// `Scale.Max` and the other side's shrink to `Scale.Min` over a second of real time, its
// portrait shows; a continue button stores the choice in the profile (Male when none was made)
// and runs `OnContinue`.
class TutorialSelectQuartermaster : public engine::Behaviour {
public:
    std::vector<engine::Ref<UI::UIButton>> MaleButtons;
    std::vector<engine::Ref<UI::UIButton>> FemaleButtons;
    std::vector<engine::Ref<UI::UIButton>> ContinueButtons;
    Quorvale::Tools::MinMax Scale{1, 1};
    engine::tween::Tween _maleTween;
    engine::tween::Tween _femaleTween;
    engine::Ref<engine::GameObject> MaleObj;
    engine::Ref<engine::GameObject> FemaleObj;
    engine::Ref<engine::GameObject> SelectQuartermaster;  // the prompt before the first choice
    engine::AuthoredEvent<> OnContinue;
    Gender _selected = Gender::Male;

    void SwitchSelectQuarter(Gender gender);
    // Sizes every button of `buttons` (square) from the first one's width to `to`.
    engine::tween::Tween PlayScaleAnimtion(const std::vector<engine::Ref<UI::UIButton>>& buttons,
                                           float to);
    void OnSelectQuartermaster();

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
};

// The quartermaster's portrait: while active it follows the profile's choice, showing the
// sprite of the dialogue character the choice names ("TutorialGirl" or "TutorialGuy"). An
// unknown character leaves the portrait as it was.
class TutorialSetQuartermasterImage : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _quartermasterImage;

    void SetQuartermasterImage();

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool listening_ = false;
};

}  // namespace Quorvale::Tutorial
