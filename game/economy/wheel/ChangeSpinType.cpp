/*
 * Switches the wheel screen between the free and the premium wheel. OnChangeSpinType toggles
 * CurrentMode, enables one wheel script, disables the other and moves the extra buttons; when
 * asked for a flip it first has RotateWheel prepare one. Update then carries the flip forward
 * through StepFlip, while StepSpinButton gives the spin button back once the flip is over and the
 * shown wheel has spins left. The handles in slides_ let a new slide or a reset cancel what is
 * still pending.
 */
#include "game/economy/wheel/ChangeSpinType.h"

#include <algorithm>
#include <cctype>

#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/economy/wheel/DailySpin.h"
#include "game/economy/wheel/PaidSpin.h"
#include "game/foundation/events/EventManager.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/store/IAPManager.h"

namespace Quorvale::SpinTheWheel {

using engine::tween::Tween;
using engine::tween::Tweens;

namespace {
constexpr float kFlipTurn = 0.75f;  // s, each half of the flip
std::string Upper(std::string text) {
    // std::toupper is undefined for negative values, so the bytes go in as unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
std::string Tr(const char* key) {
    return engine::LocalizationManager::GetTranslation(key);
}
}  // namespace

void ChangeSpinType::Localise() {
    // Both titles are kept for OnChangeSpinType, whose label names the wheel not shown at the
    // moment.
    premiumSpins = Tr("Daily Spins/Premium Spins");
    dailySpins = Tr("Daily Spins/Daily Spins");
    if (engine::Text* header = HeaderSpinText.Get()) header->SetText(Tr("Daily Spins/Daily Spins"));
    if (engine::Text* label = IAPSpinBtnText.Get())
        label->SetText(Upper(Tr("Daily Spins/Premium Spins")));
}

void ChangeSpinType::Awake() {
    Localise();
    if (DailySpin* daily = FreeWheelScript.Get()) {
        if (PaidSpin* paid = IAPWheelScript.Get()) paid->SpinCurve = daily->SpinCurve;
    }
    if (UI::UIButton* back = BackBtn.Get())
        back->onClick.AddListener(this, &ChangeSpinType::ResetWheelOnExit);
    if (UI::UIButton* change = ChangeWheelBtn.Get())
        change->onClick.AddListener(this, &ChangeSpinType::OnChangeWheelButtonClicked);
    if (engine::Image* sign = Sign.Get()) sign->SetSprite(DailySpinSign);
    EventManager::OnLanguageChanged.Add(this, &ChangeSpinType::OnLanguageChanged);
}

void ChangeSpinType::OnDestroy() {
    // The event is static and can outlive this screen, so the listener has to be taken off here.
    EventManager::OnLanguageChanged.Remove(this, &ChangeSpinType::OnLanguageChanged);
    KillSlides();
    for (Tween* t : {&front, &back}) {
        if (t->IsActive()) t->Kill();
    }
}

void ChangeSpinType::OnLanguageChanged() {
    Localise();
}

void ChangeSpinType::OnChangeSpinType(bool rotatewheel) {
    // Has to come before the mode changes: RotateWheel reads CurrentMode to tell which face is
    // leaving and which is arriving.
    if (rotatewheel) RotateWheel();
    DailySpin* daily = FreeWheelScript.Get();
    PaidSpin* paid = IAPWheelScript.Get();
    if (CurrentMode == WheelMode::Free) {
        if (engine::Text* header = HeaderSpinText.Get())
            header->SetText(Tr("Daily Spins/Premium Spins"));
        CurrentMode = WheelMode::IAP;
        // The old wheel is switched off before the new one is switched on. For the daily wheel,
        // switching off resets its effects and saves its counter, and switching on loads the
        // counter again.
        if (daily) daily->SetEnabled(false);
        if (paid) paid->SetEnabled(true);
        if (engine::Image* sign = Sign.Get()) sign->SetSprite(IAPSpinSign);
        if (engine::Text* label = IAPSpinBtnText.Get()) label->SetText(dailySpins);
        ShowExtraButtons(true);
        if (paid) paid->ResetAllItemEffects();
        return;
    }
    if (engine::Text* header = HeaderSpinText.Get()) header->SetText(Tr("Daily Spins/Daily Spins"));
    CurrentMode = WheelMode::Free;
    if (paid) paid->SetEnabled(false);
    if (daily) daily->SetEnabled(true);
    if (engine::Image* sign = Sign.Get()) sign->SetSprite(DailySpinSign);
    if (engine::Text* label = IAPSpinBtnText.Get()) label->SetText(premiumSpins);
    ShowExtraButtons(false);
    if (daily) daily->ResetAllItemEffects();
    // With a flip, StepFlip swaps the faces later. Without one, the rest of this method puts the
    // free wheel in place at once.
    if (rotatewheel) return;
    if (engine::GameObject* face = IAPWheel.Get()) face->SetActive(false);
    if (engine::GameObject* face = FreeWheel.Get()) {
        face->SetActive(true);
        // A flip leaves the outgoing face turned to -90 degrees, edge-on, so the free wheel has to
        // be straightened before it is shown.
        face->transform()->SetEulerAngles({0.0f, 0.0f, 0.0f});
    }
    // ShowExtraButtons has just queued delayed slides; they are dropped because the buttons are
    // now placed directly.
    KillSlides();
    if (engine::Transform* start = TweenStartPos.Get()) {
        for (auto& button : IAPBuyButtons) {
            if (engine::GameObject* b = button.Get()) {
                engine::Vector3 p = b->transform()->position();
                // Only x changes, so the buttons keep their own height and depth.
                p.x = start->position().x;
                b->transform()->SetPosition(p);
            }
        }
    }
}

void ChangeSpinType::ResetWheelOnExit() {
    // OnChangeSpinType toggles, so pretending to be in premium mode makes it take the way back to
    // the free wheel, whichever wheel was showing.
    CurrentMode = WheelMode::IAP;
    OnChangeSpinType(false);
}

void ChangeSpinType::OnChangeWheelButtonClicked() {
    // This handler only reports the click, and not in test mode; the switch itself is made by
    // OnChangeSpinType.
    if (IAPManager::TestMode()) return;
    Analytics::AnalyticsManager::CreateEvent(
        "SpinWheel Changed", CurrentMode == WheelMode::IAP ? " Premium spins" : " Daily Spins");
}

void ChangeSpinType::KillSlides() {
    for (Tween& t : slides_) {
        if (t.IsActive()) t.Kill();
    }
    slides_.clear();
}

void ChangeSpinType::ShowExtraButtons(bool ShowIAPButtons) {
    engine::Transform* start = TweenStartPos.Get();
    engine::Transform* end = TweenEndPos.Get();
    if (!start || !end) return;
    KillSlides();
    if (engine::GameObject* free = FreeSpinBtn.Get()) {
        // The free-spin button goes the opposite way to the pack buttons: to the start place when
        // they come in, otherwise 20 units beyond the end place, so 320 for an end x of 300.
        const float x = ShowIAPButtons ? start->position().x : end->position().x + 20.0f;
        slides_.push_back(engine::tween::MoveX(free->transform(), x, 1.5f).SetUpdate(true));
    }
    // On an inactive screen the pack buttons are left where they are.
    if (!gameObject()->activeInHierarchy()) return;
    const float x = ShowIAPButtons ? end->position().x : start->position().x;
    const int count = static_cast<int>(IAPBuyButtons.size());
    for (int k = 0; k < count; ++k) {
        // Buttons come in first to last and leave last to first. With four of them, hiding moves
        // indices 3, 2, 1, 0 after 0, 0.2, 0.4 and 0.6 s.
        const int index = ShowIAPButtons ? k : count - 1 - k;
        const engine::Ref<engine::GameObject> button =
            IAPBuyButtons[static_cast<std::size_t>(index)];
        // Holds the reference, not a raw pointer, because the button may be gone by the time a
        // delayed call runs.
        auto move = [button, x] {
            if (engine::GameObject* b = button.Get())
                engine::tween::MoveX(b->transform(), x, 1.0f).SetUpdate(true);
        };
        if (k == 0) {
            move();
        } else {
            slides_.push_back(Tweens::DelayedCall(0.2f * static_cast<float>(k), move));
        }
    }
}

void ChangeSpinType::RotateWheel() {
    for (Tween* t : {&front, &back}) {
        // Finishes a turn still running, so the new flip starts from end positions and not from a
        // half-turned face.
        if (t->IsActive()) t->Complete();
    }
    frontWheel = CurrentMode == WheelMode::Free ? FreeWheel : IAPWheel;
    backWheel = CurrentMode == WheelMode::Free ? IAPWheel : FreeWheel;
    // The arriving face waits edge-on at -90 degrees, the angle at which the leaving face ends, so
    // the swap happens while both are seen from the side.
    if (engine::GameObject* b = backWheel.Get())
        b->transform()->SetEulerAngles({0.0f, -90.0f, b->transform()->rotation().z});
    FlipWheel = true;
    // The flags order the flip: frontrotation starts the first turn, backrotation the second, and
    // nextRotation marks that the second has been reached. StepFlip clears the first two as it
    // uses them.
    frontrotation = true;
    backrotation = false;
    nextRotation = false;
    if (UI::UIButton* change = ChangeWheelBtn.Get()) change->SetInteractableValue(false);
    isSpinButtonInteracable = false;
}

void ChangeSpinType::Update() {
    if (isSpinButtonInteracableUpdate) StepSpinButton();
    if (FlipWheel) StepFlip();
}

void ChangeSpinType::StepSpinButton() {
    UI::UIButton* spin = SpinBtn.Get();
    if (!spin) return;
    SpinTheWheelBase* shown = CurrentMode == WheelMode::Free
                                  ? static_cast<SpinTheWheelBase*>(FreeWheelScript.Get())
                                  : static_cast<SpinTheWheelBase*>(IAPWheelScript.Get());
    // A missing wheel counts as having no spins, which keeps the button off.
    const int count = shown ? shown->SpinCount() : 0;
    if (count <= 0) {
        spin->SetInteractableValue(false);
    } else if (isSpinButtonInteracable) {
        if (!spin->Interactable()) {
            spin->SetInteractableValue(true);
            // Once the button has been switched on the polling stops, and from then on the wheel
            // scripts set its state. With no spins left the polling goes on.
            isSpinButtonInteracableUpdate = false;
        }
    } else {
        spin->SetInteractableValue(false);
    }
}

void ChangeSpinType::StepFlip() {
    engine::GameObject* f = frontWheel.Get();
    engine::GameObject* b = backWheel.Get();
    if (frontrotation) {
        if (f)
            front = engine::tween::Rotate(f->transform(),
                                          {0.0f, -90.0f, f->transform()->rotation().z}, kFlipTurn)
                        .SetUpdate(true);
        frontrotation = false;
        // Update calls StepSpinButton before StepFlip, so the polling begins on the next frame,
        // with the button held off until the flip ends.
        isSpinButtonInteracableUpdate = true;
    }
    // True once the first turn has ended. With no front face there is no turn to wait for, and the
    // swap comes in the same frame.
    if (!backrotation && !nextRotation && !front.IsActive()) {
        backrotation = true;
        nextRotation = true;
        if (f) f->SetActive(false);
        if (b) b->SetActive(true);
    }
    if (backrotation) {
        if (b)
            back = engine::tween::Rotate(b->transform(), {0.0f, 0.0f, b->transform()->rotation().z},
                                         kFlipTurn)
                       .SetUpdate(true);
        backrotation = false;
        // The second turn has only just begun, so its end is looked for from the next Update on.
        return;
    }
    // Reached after both turns, about 1.5 s after the start. The switch button is freed here, the
    // spin button by the next StepSpinButton if spins are left.
    if (nextRotation && !back.IsActive()) {
        FlipWheel = false;
        if (UI::UIButton* change = ChangeWheelBtn.Get()) change->SetInteractableValue(true);
        isSpinButtonInteracable = true;
    }
}

}  // namespace Quorvale::SpinTheWheel
