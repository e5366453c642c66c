#include "game/liveops/store/StoreServices.h"

#include <set>

#include "engine/core/Log.h"

namespace {

StoreServices& Held() {
    static StoreServices services;
    return services;
}

std::set<std::string>& Logged() {
    static std::set<std::string> logged;
    return logged;
}

void Missing(const std::string& what) {
    if (Logged().insert(what).second) engine::Log::Debug("Store: no " + what + " yet");
}

}  // namespace

StoreServices& StoreServices::Current() {
    return Held();
}

void StoreServices::Set(StoreServices services) {
    Held() = std::move(services);
}

void StoreServices::Reset() {
    Held() = {};
    Logged().clear();
}

void StoreServices::CallOpenTreasure(const std::vector<TreasureInfo>& treasures) {
    if (treasures.empty()) return;
    if (Held().OpenTreasure) return Held().OpenTreasure(treasures);
    Missing("treasure room");
}

bool StoreServices::CallUnlockShip(const std::string& shipName, bool fullyUpgraded) {
    if (Held().UnlockShip) return Held().UnlockShip(shipName, fullyUpgraded);
    Missing("shipyard");
    return false;
}

void StoreServices::CallRefreshShipyard(const std::string& shipName) {
    if (Held().RefreshShipyard) return Held().RefreshShipyard(shipName);
    Missing("shipyard carousel");
}

void StoreServices::CallActivateGemMine() {
    if (Held().ActivateGemMine) return Held().ActivateGemMine();
    Missing("gem mine");
}
