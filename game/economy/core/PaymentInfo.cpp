/*
 * Quotes and charges a price along two routes chosen by Currency. Gold and gems are taken from the
 * account's counter at once, and only the completion is delayed. Store products go to IShop, whose
 * answer drains the callbacks that Buy queued. _product ties those queues to one product id, while
 * _completing guards only the gold and gem route.
 */
#include "game/economy/core/PaymentInfo.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/liveops/api/IShop.h"
#include "game/profile/account/Account.h"

namespace {

// The pointer leads into the account, so it is fetched anew for each payment. Null, for another
// currency or without an account, makes Buy fail.
CurrencyProperty* CounterOf(Currency currency) {
    Account* account = Account::UnSafeInstance();
    if (!account) return nullptr;
    if (currency == Currency::Gold) return &account->HardCurrencyProperty;
    if (currency == Currency::Gem) return &account->IapCurrencyProperty;
    return nullptr;
}

IShop& Store() {
    return providers::Provider<IShop>::Get();
}

}  // namespace

void PaymentInfo::GetPriceString(const std::function<void(const std::string&)>& callback) {
    if (!callback) return;
    switch (Currency) {
        case ::Currency::Gold:
        case ::Currency::Gem:
            callback(Quorvale::Utility::UtilityFunctions::AbbreviateMoney(Price));
            return;
        case ::Currency::IAP:
            if (Store().HasProduct(Id))
                Store().ProductPrice(
                    Id, [callback](const std::string& text, float) { callback(text); });
            return;
        case ::Currency::None:
            callback(std::string());
            return;
    }
}

void PaymentInfo::GetPrice(const std::function<void(float)>& callback) {
    if (!callback) return;
    switch (Currency) {
        case ::Currency::Gold:
        case ::Currency::Gem:
            callback(static_cast<float>(Price));
            return;
        case ::Currency::IAP:
            if (Store().HasProduct(Id))
                Store().ProductPrice(
                    Id, [callback](const std::string&, float price) { callback(price); });
            return;
        case ::Currency::None:
            return;
    }
}

void PaymentInfo::Buy(engine::Vector3 UIWorldPos, std::function<void()> complete,
                      std::function<void()> fail) {
    switch (Currency) {
        case ::Currency::IAP: {
            if (!Store().HasProduct(Id)) {
                engine::Log::Error("The store knows no product \"" + Id + "\": the purchase fails");
                if (fail) fail();
                return;
            }
            // Must come before the callbacks are queued: when the product id has changed it
            // empties both lists, and would drop the new callbacks too.
            InitializeIAP();
            if (complete) _onIAPPurchase.push_back(std::move(complete));
            if (fail) _onIAPPurchaseFailed.push_back(std::move(fail));
            // The answers capture a raw this, so they test this token before they touch the tag.
            std::weak_ptr<int> alive = _alive;
            Store().BuyProduct(
                Id,
                [this, alive] {
                    if (!alive.expired()) OnIAPPurchase();
                },
                [this, alive](const std::string& reason) {
                    if (!alive.expired()) OnIAPPurchaseFailed(reason);
                });
            return;
        }
        case ::Currency::Gold:
        case ::Currency::Gem: {
            // One payment of this price at a time: a second press while the first completes (a
            // double click) is refused and pays nothing.
            if (*_completing) {
                engine::Log::Info(
                    "A purchase at this price is still completing; another is refused");
                if (fail) fail();
                return;
            }
            CurrencyProperty* counter = CounterOf(Currency);
            // With the shop page not skipped, a balance that is too low asks for the shop and then
            // runs fail.
            if (counter && counter->PurchaseItem(Price, UIWorldPos, "", false)) {
                *_completing = true;
                engine::tween::Tweens::DelayedCall(
                    1.4f,
                    [complete = std::move(complete),
                     completing = std::weak_ptr<bool>(_completing)] {
                        // Cleared before complete runs, so that complete may itself buy with this
                        // tag again. If the tag is gone the flag is skipped, but complete still
                        // runs, as the price has been paid.
                        if (auto flag = completing.lock()) *flag = false;
                        if (complete) complete();
                    },
                    true);
            } else if (fail) {
                fail();
            }
            return;
        }
        case ::Currency::None:
            return;
    }
}

// Leaves _completing alone: a gold or gem payment under way still blocks the next one.
void PaymentInfo::Reset() {
    _product.clear();
    _onIAPPurchase.clear();
    _onIAPPurchaseFailed.clear();
}

void PaymentInfo::InitializeIAP() {
    // For the same product the waiting callbacks stay, and a further Buy adds to them.
    if (_product == Id) return;
    Reset();
    _product = Id;
}

void PaymentInfo::OnIAPPurchase() {
    // The list is moved out and both members are emptied before any callback runs, because a
    // callback may call Buy and queue new entries; looping over the member itself could then break
    // the iteration.
    auto done = std::move(_onIAPPurchase);
    _onIAPPurchase.clear();
    _onIAPPurchaseFailed.clear();
    for (auto& fn : done) fn();
}

void PaymentInfo::OnIAPPurchaseFailed(const std::string& reason) {
    engine::Log::Info("The purchase of \"" + _product + "\" failed: " + reason);
    // Moved out for the same reason as on success. _product stays bound, so a retry of the same id
    // needs no reset.
    auto failed = std::move(_onIAPPurchaseFailed);
    _onIAPPurchase.clear();
    _onIAPPurchaseFailed.clear();
    for (auto& fn : failed) fn();
}
