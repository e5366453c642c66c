// Push gifts and the rate prompt on the road: a gold gift from the configured sender, waiting
// in the phone's inbox when the game starts, is listed in the harbour's notification log and
// claimed there by touch once; the same message delivered again pays nothing, also after a
// restart; the save file a claim's press writes holds the payment with the gift gone. A level gift
// reaches the header and the statistics. Three won battles bring the rate prompt when the harbour
// opens.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/scenes/Battle.h"
#include "content/scenes/Hub.h"
#include "content/scenes/MissionMapScenes.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/serial/NrbfCodec.h"
#include "engine/ui/Text.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/pages/HeaderUI.h"
#include "game/liveops/push/PushNotificationRewardManager.h"
#include "game/missions/battle/GameManager.h"
#include "game/missions/kinds/DynamicMission.h"
#include "game/presentation/text/NotificationItem.h"
#include "game/presentation/text/NotificationLogUI.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/social/PlayerStatsManager.h"
#include "game/ships/damage/Health.h"
#include "platform/firebase/IMessaging.h"
#include "platform/services/PlatformServices.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/RoadTitle.h"

namespace push_road_test {
namespace {

using mainroad::Afloat;
using mainroad::Shown;
using Quorvale::PushNotificationRewards::PushNotificationRewardManager;

class PushRoadTest : public ::testing::Test {
protected:
    PushRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 2468);
        buildList_ = engine::SceneBuilders::BuildList();
        engine::SceneBuilders::SetBuildList({"Boot", "Initialization"});
    }
    ~PushRoadTest() override {
        engine::Input::SetSource(nullptr);
        engine.Reset();
        engine::SceneBuilders::SetBuildList(buildList_);
        mainroad::TearDownRun();
    }

    std::filesystem::path Inbox() const { return dataDir.path() / "firebase" / "inbox.json"; }
    void PutInInbox(const nlohmann::json& messages) const {
        std::filesystem::create_directories(Inbox().parent_path());
        std::ofstream(Inbox()) << messages.dump();
    }
    static void DeliverInbox() { platform::PlatformServices::Shared().messaging->DeliverInbox(); }
    static std::vector<Quorvale::PushNotificationRewards::PushNotificationRewardData> Pending() {
        PushNotificationRewardManager::Load();
        return *PushNotificationRewardManager::RewardData;
    }

    // A returning captain's start: the boot runs the start-up, CONTINUE on the title screen
    // opens the harbour.
    ::testing::AssertionResult Boot() {
        SecurePlayerPrefs::Init();
        mainroad::ReturningCaptainsSave();
        SecurePlayerPrefs::Save();
        engine::SceneManager::LoadScene("Boot");
        if (auto title = mainroad::PressAtTheTitle(
                finger, [this](auto&& done, int frames) { return engine.StepUntil(done, frames); },
                "ContinueButton");
            !title)
            return title;
        if (!engine.StepUntil(
                [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); },
                30 * 60))
            return ::testing::AssertionFailure() << "the harbour did not open";
        return ::testing::AssertionSuccess();
    }

    // Closes the first visit's explanation pages when they show.
    void PastTheTutorial() {
        if (engine.StepUntil([] { return road::Finger::Shown("TutorialPage") != nullptr; },
                             30 * 3)) {
            ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "TutorialClose"));
        }
    }

    // The notification log's row made for the gift `id`, named so that the finger finds it.
    static bool NameTheRow(const std::string& id) {
        for (auto* row : engine::Object::FindObjectsOfType<Quorvale::UI::NotificationItem>()) {
            if (row->Id != id) continue;
            row->gameObject()->SetName("GiftRow");
            return true;
        }
        return false;
    }

    // Lists the pending gift in the harbour's log and claims it in its window, then runs
    // `framesAfter` frames (the gold and gem claims complete a second later).
    void ClaimFromTheLog(const std::string& id, int framesAfter = 45) {
        ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "QuestLogButton"));
        ASSERT_TRUE(NameTheRow(id)) << "a row for the gift";
        ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "GiftRow"));
        ASSERT_TRUE(
            engine.StepUntil([] { return road::Finger::Shown("ClaimGift") != nullptr; }, 30));
        ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "ClaimGift"));
        engine.Step(framesAfter);
    }

    // `messages` waiting in the inbox of a returning captain, delivered in the harbour.
    void DeliveredInTheHarbour(const nlohmann::json& messages) {
        PutInInbox(messages);
        ASSERT_TRUE(Boot());
        PastTheTutorial();
        ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 5));
        DeliverInbox();
        engine.Step(5);
    }

    // A battle against the road's encounter, won and its rewards claimed.
    ::testing::AssertionResult WinABattle() {
        PlayerData::ResetHealth();
        PlayerData::CurrentEnemy = content::Battle::RoadEncounter();
        const int previous = GameManager::BattleNumber();
        LoadInScenes::Instance()->LoadGameplay(CampaignMap::Default);
        if (!engine.StepUntil(
                [previous] {
                    return GameManager::BattleNumber() != previous &&
                           engine::SceneManager::IsLoaded(content::Battle::kMissionDestroy) &&
                           engine::Object::FindObjectOfType<DynamicMission>() && !Afloat().empty();
                },
                30 * 30))
            return ::testing::AssertionFailure() << "the battle did not load";
        engine.Step(2);
        for (Enemy* e : Afloat())
            e->health()->TakeDamage(1.0e9f, ProjectileType::Cannonball,
                                    e->health()->transform()->position(), nullptr, nullptr);
        if (!finger.UntilPastTheLoot("MissionComplete", 30 * 15))
            return ::testing::AssertionFailure() << "no end screen";
        if (!engine.StepUntil([] { return Shown("NormalClaim"); }, 30 * 10) ||
            !finger.Tap("NormalClaim"))
            return ::testing::AssertionFailure() << "no claim";
        if (!engine.StepUntil([] { return Shown("NavButtons"); }, 30 * 10))
            return ::testing::AssertionFailure() << "no way home";
        return ::testing::AssertionSuccess();
    }

    engine::TempFolder dataDir{"pushroad"};
    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::ScriptedInput script;
    road::Finger finger{script, engine};
    std::vector<std::string> buildList_;
};

TEST_F(PushRoadTest, AGoldGiftIsClaimedFromTheHarbourLogOnce) {
    const nlohmann::json messages = nlohmann::json::array(
        {{{"from", "saltreign-push"}, {"id", "gift-7"}, {"data", {{"Gold", "1000"}}}},
         {{"from", "someone-else"}, {"id", "gift-8"}, {"data", {{"Gold", "99999"}}}}});
    ASSERT_NO_FATAL_FAILURE(DeliveredInTheHarbour(messages));
    const auto pending = Pending();
    ASSERT_EQ(pending.size(), 1u) << "only the configured sender's gift";
    ASSERT_EQ(pending[0].Key, "Gold");

    // The log lists it; its row opens the claim window, whose button claims it.
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "QuestLogButton"));
    ASSERT_TRUE(NameTheRow(pending[0].UniqueIdentifier)) << "a row for the gift";
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "GiftRow"));
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Shown("ClaimGift") != nullptr; }, 30));
    Account* account = Account::Instance();
    const int gold = account->HardCurrency();
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "ClaimGift"));
    engine.Step(45);  // the claim completes a second later
    EXPECT_EQ(account->HardCurrency(), gold + 1000);
    EXPECT_TRUE(Pending().empty());
    EXPECT_FALSE(Quorvale::UI::NotificationLogUI::Queued(pending[0].UniqueIdentifier));

    // The same message again pays nothing, in this run and after a restart.
    PutInInbox(messages);
    DeliverInbox();
    engine.Step(5);
    EXPECT_TRUE(Pending().empty());
    if (auto* manager = PushNotificationRewardManager::UnSafeInstance())
        engine::Object::DestroyImmediate(manager->gameObject());
    PushNotificationRewardManager::RewardData.reset();
    mainroad::ReadSaveAgain();
    PushNotificationRewardManager::Instance();
    PutInInbox(messages);
    DeliverInbox();
    engine.Step(5);
    EXPECT_TRUE(Pending().empty()) << "a repeat after a restart";
}

// A gold and a gem gift claimed by touch: the save file written by the press already holds the
// payment and the list without the gift, so that a game killed before the coins have flown (or
// at any later moment) starts again with the gift paid once.
TEST_F(PushRoadTest, AGiftsClaimReachesTheSaveFileWithItsPaymentAndWithoutTheGift) {
    ASSERT_NO_FATAL_FAILURE(DeliveredInTheHarbour(nlohmann::json::array(
        {{{"from", "saltreign-push"}, {"id", "gift-20"}, {"data", {{"Gold", "700"}}}},
         {{"from", "saltreign-push"}, {"id", "gift-21"}, {"data", {{"Gems", "15"}}}}})));
    const auto pending = Pending();
    ASSERT_EQ(pending.size(), 2u);
    const auto saved = [] {
        const auto file = engine::ReadWholeFile(SecurePlayerPrefs::SaveFilePath());
        return file ? engine::serial::FromNrbf<SecurePlayerPrefs::SaveData>(
                          std::vector<std::uint8_t>(file->begin(), file->end()))
                    : nullptr;
    };
    for (const auto& gift : pending) {
        SCOPED_TRACE(gift.Key);
        const char* purse = gift.Key == "Gold" ? "HardCurrency" : "IAPCurrency";
        const int before = SecurePlayerPrefs::GetInt(purse, 0);
        ASSERT_NO_FATAL_FAILURE(ClaimFromTheLog(gift.UniqueIdentifier, 0));
        const auto record = saved();
        ASSERT_TRUE(record);
        EXPECT_EQ(*record->IntValues.Find(purse), before + std::stoi(gift.Value));
        const std::string* list = record->StringValues.Find("PushNotificationReward");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->find(gift.UniqueIdentifier), std::string::npos) << *list;
        engine.Step(45);
        EXPECT_EQ(SecurePlayerPrefs::GetInt(purse, 0), before + std::stoi(gift.Value))
            << "paid once";
    }
}

// Gifts that arrive while the captain is in the harbour (not waiting from before the start) open
// the gift page, which offers them
// one after the other; each press of CLAIM pays one, and the page closes after the last.
TEST_F(PushRoadTest, GiftsArrivingInTheHarbourOpenTheGiftPageWhichPaysEachByTouch) {
    ASSERT_TRUE(Boot());
    PastTheTutorial();
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 5));
    PutInInbox(nlohmann::json::array(
        {{{"from", "saltreign-push"}, {"id", "gift-30"}, {"data", {{"Gold", "400"}}}},
         {{"from", "saltreign-push"}, {"id", "gift-31"}, {"data", {{"Gems", "12"}}}}}));
    DeliverInbox();
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "PushRewardPage"; }, 30))
        << mainroad::CurrentMenu();
    const auto text = [](const char* name) {
        engine::RectTransform* rect = road::Finger::Shown(name);
        auto* label = rect ? rect->GetComponent<engine::Text>() : nullptr;
        return label ? label->text() : std::string("<none>");
    };
    Account* account = Account::Instance();
    const int gold = account->HardCurrency();
    const int gems = account->IAPCurrency();
    EXPECT_EQ(text("GiftAmount"), "X400");
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "ClaimPageGift"));
    engine.Step(45);  // the claim completes a second later
    EXPECT_EQ(account->HardCurrency(), gold + 400);
    EXPECT_EQ(mainroad::CurrentMenu(), "PushRewardPage") << "the next gift";
    EXPECT_EQ(text("GiftAmount"), "X12");
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "ClaimPageGift"));
    engine.Step(45);
    EXPECT_EQ(account->IAPCurrency(), gems + 12);
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(mainroad::CurrentMenu(), "Hub") << "nothing left to claim";
}

// A gift in the older form, left in the save by an earlier version of the game, shows on its own
// panel in the harbour; its claim pays the gems and clears the gift, so that it never shows again.
TEST_F(PushRoadTest, AnOlderFormGiftInTheSaveIsShownInTheHarbourAndPaidOnce) {
    SecurePlayerPrefs::Init();
    SecurePlayerPrefs::SetString("PushNotificationRewardKey", "gems");
    SecurePlayerPrefs::SetInt("PushNotificationRewardValue", 50);
    ASSERT_TRUE(Boot());
    PastTheTutorial();
    ASSERT_TRUE(engine.StepUntil([] { return Shown("OlderGiftClaim"); }, 30 * 5));
    EXPECT_TRUE(Shown("GemsImage"));
    EXPECT_FALSE(Shown("GoldImage"));
    auto* text = road::Finger::Shown("OlderGiftText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetComponent<engine::Text>()->text(), "Gems: 50");
    Account* account = Account::Instance();
    const int gems = account->IAPCurrency();
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "OlderGiftClaim"));
    engine.Step(30);
    EXPECT_EQ(account->IAPCurrency(), gems + 50);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("PushNotificationRewardValue", 0), 0);
    EXPECT_FALSE(Shown("OlderGift"));
}

TEST_F(PushRoadTest, ALevelGiftRaisesTheHeaderAndTheLevellingStatistic) {
    ASSERT_NO_FATAL_FAILURE(DeliveredInTheHarbour(nlohmann::json::array(
        {{{"from", "saltreign-push"}, {"id", "gift-9"}, {"data", {{"Level", "2"}}}}})));
    const auto pending = Pending();
    ASSERT_EQ(pending.size(), 1u);
    Account* account = Account::Instance();
    const int level = account->Level();
    auto& stats = Quorvale::SocialPlatforms::PlayerStatsManager::Instance();
    const auto levelled = stats.GetStat("leveled_up");

    ClaimFromTheLog(pending[0].UniqueIdentifier);
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(account->Level(), level + 2);
    EXPECT_EQ(stats.GetStat("leveled_up"), levelled + 2);
    auto* header = engine::Object::FindObjectOfType<Quorvale::Hub::HeaderUI>(true);
    ASSERT_NE(header, nullptr);
    ASSERT_NE(header->TotalLevelText.Get(), nullptr);
    const std::string shown = header->TotalLevelText->text();
    EXPECT_EQ(shown.substr(shown.rfind(' ') + 1), std::to_string(level + 3)) << shown;
}

// The seconds of play are added up at every scene load; once they pass the advert-free spell,
// the profile of the next start shows adverts again.
TEST_F(PushRoadTest, PlayTimeIsCountedAtEverySceneLoadAndEndsTheAdvertFreeSpell) {
    using Quorvale::SocialPlatforms::PlayerStatsManager;
    const char* kPlayTime = "game_time_new";
    ASSERT_TRUE(Boot());
    PastTheTutorial();
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 5));
    auto& stats = PlayerStatsManager::Instance();
    const std::int64_t atTheHarbour = stats.GetStat(kPlayTime);
    Account* account = Account::Instance();
    EXPECT_TRUE(account->NoAds()) << "a new player plays without adverts";
    // Nearly ten hours played before: the next seconds end the spell.
    stats.IncrementStat(kPlayTime, account->adCooldown - atTheHarbour - 5);
    engine.StepSeconds(12.0f);
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "SetSail"));
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::MissionMapScenes::kMap); }, 30 * 20));
    EXPECT_GE(stats.GetStat(kPlayTime), account->adCooldown + 7) << "the harbour's 12 seconds";
    // The next start of the game reads the time played.
    engine::Object::DestroyImmediate(account->gameObject());
    EXPECT_FALSE(Account::Instance()->NoAds());
}

TEST_F(PushRoadTest, ThreeWonBattlesBringTheRatePromptInTheHarbour) {
    ASSERT_TRUE(Boot());
    PastTheTutorial();
    EXPECT_FALSE(Shown("MessageRateMe"));
    for (int won = 1; won <= 3; ++won) {
        SCOPED_TRACE(won);
        ASSERT_TRUE(WinABattle());
        EXPECT_EQ(engine::PlayerPrefs::GetInt("AskToRate", 0), won);
    }
    // Home to the harbour: the prompt asks once the loading screen has gone.
    LoadInScenes::Instance()->LoadMenu();
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); }, 30 * 20));
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Shown("LaterButton") != nullptr; }, 30 * 10))
        << "the prompt: " << mainroad::CurrentMenu();
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "LaterButton"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AskToRate", 0), -3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NotNowCounter", 0), 1);
    EXPECT_FALSE(road::Finger::Shown("LaterButton"));
}

}  // namespace
}  // namespace push_road_test
