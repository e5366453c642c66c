/*
 * Shows a settlement's page: its faction's flags, a difficulty header and a bar with the player's
 * affinity to that faction. Binding menu data picks the settlement add-on, on which nearly
 * everything else here depends. Changes in the nations' data then lead to UpdateAffinity, which
 * animates the bar and, when the affinity is low, opens a message box. Two of its answers, a
 * reward video or gems, end in Rescue, while cancelling closes the menu holding the page.
 */
#include "game/hub/SettlementUI.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/api/IMenuAddon.h"
#include "game/hub/menus/ShopMenuUI.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/quests/factions/NationsManager.h"

namespace Quorvale::Hub {

using Quorvale::Quests::NationsManager;

namespace {

// Gives null for a missing image, so callers need to test only the result.
engine::RectTransform* RectOf(const engine::Ref<engine::Image>& image) {
    return image ? image->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// The horizontal position at `t` (0..1) along the bar.
float AlongBar(const engine::RectTransform& bar, float t) {
    // The anchored x is taken as the bar's middle. With x 100 and width 200, the bar runs from 0
    // to 200 and t = 0.25 gives 50.
    const float x = bar.anchoredPosition().x;
    const float w = bar.rect().width;
    return engine::Mathf::Lerp(x - w / 2.0f, x + w / 2.0f, t);
}

}  // namespace

void SettlementUI::RemapReferences(const engine::CloneMap& map) {
    MenuName = map.Remap(MenuName);
    MenuLevel = map.Remap(MenuLevel);
    MenuLevelNumber = map.Remap(MenuLevelNumber);
    UpgradeBtn = map.Remap(UpgradeBtn);
    UISwitchMenu = map.Remap(UISwitchMenu);
    FractionFlagIcon = map.Remap(FractionFlagIcon);
    FractionFlag = map.Remap(FractionFlag);
    BarFill = map.Remap(BarFill);
    Arrow = map.Remap(Arrow);
    AffinityText = map.Remap(AffinityText);
    Header = map.Remap(Header);
    for (auto& menu : UISwitchMenus) menu = map.Remap(menu);
    for (auto& object : MenuDataObjects) object = map.Remap(object);
}

bool SettlementUI::AffinityIsLow(float affinity) {
    // Low means the lowest of the steps left after rounding: 0.08 * 6 = 0.48 rounds to 0 and is
    // low, while 0.09 * 6 = 0.54 rounds to 1 and is not.
    return engine::Mathf::RoundToInt(affinity * 6.0f) == 0;
}

void SettlementUI::Awake() {
    HubMenuBase::Awake();
    if (Arrow) SetAffinity(0.5f);
    // Each call adds new divider objects, so this belongs in the one-time setup and not in
    // OnEnable or the binding.
    SetAffinityDeviders();
}

void SettlementUI::OnEnable() {
    HubMenuBase::OnEnable();
    NationsManager::OnDataChanged.Add(this, &SettlementUI::UpdateAffinity);
    EventManager::OnLanguageChanged.Add(this, &SettlementUI::SetLocalizationText);
    // Catches up on a low affinity found while the page was inactive, when UpdateAffinity could
    // only set the flag.
    if (_lowPending) StartCoroutine(ShowPendingLowAffinity());
}

engine::Routine SettlementUI::ShowPendingLowAffinity() {
    // After the menu that shows the page has finished opening.
    co_await engine::NextFrame();
    // The flag is tested again because a data change during the wait may already have opened the
    // window and cleared it. UpdateAffinity also rereads the affinity, so no window opens if it
    // has risen since.
    if (_lowPending) UpdateAffinity();
}

void SettlementUI::OnDisable() {
    HubMenuBase::OnDisable();
    // The switch menu may already be destroyed when the page is torn down, hence the test that it
    // is alive. Selecting entry 0 makes the page start from its first entry next time.
    if (UISwitchMenu && engine::IsAlive(UISwitchMenu.Get())) UISwitchMenu->SetSelection(0);
    NationsManager::OnDataChanged.Remove(this, &SettlementUI::UpdateAffinity);
    EventManager::OnLanguageChanged.Remove(this, &SettlementUI::SetLocalizationText);
    // Stops the animation from writing to the bar of a disabled page.
    _fillTween.Kill();
}

void SettlementUI::SetAffinityDeviders() {
    engine::RectTransform* bar = RectOf(BarFill);
    if (!AffinityDevideTemplate.IsValid() || !bar) return;
    for (int i = 0; i < kRelationTypes; ++i) {
        engine::GameObject* divider =
            engine::Object::Instantiate(AffinityDevideTemplate, BarFill->transform());
        if (!divider) continue;
        auto* rect = divider->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        // Dividers stand at i / kRelationTypes of the bar. With four types that would be 0, 0.25,
        // 0.5 and 0.75, so one marks the start and none the end.
        rect->SetAnchoredPosition(
            {AlongBar(*bar, static_cast<float>(i) / static_cast<float>(kRelationTypes)), 0.0f});
    }
}

// Only draws the value and stores no affinity. The tween calls it for every step, so the rank name
// follows the moving bar and may pass through several ranks on the way.
void SettlementUI::SetAffinity(float value) {
    engine::RectTransform* bar = RectOf(BarFill);
    if (!bar) return;
    BarFill->SetFillAmount(value);
    if (engine::RectTransform* arrow = RectOf(Arrow)) {
        engine::Vector2 at = arrow->anchoredPosition();
        // The arrow keeps 1% away from both ends, while the fill uses the value as given: at 0 the
        // bar is empty and the arrow stands at 0.01.
        at.x = AlongBar(*bar, std::clamp(value, 0.01f, 0.99f));
        arrow->SetAnchoredPosition(at);
    }
    if (AffinityText) AffinityText->SetText(NationsManager::GetAffinityRankName(value));
}

void SettlementUI::BindMenuData(const std::shared_ptr<MenuBaseData>& menuData) {
    HubMenuBase::BindMenuData(menuData);
    // Replaced on every binding, also by null. UpdateAffinity, SetHeader and Rescue then do
    // nothing, so an earlier settlement's faction is not changed by mistake.
    _settlementAddon = menuData ? menuData->GetAddon<SettlementAddon>() : nullptr;
    if (!_settlementAddon) {
        engine::Log::Error("Settlement Addon is missing in the Menu Data");
        return;
    }
    Database* db = Database::Instance();
    if (DatabaseFields::Faction* faction =
            db ? db->GetFaction(_settlementAddon->Faction) : nullptr) {
        // Without a database or a matching faction, both flags keep the sprites they had.
        if (FractionFlagIcon) FractionFlagIcon->SetSprite(faction->Icon.Value());
        if (FractionFlag) FractionFlag->SetSprite(faction->Settlement.Value());
    }
    for (const auto& menu : UISwitchMenus)
        if (menu) SetSwitchMenuMenuData(menu.Get(), menuData);
    SpawnAddonComponent(menuData);
    UpdateAffinity();
    std::vector<engine::GameObject*> objects;
    for (const auto& object : MenuDataObjects)
        if (object) objects.push_back(object.Get());
    SetObjsMenuMenuData(objects, menuData);
    SetHeader();
}

void SettlementUI::SpawnAddonComponent(const std::shared_ptr<MenuBaseData>& menuData) {
    // The add-ons reach the parts of this page that take them.
    if (menuData) menuData->HandAddons(gameObject()->GetComponents<IMenuAddon>());
}

float SettlementUI::Affinity() const {
    // Before a settlement is bound, the page answers with the default affinity.
    if (!_settlementAddon) return NationsManager::DEFAULTAFFINITY;
    return NationsManager::GetAffinity(_settlementAddon->Faction, NationsManager::DEFAULTAFFINITY);
}

// Runs on binding, on changes in the nations' data and for a pending low affinity. The bar is
// animated first, whether or not the message box follows.
void SettlementUI::UpdateAffinity() {
    if (!_settlementAddon) return;
    const float affinity = Affinity();
    if (_menuData) AnimateFractionFillAmount(affinity);
    if (!AffinityIsLow(affinity)) return;
    if (!isActiveAndEnabled()) {
        // Bound before its menu opens: the window follows once the page shows.
        _lowPending = true;
        return;
    }
    _lowPending = false;
    auto* menus = Quorvale::UI::MenuManager::Instance();
    if (!menus) return;
    // The box's callbacks can run after this page is gone, so they hold a checked reference
    // instead of a bare this.
    const engine::Ref<SettlementUI> self(this);
    menus->MessageBox(engine::LocalizationManager::GetTranslation("Quests/Affinity message"),
                      engine::LocalizationManager::GetTranslation("Quests/Affinity is Low"),
                      Quorvale::UI::MessageType::Custom2,
                      {[self] {
                           if (self) self->OnMessageBoxConformClick();
                       },
                       [self] {
                           if (self) self->OnMessageBoxCancelClick();
                       },
                       [self] {
                           if (self) self->OnMessageBoxConfirm2Click();
                       }});
}

void SettlementUI::AnimateFractionFillAmount(float value) {
    if (!BarFill) return;
    // A running animation is ended first, or two tweens would write to the same bar. The new one
    // starts from the current fill, so an interrupted bar moves on without a jump.
    _fillTween.Kill();
    const engine::Ref<SettlementUI> self(this);
    _fillTween =
        engine::tween::Tweens::Float(BarFill->fillAmount(), value, kFillSeconds, [self](float v) {
            if (self) self->SetAffinity(v);
        });
    _fillTween.SetUpdate(true);
}

void SettlementUI::SetHeader() {
    // An empty list must stop here, since the last index would be -1 and the clamp below would
    // have its bounds reversed.
    if (!Header || HeadersLvl.empty() || !_settlementAddon) return;
    const int last = static_cast<int>(HeadersLvl.size()) - 1;
    // Difficulty counts from 1. With three headers, difficulty 1 takes index 0, difficulty 5 is
    // held at index 2 and difficulty 0 at index 0.
    const int index = std::clamp(_settlementAddon->Difficulty - 1, 0, last);
    if (const auto& sprite = HeadersLvl[static_cast<std::size_t>(index)])
        Header->SetSprite(sprite->Sprite());
}

void SettlementUI::SetLocalizationText() {
    if (!AffinityText || !_menuData || !_settlementAddon) return;
    // Uses the affinity itself, not the bar's fill, which may still be moving.
    AffinityText->SetText(NationsManager::GetAffinityRankName(Affinity()));
}

// Shared end of the video and gem answers: raises the faction's affinity to the rescue value,
// saves it, then closes the popup.
void SettlementUI::Rescue() {
    if (!_settlementAddon) return;
    NationsManager::SetAffinity(_settlementAddon->Faction, kRescueAffinity);
    NationsManager::Save();
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseMenu(AffinityLowPopup);
}

void SettlementUI::OnMessageBoxConformClick() {
    const engine::Ref<SettlementUI> self(this);
    Quorvale::Ads::VideoAdHandler::ShowRewardVideo(
        [self] {
            // The page may be destroyed while the video plays, so the reference is tested before
            // the reward is given.
            if (self) self->Rescue();
        },
        this);
}

void SettlementUI::OnMessageBoxConfirm2Click() {
    Account* account = Account::Instance();
    // The rescue depends on PurchaseItem reporting success; without an account or on a failed
    // purchase the affinity stays as it is.
    if (account && account->IapCurrencyProperty.PurchaseItem(kRescueGems, "", false)) Rescue();
}

void SettlementUI::OnMessageBoxCancelClick() {
    auto* menus = Quorvale::UI::MenuManager::Instance();
    if (!menus) return;
    // Looked up once and kept for later cancels. A page inside a shop menu closes that whole
    // container; otherwise the page's own object is used.
    if (!_menuInfo) {
        ShopMenuUI* container = GetShopMenuUI();
        _menuInfo = menus->GetMenuInfo(container ? container->gameObject() : gameObject());
    }
    if (_menuInfo) menus->CloseMenu(_menuInfo->Id);
}

}  // namespace Quorvale::Hub
