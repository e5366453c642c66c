#pragma once

namespace content {

// Template paths of the pickup and rescue battles (content/prefabs/Battle/PickupMissions.cpp).
//
//   Pickups/Crew        a raft with castaways: a small box drifting at sea level
//   Pickups/Cargo       floating crates: a small box drifting at sea level
//   Effects/PickupSplash the splash where a pickup was collected (a one-shot burst)
//   Effects/Whirlpool   the marker on the nearest pickup: a flat disc of unit size that the
//                       mission grows to its full size
//   Effects/RescueBeacon the beacon over the merchant: a tall thin column, shown until the
//                       player comes near
//   Ships/Merchant      the ship to rescue: tag "Merchant", layer "Ally", a Rigidbody held
//                       upright at sea level, a box hull and its Health (400); it has no AI
//                       and stays where it was placed
// The enemy and guard ships are Enemies/Wanderer and Enemies/Guard (Enemies.h).
struct PickupMissions {
    static constexpr const char* kCrewPickup = "Pickups/Crew";
    static constexpr const char* kCargoPickup = "Pickups/Cargo";
    static constexpr const char* kSplash = "Effects/PickupSplash";
    static constexpr const char* kWhirlpool = "Effects/Whirlpool";
    static constexpr const char* kBeacon = "Effects/RescueBeacon";
    static constexpr const char* kMerchant = "Ships/Merchant";
    static constexpr float kMerchantHealth = 400.0f;
};

}  // namespace content
