#pragma once

// What the product grants need of the subsystems above the store. The start-up fills what is
// built.
struct StoreServices {
    static StoreServices& Current();
    static void Set(StoreServices services);
    static void Reset();
};
