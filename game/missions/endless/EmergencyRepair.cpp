/*
 * Resolves the repair offer in one of two ways, each raising a game event before the menu closes.
 * WatchAd only starts the video; the repair waits for its callback, OnAdComplete, while Close
 * reports the player as killed.
 */
#include "game/missions/endless/EmergencyRepair.h"

#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/menus/MenuManager.h"

namespace {

void CloseMenu() {
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) {
        menus->CloseMenu(EmergencyRepair::kMenu);
    }
}

}  // namespace

void EmergencyRepair::WatchAd() {
    Quorvale::Analytics::AnalyticsManager::CreateEvent("VideoRewards",
                                                       "Watch Endless Emergency Repair");
    Quorvale::Ads::VideoAdHandler::ShowRewardVideo([this] { OnAdComplete(); }, this);
}

void EmergencyRepair::OnAdComplete() {
    Quorvale::Analytics::AnalyticsManager::CreateEvent("VideoRewards",
                                                       "Complete Endless Emergency Repair");
    // The flag is cleared before the event is raised, so listeners to the repair already find it
    // off.
    if (auto* loader = LoadInScenes::Instance()) loader->ShowAdvertisement = false;
    EventManager::EmergencyRepairShip();
    CloseMenu();
}

void EmergencyRepair::Close() {
    EventManager::PlayerKilled();
    CloseMenu();
}
