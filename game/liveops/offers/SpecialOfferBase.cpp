/*
 * Holds what the special offers share: window lookup, ownership checks, a subscriber list for each
 * offer and one blocker count for the process. An offer reports a change through RaiseNewOffer,
 * which passes it to CallNewOfferEvent and on to the stored handlers. The notification path does
 * not look at the blocker count, so code that must respect blockers has to ask
 * SpecialOffersBlocked itself.
 */
#include "game/liveops/offers/SpecialOfferBase.h"

#include <algorithm>

#include "engine/core/StaticState.h"
#include "game/liveops/offers/OfferClock.h"
#include "game/liveops/store/IAPInfo.h"

namespace {

int& BlockerCount() {
    static int count = 0;
    SALTREIGN_RESET_LOCAL(count, count = 0);
    return count;
}

}  // namespace

ValidType SpecialOfferData::IsValid() const {
    return IsValidAt(OfferClock::NowTicks());
}

// The pointer leads into the caller's list, so it holds only while that list is alive and
// unchanged.
const SpecialOfferData* SpecialOfferDataHelper::GetValidOfferData(
    const std::vector<SpecialOfferData>& list) {
    for (const auto& data : list) {
        if (data.IsValid() == ValidType::Ready) return &data;
    }
    return nullptr;
}

bool SpecialOfferBase::IsProductPurchased(const std::string& productId) const {
    IAPProduct* product = iapInfo ? iapInfo->GetIAPProduct(productId) : nullptr;
    // Without a catalogue, too, every product counts as owned.
    return !product || product->IsPurchased();
}

bool SpecialOfferBase::IsProductPurchased(const std::vector<std::string>& productIds) const {
    // An empty list gives true.
    return std::all_of(productIds.begin(), productIds.end(),
                       [this](const std::string& id) { return IsProductPurchased(id); });
}

void SpecialOfferBase::AddOnNewOffer(const engine::Object* owner, OfferEventHandler handler) {
    for (const auto& s : onNewOffer_) {
        // An entry whose owner was destroyed does not keep out a new object at the same address.
        // Without an owner, only one handler can be held at a time.
        if (s.key == owner && (!owner || s.owner.IsAlive())) return;
    }
    Subscriber subscriber;
    subscriber.owner = engine::Ref<engine::Object>(const_cast<engine::Object*>(owner));
    subscriber.key = owner;
    subscriber.handler = std::move(handler);
    onNewOffer_.push_back(std::move(subscriber));
}

void SpecialOfferBase::RemoveOnNewOffer(const engine::Object* owner) {
    auto it = std::find_if(onNewOffer_.begin(), onNewOffer_.end(),
                           [owner](const Subscriber& s) { return s.key == owner; });
    if (it != onNewOffer_.end()) onNewOffer_.erase(it);
}

void SpecialOfferBase::CallNewOfferEvent(SpecialOfferBase* specialOffer, bool isSpecialOffer) {
    std::erase_if(onNewOffer_,
                  [](const Subscriber& s) { return s.key != nullptr && !s.owner.IsAlive(); });
    // Handlers run from a copy, so they may add or remove subscribers. One added meanwhile waits
    // for the next event; one removed meanwhile is still called in this one.
    const auto snapshot = onNewOffer_;
    for (const auto& s : snapshot) {
        // An earlier handler may have destroyed this owner since the cleanup above.
        if (s.key != nullptr && !s.owner.IsAlive()) continue;
        if (s.handler) s.handler(specialOffer, isSpecialOffer);
    }
}

void SpecialOfferBase::ResetRunTimeState() {
    onNewOffer_.clear();
}

void SpecialOfferBase::AddOfferBlocker() {
    // Blockers are counted, so two added need two removals before offers are unblocked.
    ++BlockerCount();
}

void SpecialOfferBase::RemoveOfferBlocker() {
    // Never below 0: a removal without its blocker must not leave a later blocker blocking
    // nothing.
    BlockerCount() = std::max(0, BlockerCount() - 1);
}

void SpecialOfferBase::ClearOfferBlockers() {
    BlockerCount() = 0;
}

bool SpecialOfferBase::SpecialOffersBlocked() {
    return BlockerCount() > 0;
}

int SpecialOfferBase::OfferBlockerCount() {
    return BlockerCount();
}
