/*
 * Shows one upgrade item on a card. SetEquipmentItem stores the item and redraws without
 * animation; later UpdateUI calls redraw from the item's current state and may punch the stars in.
 * The stars are gathered on the first UpdateUI, with or without an item.
 */
#include "game/items/upgrades/upgrademenus/EquipmentItemUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Quorvale::Prototyping {

void EquipmentItemUI::SetEquipmentItem(std::shared_ptr<BaseUpgradeItem> item) {
    CurrentItem = std::move(item);
    UpdateUI(true, true);
}

void EquipmentItemUI::UpdateUI(bool instant, bool ignoreAnimation, int /*cardAmount*/) {
    if (starCount_ < 0) {
        stars_.clear();
        if (auto* container = StarContainer.Get()) {
            for (engine::Image* star : container->GetComponentsInChildren<engine::Image>(true)) {
                // The container may carry an Image of its own, which is no star.
                if (star->transform() != container) stars_.emplace_back(star);
            }
        }
        starCount_ = static_cast<int>(stars_.size());
    }
    if (!CurrentItem) return;
    if (auto* text = StatText.Get())
        text->SetText(engine::TextFormat::ToString(CurrentItem->TotalItemMultiplier()));
    if (auto* icon = ItemIcon.Get()) {
        const auto& data = CurrentItem->UpgradeItemData();
        const auto sprite = data ? data->TierIconData(CurrentItem->TotalTier).Icon : nullptr;
        icon->SetSprite(sprite ? sprite->Sprite() : nullptr);
    }
    if (auto* amount = CardAmountText.Get()) amount->SetText(std::to_string(CurrentItem->Level));
    const int tier = CurrentItem->Tier();
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        auto* star = stars_[i].Get();
        if (!star) continue;
        // Total tier 7 has Tier 2 and lights the first two stars; 10 has Tier 5 and lights five.
        star->gameObject()->SetActive(static_cast<int>(i) < tier);
        if (instant || ignoreAnimation) continue;
        engine::Transform* t = star->transform();
        // A punch still running is stopped and the scale put back to 1, so that the new one starts
        // from normal size and not from wherever the old one stood.
        engine::tween::Tweens::Kill(t);
        t->SetLocalScale({1.0f, 1.0f, 1.0f});
        engine::tween::PunchScale(t, {1.2f, 1.2f, 1.2f}, 0.5f, 1, 1.0f)
            .SetDelay(static_cast<float>(i) * 0.25f)
            .SetUpdate(true);
    }
}

}  // namespace Quorvale::Prototyping
