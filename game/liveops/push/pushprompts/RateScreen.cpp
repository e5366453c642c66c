/*
 * Decides at start whether to ask for a rating and records the answer in PlayerPrefs. Start reads
 * "NoRate" and "AskToRate"; the answers write them, so each one shapes the next start. All three
 * answers end in Close, which uses the same name the window was opened with.
 */
#include "game/liveops/push/pushprompts/RateScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/houseads/HouseAdComponent.h"
#include "game/liveops/houseads/HouseAdFetch.h"
#include "game/liveops/houseads/HouseAdsRequest.h"
#include "game/liveops/houseads/qv_interstitial.h"
#include "game/liveops/push/pushprompts/LinkButtons.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/menus/MessageType.h"

void RateScreen::Start() {
    if (auto* button = RateButton.Get()) button->SetActive(false);
    if (engine::PlayerPrefs::GetInt("NoRate", 0) != 0 ||
        engine::PlayerPrefs::GetInt("AskToRate", 0) <= 2)
        return;
    auto* menus = Quorvale::UI::MenuManager::Instance();
    if (!menus) {
        engine::Log::Debug("Rate prompt: no menus in this place to ask in");
        return;
    }
    // The answers arrive later, so they hold a Ref; one that comes after the screen is gone does
    // nothing.
    const engine::Ref<RateScreen> self(this);
    auto answer = [self](void (RateScreen::*what)()) {
        return [self, what] {
            if (auto* screen = self.Get()) (screen->*what)();
        };
    };
    if (!menus->MessageBox(
            RateScreenName, Quorvale::UI::MessageType::RateMe,
            {answer(&RateScreen::Rate), answer(&RateScreen::NotNow), answer(&RateScreen::Never)}))
        engine::Log::Warning("Rate prompt: no RateMe message window to ask in");
}

void RateScreen::ShowRateButton() {
    if (auto* button = RateButton.Get()) button->SetActive(true);
}

void RateScreen::Rate() {
    OpenStorePage();
    Quorvale::Analytics::AnalyticsManager::CreateEvent("Social", "Pressed_Rate");
    // Never also closes the window, so Rate needs no Close of its own.
    Never();
}

void RateScreen::Never() {
    engine::PlayerPrefs::SetInt("NoRate", 1);
    Close();
}

void RateScreen::NotNow() {
    const int answered = engine::PlayerPrefs::GetInt("NotNowCounter", 0);
    engine::PlayerPrefs::SetInt("NotNowCounter", answered + 1);
    // The wait grows with each refusal. The first stores -3, so counting up by one takes 6 steps
    // to reach 3, the first value above 2; the second stores -6 and takes 9.
    engine::PlayerPrefs::SetInt("AskToRate", -3 * (answered + 1));
    Close();
}

void RateScreen::Close() {
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseMenu(RateScreenName);
}
