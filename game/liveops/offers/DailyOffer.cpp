/*
 * Runs a weekly offer schedule as a state machine whose position survives restarts. Initialize
 * loads the saved records and either resumes the running entry or searches for the next one; a
 * search leads to a run, to a wait for an entry's delay, or to a wait for the next weekday. States
 * that need no waiting hand on to the next from inside SetState, while Update polls the three that
 * do. Offers and offersData are parallel lists joined by index, and all times are UTC ticks.
 */
#include "game/liveops/offers/DailyOffer.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/offers/OfferClock.h"
#include "game/liveops/store/IAPInfo.h"
#include "game/profile/save/SecurePlayerPrefs.h"

using Quorvale::Serialize::SerializeToString;

namespace {

// 86,400 seconds of 10,000,000 ticks each.
constexpr std::int64_t kTicksPerDay = 864'000'000'000;

std::int64_t Ticks(const Quorvale::TimeHelper::TimeInfo& time) {
    return time.GetTimeSpan().Ticks();
}

}  // namespace

// Clears memory only; the saved keys stay, and with dataLoaded false the next Initialize reads
// them back.
void DailyOffer::ResetRunTimeState() {
    SpecialOfferBase::ResetRunTimeState();
    offersData.clear();
    nextProductIndex = 0;
    currentProductIndex = -1;
    dailyAvailableWeek = engine::DayOfWeek::Sunday;
    dataLoaded = false;
    state_ = State::None;
    stateStarted_ = false;
}

void DailyOffer::Initialize() {
    state_ = State::None;
    stateStarted_ = false;
    // Loading picks the offer's state; an offer initialised again picks it again (it was left
    // with no state at all).
    if (!dataLoaded) {
        Load();
    } else {
        InitializeSpecialOffer();
    }
}

void DailyOffer::Update() {
    switch (state_) {
        case State::WaitForDelay:
            Update_WaitForDelay();
            break;
        case State::CountDown:
            Update_CountDown();
            break;
        case State::WaitADay:
            Update_WaitADay();
            break;
        default:
            break;
    }
}

void DailyOffer::SetState(State state) {
    // Asking for the state already begun does nothing, so its begin step and its event are not
    // repeated.
    if (state == state_ && stateStarted_) return;
    stateStarted_ = true;
    // Set before the begin step, because that step may call SetState again: one search can pass
    // through ResetDailyTime and reach CountDown before the outer call returns. Anything added
    // after the switch would run in that later state.
    state_ = state;
    switch (state) {
        case State::FindNextSuitableDaily:
            Begin_FindNextSuitableDaily();
            break;
        case State::WaitForDelay:
            RaiseNewOffer(false);
            break;
        case State::ResetDailyTime:
            Begin_ResetDailyTime();
            break;
        case State::CountDown:
            RaiseNewOffer(true);
            break;
        case State::WaitADay:
            Begin_WaitADay();
            break;
        case State::None:
            break;
    }
}

// ---- saved records ----

void DailyOffer::Save() {
    SecurePlayerPrefs::SetInt(KeyPrefix() + "_Index_" + id, currentProductIndex);
    SecurePlayerPrefs::SetString(KeyPrefix() + "_OffersDataList_" + id,
                                 SerializeToString::XmlSerializeToString(offersData));
    // The local file now; the cloud copy takes the keys with the profile's next save.
    SecurePlayerPrefs::LocalSave();
}

void DailyOffer::DeleteSaveData() {
    SecurePlayerPrefs::DeleteKey(KeyPrefix() + "_Index_" + id);
    SecurePlayerPrefs::DeleteKey(KeyPrefix() + "_OffersDataList_" + id);
}

void DailyOffer::Load() {
    currentProductIndex = SecurePlayerPrefs::GetInt(KeyPrefix() + "_Index_" + id, -1);
    const std::string text =
        SecurePlayerPrefs::GetString(KeyPrefix() + "_OffersDataList_" + id, "");
    auto records =
        text.empty()
            ? nullptr
            : SerializeToString::XmlDeserializeFromString<std::vector<DailyOfferData>>(text);
    // Records belong to entries by position, so a list of another length cannot be matched to the
    // schedule and is replaced.
    if (records && records->size() == Offers.size()) {
        offersData = *records;
    } else {
        if (!text.empty()) {
            engine::Log::Info("Daily offer " + id +
                              ": the saved records do not fit the schedule; made afresh");
        }
        CreateDailyOffersData();
        Save();
    }
    // Must come before InitializeSpecialOffer: that may report an expired offer through
    // GetProduct, which calls Load again as long as this flag is false.
    dataLoaded = true;
    InitializeSpecialOffer();
}

void DailyOffer::CreateDailyOffersData() {
    const std::int64_t now = OfferClock::NowTicks();
    offersData.clear();
    for (const auto& entry : Offers) {
        DailyOfferData data;
        // With StartDay 2 the entry opens 48 hours after this moment; the default of -1 lies a day
        // back, so it is open at once.
        data.StartDay = now + entry.StartDay * kTicksPerDay;
        // Zero marks an end day that is not counted yet; the entry's first run fills it in.
        data.EndDay = entry.CountDaysAfterActivate ? 0 : now + entry.EndDay * kTicksPerDay;
        offersData.push_back(data);
    }
}

// ---- start and states ----

void DailyOffer::ReportExpired() {
    if (IAPProduct* product = GetProduct()) {
        Quorvale::Analytics::AnalyticsManager::CreateEvent(
            "Purchases", "Special Offer " + product->ProductId + " has expired");
    }
}

void DailyOffer::InitializeSpecialOffer() {
    // An empty schedule leaves the state at None, and Update then does nothing.
    if (Offers.empty()) {
        currentProductIndex = -1;
        return;
    }
    if (!ValidEntry(currentProductIndex)) {
        SetState(State::FindNextSuitableDaily);
        return;
    }
    // The run was still going when the game was last closed, so it carries on with its saved end
    // time and product.
    if (offersData[static_cast<std::size_t>(currentProductIndex)].CountDownTime >
        OfferClock::NowTicks()) {
        SetState(State::CountDown);
        return;
    }
    // Reported before the search, which changes the index that GetProduct reads.
    ReportExpired();
    SetState(State::FindNextSuitableDaily);
}

void DailyOffer::Begin_FindNextSuitableDaily() {
    const engine::DateTime nowDate = OfferClock::UtcNow();
    const std::int64_t now = nowDate.Ticks();
    // No entry is started in the last minute of the UTC day, when a run to the end of the day
    // would have about a minute left. The search is made again once the weekday has changed.
    if (nowDate.Hour() == 23 && nowDate.Minute() == 59) {
        SetState(State::WaitADay);
        return;
    }
    int chosen = -1;
    std::int64_t chosenWait = std::numeric_limits<std::int64_t>::max();
    for (int i = 0; i < static_cast<int>(Offers.size()) && i < static_cast<int>(offersData.size());
         ++i) {
        const auto& entry = Offers[static_cast<std::size_t>(i)];
        const auto& data = offersData[static_cast<std::size_t>(i)];
        if (entry.Week != nowDate.DayOfWeek()) continue;
        if (IsProductPurchased(entry.ProductIds)) continue;
        if (data.Complete || now < data.StartDay) continue;
        if (entry.EndDay >= 0 && now < data.EndDay) continue;
        // Ticks until the entry may run again, zero when its delay is over. The smallest wins, and
        // the strict comparison keeps the earlier entry on a tie: waits of 2 hours, 30 minutes and
        // 30 minutes choose the second.
        const std::int64_t wait = std::max<std::int64_t>(0, data.NextOfferDelay - now);
        if (wait < chosenWait) {
            chosen = i;
            chosenWait = wait;
        }
    }
    if (chosen < 0) {
        currentProductIndex = -1;
        SetState(State::WaitADay);
        return;
    }
    if (chosenWait == 0) {
        currentProductIndex = chosen;
        const auto& entry = Offers[static_cast<std::size_t>(chosen)];
        auto& data = offersData[static_cast<std::size_t>(chosen)];
        // Counted once, from the first run: later runs find a value other than zero and keep it.
        // The save in Begin_ResetDailyTime stores it.
        if (entry.CountDaysAfterActivate && data.EndDay == 0) {
            data.EndDay = now + entry.EndDay * kTicksPerDay;
        }
        SetState(State::ResetDailyTime);
        return;
    }
    // The entry is only remembered here. With no current entry, GetProduct answers DefaultProduct
    // until the delay is over.
    nextProductIndex = chosen;
    currentProductIndex = -1;
    SetState(State::WaitForDelay);
}

void DailyOffer::Update_WaitForDelay() {
    if (!ValidEntry(nextProductIndex)) return;
    if (offersData[static_cast<std::size_t>(nextProductIndex)].NextOfferDelay <=
        OfferClock::NowTicks()) {
        currentProductIndex = nextProductIndex;
        SetState(State::ResetDailyTime);
    }
}

void DailyOffer::Begin_ResetDailyTime() {
    // End time and product are both set before the save, so a restart resumes this same run, and
    // before CountDown raises the new-offer event.
    SetOfferTime(currentProductIndex);
    SetNewIAPProduct(currentProductIndex);
    Save();
    SetState(State::CountDown);
}

void DailyOffer::SetOfferTime(int index) {
    if (!ValidEntry(index)) return;
    const auto& entry = Offers[static_cast<std::size_t>(index)];
    auto& data = offersData[static_cast<std::size_t>(index)];
    const engine::DateTime now = OfferClock::UtcNow();
    if (entry.CustomTime) {
        data.CountDownTime = now.Ticks() + Ticks(entry.CountDownTime);
        // The delay starts when the run ends: a 2-hour run with a 4-hour delay, begun at 10:00,
        // ends at 12:00 and may run again from 16:00.
        data.NextOfferDelay =
            now.Ticks() + Ticks(entry.NextOfferDelay) + Ticks(entry.CountDownTime);
    } else {
        data.CountDownTime = data.NextOfferDelay = OfferClock::EndOfDay(now).Ticks();
    }
}

void DailyOffer::SetNewIAPProduct(int index) {
    if (!ValidEntry(index)) return;
    const auto& entry = Offers[static_cast<std::size_t>(index)];
    auto& data = offersData[static_cast<std::size_t>(index)];
    if (entry.ProductIds.empty()) return;
    // Holds positions in ProductIds, not ids, of the products that are known and not yet bought.
    // When it is empty, CurrentProduct becomes -1 and GetProduct falls back to DefaultProduct.
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(entry.ProductIds.size()); ++i) {
        IAPProduct* product =
            iapInfo ? iapInfo->GetIAPProduct(entry.ProductIds[static_cast<std::size_t>(i)])
                    : nullptr;
        if (product && !product->IsPurchased()) candidates.push_back(i);
    }
    const int n = static_cast<int>(candidates.size());
    if (entry.ProductOrder == ::ProductOrder::Random) {
        data.CurrentProduct =
            n == 0 ? -1 : candidates[static_cast<std::size_t>(engine::Random::Range(0, n))];
        return;
    }
    engine::Log::Debug("Set new iap product with start index: " + std::to_string(index));
    // The cursor counts within the candidates and moves before it is used, so a fresh record with
    // three candidates begins at the second. The modulo also brings it back into range after
    // purchases have shortened the list.
    data.CurrentIndex = n == 0 ? 0 : (data.CurrentIndex + 1) % n;
    int next = n == 0 ? -1 : candidates[static_cast<std::size_t>(data.CurrentIndex)];
    engine::Log::Debug("Data current index is: " + std::to_string(data.CurrentIndex));
    engine::Log::Debug("New product index is: " + std::to_string(next));
    // Purchases shift the candidates under the cursor, so the step can land on the product shown
    // last. With positions 2, 3 and 4 left, cursor 2 and product 2, it wraps to 0 and finds 2
    // again; two steps more give cursor 2 and position 4. A single candidate stays the choice.
    if (n > 0 && next == data.CurrentProduct) {
        data.CurrentIndex = (data.CurrentIndex + 2) % n;
        next = candidates[static_cast<std::size_t>(data.CurrentIndex)];
    }
    data.CurrentProduct = next;
}

void DailyOffer::Update_CountDown() {
    const std::int64_t now = OfferClock::NowTicks();
    if (!ValidEntry(currentProductIndex)) return;
    if (offersData[static_cast<std::size_t>(currentProductIndex)].CountDownTime <= now) {
        ReportExpired();
        SetState(State::FindNextSuitableDaily);
    }
    // The search above may have moved the index, to -1 when no entry can start now, so it is
    // checked again before use.
    if (!ValidEntry(currentProductIndex)) return;
    IAPProduct* product = GetProduct();
    if (product && product->IsPurchased()) {
        const auto& entry = Offers[static_cast<std::size_t>(currentProductIndex)];
        // A purchase ends the run early, and the delay counts from now instead of from the planned
        // end: bought at 10:30 with a 4-hour delay, the entry may run again from 14:30. Without
        // CustomTime no delay is left.
        offersData[static_cast<std::size_t>(currentProductIndex)].NextOfferDelay =
            entry.CustomTime ? now + Ticks(entry.NextOfferDelay) : now;
        SetState(State::FindNextSuitableDaily);
    }
}

void DailyOffer::Begin_WaitADay() {
    // Kept in memory only; after a restart Initialize leads to a new search instead.
    dailyAvailableWeek = OfferClock::UtcNow().DayOfWeek();
    RaiseNewOffer(false);
}

void DailyOffer::Update_WaitADay() {
    if (OfferClock::UtcNow().DayOfWeek() != dailyAvailableWeek) {
        SetState(State::FindNextSuitableDaily);
    }
}

// ---- what is on offer ----

IAPProduct* DailyOffer::GetProduct() {
    if (!iapInfo) return nullptr;
    // Asking for the product before Initialize loads the records, which also picks a state and can
    // raise the new-offer event.
    if (!dataLoaded) Load();
    if (ValidEntry(currentProductIndex)) {
        const auto& entry = Offers[static_cast<std::size_t>(currentProductIndex)];
        const int position =
            offersData[static_cast<std::size_t>(currentProductIndex)].CurrentProduct;
        // The position comes from the save, so it is checked against the present product list; one
        // out of range gives DefaultProduct.
        if (position >= 0 && position < static_cast<int>(entry.ProductIds.size())) {
            return iapInfo->GetIAPProduct(entry.ProductIds[static_cast<std::size_t>(position)]);
        }
    }
    return iapInfo->GetIAPProduct(DefaultProduct);
}

engine::DateTime DailyOffer::GetEndTime() const {
    if (!ValidEntry(currentProductIndex)) return engine::DateTime();
    return engine::DateTime(offersData[static_cast<std::size_t>(currentProductIndex)].CountDownTime,
                            engine::DateTimeKind::Utc);
}

engine::TimeSpan DailyOffer::GetCountDownTime() const {
    if (!ValidEntry(currentProductIndex)) return engine::TimeSpan();
    const std::int64_t left =
        offersData[static_cast<std::size_t>(currentProductIndex)].CountDownTime -
        OfferClock::NowTicks();
    // The end can pass before Update notices it, so the time left is held at zero instead of going
    // negative.
    return engine::TimeSpan(std::max<std::int64_t>(0, left));
}
