/*
 * Drives the amount selection for a tapped cell. ShowSelection stores the kind and fills the
 * widgets, and every change of amount, from a click or a held arrow, passes through SetChosen,
 * which keeps value and label together. Each widget is optional and skipped when not wired.
 */
#include "game/items/goods/TransferAmountPanel.h"

#include <algorithm>

#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/items/goods/InventorySlot.h"

void TransferAmountPanel::RemapReferences(const engine::CloneMap& map) {
    Slider = map.Remap(Slider);
    Amount = map.Remap(Amount);
    CurrentSelectedIcon = map.Remap(CurrentSelectedIcon);
    CurrentSelectedAmount = map.Remap(CurrentSelectedAmount);
    CurrentSelectedCapacitySlider = map.Remap(CurrentSelectedCapacitySlider);
    CurrentSelectedName = map.Remap(CurrentSelectedName);
    TitleText = map.Remap(TitleText);
}

void TransferAmountPanel::Awake() {
    // Bound from Awake to OnDestroy rather than while enabled, so a hidden panel still follows a
    // language change.
    EventManager::OnLanguageChanged.Add(this, &TransferAmountPanel::Localize);
}

void TransferAmountPanel::OnDestroy() {
    EventManager::OnLanguageChanged.Remove(this, &TransferAmountPanel::Localize);
}

void TransferAmountPanel::OnDisable() {
    // Lets a waiting Repeat end at its next check instead of adding another step.
    arrowDown = false;
}

float TransferAmountPanel::NextRepeat(float wait) {
    // The waits run 0.25, about 0.192, about 0.148 and so on.
    return std::max(wait / 1.3f, 0.01f);
}

void TransferAmountPanel::SetChosen(int amount) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With 7 remaining, a request for 9 becomes 7.
    chosen_ = std::clamp(amount, 0, std::max(remainingAmount, 0));
    if (Amount) Amount->SetText("x" + std::to_string(chosen_));
}

void TransferAmountPanel::OnArrowDown(int step) {
    // Stops an earlier repeat first, so two never add steps at once. It also clears arrowDown,
    // which is why the flag is set afterwards.
    OnArrowUp();
    targetAmount = step;
    arrowDown = true;
    repeat_ = StartCoroutine(Repeat());
}

void TransferAmountPanel::OnArrowUp() {
    arrowDown = false;
    if (repeat_.IsValid()) StopCoroutine(repeat_);
    repeat_ = {};
}

engine::Routine TransferAmountPanel::Repeat() {
    float wait = kFirstRepeat;
    co_await engine::WaitForSecondsRealtime(wait);
    // The flag is read after each wait, so a press released within the first 0.25 s adds nothing
    // here.
    while (arrowDown) {
        SetChosen(chosen_ + targetAmount);
        wait = NextRepeat(wait);
        co_await engine::WaitForSecondsRealtime(wait);
    }
}

void TransferAmountPanel::ShowSelection(const InventorySlot& cell) {
    selectedItem = cell.Type;
    // 0 lies within the range whatever remainingAmount holds, so this does not depend on the limit
    // being set first.
    SetChosen(0);
    if (CurrentSelectedAmount) CurrentSelectedAmount->SetText(std::to_string(cell.CurrentAmount()));
    if (CurrentSelectedCapacitySlider) {
        // The fill is a share of the cell's limit: 30 of 40 gives 0.75, and a limit of 0 shows an
        // empty bar instead of dividing by zero.
        CurrentSelectedCapacitySlider->SetFillAmount(
            cell.MaxAmount > 0
                ? static_cast<float>(cell.CurrentAmount()) / static_cast<float>(cell.MaxAmount)
                : 0.0f);
    }
    Database* db = Database::Instance();
    Database::Item* item = db ? db->GetItem(cell.Type) : nullptr;
    if (CurrentSelectedIcon) {
        const bool icon = item && item->Icon && item->Icon->Sprite();
        CurrentSelectedIcon->SetEnabled(icon);
        if (icon) CurrentSelectedIcon->SetSprite(item->Icon->Sprite());
    }
    // Reads selectedItem, so the kind has to be stored before this call.
    Localize();
}

void TransferAmountPanel::Localize() {
    // Before the first selection there is no kind to name, so the label keeps its text.
    if (!CurrentSelectedName || selectedItem == ItemType::None) return;
    Database* db = Database::Instance();
    Database::Item* item = db ? db->GetItem(selectedItem) : nullptr;
    CurrentSelectedName->SetText(
        item ? engine::LocalizationManager::GetTranslation("Resources/" + item->Name) : "");
}
