#include "game/startup/GameStaticState.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/achievements/AchievementManager.h"
#include "game/economy/chests/OpenTreasureAnimation.h"
#include "game/economy/core/ChristmasTreePage.h"
#include "game/economy/core/CurrencyUI.h"
#include "game/economy/core/RewardManager.h"
#include "game/economy/core/TimedRewardClock.h"
#include "game/economy/daily/DailyRewardInitialize.h"
#include "game/economy/daily/DailyRewardService.h"
#include "game/economy/gemmine/GemMineCollectedGems.h"
#include "game/economy/wheel/SpinTheWheelBase.h"
#include "game/foundation/core/Providers.h"

#include "game/foundation/events/EconomyEvents.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/market/MarketBuyPage.h"
#include "game/hub/market/MarketStock.h"
#include "game/hub/pages/HeaderUI.h"
#include "game/missions/end/MissionFinishUI.h"
#include "game/missions/objectives/MissionEvents.h"
#include "game/presentation/loading/LoadingScreenTips.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/text/NotificationLogUI.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/CloudDatabase.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/social/PlayerStatsManager.h"
#include "game/profile/social/SocialStatsManager.h"
#include "game/profile/time/TimeEvents.h"
#include "game/quests/QuestGenerator.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTimer.h"
#include "game/quests/factions/NationsManager.h"
#include "game/quests/tutorial/TutorialManager.h"
#include "platform/services/PlatformServices.h"

void GameStaticState::Reset() {
    // The hubs first: the resets below may raise nothing, but a hub cleared last could keep a
    // listener a later reset re-adds.
    EventManager::ClearAll();
    HubEvents::ClearAll();
    EconomyEvents::ClearAll();
    MissionEvents::ClearAll();
    Quorvale::TimeTools::TimeEvents::ResetForTests();

    Quorvale::Cloud::CloudDatabase::ResetForTests();
    SecurePlayerPrefs::ResetForTests();
    // The lifetime counters the profile adds to are read again from the next save store.
    Quorvale::SocialPlatforms::PlayerStatsManager::ResetForTests();
    Quorvale::SocialPlatforms::SocialStatsManager::ResetForTests();
    // The plain preferences are read again from the next data folder.
    engine::PlayerPrefs::ResetCache();
    PlayerData::ResetForTests();
    LoadInScenes::ResetForTests();
    Quorvale::Hub::BuildingProgress::ResetForTests();
    Quorvale::Hub::HeaderUI::ResetForTests();
    Quorvale::Hub::MarketStock::ResetForTests();
    Quorvale::Hub::MarketBuyPage::ResetForTests();
    QuestManager::ResetForTests();
    QuestGenerator::ResetForTests();  // the board's kept offers
    QuestTimer::ResetForTests();
    Quorvale::Quests::NationsManager::ResetForTests();
    TutorialManager::ResetForTests();

    Quorvale::UI::MenuManager::ClearAllOpenMenuInScenes();
    Quorvale::UI::MenuManager::ResetGlobalMenus();
    EscapeHandler::SetUnSafeInstance(nullptr);
    Quorvale::UI::NotificationLogUI::ResetForTests();
    Quorvale::LoadingScreen::LoadingScreenTips::ResetForTests();
    MissionFinishUI::ResetForTests();
    RewardManager::ResetForTests();
    Quorvale::Achievements::AchievementManager::ResetForTests();
    TimedRewardClock::Reset();
    // The screens' notifications that the achievements hear.
    ChristmasTreePage::OnClaimChristmasReward.Clear();
    OpenTreasureAnimation::OnOpenComplete().Clear();
    Quorvale::DailyReward::DailyRewardInitialize::ResetForTests();
    Quorvale::GemMine::GemMineCollectedGems::ResetForTests();
    Quorvale::GamerServices::DailyReward::DailyRewardMediator::Clock = {};
    CurrencyUI::ResetForTests();
    Quorvale::SpinTheWheel::SpinTheWheelBase::ResetForTests();

    providers::ResetAll();
    // The platform's services are built again on their next use: a player signed in to the game
    // service, and what its stand-ins keep in memory, do not outlive the run that made them.
    platform::PlatformServices::ForgetShared();
}
