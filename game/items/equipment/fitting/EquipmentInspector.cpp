/*
 * Drives the confirmation panel for combining and the comparison shown on the selected slots.
 * OnCombineClick fills and opens the panel, ConfirmCombine raises the combine event, closes the
 * panel and plays a flash, and ClosePreview hides it without combining. ShowResult and HideResult
 * switch the equipped slot between its normal look and the combined result for both the held
 * button and the hovering item. The current pair kept here serves only the colour comparison in
 * Refresh; the panel and the previews read the other pair, curEquipment and curInventory.
 */
#include "game/items/equipment/fitting/EquipmentInspector.h"

#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::Equipment {

namespace {

// Turns null, empty and non-equipment items alike into null, so Refresh needs only a null test to
// know that a real item is selected.
std::shared_ptr<EquipmentData> AsEquipment(const std::shared_ptr<ItemData>& item) {
    return item && !item->IsEmpty() ? std::dynamic_pointer_cast<EquipmentData>(item) : nullptr;
}

}  // namespace

void EquipmentInspector::RemapReferences(const engine::CloneMap& map) {
    ItemInspector::RemapReferences(map);
    Stats = map.Remap(Stats);
    Container = map.Remap(Container);
    CombineInventoryItem = map.Remap(CombineInventoryItem);
    CombineEquipmentItem = map.Remap(CombineEquipmentItem);
    CombinePreviewItem = map.Remap(CombinePreviewItem);
    ConfirmCombineButton = map.Remap(ConfirmCombineButton);
    CombineCloseButton = map.Remap(CombineCloseButton);
    ConfirmCombinePrice = map.Remap(ConfirmCombinePrice);
    CombineEffect = map.Remap(CombineEffect);
}

// Null when no slot is set or when it is not an InspectorSlot; callers must test the result.
InspectorSlot* EquipmentInspector::EquipmentSlot() const {
    return dynamic_cast<InspectorSlot*>(SelectedEquipmentSlot.Get());
}

InspectorSlot* EquipmentInspector::InventorySlot() const {
    return dynamic_cast<InspectorSlot*>(SelectedInventorySlot.Get());
}

void EquipmentInspector::Awake() {
    ItemInspector::Awake();
    if (UI::UIButton* confirm = ConfirmCombineButton.Get())
        confirm->onClick.AddListener(this, [this] { ConfirmCombine(); });
    if (UI::UIButton* close = CombineCloseButton.Get())
        close->onClick.AddListener(this, [this] { ClosePreview(); });
}

void EquipmentInspector::OnEnable() {
    ItemInspector::OnEnable();
    // The panel may have been left active when the screen was last disabled, so each enable starts
    // with it hidden.
    if (engine::GameObject* panel = Container.Get()) panel->SetActive(false);
}

void EquipmentInspector::OnDestroy() {
    // Stops a flash that is still running, so the tween does not go on after its owner.
    if (flash_.IsActive()) flash_.Kill();
}

bool EquipmentInspector::PanelShown() const {
    const engine::GameObject* panel = Container.Get();
    return panel && panel->activeSelf();
}

void EquipmentInspector::Close() {
    ItemInspector::Close();
    currentEquipment = nullptr;
    currentInventory = nullptr;
}

void EquipmentInspector::OnEquipmentSelected(const std::shared_ptr<ItemData>& item) {
    currentEquipment = AsEquipment(item);
    Refresh();
}

void EquipmentInspector::OnInventorySelected(const std::shared_ptr<ItemData>& item) {
    currentInventory = AsEquipment(item);
    Refresh();
}

void EquipmentInspector::Refresh() {
    InspectorSlot* slot = InventorySlot();
    if (!slot) return;
    // Figures are compared only within one type, since damage against speed would say nothing. In
    // any other case the colours are reset, so those of an earlier pair do not linger.
    if (currentEquipment && currentInventory && currentEquipment->Type == currentInventory->Type) {
        slot->SetCompareColors(*currentEquipment);
    } else {
        slot->ResetColors();
    }
}

void EquipmentInspector::OnCombineClick() {
    if (engine::GameObject* panel = Container.Get()) panel->SetActive(true);
    if (InspectorSlot* fed = CombineInventoryItem.Get()) fed->UpdateItem(curInventory);
    if (InspectorSlot* equipped = CombineEquipmentItem.Get()) equipped->UpdateItem(curEquipment);
    if (InspectorSlot* result = CombinePreviewItem.Get()) {
        // The result slot first takes the equipped item and then the fed one as its comparison;
        // the comparison needs the base item in place.
        result->UpdateItem(curEquipment);
        result->SetComparison(true, curInventory);
    }
    if (engine::Text* price = ConfirmCombinePrice.Get())
        price->SetText(std::to_string(curInventory ? curInventory->GetPrice() : 0));
    // Raised after the panel is filled, so a handler that closes the panel again has the last
    // word.
    OnCombineOpened.Invoke();
}

void EquipmentInspector::ConfirmCombine() {
    OnCombine.Invoke();
    ClosePreview();
    engine::Image* effect = CombineEffect.Get();
    if (!effect) return;
    // A second confirm during a flash would otherwise leave two tweens writing the same colour.
    if (flash_.IsActive()) flash_.Kill();
    // Starts from transparent; the two Yoyo loops then take the colour to opaque and back.
    effect->SetColor(whiteTransparent);
    // The completion callback keeps a Ref and its own copy of the colour, so it reads nothing from
    // this inspector and can find the image gone.
    const engine::Ref<engine::Image> image(effect);
    const engine::Color clear = whiteTransparent;
    // The flash runs whether the payment went through or not.
    flash_ = engine::tween::ColorTo(effect, whiteOpaque, kFlashDuration)
                 .SetEase(engine::tween::Ease::OutQuad)
                 .SetLoops(2, engine::tween::LoopType::Yoyo)
                 .OnComplete([image, clear] {
                     if (engine::Image* done = image.Get()) done->SetColor(clear);
                 });
}

void EquipmentInspector::ClosePreview() {
    if (engine::GameObject* panel = Container.Get()) panel->SetActive(false);
    if (InspectorSlot* result = CombinePreviewItem.Get()) result->SetComparison(false, nullptr);
}

void EquipmentInspector::ShowResult() {
    if (!curEquipment || !curInventory) return;
    if (ItemSlot* slot = SelectedEquipmentSlot.Get()) slot->SetComparison(true, curInventory);
    if (EquipmentStats* stats = Stats.Get()) stats->Hide();
}

void EquipmentInspector::HideResult() {
    // The comparison is cleared whatever is selected, but the stat previews come back only for two
    // items of one type, where a difference can be shown.
    if (ItemSlot* slot = SelectedEquipmentSlot.Get()) slot->SetComparison(false, nullptr);
    if (curEquipment && !curEquipment->IsEmpty() && curInventory &&
        curInventory->Type == curEquipment->Type) {
        if (EquipmentStats* stats = Stats.Get()) stats->Show();
    }
}

void EquipmentInspector::OnCombineDown() {
    ShowResult();
}

void EquipmentInspector::OnCombineUp() {
    HideResult();
}

void EquipmentInspector::OnEquipmentObjectEntered() {
    ShowResult();
}

void EquipmentInspector::OnEquipmentObjectExited() {
    HideResult();
}

}  // namespace Quorvale::Equipment
