#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RecordFields.h"
#include "engine/core/Vector3.h"

// How a price tag is paid.
enum class Currency : int {
    None = 0,
    Gold = 1,
    Gem = 2,
    IAP = 3,
};

SALTREIGN_ENUM(Currency, "Currency", {Currency::None, "None"}, {Currency::Gold, "Gold"},
               {Currency::Gem, "Gem"}, {Currency::IAP, "IAP"})

// A price tag of content: gold, gems or a store product. It shows its price and carries out
// the payment: a currency price is paid from the profile's counter and completes 1.4 s later
// on real time, and until then another payment of the same tag fails without paying, as the
// store refuses a second purchase while one is open; a store price asks the shop's store
// (IShop) and completes when the store answers. A store id the store does not know fails at
// once.
class PaymentInfo {
public:
    ::Currency Currency = ::Currency::None;
    std::string Id;  // store product id (IAP only)
    int Price = 0;   // gold or gems

    SALTREIGN_RECORD("PaymentInfo", Currency, Id, Price)

    virtual ~PaymentInfo() = default;

    // Gold or gems: the price as short money text, at once; IAP: the store's price text when
    // it arrives (nothing for an unknown product); None: an empty text at once.
    virtual void GetPriceString(const std::function<void(const std::string&)>& callback);
    // Gold or gems: the price at once; IAP: the store's price when it arrives; None: nothing.
    virtual void GetPrice(const std::function<void(float)>& callback);
    // Pays the price; `complete` or `fail` runs (each when given). None runs neither.
    virtual void Buy(engine::Vector3 UIWorldPos, std::function<void()> complete,
                     std::function<void()> fail);
    // Forgets the bound product and the waiting callbacks.
    void Reset();

private:
    void InitializeIAP();
    void OnIAPPurchase();
    void OnIAPPurchaseFailed(const std::string& reason);

    std::string _product;  // bound product id; empty when none
    std::vector<std::function<void()>> _onIAPPurchase;
    std::vector<std::function<void()>> _onIAPPurchaseFailed;
    // Store answers that arrive after this tag is gone are dropped.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    // Set while the last gold or gem payment waits for its completion. The delayed completion
    // holds it weakly, so a completion still waiting keeps no tag alive.
    std::shared_ptr<bool> _completing = std::make_shared<bool>(false);
};
