#pragma once

#include "game/liveops/store/DefaultProduct.h"

// An amount of the soft currency; grants nothing.
class SoftCurrencyProduct : public DefaultProduct {
public:
    int Amount = 0;
    SALTREIGN_RECORD_DERIVED("Gunmere.IAP.SoftCurrencyProduct", DefaultProduct, Amount)

protected:
    void ProductPurchase() override {}
};
