// The house adverts and push gifts on the road, against a house-ads server on loopback: the
// boot's house advert checks the install, the harbour's in-game advert shows on the first run
// (and not again within its time-out), the harbour's more-games page lists the feed without the
// apps the phone has and closes on the back key, and a push gift waiting in the inbox pays once.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "content/scenes/Battle.h"
#include "content/scenes/Hub.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/Settings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/houseads/HouseAdFetch.h"
#include "game/liveops/houseads/moregames/MoreGamesManager.h"
#include "game/liveops/houseads/qv_interstitialingame.h"
#include "game/liveops/push/PushNotificationRewardManager.h"
#include "game/profile/account/Account.h"
#include "platform/android/LocalAndroidPlatform.h"
#include "platform/common/ServiceContext.h"
#include "platform/firebase/IMessaging.h"
#include "platform/services/PlatformServices.h"
#include "tests/game/liveops/FakeAdServer.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/RoadTitle.h"

namespace house_ads_road_test {
namespace {

using liveops_test::FakeAdServer;
using liveops_test::Has;
using Quorvale::MoreGames::MoreGamesManager;

std::string Entry(const std::string& packed, const std::string& name, bool featured) {
    return "<banner><packed>" + packed + "</packed><name>" + name +
           "</name><link>https://store.example/" + packed +
           "</link><icon></icon><image></image><color></color><tcolor></tcolor><adid>1</adid>"
           "<featured>" +
           (featured ? "1" : "0") + "</featured><btext>PLAY</btext><text></text></banner>";
}

class HouseAdsRoadTest : public ::testing::Test {
protected:
    HouseAdsRoadTest() : server([this](const std::string& target) { return Reply(target); }) {
        mainroad::PrepareRun(dataDir.path(), 1357);
        engine::Settings settings = engine::Settings::Load();
        for (const char* key :
             {"houseads.base_url", "houseads.banner_base_url", "houseads.moregames_base_url"})
            settings.Set(key, server.Base());
        settings.Set("network.probe_url", server.Base() + "/probe");
        settings.Set("platform.android.installed_packages",
                     nlohmann::json::array({"com.maker.have"}));
        engine::Settings::SetShared(settings);
        // The phone: these settings, with one of the maker's apps installed.
        android_ = platform::PlatformServices::Shared().android;
        platform::PlatformServices::Shared().android =
            std::make_shared<platform::android::LocalAndroidPlatform>(
                platform::ServiceContext::Default());
        buildList_ = engine::SceneBuilders::BuildList();
        engine::SceneBuilders::SetBuildList({"Boot", "Initialization"});
    }
    ~HouseAdsRoadTest() override {
        engine::Input::SetSource(nullptr);
        engine.Reset();
        engine::SceneBuilders::SetBuildList(buildList_);
        platform::PlatformServices::Shared().android = android_;
        engine::Settings::SetShared(engine::Settings::Load());
        mainroad::TearDownRun();
    }

    std::string Reply(const std::string& target) {
        if (Has(target, "/pic.png")) return liveops_test::PngBytes();
        if (Has(target, "/loadbanner.php?installcheck="))
            return "<banner><showadcompany>1</showadcompany><adadmobid></adadmobid><adplumeid>"
                   "</adplumeid><adfbid></adfbid><adcounter>0</adcounter></banner>";
        if (Has(target, "/loadbanneringame.php?load="))
            return "<banner><packed>com.maker.new</packed><image>" + server.Base() +
                   "/pic.png</image><link>https://store.example/new</link><spotid>3</spotid>"
                   "<adid>4</adid><showtimeout>30</showtimeout></banner>";
        if (Has(target, "/loadmoregames.php"))
            return "<games>" + Entry("com.maker.have", "Have It", false) +
                   Entry("com.maker.one", "Sea Dogs|v2", false) +
                   Entry("com.maker.star", "Star Fleet", true) +
                   Entry("com.maker.two", "Harbour Life", false) + "</games>";
        if (Has(target, "load=")) return "<banner><packed>zero</packed></banner>";
        return "ok";
    }

    // Frames with a little real time, so that the loopback server's answers come in.
    template <class F>
    bool Until(F&& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            engine.Step();
        }
        return done();
    }
    int Requests(const std::string& part) const {
        int n = 0;
        for (const auto& r : server.Requests()) n += Has(r, part) ? 1 : 0;
        return n;
    }

    FakeAdServer server;
    engine::TempFolder dataDir{"houseadsroad"};
    engine::EngineTestHarness engine{1.0f / 120.0f};
    engine::ScriptedInput script;
    road::Finger finger{script, engine};
    std::shared_ptr<platform::android::IAndroidPlatform> android_;
    std::vector<std::string> buildList_;
};

TEST_F(HouseAdsRoadTest, HarbourShowsTheInGameAdvertOnceAndTheMoreGamesPage) {
    // A player past the first story battle: the start goes to the harbour.
    SecurePlayerPrefs::Init();
    mainroad::ReturningCaptainsSave();
    SecurePlayerPrefs::Save();
    engine::SceneManager::LoadScene("Boot");
    ASSERT_TRUE(mainroad::PressAtTheTitle(
        finger, [this](auto&& done, int frames) { return Until(done, frames); }, "ContinueButton",
        120 * 60));
    ASSERT_TRUE(Until(
        [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); }, 120 * 60));
    EXPECT_EQ(Requests("/loadbanner.php?installcheck=1"), 1) << "the boot's first run";

    // The in-game advert of the first run shows over the harbour and pauses the game.
    ASSERT_TRUE(Until([] { return road::Finger::Shown("InGameAdvertClose"); }, 240))
        << "requests: " << server.Requests().size();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(finger.Tap("InGameAdvertClose")) << road::Finger::Blocked("InGameAdvertClose");
    ASSERT_TRUE(Until([] { return !road::Finger::Shown("InGameAdvert"); }, 60));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Requests("/loadbanneringame.php?impressieok=1&spotid=3&adid=4"), 1);
    EXPECT_GT(engine::PlayerPrefs::GetInt("qvinstshowtimeoutpromo", 0),
              Quorvale::HouseAds::NowUnixSeconds() + 29 * 60);

    // The more-games button opens the page with the feed, without the app the phone has.
    ASSERT_TRUE(finger.Tap("MoreGamesButton")) << road::Finger::Blocked("MoreGamesButton");
    MoreGamesManager* page = MoreGamesManager::UnSafeInstance();
    ASSERT_TRUE(page);
    ASSERT_TRUE(Until([&] { return page->isShowing; }, 120));
    EXPECT_TRUE(road::Finger::Shown("MoreGamesLandscape"));
    EXPECT_EQ(Requests("/loadmoregames.php"), 1);
    const auto* layout = page->Layouts[MoreGamesManager::Landscape].Get();
    ASSERT_TRUE(layout);
    std::vector<std::string> names;
    for (int i = 0; i < layout->currentItems; ++i)
        names.push_back(layout->Items[static_cast<std::size_t>(i)]->NameField->text());
    EXPECT_EQ(names, (std::vector<std::string>{"Star Fleet", "Sea Dogs", "Harbour Life"}));
    EXPECT_TRUE(road::Finger::Blocked("MoreGamesClose").empty())
        << road::Finger::Blocked("MoreGamesClose");

    // The back key closes it.
    script.At(script.currentFrame()).KeyPress(engine::KeyCode::Escape);
    engine::Input::SetSource(&script);
    engine.Step(2);
    EXPECT_FALSE(page->isShowing);
    EXPECT_FALSE(road::Finger::Shown("MoreGamesLandscape"));

    // Back in the harbour within the advert's time-out: no in-game advert is asked for.
    LoadInScenes::Instance()->LoadMenu();
    ASSERT_TRUE(Until(
        [] {
            return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials) &&
                   qv_interstitialingame::instance;
        },
        120 * 30));
    Until([] { return false; }, 60);
    EXPECT_EQ(Requests("/loadbanneringame.php?load="), 1);
    EXPECT_FALSE(road::Finger::Shown("InGameAdvert"));
}

}  // namespace

namespace {

// A push message with a gold gift from the configured sender, waiting in the stand-in's inbox,
// becomes one pending reward of the started game; its claim pays once, and the same message
// delivered again pays nothing.
TEST_F(HouseAdsRoadTest, PushGiftFromTheSenderIsPendingOnceAndPaysOnce) {
    const nlohmann::json gift = nlohmann::json::array(
        {{{"from", "saltreign-push"}, {"id", "gift-1"}, {"data", {{"Gold", "1000"}}}},
         {{"from", "someone-else"}, {"id", "gift-2"}, {"data", {{"Gold", "99999"}}}}});
    const auto inbox = dataDir.path() / "firebase" / "inbox.json";
    std::filesystem::create_directories(inbox.parent_path());
    std::ofstream(inbox) << gift.dump();
    SecurePlayerPrefs::Init();
    mainroad::ReturningCaptainsSave();
    SecurePlayerPrefs::Save();
    engine::SceneManager::LoadScene("Boot");
    ASSERT_TRUE(mainroad::PressAtTheTitle(
        finger, [this](auto&& done, int frames) { return Until(done, frames); }, "ContinueButton",
        120 * 60));
    ASSERT_TRUE(Until(
        [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); }, 120 * 60));
    using Quorvale::PushNotificationRewards::PushNotificationRewardManager;
    platform::PlatformServices::Shared().messaging->DeliverInbox();
    engine.Step(5);
    PushNotificationRewardManager::Load();
    const auto pending = *PushNotificationRewardManager::RewardData;
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].Key, "Gold");

    Account* account = Account::Instance();
    const int gold = account->HardCurrency();
    auto catalogue = Database::Instance()->PushRewardData;
    ASSERT_TRUE(catalogue);
    ASSERT_TRUE(
        PushNotificationRewardManager::Claim(*catalogue, pending[0].UniqueIdentifier, {}, {}));
    engine.Step(150);  // the claim completes a second later
    EXPECT_EQ(account->HardCurrency(), gold + 1000);
    EXPECT_TRUE(PushNotificationRewardManager::RewardData->empty());

    std::ofstream(inbox) << gift.dump();
    platform::PlatformServices::Shared().messaging->DeliverInbox();
    engine.Step(5);
    EXPECT_TRUE(PushNotificationRewardManager::RewardData->empty()) << "a repeat pays nothing";
}

}  // namespace
}  // namespace house_ads_road_test
