/*
 * Draws one stack as a grid cell and keeps its kind, amount and widgets in step. An amount change
 * goes through SetCurrentAmount, and SetCapacity must follow it to redraw the fill and the number
 * from the stored value. Widget references are tested before use, so a cell may leave some unset.
 * Between Awake and OnDestroy the cell also looks its name up again whenever the language changes.
 */
#include "game/items/goods/InventorySlot.h"

#include <cmath>

#include "engine/core/TextFormat.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"

namespace {

Database::Item* Record(ItemType type) {
    Database* db = Database::Instance();
    return db ? db->GetItem(type) : nullptr;
}

// None serves empty cells and gold lines, so it gets no looked-up name and SetCapacity blanks its
// amount text.
bool IsGoods(ItemType type) {
    return type != ItemType::None && type != ItemType::COUNT;
}

}  // namespace

void InventorySlot::RemapReferences(const engine::CloneMap& map) {
    Namefield = map.Remap(Namefield);
    Spritefield = map.Remap(Spritefield);
    CapacitySlider = map.Remap(CapacitySlider);
    AmountText = map.Remap(AmountText);
    CanvasGroup = map.Remap(CanvasGroup);
    Frame = map.Remap(Frame);
}

void InventorySlot::Awake() {
    EventManager::OnLanguageChanged.Add(this, &InventorySlot::Localize);
}

void InventorySlot::OnDestroy() {
    EventManager::OnLanguageChanged.Remove(this, &InventorySlot::Localize);
}

void InventorySlot::SetCurrentAmount(int amount) {
    currentAmount_ = amount;
    if (CanvasGroup) CanvasGroup->SetAlpha(amount < 1 ? 0.7f : 1.0f);
    if (Frame) Frame->SetActive(amount > 0);
}

void InventorySlot::Initialize(const std::shared_ptr<InventoryItem>& record, int amount) {
    if (!record) {
        SetCurrentAmount(amount);
        curItem = nullptr;
        SetCapacity();
        return;
    }
    // The fraction is dropped: a record of 12.9 units passed with an amount of 0 shows 12.
    if (amount == 0) amount = static_cast<int>(std::trunc(record->Amount));
    if (Type == record->Type && currentAmount_ == amount && curItem) {
        // MaxAmount is not part of the comparison above, so the fill is still worked out again: 50
        // units go from 0.5 to 0.25 when the stack size rises from 100 to 200.
        SetCapacity();
        return;
    }
    // Type comes first because ShowKind and Localize read it, and SetCapacity comes last because
    // it needs both the kind and the amount.
    Type = record->Type;
    ShowKind();
    SetCurrentAmount(amount);
    curItem = record;
    ItemNum = static_cast<int>(record->Type);
    SetCapacity();
}

void InventorySlot::ShowKind() {
    const bool goods = IsGoods(Type);
    Database::Item* item = goods ? Record(Type) : nullptr;
    // A kind without a picture shows its name alone (no blank icon).
    const bool icon = goods && item && item->Icon && item->Icon->Sprite();
    if (Spritefield) {
        Spritefield->SetEnabled(icon);
        if (icon) Spritefield->SetSprite(item->Icon->Sprite());
    }
    if (AmountText) AmountText->gameObject()->SetActive(goods);
    Localize();
}

void InventorySlot::Localize() {
    if (!Namefield) return;
    Database::Item* item = IsGoods(Type) ? Record(Type) : nullptr;
    Namefield->SetText(item ? engine::LocalizationManager::GetTranslation("Resources/" + item->Name)
                            : std::string());
}

void InventorySlot::SetGoldReward(const InventoryItem& record) {
    Type = record.Type;
    if (Spritefield) {
        Database::Item* item = Record(record.Type);
        const bool icon = item && item->Icon && item->Icon->Sprite();
        Spritefield->SetEnabled(icon);
        if (icon) Spritefield->SetSprite(item->Icon->Sprite());
    }
    if (Namefield) Namefield->SetText(engine::LocalizationManager::GetTranslation("Header/Gold"));
    if (AmountText) {
        AmountText->gameObject()->SetActive(true);
        // Written straight to the text, since SetCapacity would blank it for kind None.
        AmountText->SetText(engine::TextFormat::ToString(record.Amount));
    }
}

void InventorySlot::ReceiveAmount(int amount, bool& success, int& amountLeft) {
    amountLeft = 0;
    // With MaxAmount 100 and 80 held, adding 30 leaves 100 and gives back 10. Adding exactly 20
    // also takes the second branch: success is false with amountLeft 0, so amountLeft tells what
    // was refused.
    if (amount < MaxAmount - currentAmount_) {
        SetCurrentAmount(currentAmount_ + amount);
        success = true;
    } else {
        amountLeft = amount + currentAmount_ - MaxAmount;
        SetCurrentAmount(MaxAmount);
        success = false;
    }
    // The record is shared, so its other holders see the new amount; DeductAmount changes the cell
    // alone.
    if (curItem) curItem->Amount = static_cast<float>(currentAmount_);
    SetCapacity();
}

void InventorySlot::DeductAmount(int amount, bool& empty, int& current) {
    // Deducting more than is held stops at 0: 30 from 20 reports empty with current 0.
    SetCurrentAmount(std::max(currentAmount_ - amount, 0));
    current = currentAmount_;
    empty = currentAmount_ == 0;
    SetCapacity();
}

void InventorySlot::SetCapacity() {
    if (CapacitySlider) {
        CapacitySlider->SetFillAmount(MaxAmount > 0 ? static_cast<float>(currentAmount_) /
                                                          static_cast<float>(MaxAmount)
                                                    : 0.0f);
    }
    if (AmountText) {
        AmountText->SetText(IsGoods(Type) ? AmountPrefix + std::to_string(currentAmount_)
                                          : std::string());
    }
}

void InventorySlot::ResetSlot() {
    if (Spritefield) Spritefield->SetEnabled(false);
    if (CapacitySlider) CapacitySlider->SetFillAmount(0.0f);
    if (AmountText) AmountText->SetText("");
    if (Namefield) Namefield->SetText("");
    SetCurrentAmount(0);
    // With the kind and record cleared, a later Initialize with the same record gets past its
    // early return and redraws the whole cell.
    Type = ItemType::None;
    curItem = nullptr;
}

void InventorySlot::OnClick() {
    if (Callback) Callback(this);
}
