/*
 * Runs one menu button for a social action, where the kind decides what a click does: open a link,
 * open a games service screen, or sign in or out. Link kinds take their address from SocialManager
 * or the settings and hand it to OpenLink. Some kinds also go through GiveReward, which pays gold
 * once under a flag in the save store; enabling the button reads that flag back. The two sign
 * kinds follow the sign-in state as well, so that one shows while the other hides.
 */
#include "game/profile/servicescreens/SocialButton.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/io/Settings.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/servicescreens/GamesServiceScreen.h"
#include "game/profile/social/ISocialPlatform.h"
#include "game/profile/social/SocialManager.h"
#include "platform/services/PlatformServices.h"

namespace Quorvale::SocialPlatforms::UI {

namespace {

// Every link goes through the platform's link opener, and only the addresses the game's
// content and settings name: an empty one opens nothing.
void OpenLink(const std::string& url) {
    if (url.empty()) {
        engine::Log::Warning("SocialButton: no address set for this link");
        return;
    }
    // Without the Android service nothing opens, and no warning is logged.
    if (auto& android = platform::PlatformServices::Shared().android) android->OpenURL(url);
}

// Calls the given getter on the manager. With no manager the result is an empty string, which
// OpenLink logs and drops.
std::string ManagerLink(std::string (SocialManager::*link)() const) {
    auto* manager = SocialManager::Instance();
    return manager ? (manager->*link)() : std::string();
}

engine::Routine FacebookPageRoutine(SocialButton* button) {
    OpenLink(ManagerLink(&SocialManager::FacebookAppURL));
    co_await engine::WaitForSeconds(1.0f);
    // OnApplicationPause sets leftApp when the app link took the player away during the wait. The
    // flag is then cleared for the next try, and the browser link stays closed.
    if (button->leftApp)
        button->leftApp = false;
    else
        OpenLink(ManagerLink(&SocialManager::FacebookURL));
}

// The kind's name: the analytics event's name and the key of its reward flag.
std::string KindName(SocialButton::SocalType kind) {
    // A value outside the enum gives "Unknown". The names are save keys, so renaming an enumerator
    // would lose sight of the flags already stored under the old name.
    return std::string(engine::EnumName(kind).value_or("Unknown"));
}

}  // namespace

bool SocialButton::IsSignKind() const {
    return socialType == SocalType::SignIn || socialType == SocalType::SignOut;
}

// The sign kinds subscribe here and not in OnEnable because ToggleSignButton deactivates this very
// object. The subscription must outlast that, or a later sign-in change could not show the button
// again; OnDestroy ends it.
void SocialButton::Awake() {
    button = gameObject()->GetComponent<Quorvale::UI::UIButton>();
    if (IsSignKind())
        SocialManager::OnAuthenticated.Add(this,
                                           [this](bool signedIn) { ToggleSignButton(signedIn); });
}

void SocialButton::OnDestroy() {
    if (IsSignKind()) SocialManager::OnAuthenticated.RemoveAll(this);
}

void SocialButton::OnEnable() {
    // The flag is read for every kind, the sign-in reward included: a reward is paid once per
    // account, however often the button is made again.
    rewarded = SecurePlayerPrefs::GetInt(KindName(socialType), 0) != 0;
    if (rewarded) SetInactiveCoin();
    if (IsSignKind()) ToggleSignButton(SocialManager::Authenticated());
}

void SocialButton::ToggleSignButton(bool signedIn) {
    // Signed in, SignOut gives true == true and shows, while SignIn gives false == true and hides;
    // signed out, the two swap.
    gameObject()->SetActive((socialType == SocalType::SignOut) == signedIn);
}

void SocialButton::OnPointerClick(engine::PointerEventData& /*data*/) {
    switch (socialType) {
        case SocalType::Facebook:
            OpenLink(ManagerLink(&SocialManager::FacebookURL));
            GiveReward(0);
            break;
        case SocalType::FacebookAuth:
            // A nonzero argument replaces Reward; the other paying kinds pass 0 to get Reward
            // itself.
            GiveReward(AuthReward);
            break;
        case SocalType::Instagram:
            OpenLink(ManagerLink(&SocialManager::InstagramURL));
            GiveReward(0);
            break;
        case SocalType::Twitter:
            OpenLink(ManagerLink(&SocialManager::TwitterURL));
            GiveReward(0);
            break;
        case SocalType::Website:
            OpenLink(ManagerLink(&SocialManager::WebsiteURL));
            break;
        case SocalType::RateMe:
            OpenLink(ManagerLink(&SocialManager::RateMeURL));
            break;
        case SocalType::Achievements:
            GamesServiceScreen::Open(GamesServiceScreen::Kind::Achievements);
            break;
        case SocalType::LeaderBoard:
            GamesServiceScreen::Open(GamesServiceScreen::Kind::Leaderboards);
            break;
        case SocalType::SignIn:
            SocialManager::SignIn(false, [this](bool success) { LogIn(success); });
            break;
        case SocalType::SignOut:
            SocialManager::SignOut();
            break;
        case SocalType::Help:
            OpenLink(engine::Settings::Shared().GetString(kHelpLinkSetting));
            break;
    }
    // Sent for every kind after its action, whether or not a link opened or a reward was paid.
    Quorvale::Analytics::AnalyticsManager::CreateEvent("Social", KindName(socialType));
}

void SocialButton::GiveReward(int customReward) {
    if (rewarded) return;
    // The flag goes in first, so that the save the gold change makes at once carries it.
    SecurePlayerPrefs::SetInt(KindName(socialType), 1);
    rewarded = true;
    if (auto* account = Account::Instance())
        account->HardCurrencyProperty.AddCurrency(customReward != 0 ? customReward : Reward,
                                                  transform()->position());
    SetInactiveCoin();
}

void SocialButton::SetInactiveCoin() {
    if (auto* coin = goldCoin.Get()) coin->SetActive(false);
}

void SocialButton::LogIn(bool success) {
    if (!success) return;
    // The save is loaded before the scene, because objects such as this button read their flags
    // from it when they are enabled.
    SecurePlayerPrefs::Load(true);
    LoadInScenes::Instance()->LoadCurrentScene();
}

void SocialButton::OpenFacebookPage() {
    StartCoroutine("OpenFacebookPage", FacebookPageRoutine(this));
}

void SocialButton::OnApplicationPause(bool /*paused*/) {
    leftApp = true;
}

}  // namespace Quorvale::SocialPlatforms::UI
