#pragma once

#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/core/MinMax.h"
#include "game/hub/menus/PageBase.h"
#include "game/presentation/text/IDialogueScript.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Gender.h"

namespace Quorvale::Hub {

// The tavern's quartermaster page: two portraits, the chosen one large and in front. Choosing
// the other one grows it over a second of real time, says its line half a second later and
// stores the choice in the profile; the chosen one pressed again does nothing.
class QuartermasterPage : public PageBase {
public:
    engine::Ref<Quorvale::UI::UIButton> MaleButton;
    engine::Ref<Quorvale::UI::UIButton> FemaleButton;
    engine::Ref<engine::RectTransform> MaleRect;
    engine::Ref<engine::RectTransform> FemaleRect;
    std::shared_ptr<const Quorvale::UI::IDialogueScript> MaleDialogue;
    std::shared_ptr<const Quorvale::UI::IDialogueScript> FemaleDialogue;
    Quorvale::Tools::MinMax Scale{200.0f, 260.0f};  // portrait size: not chosen, chosen

    void Switch(Gender value, bool animate);

protected:
    void Awake() override;
    void OnDisable() override;
    void MenuUpdate() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void KillTweens();
    std::array<engine::tween::Tween, 3> _tweens;
};

}  // namespace Quorvale::Hub
