/*
 * Keeps two portraits in step with the gender stored in the account. Button presses and the menu's
 * update both end in Switch: a press animates the change, an update sets the sizes at once. Switch
 * compares a press with the stored value, so it writes the new value only after the portraits are
 * handled. The tween slots are shared between switches and are emptied of running work before each
 * change and when the page is disabled.
 */
#include "game/hub/pages/QuartermasterPage.h"

#include "engine/core/CloneMap.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/presentation/text/DialogueText.h"
#include "game/profile/account/Account.h"

namespace Quorvale::Hub {

void QuartermasterPage::Awake() {
    PageBase::Awake();
    if (auto* male = MaleButton.Get())
        male->onClick.AddListener(this, [this] { Switch(Gender::Male, true); });
    if (auto* female = FemaleButton.Get())
        female->onClick.AddListener(this, [this] { Switch(Gender::Female, true); });
}

void QuartermasterPage::OnDisable() {
    PageBase::OnDisable();
    // This also cancels a spoken line still waiting out its delay, so it does not start after the
    // page has closed.
    KillTweens();
}

void QuartermasterPage::KillTweens() {
    for (auto& tween : _tweens) tween.Kill();
}

void QuartermasterPage::MenuUpdate() {
    // The stored value is passed back in without animation, which skips the repeat check in
    // Switch; otherwise the sizes would never be set here.
    if (Account* account = Account::Instance())
        Switch(account->QuartermasterGender.HardSetProperty(), false);
}

void QuartermasterPage::Switch(Gender value, bool animate) {
    Account* account = Account::Instance();
    if (!account) return;
    if (animate && value == account->QuartermasterGender.HardSetProperty()) return;
    // A tween left running from the last press would go on writing its size over the new one.
    KillTweens();
    // Any other value is stored as it is, and both portraits keep their present size and order.
    if (value != Gender::Male && value != Gender::Female) {
        account->QuartermasterGender.SetProperty(value);
        return;
    }
    const bool female = value == Gender::Female;
    engine::RectTransform* chosen = female ? FemaleRect.Get() : MaleRect.Get();
    engine::RectTransform* other = female ? MaleRect.Get() : FemaleRect.Get();
    const engine::Vector2 small{Scale.Min, Scale.Min};
    const engine::Vector2 large{Scale.Max, Scale.Max};
    if (animate) {
        if (other) {
            _tweens[0] = engine::tween::SizeDelta(other, small, 1.0f);
            _tweens[0].SetUpdate(true);
        }
        if (chosen) {
            _tweens[1] = engine::tween::SizeDelta(chosen, large, 1.0f);
            _tweens[1].SetUpdate(true);
        }
        // The delayed call holds its own shared pointer, so the script stays alive for the half
        // second whatever happens to the page.
        std::shared_ptr<const Quorvale::UI::IDialogueScript> line =
            female ? FemaleDialogue : MaleDialogue;
        _tweens[2] = engine::tween::Tweens::DelayedCall(0.5f, [line] {
            if (line) Quorvale::UI::DialogueText::ShowDialogue(line.get(), nullptr, {});
        });
    } else {
        if (other) other->SetSizeDelta(small);
        if (chosen) chosen->SetSizeDelta(large);
    }
    // The last sibling is drawn on top, which puts the larger portrait over its neighbour where
    // they overlap.
    if (chosen) chosen->transform()->SetAsLastSibling();
    account->QuartermasterGender.SetProperty(value);
}

void QuartermasterPage::RemapReferences(const engine::CloneMap& map) {
    MaleButton = map.Remap(MaleButton);
    FemaleButton = map.Remap(FemaleButton);
    MaleRect = map.Remap(MaleRect);
    FemaleRect = map.Remap(FemaleRect);
}

}  // namespace Quorvale::Hub
