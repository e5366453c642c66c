#pragma once

#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}
namespace Quorvale::UI {
class MenuManager;
}

namespace content {

// The world map's special ships (content/scenes/MapSpecialShips.cpp).
//
//   LegendaryShips  MissionMapLegendaryShips with the template "MissionMap/LegendaryShip", the
//                   random spawn points "LegendaryRandomSpawns" (kRandomSpawns) and the named
//                   ones "LegendaryStaticSpawns" (kNamedSpawn "GiganteWaters")
//   BossShip        MissionMapBossShip with "MissionMap/BossShip" at "BossSpawns" (kBossSpawn),
//                   whose children are the boss's waypoints
//   TravelingMerchantSpawns  MissionMapTravelingMerchant with "MissionMap/TravelingMerchant"
//                   and its spawn points (kMerchantSpawns, each with two waypoints); it greets
//                   the player with kMerchantGreeting
//   the shop        "TravellingMerchantShop": the cards "MerchantCard" of the visit's deal
//                   (worldmap/merchant/TravellingMerchant), the countdown kMerchantTimer, the buy
//                   dialogue's kMerchantBuy and kMerchantCancel, and kMerchantClose
//   the dialogs     on the map's menu canvas: "EngageCombatUILegendaryShip" and
//                   "EngageCombatUIBossShip", each with the enemy's name, level, crew, reward
//                   rows, the bonus video "<menu>/BonusVideo" (greyed "<menu>/BonusUnlocked"
//                   once watched) and "<menu>/Battle"
struct MapSpecialShips {
    static constexpr engine::Vector3 kNamedSpawn{250.0f, 0.0f, -250.0f};
    static constexpr engine::Vector3 kRandomSpawns[] = {{-250.0f, 0.0f, 450.0f},
                                                        {450.0f, 0.0f, 450.0f}};
    static constexpr engine::Vector3 kBossSpawn{-450.0f, 0.0f, -250.0f};
    static constexpr engine::Vector3 kMerchantSpawns[] = {{-500.0f, 0.0f, -500.0f},
                                                          {500.0f, 0.0f, -450.0f}};
    static constexpr const char* kMerchantGreeting = "dialogue/TravellingMerchant";
    static constexpr const char* kMerchantTimer = "MerchantTimer";
    static constexpr const char* kMerchantBuy = "MerchantBuy";
    static constexpr const char* kMerchantCancel = "MerchantCancel";
    static constexpr const char* kMerchantClose = "MerchantClose";

    static void PlaceShips();
    static void PlaceMenus(Quorvale::UI::MenuManager& menus, engine::Transform* canvas);
    static void PlaceShop(Quorvale::UI::MenuManager& menus, engine::Transform* canvas);
};

}  // namespace content
