/*
 * Offers the choice of quartermaster and shows the chosen one's portrait. A click on a side's
 * button goes to SwitchSelectQuarter, which remembers the choice, swaps the portraits and starts
 * one size tween per side. Only the continue button writes the choice to the account's
 * QuartermasterGender. TutorialSetQuartermasterImage listens to that same property while enabled,
 * so the two components are linked by the account alone.
 */
#include "game/quests/tutorial/TutorialSelectQuartermaster.h"

#include "engine/core/CloneMap.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/content/Database.h"
#include "game/profile/account/Account.h"

namespace Quorvale::Tutorial {
namespace {

void RemapAll(std::vector<engine::Ref<UI::UIButton>>& buttons, const engine::CloneMap& map) {
    for (auto& button : buttons) button = map.Remap(button);
}

}  // namespace

engine::Component* TutorialSelectQuartermaster::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

// Each scene reference needs its own line here; a new Ref field left out would not be remapped for
// a clone.
void TutorialSelectQuartermaster::RemapReferences(const engine::CloneMap& map) {
    RemapAll(MaleButtons, map);
    RemapAll(FemaleButtons, map);
    RemapAll(ContinueButtons, map);
    MaleObj = map.Remap(MaleObj);
    FemaleObj = map.Remap(FemaleObj);
    SelectQuartermaster = map.Remap(SelectQuartermaster);
}

void TutorialSelectQuartermaster::Awake() {
    // The lambdas hold a Ref and test it, so a click that comes after this component is gone does
    // nothing.
    engine::Ref<TutorialSelectQuartermaster> self(this);
    for (const auto& button : MaleButtons) {
        if (button)
            button->onClick.AddListener([self] {
                if (self) self->SwitchSelectQuarter(Gender::Male);
            });
    }
    for (const auto& button : FemaleButtons) {
        if (button)
            button->onClick.AddListener([self] {
                if (self) self->SwitchSelectQuarter(Gender::Female);
            });
    }
    for (const auto& button : ContinueButtons) {
        if (button)
            button->onClick.AddListener(this, &TutorialSelectQuartermaster::OnSelectQuartermaster);
    }
}

void TutorialSelectQuartermaster::SwitchSelectQuarter(Gender gender) {
    _selected = gender;
    if (SelectQuartermaster) SelectQuartermaster->SetActive(false);
    // Both tweens are stopped before new ones start; otherwise, on a quick second click, the old
    // and the new tween would set the same buttons' sizes in turn.
    _maleTween.Kill();
    _femaleTween.Kill();
    // Any other gender value is still remembered and hides the prompt, but portraits and sizes
    // stay as they are.
    if (gender != Gender::Male && gender != Gender::Female) return;
    const bool female = gender == Gender::Female;
    if (MaleObj) MaleObj->SetActive(!female);
    if (FemaleObj) FemaleObj->SetActive(female);
    // With Scale 80 to 120, choosing Female sends the male buttons to 80 and the female ones to
    // 120.
    _maleTween = PlayScaleAnimtion(MaleButtons, female ? Scale.Min : Scale.Max);
    _femaleTween = PlayScaleAnimtion(FemaleButtons, female ? Scale.Max : Scale.Min);
}

engine::tween::Tween TutorialSelectQuartermaster::PlayScaleAnimtion(
    const std::vector<engine::Ref<UI::UIButton>>& buttons, float to) {
    // Without a usable first button the tween starts at its own target, so any other buttons take
    // their final size from its first step.
    float from = to;
    if (!buttons.empty() && buttons.front() && buttons.front()->Rect())
        from = buttons.front()->Rect()->sizeDelta().x;
    // The callback owns its copy of the list, so it does not depend on the component's vector.
    // Each button is tested on every step because it may be destroyed while the tween runs.
    std::vector<engine::Ref<UI::UIButton>> sized = buttons;
    return engine::tween::Tweens::Float(from, to, 1.0f,
                                        [sized](float size) {
                                            for (const auto& button : sized) {
                                                if (button && button->Rect())
                                                    button->Rect()->SetSizeDelta({size, size});
                                            }
                                        })
        .SetUpdate(true);
}

void TutorialSelectQuartermaster::OnSelectQuartermaster() {
    // The choice is stored before OnContinue runs, so whatever the list starts can already read
    // it. Without an account nothing is stored, yet the list still runs.
    if (Account* account = Account::Instance()) account->QuartermasterGender.SetProperty(_selected);
    OnContinue.Invoke();
}

engine::Component* TutorialSetQuartermasterImage::CloneInto(engine::GameObject& target) const {
    return CloneComponent(*this, target);
}

void TutorialSetQuartermasterImage::RemapReferences(const engine::CloneMap& map) {
    _quartermasterImage = map.Remap(_quartermasterImage);
}

void TutorialSetQuartermasterImage::Awake() {
    // An image set in authoring wins; the one on the same object is only the fallback.
    if (!_quartermasterImage) _quartermasterImage = gameObject()->GetComponent<engine::Image>();
}

void TutorialSetQuartermasterImage::OnEnable() {
    if (Account* account = Account::Instance()) {
        account->QuartermasterGender.OnChanged.Add(
            this, &TutorialSetQuartermasterImage::SetQuartermasterImage);
        // Records that a listener was really added, so OnDisable removes nothing when there was no
        // account at enabling.
        listening_ = true;
    }
    // Changes made while the component was disabled were not heard, so the portrait is brought up
    // to date at once.
    SetQuartermasterImage();
}

void TutorialSetQuartermasterImage::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    if (Account* account = Account::Instance())
        account->QuartermasterGender.OnChanged.Remove(
            this, &TutorialSetQuartermasterImage::SetQuartermasterImage);
}

void TutorialSetQuartermasterImage::SetQuartermasterImage() {
    Database* db = Database::Instance();
    // The database hands back the character of the chosen gender.
    auto* character = db ? db->GetDialogueCharacter("TutorialGuy") : nullptr;
    if (!character || !_quartermasterImage) return;
    _quartermasterImage->SetSprite(character->Sprite.Value());
}

}  // namespace Quorvale::Tutorial
