/*
 * Shows the equipped first mate's icon and name and redraws them whenever the profile changes.
 * Refresh fades the old icon out and, once that is done, Show reads the profile and fades the new
 * one in. Both steps share _fade, so a new change stops the fade in progress before starting over.
 */
#include "game/hub/pages/FirstMateBanner.h"

#include "engine/core/CloneMap.h"
#include "engine/tween/UiTweens.h"
#include "game/items/api/BaseUpgradeItemData.h"
#include "game/items/upgrades/BaseUpgradeItem.h"
#include "game/profile/account/Account.h"

namespace Quorvale::Hub {

void FirstMateBanner::OnEnable() {
    if (Account* account = Account::Instance())
        account->OnChanged.Add(this, &FirstMateBanner::Refresh);
    Refresh();
}

void FirstMateBanner::OnDisable() {
    _fade.Kill();
    if (auto* image = FirstMate.Get()) {
        _fade = engine::tween::Fade(image, 0.0f, 0.5f);
        _fade.SetUpdate(true);
    }
    if (Account* account = Account::UnSafeInstance())
        account->OnChanged.Remove(this, &FirstMateBanner::Refresh);
}

// A change takes two fades of 0.5 s, about one second in all. The profile is read in Show, after
// the first fade, so the banner shows what is equipped at that moment.
void FirstMateBanner::Refresh() {
    _fade.Kill();
    engine::Image* image = FirstMate.Get();
    if (!image) {
        Show();
        return;
    }
    // The callback holds a Ref instead of this, and does nothing if the banner is gone when the
    // fade ends.
    const engine::Ref<FirstMateBanner> self(this);
    _fade = engine::tween::Fade(image, 0.0f, 0.5f);
    _fade.SetUpdate(true).OnComplete([self] {
        if (auto* banner = self.Get()) banner->Show();
    });
}

void FirstMateBanner::Show() {
    Account* account = Account::Instance();
    auto item = account ? account->GetEquipedUpgradeItemBySlot(UpgradeSlot::FirstMate) : nullptr;
    const auto& data = item ? item->UpgradeItemData() : nullptr;
    engine::Image* image = FirstMate.Get();
    engine::Text* name = FirstMateName.Get();
    if (!data) {
        if (image) image->SetEnabled(false);
        if (name) name->SetEnabled(false);
        return;
    }
    if (image) {
        image->SetEnabled(true);
        const auto icon = data->TierIconData(item->TotalTier).Icon;
        // An item without a tier icon clears the sprite, so the previous mate's picture doesn't
        // stay.
        image->SetSprite(icon ? icon->Sprite() : nullptr);
        _fade = engine::tween::Fade(image, 1.0f, 0.5f);
        _fade.SetUpdate(true);
    }
    if (name) {
        name->SetEnabled(true);
        name->SetText(data->Name);
    }
}

void FirstMateBanner::RemapReferences(const engine::CloneMap& map) {
    FirstMate = map.Remap(FirstMate);
    FirstMateName = map.Remap(FirstMateName);
}

}  // namespace Quorvale::Hub
