#pragma once

#include "game/liveops/store/DefaultProduct.h"

// The gem mine: fresh gems, active for a day from the purchase.
class GemMineProduct : public DefaultProduct {
public:
    SALTREIGN_RECORD_DERIVED("Quorvale.IAP.Products.GemMineProduct", DefaultProduct)

protected:
    void ProductPurchase() override;
};
