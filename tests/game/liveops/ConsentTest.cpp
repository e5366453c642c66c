/*
 * Runs two start-up checks over simulated starts: the consent screen, which stores its answer and
 * moves on to the next scene, and the adverts notice, which opens once and then stays away. The
 * fixture swaps in a build list of two scenes and counts loads of the second. Frame() lets the
 * components act, so results are checked after it.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "game/liveops/ads/AdvertisingPermissionHandler.h"
#include "game/liveops/api/IShop.h"
#include "tests/game/liveops/LiveOpsFixture.h"
#include "tests/support/RecordingScreens.h"

namespace liveops_test::consent_test {
namespace {

using Quorvale::Ads::AdsEnabledPopup;
using Quorvale::Ads::AdvertisingPermissionHandler;

// A shop whose ad-free status the test sets.
class AdFreeShop : public IShop {
public:
    explicit AdFreeShop(const bool& noAds) : noAds_(noAds) {}
    bool NoAds() override { return noAds_; }

private:
    // A reference, so the test can flip its own flag after the shop is installed. That flag must
    // live as long as the shop is asked.
    const bool& noAds_;
};

class ConsentTest : public LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        // The build list is static, so the old one is kept here and put back in TearDown.
        buildList_ = engine::SceneBuilders::BuildList();
        engine::SceneBuilders::Register("ConsentTestNext", [this](engine::Scene) { ++nextLoads_; });
        engine::SceneBuilders::SetBuildList({"ConsentTestStart", "ConsentTestNext"});
    }
    void TearDown() override {
        engine::SceneBuilders::SetBuildList(buildList_);
        // The registered builder captures this fixture, so it must be gone before the fixture is
        // destroyed.
        engine::SceneBuilders::Unregister("ConsentTestNext");
        LiveOpsTest::TearDown();
    }
    std::vector<std::string> buildList_;
    int nextLoads_ = 0;
};

TEST_F(ConsentTest, AcceptingRecordsTheConsentAndLaterStartsPassStraightThrough) {
    engine::LogCapture log;
    auto* cover = engine::GameObject::Create("black");
    cover->SetActive(false);
    auto* screen =
        engine::GameObject::Create("consent")->AddComponent<AdvertisingPermissionHandler>();
    screen->BlackScreen = cover;
    Frame();
    EXPECT_FALSE(cover->activeSelf());  // first start: the screen waits for the player
    EXPECT_EQ(nextLoads_, 0);
    screen->Continue();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AdvertisingPermissionHandled", 0), 1);
    EXPECT_TRUE(cover->activeSelf());
    Frame();
    EXPECT_EQ(nextLoads_, 1);

    // The next start: the consent is on record; the handler moves on as soon as it exists.
    engine_.Reset();
    // No BlackScreen is set this time: with the consent stored, the handler has to move on without
    // one.
    engine::GameObject::Create("consent")->AddComponent<AdvertisingPermissionHandler>();
    Frame();
    EXPECT_EQ(nextLoads_, 2);
}

TEST_F(ConsentTest, AdvertsNoticeIsShownOncePerProfileAndNeverToAdFreePlayers) {
    bool noAds = true;
    providers::Provider<IShop>::Install(std::make_unique<AdFreeShop>(noAds));
    RecordingScreens& screens = RecordingScreens::Install();
    // Stands for one start of the game: a new popup and one frame for it to act.
    auto start = [&] {
        auto* popup = engine::GameObject::Create("popup")->AddComponent<AdsEnabledPopup>();
        popup->PopupName = "AdsNotice";
        Frame();
    };
    start();
    EXPECT_TRUE(screens.opened.empty());
    // An ad-free start does not mark the notice as shown, so the player still gets it once adverts
    // apply.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("AdsMessage", 0), 0);

    noAds = false;
    start();
    start();
    // Two starts but one opening: the first one stores AdsMessage as 1, which keeps the second
    // quiet.
    EXPECT_EQ(screens.opened, std::vector<std::string>{"AdsNotice"});
    EXPECT_EQ(SecurePlayerPrefs::GetInt("AdsMessage", 0), 1);
}

}  // namespace
}  // namespace liveops_test::consent_test
