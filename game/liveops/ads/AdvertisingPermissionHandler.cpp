/*
 * Gates a start scene on a stored consent flag and shows a one-time adverts notice; the two parts
 * share no state and keep their flags through different preference classes.
 */
#include "game/liveops/ads/AdvertisingPermissionHandler.h"

#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/liveops/api/IShop.h"
#include "game/presentation/api/IScreens.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace Quorvale::Ads {

void AdvertisingPermissionHandler::Awake() {
    if (engine::PlayerPrefs::GetInt(kPreference, 0) == 1) LoadNextScene();
}

void AdvertisingPermissionHandler::Continue() {
    // Stored before the scene changes, so Awake finds 1 on the next start.
    engine::PlayerPrefs::SetInt(kPreference, 1);
    LoadNextScene();
}

void AdvertisingPermissionHandler::LoadNextScene() {
    // The cover is optional: without one the scene still loads.
    if (auto* cover = BlackScreen.Get()) cover->SetActive(true);
    engine::SceneManager::LoadScene(1);
}

void AdsEnabledPopup::Start() {
    if (providers::Provider<IShop>::Get().NoAds() ||
        SecurePlayerPrefs::GetInt("AdsMessage", 0) != 0) {
        return;
    }
    providers::Provider<IScreens>::Get().OpenMenu(PopupName);
    SecurePlayerPrefs::SetInt("AdsMessage", 1);
}

}  // namespace Quorvale::Ads
