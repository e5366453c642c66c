/*
 * Picks a product and a time window for the player and keeps a saved list of windows to come.
 * Initialize loads that list and requests statistics, now and after each successful sign-in; the
 * answer sets the spending tier and triggers RefreshOffer, which Update also calls. RefreshOffer
 * takes a stored window that is ready or has ChooseWindow build one from the offers Qualifying
 * lets through, then tells subscribers and saves. Until statistics arrive the tier is Low and no
 * schedule is filled.
 */
#include "game/liveops/offers/SpecialOfferPlayerStats.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/liveops/offers/GlobalSpecialOffers.h"
#include "game/liveops/offers/OfferClock.h"
#include "game/liveops/store/IAPInfo.h"
#include "game/liveops/store/IAPManager.h"
#include "game/profile/IDevice.h"
#include "game/profile/social/SocialManager.h"

using Quorvale::Serialize::SerializeToString;

namespace {

// 3,600 seconds of 10,000,000 ticks each.
constexpr std::int64_t kTicksPerHour = 36'000'000'000;

std::shared_ptr<platform::playgames::IPlayGamesPlatform>& PlayGames() {
    static std::shared_ptr<platform::playgames::IPlayGamesPlatform> games;
    SALTREIGN_RESET_LOCAL_IN(Services, games, games.reset());
    return games;
}

}  // namespace

void SpecialOfferPlayerStats::SetPlayGames(
    std::shared_ptr<platform::playgames::IPlayGamesPlatform> games) {
    PlayGames() = std::move(games);
}

void SpecialOfferPlayerStats::ResetRunTimeState() {
    SpecialOfferBase::ResetRunTimeState();
    // The handler added by Initialize captures this offer, so it goes together with the state it
    // would fill.
    Quorvale::SocialPlatforms::SocialManager::OnAuthenticated.RemoveAll(this);
    currentOfferData_.reset();
    saveData_ = {};
    loaded_ = false;
    currentProduct_ = nullptr;
    outOfSpecialOffers_ = false;
    playerStats_.reset();
    initialisedPlayerStats_ = false;
    // A statistics answer requested before the reset carries the old number and is dropped.
    ++generation_;
}

SpenderType SpecialOfferPlayerStats::TierOf(float spendPercentile) {
    // The service's unset value (-1), and anything outside 0 .. 1 or not a number, is Low.
    if (!std::isfinite(spendPercentile) || spendPercentile < 0.0f || spendPercentile > 1.0f) {
        return SpenderType::Low;
    }
    return IAPUtility::GetSpenderTypePercentage(spendPercentile);
}

void SpecialOfferPlayerStats::Initialize() {
    Load();
    GetStats();
    // Sign-in may complete after the start, so a success asks again; GetStats returns at once when
    // statistics are already held.
    Quorvale::SocialPlatforms::SocialManager::OnAuthenticated.Add(static_cast<const void*>(this),
                                                                  [this](bool success) {
                                                                      if (success) GetStats();
                                                                  });
}

void SpecialOfferPlayerStats::Load() {
    auto stored = SerializeToString::XmlDeserializeFromString<OfferSaveData>(
        engine::PlayerPrefs::GetString(SaveKey(), ""));
    // Without a readable record the schedule is empty and OrderCount is -1, which makes the first
    // in-order pick index 0.
    saveData_ = stored ? *stored : OfferSaveData();
    loaded_ = true;
}

void SpecialOfferPlayerStats::Save() {
    engine::PlayerPrefs::SetString(SaveKey(), SerializeToString::XmlSerializeToString(saveData_));
}

void SpecialOfferPlayerStats::GetStats() {
    if (!Quorvale::SocialPlatforms::SocialManager::Authenticated() || playerStats_) return;
    // A service given to SetPlayGames takes precedence over the device's own.
    auto games = PlayGames() ? PlayGames() : providers::Provider<IDevice>::Get().PlayGames();
    if (!games) return;
    const int generation = generation_;
    games->GetPlayerStats([this, generation](platform::playgames::ResponseStatus status,
                                             const platform::playgames::PlayerStats& stats) {
        if (generation == generation_) OnPlayerStats(status, stats);
    });
}

void SpecialOfferPlayerStats::OnPlayerStats(platform::playgames::ResponseStatus status,
                                            const platform::playgames::PlayerStats& stats) {
    if (static_cast<int>(status) > 0) return;
    playerStats_ = stats;
    // The first answer gets past the check that keeps a running offer, because that offer was
    // chosen as Low before the tier was known. Later answers leave a running offer alone.
    RefreshOffer(!initialisedPlayerStats_);
    initialisedPlayerStats_ = true;
}

const std::vector<SpecialOfferPlayerStats::IAPOffer>* SpecialOfferPlayerStats::GetIAPOffer(
    SpenderType tier) const {
    switch (tier) {
        case SpenderType::Low:
            return &IAPOffersLow;
        case SpenderType::Mid:
            return &IAPOffersMid;
        case SpenderType::High:
            return &IAPOffersHigh;
    }
    return nullptr;
}

std::vector<SpecialOfferPlayerStats::IAPOffer> SpecialOfferPlayerStats::Qualifying(
    SpenderType tier, bool ignoreRunningGroups) const {
    using T = SpenderType;
    // The row is picked by the tier's integer value, so the rows must stay in the order of the
    // enum. Each row starts with the player's own tier and goes on to the other lists.
    static const T walks[3][4] = {{T::Low, T::Mid, T::High, T::Mid},
                                  {T::Mid, T::Low, T::Mid, T::High},
                                  {T::High, T::Mid, T::Low, T::Mid}};
    for (T listTier : walks[static_cast<int>(tier)]) {
        const auto* list = GetIAPOffer(listTier);
        if (!list) continue;
        std::vector<IAPOffer> out;
        for (const auto& offer : *list) {
            if (offer.Name.empty() || IsProductPurchased(offer.Name)) continue;
            // The offer's name serves both as product id and as the group name in the global
            // registry.
            if (!ignoreRunningGroups && GlobalSpecialOffers::GetGroup(offer.Name)) continue;
            out.push_back(offer);
        }
        // The first list with anything left supplies the whole result; lists are not mixed. A Low
        // player who owns everything in the Low list is offered what is left of Mid.
        if (!out.empty()) return out;
    }
    return {};
}

std::optional<SpecialOfferData> SpecialOfferPlayerStats::ChooseWindow(SpenderType tier,
                                                                      std::int64_t start,
                                                                      bool ignoreRunningGroups) {
    const auto offers = Qualifying(tier, ignoreRunningGroups);
    const int n = static_cast<int>(offers.size());
    if (n == 0) return std::nullopt;
    // The position counts within the qualifying offers, not the full list, and is kept in the
    // saved data. With three offers, -1 gives 0 and 2 wraps to 0. Adding n before the second
    // remainder keeps a negative stored count in range: -5 gives -1, then 2.
    saveData_.OrderCount = ProductOrder == ::ProductOrder::InOrder
                               ? ((saveData_.OrderCount + 1) % n + n) % n
                               : engine::Random::Range(0, n);
    const auto& chosen = offers[static_cast<std::size_t>(saveData_.OrderCount)];
    SpecialOfferData window;
    window.Id = chosen.Name;
    window.StartTime = start;
    // The default 5 hours make 180,000,000,000 ticks, which needs 64 bits.
    window.TimeLength = static_cast<std::int64_t>(chosen.CountDownHours) * kTicksPerHour;
    return window;
}

void SpecialOfferPlayerStats::RefreshOffer(bool forceNewOffer) {
    // Once nothing was left to offer, even a forced refresh stops here until ResetRunTimeState
    // clears the flag.
    if (outOfSpecialOffers_) return;
    if (!loaded_) Load();
    const std::int64_t now = OfferClock::NowTicks();
    // Update comes here every frame, so a running offer whose product is not yet owned must return
    // before anything is chosen, announced or saved.
    if (!forceNewOffer && currentProduct_ && !currentProduct_->IsPurchased() && currentOfferData_ &&
        currentOfferData_->GetEndTime().Ticks() >= now) {
        return;
    }
    SpenderType tier = SpenderType::Low;
    bool foundStored = false;
    if (playerStats_) {
        tier = TierOf(playerStats_->spendPercentile);
        currentOfferData_.reset();
        auto& pending = saveData_.PendingOfferData;
        // The walk goes on after a ready window is found, so that expired ones further along are
        // erased as well.
        for (auto it = pending.begin(); it != pending.end();) {
            const ValidType valid = it->IsValidAt(now);
            if (valid == ValidType::Expired) {
                it = pending.erase(it);
                continue;
            }
            if (valid == ValidType::Ready && !currentOfferData_) currentOfferData_ = *it;
            ++it;
        }
        // Back to back: the next window starts where the last stored one ends.
        std::int64_t chain = currentOfferData_ ? currentOfferData_->GetEndTime().Ticks() : now;
        if (!pending.empty()) chain = std::max(chain, pending.back().GetEndTime().Ticks());
        // Starting one below the size leaves room for the running window besides those ahead: with
        // MaxCachedOffers at 10, an empty list starts at -1 and grows to 11 windows.
        int k = static_cast<int>(pending.size()) - 1;
        while (k < MaxCachedOffers) {
            auto window = ChooseWindow(tier, chain, true);
            // No offer qualifies in any list; k would stop growing, so the loop has to end here.
            if (!window) break;
            pending.push_back(*window);
            chain = window->GetEndTime().Ticks();
            ++k;
        }
        foundStored = currentOfferData_.has_value();
    }
    // No stored window is ready, so one starting now is chosen directly. It is not added to the
    // stored list, and only this choice leaves out groups still running in the global registry.
    if (!foundStored) currentOfferData_ = ChooseWindow(tier, now, false);
    if (currentOfferData_) {
        // Set before the event, so that a handler calling GetProduct sees the new product.
        currentProduct_ = IAPManager::GetProduct(currentOfferData_->Id);
        RaiseNewOffer(currentProduct_ != nullptr);
        Save();
    } else {
        currentProduct_ = nullptr;
        RaiseNewOffer(false);
        Save();
        // Later refreshes now return at the top, so subscribers hear once that nothing is on offer
        // and not every frame.
        outOfSpecialOffers_ = true;
    }
}

engine::DateTime SpecialOfferPlayerStats::GetEndTime() const {
    return currentOfferData_ ? currentOfferData_->GetEndTime() : engine::DateTime();
}
