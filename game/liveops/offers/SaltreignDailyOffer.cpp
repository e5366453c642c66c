/*
 * Draws a tier offer at random for a daily entry and turns the drawn index back into a product on
 * request. SetNewIAPProduct stores the index in the entry's offersData record; GetProduct reads it
 * there, loading the data first if that has not happened. Below player level 1 the former changes
 * nothing and the latter returns null.
 */
#include "game/liveops/offers/SaltreignDailyOffer.h"

#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/liveops/store/IAPInfo.h"
#include "game/profile/account/Account.h"

namespace {

// Without a live account the level is 0, which both methods treat as no offer.
int PlayerLevel() {
    Account* account = Account::UnSafeInstance();
    return account && engine::IsAlive(account) ? account->Level() : 0;
}

}  // namespace

void SaltreignDailyOffer::SetNewIAPProduct(int index) {
    if (PlayerLevel() < 1 || !ValidEntry(index)) return;
    auto& data = offersData[static_cast<std::size_t>(index)];
    const int tier = engine::PlayerPrefs::GetInt("HighestShipyardTier", 0);
    std::vector<int> candidates;
    bool previousIsCandidate = false;
    for (int i = 0; i < static_cast<int>(TierOffers.size()); ++i) {
        const auto& offer = TierOffers[static_cast<std::size_t>(i)];
        IAPProduct* product = iapInfo ? iapInfo->GetIAPProduct(offer.ProductId) : nullptr;
        if (offer.TierRestriction > tier || !product || product->IsPurchased()) continue;
        // The previous draw is set aside, not dropped, so it can stay when it is the only one
        // left. With tier 2, restrictions 0, 1 and 3, no product owned and previous index 0, offer
        // 2 is locked, offer 0 is set aside and offer 1 is drawn.
        if (i == data.CurrentIndex) {
            previousIsCandidate = true;
        } else {
            candidates.push_back(i);
        }
    }
    if (!candidates.empty()) {
        const int drawn = candidates[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(candidates.size())))];
        data.CurrentIndex = data.CurrentProduct = drawn;
    } else if (previousIsCandidate) {
        // Only the tier offer of the run before is left: it stays.
        data.CurrentProduct = data.CurrentIndex;
    } else {
        // Nothing to draw: the default product is on offer.
        data.CurrentIndex = data.CurrentProduct = -1;
    }
}

IAPProduct* SaltreignDailyOffer::GetProduct() {
    if (PlayerLevel() < 1 || !iapInfo) return nullptr;
    if (!dataLoaded) Load();
    if (ValidEntry(currentProductIndex)) {
        const int tierIndex =
            offersData[static_cast<std::size_t>(currentProductIndex)].CurrentIndex;
        // An index of -1, or one past the end of TierOffers, falls through to the default product.
        if (tierIndex >= 0 && tierIndex < static_cast<int>(TierOffers.size())) {
            return iapInfo->GetIAPProduct(
                TierOffers[static_cast<std::size_t>(tierIndex)].ProductId);
        }
    }
    return iapInfo->GetIAPProduct(DefaultProduct);
}
