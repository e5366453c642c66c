#pragma once

#include <functional>
#include <string>

// What the save store needs of the shop's products. The game sets the pieces it owns at
// start-up; until then they do nothing.
struct SaveServices {
    // Looks the shop product `id` up and, when it exists, completes its purchase again.
    // Answers whether the product exists.
    std::function<bool(const std::string& id)> RestorePurchase;

    // The current set.
    static SaveServices& Current();
    static void Set(SaveServices services);
    // Back to the defaults (tests).
    static void Reset();
};
