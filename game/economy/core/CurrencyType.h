#pragma once

// The player's currencies: gold, the unused soft currency and gems.
enum class CurrencyType : int {
    HardCurrency = 0,
    SoftCurrency = 1,
    IAPCurrency = 2,
};
