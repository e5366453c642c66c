// Adverts, notifications and links on the road, from the boot of a returning captain: the shop's
// free-gems video pays its gems into the purse, counts the day's videos down and shows what
// arrived, and the free-gold video pays a tenth of the level's gold once the next video has
// loaded; the armoury's video restocks its cards; a captain whose advert-free spell is over sees
// the adverts notice once; the start plans the daily notifications and a new game plans them
// anew; the settings send a feedback mail and open the help pages.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/prefabs/UI/Equipment.h"
#include "content/prefabs/UI/Shop.h"
#include "content/prefabs/UI/VideoRewards.h"
#include "content/scenes/Hub.h"
#include "engine/core/Log.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "game/economy/api/IEconomyRules.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/items/equipment/fitting/EquipsPage.h"
#include "game/profile/account/Account.h"
#include "game/profile/api/IProfile.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/social/PlayerStatsManager.h"
#include "platform/android/LocalAndroidPlatform.h"
#include "platform/common/Dispatcher.h"
#include "platform/services/PlatformServices.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/RoadTitle.h"

namespace video_rewards_road_test {
namespace {

using mainroad::PressWhenFree;
using Quorvale::Hub::EquipsPage;

class VideoRewardsRoadTest : public ::testing::Test {
protected:
    VideoRewardsRoadTest() {
        mainroad::PrepareRun(dataDir.path(), 9753);
        buildList_ = engine::SceneBuilders::BuildList();
        engine::SceneBuilders::SetBuildList({"Boot", "Initialization"});
        // The adverts load and play on the frame clock, the same on every machine.
        platform::MainLoopDispatcher::SharedLoop()->UseFrameClock(true);
    }
    ~VideoRewardsRoadTest() override {
        engine::Input::SetSource(nullptr);
        engine.Reset();
        platform::MainLoopDispatcher::SharedLoop()->UseFrameClock(false);
        engine::SceneBuilders::SetBuildList(buildList_);
        mainroad::TearDownRun();
    }

    // A returning captain's start: the boot runs the start-up, CONTINUE on the title screen
    // opens the harbour, whose first visit's explanation pages are closed by touch.
    // `secondsPlayed` is the play time the save holds.
    void Boot(std::int64_t secondsPlayed = 0) {
        SecurePlayerPrefs::Init();
        mainroad::ReturningCaptainsSave();
        if (secondsPlayed > 0)
            Quorvale::SocialPlatforms::PlayerStatsManager::Instance().IncrementStat("game_time_new",
                                                                                    secondsPlayed);
        SecurePlayerPrefs::Save();
        engine::SceneManager::LoadScene("Boot");
        ASSERT_TRUE(mainroad::PressAtTheTitle(
            finger, [this](auto&& done, int frames) { return engine.StepUntil(done, frames); },
            "ContinueButton"));
        ASSERT_TRUE(engine.StepUntil(
            [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); },
            30 * 60))
            << "the harbour did not open";
        if (engine.StepUntil([] { return road::Finger::Shown("TutorialPage") != nullptr; },
                             30 * 3)) {
            ASSERT_TRUE(PressWhenFree(engine, finger, "TutorialClose"));
        }
        // The main menu, or the adverts notice over it.
        ASSERT_TRUE(engine.StepUntil(
            [] {
                const std::string menu = mainroad::CurrentMenu();
                return menu == "Hub" || menu == content::VideoRewards::kNoticeMenu;
            },
            30 * 5));
    }

    static std::string TextOf(const char* name) {
        engine::RectTransform* rect = road::Finger::Shown(name);
        auto* text = rect ? rect->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }

    // Presses the video button `name` and waits for the received-currency window.
    ::testing::AssertionResult WatchFor(const char* name) {
        if (auto pressed = PressWhenFree(engine, finger, name); !pressed) return pressed;
        if (!engine.StepUntil(
                [] { return mainroad::CurrentMenu() == content::VideoRewards::kReceivedMenu; },
                30 * 10))
            return ::testing::AssertionFailure() << "no reward window: " << mainroad::CurrentMenu();
        return ::testing::AssertionSuccess();
    }

    static std::vector<platform::android::LocalAndroidPlatform::PendingNotification> Pending() {
        auto* phone = dynamic_cast<platform::android::LocalAndroidPlatform*>(
            platform::PlatformServices::Shared().android.get());
        return phone ? phone->PendingNotifications()
                     : std::vector<platform::android::LocalAndroidPlatform::PendingNotification>();
    }

    engine::TempFolder dataDir{"videorewards"};
    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::ScriptedInput script;
    road::Finger finger{script, engine};
    std::vector<std::string> buildList_;
};

TEST_F(VideoRewardsRoadTest, TheShopsFreeVideosPayGemsAndGoldIntoThePurse) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    Account* account = Account::Instance();
    EXPECT_TRUE(account->NoAds()) << "a new captain";
    EXPECT_FALSE(road::Finger::Shown("AdsNoticeOkay")) << "no notice for an advert-free captain";

    ASSERT_TRUE(PressWhenFree(engine, finger, content::Shop::kHubButton));
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Shown("FreeGemsButton") != nullptr; }, 30 * 3));
    EXPECT_EQ(TextOf("FreeGemsCounter"), "5/5");
    EXPECT_FALSE(road::Finger::Shown("FreeGemsTimer"));
    const int gems = account->IAPCurrency();
    ASSERT_TRUE(WatchFor("FreeGemsButton"));
    EXPECT_EQ(TextOf("ReceivedAmount"), "10");
    EXPECT_EQ(TextOf("ReceivedTitle"), "Free Gems");
    engine.Step(30);  // the gems fly in
    EXPECT_EQ(account->IAPCurrency(), gems + 10);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("IAPCurrency", 0), gems + 10);
    ASSERT_TRUE(PressWhenFree(engine, finger, "ReceivedClose"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "IAP"; }, 30 * 2));
    EXPECT_EQ(mainroad::CounterText("GemCounter"), std::to_string(gems + 10)) << "the purse";
    EXPECT_EQ(TextOf("FreeGemsCounter"), "4/5");
    EXPECT_EQ(TextOf("FreeGemsTimerText"), "Resets in 23h");

    // The next video is still loading: the player is told so and presses again once it has.
    ASSERT_TRUE(PressWhenFree(engine, finger, "ShopTabGold"));
    const int gold = account->HardCurrency();
    const int reward =
        static_cast<int>(std::ceil(providers::Provider<IEconomyRules>::Get().GoldForLevel(
                                       providers::Provider<IProfile>::Get().Level()) *
                                   0.1));
    EXPECT_EQ(TextOf("FreeGoldAmount"), "+" + std::to_string(reward));
    ASSERT_TRUE(PressWhenFree(engine, finger, "FreeGoldButton"));
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Shown("OKButton") != nullptr; }, 30 * 2));
    ASSERT_TRUE(PressWhenFree(engine, finger, "OKButton"));
    engine.StepSeconds(2.0f);
    ASSERT_TRUE(WatchFor("FreeGoldButton"));
    engine.Step(30);
    EXPECT_EQ(account->HardCurrency(), gold + reward);
    EXPECT_EQ(TextOf("ReceivedTitle"), "Free Gold");
}

TEST_F(VideoRewardsRoadTest, TheArmourysVideoRestocksItsCards) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_TRUE(PressWhenFree(engine, finger, content::Equipment::kShopButton));
    ASSERT_EQ(mainroad::CurrentMenu(), content::Equipment::kShopMenu);
    auto stock = [] {
        std::vector<std::string> cards;
        for (int i = 0; i < 3; ++i)
            cards.push_back(SecurePlayerPrefs::GetString(EquipsPage::SlotKey(i), ""));
        return cards;
    };
    const auto before = stock();
    ASSERT_FALSE(before[0].empty());
    ASSERT_TRUE(PressWhenFree(engine, finger, "ResupplyVideo"));
    EXPECT_EQ(stock(), before) << "nothing before the video has paid";
    engine.StepSeconds(4.0f);
    EXPECT_NE(stock(), before);
}

TEST_F(VideoRewardsRoadTest, ACaptainWithAdvertsSeesTheNoticeOnce) {
    ASSERT_NO_FATAL_FAILURE(Boot(40000));
    ASSERT_FALSE(Account::Instance()->NoAds());
    ASSERT_TRUE(engine.StepUntil(
        [] { return mainroad::CurrentMenu() == content::VideoRewards::kNoticeMenu; }, 30 * 5));
    ASSERT_TRUE(PressWhenFree(engine, finger, "AdsNoticeOkay"));
    EXPECT_EQ(mainroad::CurrentMenu(), "Hub");
    EXPECT_EQ(SecurePlayerPrefs::GetInt("AdsMessage", 0), 1);

    // The harbour again: no notice.
    LoadInScenes::Instance()->LoadMenu();
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 20));
    engine.StepSeconds(3.0f);
    EXPECT_EQ(mainroad::CurrentMenu(), "Hub");
}

TEST_F(VideoRewardsRoadTest, TheStartPlansTheDailyNotificationsAndANewGamePlansThemAnew) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    const auto planned = Pending();
    ASSERT_EQ(planned.size(), 10u);
    std::set<int> ids;
    for (std::size_t i = 0; i < planned.size(); ++i) {
        SCOPED_TRACE(i);
        ids.insert(planned[i].id);
        EXPECT_FALSE(planned[i].message.empty());
        if (i > 0) {
            EXPECT_NE(planned[i].message, planned[i - 1].message);
            EXPECT_EQ(planned[i].unixMs - planned[i - 1].unixMs, 2LL * 24 * 3600 * 1000);
        }
    }
    EXPECT_EQ(ids.size(), 10u);

    // Settings, NEW GAME, restart: the wiped save's series is taken back and a new one planned.
    ASSERT_TRUE(PressWhenFree(engine, finger, "SettingsButton"));
    ASSERT_TRUE(PressWhenFree(engine, finger, "RestartGameButton"));
    ASSERT_TRUE(PressWhenFree(engine, finger, "RestartButton"));
    engine.StepSeconds(2.0f);  // the restart waits half a second behind the loading screen
    const auto replanned = Pending();
    EXPECT_EQ(replanned.size(), 10u) << "the old series is taken back";
    auto quotes = [](const auto& list) {
        std::vector<std::string> out;
        for (const auto& n : list) out.push_back(n.message);
        return out;
    };
    EXPECT_NE(quotes(replanned), quotes(planned)) << "a new draw";
}

TEST_F(VideoRewardsRoadTest, TheSettingsSendAFeedbackMailAndOpenTheHelpPages) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_TRUE(PressWhenFree(engine, finger, "SettingsButton"));
    engine::LogCapture log;
    ASSERT_TRUE(PressWhenFree(engine, finger, "FeedbackLink"));
    EXPECT_TRUE(
        log.Contains("OpenURL: mailto:support@saltreign.invalid?subject=Feedback%20"
                     "Saltreign&body=DeviceModel%3A%20Desktop%0AGame%20version%3A%20"));
    ASSERT_TRUE(PressWhenFree(engine, finger, "HelpLink"));
    EXPECT_TRUE(log.Contains("OpenURL: http://127.0.0.1:8091/help"));
}

}  // namespace
}  // namespace video_rewards_road_test
