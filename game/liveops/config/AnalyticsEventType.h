/*
 * Lists the kinds of typed analytics event the game can report and gives each a text name for the
 * engine's field code. A caller passes one of these to AnalyticsManager::CreateEvent with a small
 * data array, and the kind decides which elements of that array are read. AnalyticsEventButton
 * also holds one as its Type.
 */
#pragma once

#include <cstdint>

#include "engine/serial/Fields.h"

namespace Quorvale::Analytics {

// The numbers are written out because the manager's warning about a missing data element prints
// the number, not the name: 12 there means RepairShip.
enum class AnalyticsEventType : std::int32_t {
    None = 0,
    LevelUp = 1,
    EarnCurrency = 2,
    SpendCurrency = 3,
    RewardVideo = 4,
    TutorialBegin = 5,
    TutorialComplete = 6,
    DailySpin = 7,
    NewGame = 8,
    ContinueGame = 9,
    PresentOffer = 10,
    TutorialSkip = 11,
    RepairShip = 12,
    DailyLogin = 13,
    TravellingMerchantPurchase = 14,
    Purchase = 15,
    Endless = 16,
};

}  // namespace Quorvale::Analytics

// Pairs each enumerator with its spelling. The table is separate from the enum, so a new
// enumerator needs its own row here as well.
SALTREIGN_ENUM(Quorvale::Analytics::AnalyticsEventType, "Quorvale.Analytics.AnalyticsEventType",
               {Quorvale::Analytics::AnalyticsEventType::None, "None"},
               {Quorvale::Analytics::AnalyticsEventType::LevelUp, "LevelUp"},
               {Quorvale::Analytics::AnalyticsEventType::EarnCurrency, "EarnCurrency"},
               {Quorvale::Analytics::AnalyticsEventType::SpendCurrency, "SpendCurrency"},
               {Quorvale::Analytics::AnalyticsEventType::RewardVideo, "RewardVideo"},
               {Quorvale::Analytics::AnalyticsEventType::TutorialBegin, "TutorialBegin"},
               {Quorvale::Analytics::AnalyticsEventType::TutorialComplete, "TutorialComplete"},
               {Quorvale::Analytics::AnalyticsEventType::DailySpin, "DailySpin"},
               {Quorvale::Analytics::AnalyticsEventType::NewGame, "NewGame"},
               {Quorvale::Analytics::AnalyticsEventType::ContinueGame, "ContinueGame"},
               {Quorvale::Analytics::AnalyticsEventType::PresentOffer, "PresentOffer"},
               {Quorvale::Analytics::AnalyticsEventType::TutorialSkip, "TutorialSkip"},
               {Quorvale::Analytics::AnalyticsEventType::RepairShip, "RepairShip"},
               {Quorvale::Analytics::AnalyticsEventType::DailyLogin, "DailyLogin"},
               {Quorvale::Analytics::AnalyticsEventType::TravellingMerchantPurchase,
                "TravellingMerchantPurchase"},
               {Quorvale::Analytics::AnalyticsEventType::Purchase, "Purchase"},
               {Quorvale::Analytics::AnalyticsEventType::Endless, "Endless"})
