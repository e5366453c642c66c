#pragma once

#include "engine/serial/Fields.h"

// The player's currencies: gold, the unused soft currency and gems.
enum class CurrencyType {
    HardCurrency = 0,  // gold
    SoftCurrency = 1,
    IAPCurrency = 2,  // gems
};

SALTREIGN_ENUM(CurrencyType, "CurrencyType", {CurrencyType::HardCurrency, "HardCurrency"},
               {CurrencyType::SoftCurrency, "SoftCurrency"},
               {CurrencyType::IAPCurrency, "IAPCurrency"})
