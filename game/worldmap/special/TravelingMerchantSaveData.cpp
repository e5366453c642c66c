/*
 * Moves a saved schedule between waiting and visiting by comparing tick counts taken from Now.
 * HasEndTime tells the two states apart, and UpdateTime switches them by at most one step a call.
 * It does not store the result, so its true return is the caller's cue to call Save.
 */
#include "game/worldmap/special/TravelingMerchantSaveData.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/time/ProtectedTime.h"

namespace MissionMap::TravelingMerchant {

decltype(TravelingMerchantSaveData::Clock) TravelingMerchantSaveData::Clock;
SALTREIGN_RESET_STATIC(TravelingMerchantSaveData::Clock,
                       TravelingMerchantSaveData::Clock = nullptr);
decltype(TravelingMerchantSaveData::GreetingShown) TravelingMerchantSaveData::GreetingShown = false;
SALTREIGN_RESET_STATIC(TravelingMerchantSaveData::GreetingShown,
                       TravelingMerchantSaveData::GreetingShown = false);

std::int64_t TravelingMerchantSaveData::Now() {
    return (Clock ? Clock() : Quorvale::TimeTools::ProtectedTime::GetUTCTime()).Ticks();
}

TravelingMerchantSaveData TravelingMerchantSaveData::FirstStart(int minutes) {
    TravelingMerchantSaveData record;
    // The cast widens before multiplying: 4 minutes are already 2,400,000,000 ticks, more than a
    // 32-bit int holds.
    record.NextSpawnTime = Now() + static_cast<std::int64_t>(minutes) * 60 * 10'000'000;
    record.RandomDeal = engine::Random::Range(0.0f, 1.0f);
    return record;
}

bool TravelingMerchantSaveData::Active() const {
    const std::int64_t now = Now();
    // Between visits EndTime still holds the last visit's end, or 0, so this stays false after
    // NextSpawnTime passes until UpdateTime opens the visit.
    return NextSpawnTime < now && now < EndTime;
}

bool TravelingMerchantSaveData::UpdateTime() {
    const std::int64_t now = Now();
    if (now <= NextSpawnTime) return false;
    if (!HasEndTime) {
        // Counted from now and not from NextSpawnTime, so a player who returns days late still
        // gets the full visit.
        EndTime = now + kVisitTicks;
        HasEndTime = true;
        return true;
    }
    if (now <= EndTime) return false;
    // The integer range leaves out its upper bound, so the factor is 2 or 3.
    NextSpawnTime = now + engine::Random::Range(2, 4) * kDayTicks;
    RandomDeal = engine::Random::Range(0.0f, 1.0f);
    Cards.clear();
    HasEndTime = false;
    return true;
}

TravelingMerchantCardSaveData& TravelingMerchantSaveData::GetCardSaveData(const std::string& id) {
    auto it = std::find_if(Cards.begin(), Cards.end(),
                           [&](const TravelingMerchantCardSaveData& c) { return c.Id == id; });
    if (it != Cards.end()) return *it;
    // Adding may move the vector's storage, so a reference returned earlier must not be used after
    // a call with a new id, nor after UpdateTime clears the list.
    Cards.push_back({id, 0});
    return Cards.back();
}

std::shared_ptr<TravelingMerchantSaveData> TravelingMerchantSaveData::LoadStored() {
    const std::string text = SecurePlayerPrefs::GetString(kKey, "");
    if (text.empty()) return nullptr;
    return Quorvale::Serialize::SerializeToString::JsonDeserializeFromString<
        TravelingMerchantSaveData>(text);
}

void TravelingMerchantSaveData::Save() const {
    Quorvale::Serialize::SerializeToString::JsonSerializeInto(
        *this, [](const std::string& text) { SecurePlayerPrefs::SetString(kKey, text); });
}

}  // namespace MissionMap::TravelingMerchant
