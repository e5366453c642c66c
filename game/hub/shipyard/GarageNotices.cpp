/*
 * Drives the shipyard's notices, its coming-soon overlay and its upgrade button, which all reach
 * the shipyard through a GarageMenu reference. The menu's OnItemChanged leads to a fresh look at
 * CurrentItem(), whose PlayerShipData and save record decide whether a notice shows, while
 * OnItemPurchased just hides it. The overlay splits the work in two: the event sets a target and
 * Update moves the alpha toward it. Menu handlers added on start-up are removed in OnDestroy,
 * guarded by subscribed_.
 */
#include "game/hub/shipyard/GarageNotices.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/ShipStats.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/hub/shipyard/GaragePlayer.h"
#include "game/presentation/menus/MenuUtilitys.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/ships/api/PlayerShipData.h"

namespace Quorvale::Garage {

namespace {

void Show(const engine::Ref<engine::GameObject>& notice, bool value) {
    if (auto* n = notice.Get()) n->SetActive(value);
}

// Load() runs first so that the flag comes from a freshly loaded record. A missing model or record
// counts as not unlocked, which lets a notice show.
bool RecordUnlocked(GaragePlayer* model) {
    if (!model) return false;
    model->Load();
    return model->ShipSaveStats && model->ShipSaveStats->Unlocked;
}

}  // namespace

// ---- the tier notice ----

void GarageLevelRequiredUI::RemapReferences(const engine::CloneMap& map) {
    LevelRequiredText = map.Remap(LevelRequiredText);
    GarageMenu = map.Remap(GarageMenu);
    Notice = map.Remap(Notice);
}

void GarageLevelRequiredUI::Start() {
    if (auto* menu = GarageMenu.Get()) {
        menu->OnItemChanged.Add(this, &GarageLevelRequiredUI::OnItemChanged);
        menu->OnItemPurchased.Add(this, &GarageLevelRequiredUI::OnItemPurchased);
    }
    // The language event reuses the item handler, because the tier text is translated at the
    // moment it is set. This subscription is made even without a menu, so subscribed_ is set
    // outside the check above.
    EventManager::OnLanguageChanged.Add(this, &GarageLevelRequiredUI::OnItemChanged);
    subscribed_ = true;
    // Fills the notice at once, since the menu may already have a current ship whose change event
    // came before this subscription.
    OnItemChanged();
}

void GarageLevelRequiredUI::OnDestroy() {
    if (!subscribed_) return;
    if (auto* menu = GarageMenu.Get()) {
        menu->OnItemChanged.Remove(this, &GarageLevelRequiredUI::OnItemChanged);
        menu->OnItemPurchased.Remove(this, &GarageLevelRequiredUI::OnItemPurchased);
    }
    EventManager::OnLanguageChanged.Remove(this, &GarageLevelRequiredUI::OnItemChanged);
}

void GarageLevelRequiredUI::OnItemChanged() {
    auto* menu = GarageMenu.Get();
    GaragePlayer* model = menu ? menu->CurrentItem() : nullptr;
    const ::PlayerShipData* content = model ? model->PlayerShipData.get() : nullptr;
    // Without a ship or its data the text and notice stay as they were. Past this line menu is
    // non-null, because content was reached through it.
    if (!content) return;
    if (auto* text = LevelRequiredText.Get())
        text->SetText(engine::LocalizationManager::GetTranslation("General/Tier") + " " +
                      std::to_string(content->LevelRequired + 1));
    // Levels count from 0 and the text from 1: with LevelRequired 1 the text ends in 2, and the
    // notice can show at level 0 but not at level 1. No menu data counts as level 0.
    const int level =
        menu->MenuData() ? Quorvale::Hub::BuildingProgress::Of(menu->MenuData()).GetLevel() : 0;
    Show(Notice, content->UnlockType == UnlockType::ShipyardTierRequired &&
                     !RecordUnlocked(model) && level < content->LevelRequired);
}

void GarageLevelRequiredUI::OnItemPurchased(GaragePlayer*) {
    Show(Notice, false);
}

void GarageLevelRequiredUI::OnOpenUpgradePage() {
    HubEvents::OpenUpgradePage();
}

// ---- the treasure notice ----

void GarageTreasureRequiredUI::RemapReferences(const engine::CloneMap& map) {
    GarageMenu = map.Remap(GarageMenu);
    Notice = map.Remap(Notice);
}

void GarageTreasureRequiredUI::Start() {
    if (auto* menu = GarageMenu.Get()) {
        menu->OnItemChanged.Add(this, &GarageTreasureRequiredUI::OnItemChanged);
        menu->OnItemPurchased.Add(this, &GarageTreasureRequiredUI::OnItemPurchased);
        subscribed_ = true;
    }
    OnItemChanged();
}

void GarageTreasureRequiredUI::OnDestroy() {
    if (!subscribed_) return;
    if (auto* menu = GarageMenu.Get()) {
        menu->OnItemChanged.Remove(this, &GarageTreasureRequiredUI::OnItemChanged);
        menu->OnItemPurchased.Remove(this, &GarageTreasureRequiredUI::OnItemPurchased);
    }
}

void GarageTreasureRequiredUI::OnItemChanged() {
    auto* menu = GarageMenu.Get();
    GaragePlayer* model = menu ? menu->CurrentItem() : nullptr;
    const ::PlayerShipData* content = model ? model->PlayerShipData.get() : nullptr;
    if (!content) return;
    // TreasureRequirementMet() answers true for a ship that is not built yet, so the notice stays
    // hidden until a later change event finds the built ship without its treasure.
    Show(Notice, content->UnlockType == UnlockType::TreasureRequired && !RecordUnlocked(model) &&
                     !model->TreasureRequirementMet());
}

void GarageTreasureRequiredUI::OnItemPurchased(GaragePlayer*) {
    Show(Notice, false);
}

// ---- the coming-soon overlay ----

void ComingSoonShipYard::RemapReferences(const engine::CloneMap& map) {
    GarageMenu = map.Remap(GarageMenu);
    Overlay = map.Remap(Overlay);
}

void ComingSoonShipYard::Awake() {
    if (!Overlay) Overlay = gameObject()->GetComponent<engine::CanvasGroup>();
    if (auto* menu = GarageMenu.Get()) {
        menu->OnItemChanged.Add(this, &ComingSoonShipYard::OnItemChanged);
        subscribed_ = true;
    }
}

void ComingSoonShipYard::OnDestroy() {
    if (!subscribed_) return;
    if (auto* menu = GarageMenu.Get())
        menu->OnItemChanged.Remove(this, &ComingSoonShipYard::OnItemChanged);
}

// Clears both target and alpha, so the overlay does not come back half faded when the object is
// enabled again.
void ComingSoonShipYard::OnDisable() {
    target_ = 0.0f;
    if (auto* overlay = Overlay.Get()) overlay->SetAlpha(0.0f);
}

void ComingSoonShipYard::OnItemChanged() {
    auto* menu = GarageMenu.Get();
    GaragePlayer* model = menu ? menu->CurrentItem() : nullptr;
    if (!model) return;
    // A different ship, or one without data, gives a target of 0, so the overlay fades out rather
    // than vanishing.
    const bool comingSoon =
        model->ShipID == ShipID && model->PlayerShipData && !model->PlayerShipData->Released();
    target_ = comingSoon ? 1.0f : 0.0f;
}

void ComingSoonShipYard::Update() {
    auto* overlay = Overlay.Get();
    if (!overlay) return;
    const float step = kFadeSpeed * engine::Time::unscaledDeltaTime();
    const float alpha = overlay->alpha();
    // The clamp stops the fade exactly on the target: at alpha 0.9 with a step of 0.2, min gives
    // 1.0 instead of 1.1. Without it the alpha could swing around the target.
    if (alpha < target_)
        overlay->SetAlpha(std::min(target_, alpha + step));
    else if (alpha > target_)
        overlay->SetAlpha(std::max(target_, alpha - step));
}

// ---- the shipyard's upgrade button ----

void UpgradeGarageButton::Awake() {
    _button = GetComponent<Quorvale::UI::UIButton>();
    if (auto* button = _button.Get())
        button->onClick.AddListener(this, &UpgradeGarageButton::OnClick);
}

void UpgradeGarageButton::OnClick() {
    if (auto* shipyard = GarageMenu.Get())
        Quorvale::UI::MenuUtilitys::SetMenuActive(shipyard->HubMenuUpgrade.Get(), true, false);
}

void UpgradeGarageButton::RemapReferences(const engine::CloneMap& map) {
    GarageMenu = map.Remap(GarageMenu);
}

}  // namespace Quorvale::Garage
