/*
 * Gives the currencies fixed numbers and pairs each value with a name for the engine's
 * serialisation code.
 */
#pragma once

#include "engine/serial/Fields.h"

// The game's currencies.
enum class CurrencyType {
    HardCurrency = 0,  // gold
    SoftCurrency = 1,
    IAPCurrency = 2,  // gems
};

SALTREIGN_ENUM(CurrencyType, "CurrencyType", {CurrencyType::HardCurrency, "HardCurrency"},
               {CurrencyType::SoftCurrency, "SoftCurrency"},
               {CurrencyType::IAPCurrency, "IAPCurrency"})
