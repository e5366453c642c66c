#pragma once

#include <string>

#include "game/liveops/store/DefaultProduct.h"

enum class SpenderType { Low = 0, Mid = 1, High = 2 };

// Small pricing helpers of the shop.
struct IAPUtility {
    // Low below 5, Mid below 30, High otherwise.
    static SpenderType GetSpenderTypePrice(float price) {
        return price < 5.0f    ? SpenderType::Low
               : price < 30.0f ? SpenderType::Mid
                               : SpenderType::High;
    }
    // Low below 0.3, Mid below 0.6, High otherwise.
    static SpenderType GetSpenderTypePercentage(float percentage) {
        return percentage < 0.3f   ? SpenderType::Low
               : percentage < 0.6f ? SpenderType::Mid
                                   : SpenderType::High;
    }
    // "-25%" for a product on special offer at 25 (true); "" otherwise (false).
    static bool GetSpecialOfferDiscount(const IAPProduct* product, std::string& discountText) {
        if (const auto* offer = dynamic_cast<const ISpecialOffer*>(product)) {
            discountText = "-" + FloatText(offer->Discount()) + "%";
            return true;
        }
        discountText = "";
        return false;
    }
};
