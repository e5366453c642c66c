/*
 * Drives one popup with two panels, of which an opening shows one and hides the other. Opening the
 * goods mode stores the counts, sets the slider's range and wraps the caller's callback; from then
 * on the texts, the fill and the delivered number all come from Chosen. The popup moves no goods
 * itself: it hands a number to the callback given by the opener. Closing, delivering or being
 * disabled drops the callbacks, so they must be given anew at each opening.
 */
#include "game/hub/pages/TransferGoodsUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/RecordFields.h"
#include "game/foundation/content/Database.h"
#include "game/hub/menus/HubTexts.h"

namespace Quorvale::Hub {

void TransferGoodsUI::Awake() {
    for (const auto& button : CloseButtons) {
        if (auto* b = button.Get()) b->onClick.AddListener(this, &TransferGoodsUI::OnClickClose);
    }
    if (auto* deliver = DeliverButton.Get())
        deliver->onClick.AddListener(this, &TransferGoodsUI::OnClickDeliver);
    if (auto* slider = DeliverSlider.Get())
        slider->onValueChanged.AddListener(this, &TransferGoodsUI::OnSliderChanged);
}

void TransferGoodsUI::OnDisable() {
    _onCancel = nullptr;
    _onDeliver = nullptr;
}

void TransferGoodsUI::TreasurePopup(TreasureID treasure) {
    _treasure = treasure;
    if (auto* panel = TransferGoodsPanel.Get()) panel->SetActive(false);
    if (auto* panel = TreasureRequirementPanel.Get()) panel->SetActive(true);
    _onCancel = nullptr;
    gameObject()->SetActive(true);
}

void TransferGoodsUI::TransferPopup(const Goods& goods, std::function<void(int)> onDeliver) {
    _goods = goods;
    // Negative counts become zero here, so the smaller of the two is never below zero and remains
    // a valid upper bound for the clamp in Chosen.
    _goods.Hold = std::max(0, goods.Hold);
    _goods.Room = std::max(0, goods.Room);
    if (auto* panel = TreasureRequirementPanel.Get()) panel->SetActive(false);
    if (auto* panel = TransferGoodsPanel.Get()) panel->SetActive(true);
    if (auto* title = TitleText.Get()) {
        // The title's text key is built from the enum name of the goods kind, so each kind needs
        // its entry under "Resources/".
        const auto kind = engine::EnumName(goods.Type);
        title->SetText(HubTexts::Localised("Resources/" + std::string(kind ? *kind : "")));
    }
    Database* db = Database::UnSafeInstance();
    const auto* item = db ? db->GetItem(goods.Type) : nullptr;
    if (auto* image = ItemImage.Get(); image && item && item->Icon)
        image->SetSprite(item->Icon->Sprite());
    _onCancel = nullptr;
    _onDeliver = nullptr;
    gameObject()->SetActive(true);
    // The slider opens at the largest possible delivery. With 50 in the hold and room for 20 it
    // runs from 0 to 20 and starts at 20.
    const int most = std::min(_goods.Hold, _goods.Room);
    if (auto* slider = DeliverSlider.Get()) {
        slider->SetWholeNumbers(true);
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(static_cast<float>(std::max(most, 0)));
        slider->SetValueWithoutNotify(static_cast<float>(most));
    }
    // The value was set without notifying, so the texts, fill and button are brought up to date by
    // hand; this also covers a popup without a slider.
    OnSliderChanged(static_cast<float>(most));
    if (onDeliver) {
        // The callback keeps a reference to look up rather than a bare pointer, and reads the
        // number at the press, so later slider moves count.
        const engine::Ref<TransferGoodsUI> self(this);
        _onDeliver = [self, deliver = std::move(onDeliver)] {
            if (TransferGoodsUI* popup = self.Get()) deliver(popup->Chosen());
        };
    }
}

int TransferGoodsUI::Chosen() const {
    const auto* slider = DeliverSlider.Get();
    // Without a slider the whole possible amount is delivered.
    if (!slider) return std::min(_goods.Hold, _goods.Room);
    // The slider's float is rounded rather than cut off, so a value such as 6.9999 counts as 7,
    // and is then held within the hold and the room.
    return std::clamp(static_cast<int>(std::lround(slider->value())), 0,
                      std::min(_goods.Hold, _goods.Room));
}

void TransferGoodsUI::OnSliderChanged(float) {
    const int chosen = Chosen();
    const int after = _goods.Warehouse + chosen;
    if (auto* amount = AmountText.Get()) amount->SetText(std::to_string(chosen));
    if (auto* text = DeliverAmountText.Get())
        text->SetText(std::to_string(after) + "/" + std::to_string(_goods.Required));
    if (auto* fill = AmountImage.Get()) {
        // With 30 in the warehouse, 20 chosen and 100 required, the text reads 50/100 and the fill
        // is 0.5. A requirement of zero counts as full, which avoids dividing by zero. Only the
        // fill is capped at 1; the text may show more than is required.
        const float share = _goods.Required > 0
                                ? static_cast<float>(after) / static_cast<float>(_goods.Required)
                                : 1.0f;
        fill->SetFillAmount(std::clamp(share, 0.0f, 1.0f));
    }
    // Nothing chosen means nothing to deliver, so the button is disabled at zero.
    if (auto* deliver = DeliverButton.Get()) deliver->SetInteractable(chosen > 0);
}

void TransferGoodsUI::OnClickClose() {
    if (auto cancel = _onCancel) cancel();
    Forget();
}

void TransferGoodsUI::OnClickDeliver() {
    // A local copy runs, because the handler may disable this popup, and OnDisable would then
    // destroy the stored function while it is still executing.
    if (auto deliver = _onDeliver) deliver();
    Forget();
}

void TransferGoodsUI::Forget() {
    _onCancel = nullptr;
    _onDeliver = nullptr;
    gameObject()->SetActive(false);
}

void TransferGoodsUI::RemapReferences(const engine::CloneMap& map) {
    for (auto& button : CloseButtons) button = map.Remap(button);
    DeliverButton = map.Remap(DeliverButton);
    AmountText = map.Remap(AmountText);
    DeliverAmountText = map.Remap(DeliverAmountText);
    TitleText = map.Remap(TitleText);
    ItemImage = map.Remap(ItemImage);
    DeliverSlider = map.Remap(DeliverSlider);
    TransferGoodsPanel = map.Remap(TransferGoodsPanel);
    TreasureRequirementPanel = map.Remap(TreasureRequirementPanel);
    AmountImage = map.Remap(AmountImage);
}

}  // namespace Quorvale::Hub
