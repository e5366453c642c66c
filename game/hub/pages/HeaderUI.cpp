/*
 * Drives a header that slides open and shut and shows the player's level, experience and ship
 * name. Start publishes the level text and bar in file-wide references, through which the static
 * UpdateLevel and UpdateExp reach the live header; OnDestroy withdraws them. Changes of ship,
 * commandor or upgrades and of the language rewrite the texts through OnAccountChanged. OpenHeader
 * and CloseHeader share one slide tween and the headerOpen flag, and register or remove the back
 * key handler with each change of state.
 */
#include "game/hub/pages/HeaderUI.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/StaticState.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/UiTweens.h"
#include "game/economy/core/RewardManager.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/menus/HubTexts.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/profile/account/Account.h"
#include "game/ships/api/PlayerShipData.h"

namespace Quorvale::Hub {

namespace {

// The level text and experience bar the header published, and the bar's fill.
engine::Ref<engine::Text> staticLevelText;
engine::Ref<engine::Image> staticlevelImage;
// File-wide because UpdateExp is static: whichever header is live, one tween drives the bar.
engine::tween::Tween expTween_;
SALTREIGN_RESET_STATIC(staticLevelText, staticLevelText = nullptr);
SALTREIGN_RESET_STATIC(staticlevelImage, staticlevelImage = nullptr);
// The old tween is killed before the handle is replaced; afterwards nothing here could stop it.
SALTREIGN_RESET_STATIC(expTween_, expTween_.Kill(); expTween_ = engine::tween::Tween());
constexpr int kBackKeyPriority = 6;
}  // namespace

// Does nothing while no header has published its text.
void HeaderUI::UpdateLevel(int level) {
    if (auto* text = staticLevelText.Get())
        text->SetText(HubTexts::Localised("Header/PlayerLevel") + " " + std::to_string(level));
}

void HeaderUI::UpdateExp() {
    engine::Image* bar = staticlevelImage.Get();
    Account* account = Account::Instance();
    if (!bar || !account) return;
    // Stops an earlier fill first, so two tweens don't pull the same bar towards different values.
    expTween_.Kill();
    expTween_ = engine::tween::FillAmount(
        bar, RewardManager::GetExperienceFillAmount(account->Level(), account->Experience()), 0.6f);
    expTween_.SetUpdate(true);
}

void HeaderUI::Awake() {
    EventManager::OnLanguageChanged.Add(this, &HeaderUI::OnLanguageChanged);
    // Matches the initial headerOpen of false: the content stays hidden until the first opening.
    if (auto* content = HeaderContent.Get()) content->SetActive(false);
}

void HeaderUI::OnDestroy() {
    EventManager::OnLanguageChanged.Remove(this, &HeaderUI::OnLanguageChanged);
    _slide.Kill();
    // The shared references are cleared only if they still point at this header's own widgets, so
    // one published since by another header survives.
    if (staticLevelText.Get() == TotalLevelText.Get()) staticLevelText = nullptr;
    if (staticlevelImage.Get() == TotalLevelImage.Get()) {
        expTween_.Kill();
        staticlevelImage = nullptr;
    }
    // The back key handler captures this, so it must not outlive the header.
    if (headerOpen) {
        if (auto* escape = EscapeHandler::UnSafeInstance())
            escape->UnRegister(kBackKeyPriority, this, true);
    }
}

void HeaderUI::Start() {
    // The closed position is taken from where the rect stands now, replacing any value set before,
    // so the header must be in its closed place when Start runs.
    if (auto* rect = HeaderTween.Get()) CloseLocation = rect->anchoredPosition3D();
    staticLevelText = TotalLevelText;
    // Must come before UpdateExp, which finds the bar through this reference.
    staticlevelImage = TotalLevelImage;
    OnAccountChanged();
    UpdateExp();
}

// Experience and level are not among the subscribed values; news of them arrives through the
// static methods.
void HeaderUI::OnEnable() {
    if (Account* account = Account::Instance()) {
        account->CurrentShipId.OnChanged.Add(this, &HeaderUI::OnAccountChanged);
        account->CurrentCommandorIndex.OnChanged.Add(this, &HeaderUI::OnAccountChanged);
        account->CurrentSailUpgradeId.OnChanged.Add(this, &HeaderUI::OnAccountChanged);
        account->CurrentGunUpgradeId.OnChanged.Add(this, &HeaderUI::OnAccountChanged);
        OnAccountChanged();
    }
    if (auto* panel = ClosePanel.Get()) panel->SetActive(false);
    hasLoggedAnalytics = engine::PlayerPrefs::GetInt(LoggedKey, 0) == 1;
}

void HeaderUI::OnDisable() {
    if (Account* account = Account::UnSafeInstance()) {
        account->CurrentShipId.OnChanged.Remove(this, &HeaderUI::OnAccountChanged);
        account->CurrentCommandorIndex.OnChanged.Remove(this, &HeaderUI::OnAccountChanged);
        account->CurrentSailUpgradeId.OnChanged.Remove(this, &HeaderUI::OnAccountChanged);
        account->CurrentGunUpgradeId.OnChanged.Remove(this, &HeaderUI::OnAccountChanged);
    }
}

void HeaderUI::OnAccountChanged() {
    Account* account = Account::Instance();
    if (!account) return;
    if (auto* text = TotalLevelText.Get())
        text->SetText(HubTexts::Localised("Header/PlayerLevel") + " " +
                      std::to_string(account->Level() + 1));
    PlayerShipData* ship = account->CurrentPlayerShipData();
    if (auto* name = ShipName.Get(); name && ship) name->SetText(ship->UIFriendlyName);
}

void HeaderUI::ToggleHeader() {
    if (headerOpen)
        CloseHeader();
    else
        OpenHeader();
    // Tested after the toggle, so headerOpen is already the new state and a closing doesn't count.
    // The flag goes to the preferences as well, which OnEnable reads back.
    if (headerOpen && !hasLoggedAnalytics) {
        engine::PlayerPrefs::SetInt(LoggedKey, 1);
        hasLoggedAnalytics = true;
        Quorvale::Analytics::AnalyticsManager::CreateEvent("Header", "First time toggle");
    }
}

void HeaderUI::OpenHeader() {
    if (headerOpen) return;
    // A closing slide still under way would hide the content when it ends, so it is stopped before
    // the content is switched on.
    _slide.Kill();
    if (auto* content = HeaderContent.Get()) content->SetActive(true);
    if (auto* rect = HeaderTween.Get()) {
        _slide = engine::tween::AnchorPos3D(rect, OpenLocation, Duration);
        _slide.SetEase(Ease).SetUpdate(true);
    }
    if (auto* panel = ClosePanel.Get()) panel->SetActive(true);
    headerOpen = true;
    if (auto* arrow = Arrow.Get()) arrow->SetLocalEulerAngles({0, 0, 180});
    if (auto* escape = EscapeHandler::Instance())
        escape->Register(
            kBackKeyPriority, [this] { CloseHeader(); }, this);
}

// The content stays visible during the slide and is hidden at its end; without a rect to move it
// is hidden at once. The state, panel, arrow and back key change immediately, so the header can be
// reopened in mid-slide.
void HeaderUI::CloseHeader() {
    if (!headerOpen) return;
    _slide.Kill();
    if (auto* rect = HeaderTween.Get()) {
        // The callback keeps its own Ref to the content and so doesn't depend on this header still
        // existing.
        const engine::Ref<engine::GameObject> content = HeaderContent;
        _slide = engine::tween::AnchorPos3D(rect, CloseLocation, Duration);
        _slide.SetEase(Ease).SetUpdate(true).OnComplete([content] {
            if (auto* c = content.Get()) c->SetActive(false);
        });
    } else if (auto* content = HeaderContent.Get()) {
        content->SetActive(false);
    }
    if (auto* panel = ClosePanel.Get()) panel->SetActive(false);
    headerOpen = false;
    if (auto* arrow = Arrow.Get()) arrow->SetLocalEulerAngles({0, 0, 0});
    if (auto* escape = EscapeHandler::UnSafeInstance()) escape->UnRegister(kBackKeyPriority, this);
}

void HeaderUI::RemapReferences(const engine::CloneMap& map) {
    TotalLevelText = map.Remap(TotalLevelText);
    TotalLevelImage = map.Remap(TotalLevelImage);
    ShipName = map.Remap(ShipName);
    HeaderTween = map.Remap(HeaderTween);
    HeaderContent = map.Remap(HeaderContent);
    ClosePanel = map.Remap(ClosePanel);
    Arrow = map.Remap(Arrow);
}

}  // namespace Quorvale::Hub
