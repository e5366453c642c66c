#pragma once

#include "game/liveops/store/DefaultProduct.h"

// A product sold as a special offer at a discount; grants nothing of its own.
class SpecialOfferProduct : public DefaultProduct, public ISpecialOffer {
public:
    float discount = 0.0f;  // percent
    SALTREIGN_RECORD_DERIVED("Quorvale.IAP.Products.SpecialOfferProduct", DefaultProduct, discount)

    float Discount() const override { return discount; }
    void SetDiscount(float value) { discount = value; }
};
