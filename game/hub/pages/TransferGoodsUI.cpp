#include "game/hub/pages/TransferGoodsUI.h"

#include "engine/core/CloneMap.h"

namespace Quorvale::Hub {

void TransferGoodsUI::Awake() {
    for (const auto& button : CloseButtons) {
        if (auto* b = button.Get()) b->onClick.AddListener(this, &TransferGoodsUI::OnClickClose);
    }
    if (auto* deliver = DeliverButton.Get())
        deliver->onClick.AddListener(this, &TransferGoodsUI::OnClickDeliver);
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

void TransferGoodsUI::OnClickClose() {
    if (auto cancel = _onCancel) cancel();
    Forget();
}

void TransferGoodsUI::OnClickDeliver() {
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
    TitleText = map.Remap(TitleText);
    TransferGoodsPanel = map.Remap(TransferGoodsPanel);
    TreasureRequirementPanel = map.Remap(TreasureRequirementPanel);
}

}  // namespace Quorvale::Hub
