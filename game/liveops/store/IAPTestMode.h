#pragma once

#include "BuildCheats.h"

#if !SALTREIGN_CHEATS()
#error "The store's test mode is built only into development and test builds (SALTREIGN_CHEATS)."
#endif

// The store's test mode (development builds only): purchases complete at once without the
// store, the store is never initialised, the purchase-location analytics are not sent, and the
// developer cheats act. On when this switch or the catalogue's TestMode is set.
struct IAPTestMode {
    static bool On;  // defined with the store (IAPManager.cpp)
};
