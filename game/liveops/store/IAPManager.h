#pragma once

#include "game/foundation/events/HandlerTypes.h"

class IAPProduct;

// The shop's purchase service. Only its purchase notice exists so far; the product catalogue
// and the store glue come with the shop.
class IAPManager {
public:
    // Raised with the product after every completed purchase.
    static inline GenericDelegate<IAPProduct*> OnPurchase;
    // The catalogue's test switch: purchases are simulated and the developer cheats act.
    static inline bool TestMode = false;
};
