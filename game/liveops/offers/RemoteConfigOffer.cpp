/*
 * Restores a saved entry, asks remote configuration about each configured key, and lets the first
 * answer that finds remoteConfigData empty fill it. That optional decides what IsSpecialOffer,
 * GetProduct and the time getters return, and Update clears it through Expire once its end is
 * reached. A generation number ties each answer to the start that asked for it. The second class
 * switches between the game objects of a screen by index.
 */
#include "game/liveops/offers/RemoteConfigOffer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/liveops/offers/OfferClock.h"
#include "game/liveops/store/IAPManager.h"
#include "game/profile/save/SecurePlayerPrefs.h"

using Quorvale::Serialize::SerializeToString;

void RemoteConfigOffer::ResetRunTimeState() {
    SpecialOfferBase::ResetRunTimeState();
    remoteConfigData.reset();
    // Answers still on their way carry the old number, so Activate ignores them.
    ++generation_;
}

void RemoteConfigOffer::Load() {
    auto stored = SerializeToString::XmlDeserializeFromString<RemoteConfigOfferData>(
        SecurePlayerPrefs::GetString(id + "RemoteConfigSpecialOffer", ""));
    if (stored) {
        // The product pointer is not among the recorded fields, so it has to be looked up again
        // from the stored id.
        stored->IAPProduct = IAPManager::GetProduct(stored->ProductID);
        remoteConfigData = *stored;
    } else {
        remoteConfigData.reset();
    }
    engine::Log::Debug("Load called");
}

void RemoteConfigOffer::Save() {
    SecurePlayerPrefs::SetString(id + "RemoteConfigSpecialOffer",
                                 remoteConfigData
                                     ? SerializeToString::XmlSerializeToString(*remoteConfigData)
                                     : std::string());
    engine::Log::Debug("Save called");
}

void RemoteConfigOffer::Initialize() {
    Load();
    const int generation = ++generation_;
    for (const auto& entry : RemoteConfigOffers) {
        Quorvale::RemoteConfig::RemoteConfig::CheckKeyEnabled(
            entry.RemoteConfigKey,
            [this, entry, generation](std::int64_t) { Activate(entry, generation); });
    }
    if (remoteConfigData) {
        // A restored entry whose end passed between runs expires here without being announced.
        if (remoteConfigData->CountDownTime <= OfferClock::NowTicks()) {
            Expire();
        } else {
            RaiseNewOffer(true);
        }
    }
}

void RemoteConfigOffer::Activate(const RemoteConfigOfferData& entry, int generation) {
    if (generation != generation_) return;  // asked for by an earlier start
    engine::Log::Debug("Remote config offer is active: " + entry.ProductID);
    // One entry at a time: a restored one, or the one whose answer came first, holds its place
    // until it expires or is reset.
    if (remoteConfigData) return;
    RemoteConfigOfferData active = entry;
    active.CountDownTime = OfferClock::EndOfDay(OfferClock::UtcNow()).Ticks();
    active.IAPProduct = IAPManager::GetProduct(entry.ProductID);
    remoteConfigData = active;
    RaiseNewOffer(true);
}

// Needs a present entry, which both callers check. The event text reads its product id, so the
// reset has to come last.
void RemoteConfigOffer::Expire() {
    Quorvale::Analytics::AnalyticsManager::CreateEvent(
        "Purchases", "Special Offer " + remoteConfigData->ProductID + " has expired");
    remoteConfigData.reset();
}

void RemoteConfigOffer::Update() {
    if (remoteConfigData && remoteConfigData->CountDownTime <= OfferClock::NowTicks()) Expire();
}

engine::DateTime RemoteConfigOffer::GetEndTime() const {
    return remoteConfigData
               ? engine::DateTime(remoteConfigData->CountDownTime, engine::DateTimeKind::Utc)
               : engine::DateTime();
}

engine::TimeSpan RemoteConfigOffer::GetCountDownTime() const {
    if (!remoteConfigData) return engine::TimeSpan();
    // Clamped, so an end that passed 200 ticks ago gives zero and not -200.
    return engine::TimeSpan(
        std::max<std::int64_t>(0, remoteConfigData->CountDownTime - OfferClock::NowTicks()));
}

void RemoteConfigTrapOffer::Awake() {
    SetConfiguration(Quorvale::RemoteConfig::RemoteConfig::GetInt(RemoteConfigID, 0));
}

void RemoteConfigTrapOffer::SetConfiguration(int index) {
    if (index == curType || index >= static_cast<int>(Configurations.size())) return;
    index = std::max(index, 0);
    // The clamp can land on the layout already shown: -3 while 0 is shown becomes 0 and changes
    // nothing.
    if (index == curType) return;
    // Before the first layout is shown curType is -1, and there is nothing to hide.
    if (curType >= 0) {
        if (auto* old = Configurations[static_cast<std::size_t>(curType)].Get())
            old->SetActive(false);
    }
    if (auto* shown = Configurations[static_cast<std::size_t>(index)].Get()) shown->SetActive(true);
    curType = index;
}
