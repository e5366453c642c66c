/*
 * Bundles gems, gold, a ship and chests in one record and hands them out in that order when the
 * purchase completes.
 */
#pragma once

#include <string>
#include <vector>

#include "game/economy/api/TreasureInfo.h"
#include "game/liveops/store/DefaultProduct.h"

// A package of a ship, gold, gems and chests.
class SpecialPackageProduct : public DefaultProduct {
public:
    std::vector<TreasureInfo> Treasures;
    std::string ShipName;
    int GoldAmount = 0;
    int GemAmount = 0;
    SALTREIGN_RECORD_DERIVED("Quorvale.IAP.Products.SpecialPackageProduct", DefaultProduct,
                             Treasures, ShipName, GoldAmount, GemAmount)

protected:
    void ProductPurchase() override;
};
