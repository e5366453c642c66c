/*
 * Drives the general second stage frame by frame, from the logo through the consent gate to the
 * next scene, and checks when tracking may start. The fixture writes the remote value to a file,
 * and a manual dispatcher holds the answer back until a test advances its time. MakeStage must
 * follow StartRemoteConfig, and ToGate brings the stage past its logo before a test releases the
 * fetch or accepts. Outcomes are read from the fake analytics, the consent panel and a count of
 * next-scene builds. The last test covers the start counter and the advert flag without a stage.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/profile/account/Account.h"
#include "game/startup/StartFlow.h"
#include "platform/common/Dispatcher.h"
#include "platform/common/ServiceContext.h"
#include "platform/firebase/LocalRemoteConfig.h"
#include "tests/game/startup/StartupFixture.h"

namespace startup_test::second_stage_test {
namespace {

// The general second stage over a remote configuration whose fetch the test releases, and an
// analytics service that records whether tracking was switched on.
class SecondStageTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // The builder captures this fixture, so TearDown unregisters it before the fixture goes
        // away.
        engine::SceneBuilders::Register("SecondStageNext", [this](engine::Scene) { ++nextBuilt_; });
        dispatcher_ = std::make_shared<platform::ManualDispatcher>();
        app_ = std::make_shared<FakeFirebaseApp>();
        analytics_ = std::make_shared<FakeAnalytics>();
        Initialization::SetFirebase(app_, analytics_);
        qv_interstitial::UniqueIdentifier = "device-A";
    }
    void TearDown() override {
        engine::SceneBuilders::Unregister("SecondStageNext");
        StartupTest::TearDown();
    }
    // The remote "server" answers `gdpr` after the fetch delay once the test advances time.
    void StartRemoteConfig(int gdpr) {
        // The file has to exist before the service is created, and its folder before the file.
        std::filesystem::create_directories(dataDir_);
        std::ofstream(dataDir_ / "remote_config_override.json")
            << nlohmann::json{{"gdpr", gdpr}}.dump();
        platform::ServiceContext context;
        context.settings = engine::Settings::Shared();
        // Sharing the manual dispatcher is what puts the arrival of the values under the test's
        // control.
        context.dispatcher = dispatcher_;
        Quorvale::RemoteConfig::RemoteConfig::SetService(
            std::make_shared<platform::firebase::LocalRemoteConfig>(context));
        Quorvale::RemoteConfig::RemoteConfig::Instance();
    }
    Initialization* MakeStage() {
        auto* holder = engine::GameObject::Create("Stage");
        // The holder stays inactive while the fields are filled in, so the stage finds its next
        // scene, logo time and panel when it is activated.
        holder->SetActive(false);
        panel_ = engine::GameObject::Create("ConsentPanel");
        panel_->SetActive(false);
        auto* stage = holder->AddComponent<Initialization>();
        stage->NextScene = "SecondStageNext";
        stage->logoTime = 0.2f;
        stage->PermissionRequest = panel_;
        holder->SetActive(true);
        return stage;
    }
    // Past the logo, into the consent gate.
    void ToGate(Initialization* stage) {
        ASSERT_TRUE(FramesUntil(
            [&] {
                // The state object may not exist in the first frames, so it is checked before it
                // is read.
                return stage->state &&
                       stage->state->currentState() != Initialization::State::ShowLogo;
            },
            20));
        Frames(1);
    }
    // Half a second of dispatcher time covers the fetch delay; running frames alone does not
    // release the answer.
    void ReleaseFetch() { dispatcher_->Advance(std::chrono::milliseconds(500)); }

    std::shared_ptr<platform::ManualDispatcher> dispatcher_;
    std::shared_ptr<FakeFirebaseApp> app_;
    std::shared_ptr<FakeAnalytics> analytics_;
    engine::GameObject* panel_ = nullptr;
    int nextBuilt_ = 0;
};

TEST_F(SecondStageTest, LateConsentSwitchIsWaitedForAndTrackingStartsOnlyAfterAcceptance) {
    StartRemoteConfig(1);
    auto* stage = MakeStage();
    ToGate(stage);
    Frames(5);
    // The remote values have not arrived: nothing goes on, nothing is tracked.
    EXPECT_FALSE(panel_->activeSelf());
    EXPECT_EQ(nextBuilt_, 0);
    EXPECT_FALSE(analytics_->collection);

    ReleaseFetch();
    Frames(2);
    EXPECT_TRUE(panel_->activeSelf());
    Frames(10);
    // The open panel holds the flow: ten more frames neither load the next scene nor start
    // tracking.
    EXPECT_EQ(nextBuilt_, 0);
    EXPECT_FALSE(analytics_->collection);
    EXPECT_FALSE(analytics_->userIdSet);

    // Stands for the player's press on the panel. It hides the panel, stores the consent as 1 and
    // switches tracking on under the identifier given in SetUp, all before another frame runs.
    stage->HandleAdvertisingPermission();
    EXPECT_FALSE(panel_->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AdvertisingPermissionHandled", 0), 1);
    EXPECT_TRUE(analytics_->collection);
    EXPECT_EQ(analytics_->userId, "device-A");
    EXPECT_TRUE(FramesUntil([&] { return nextBuilt_ == 1; }, 20));
}

TEST_F(SecondStageTest, ConsentGateOutcomes) {
    struct Case {
        const char* name;
        int gdpr;
        bool handledBefore;
        bool fetchArrives;
        bool tracking;
    };
    // With the switch at 0 tracking starts without a question. Consent already stored is enough
    // even if no answer arrives. Without either, the stage gives up waiting and goes on untracked.
    const Case cases[] = {
        {"switch off", 0, false, true, true},
        {"consent on record", 1, true, false, true},
        {"no remote answer in time", 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_.Reset();
        ResetStatics();
        // The fakes are handed in again after the reset. The analytics record is then cleared in
        // place, so the service keeps pointing at the same object.
        Initialization::SetFirebase(app_, analytics_);
        *analytics_ = FakeAnalytics{};
        nextBuilt_ = 0;
        engine::PlayerPrefs::SetInt("AdvertisingPermissionHandled", c.handledBefore ? 1 : 0);
        StartRemoteConfig(c.gdpr);
        auto* stage = MakeStage();
        ToGate(stage);
        // The dispatcher is shared by the cases and only the first one advances it, so the fetches
        // of the other two stay pending.
        if (c.fetchArrives) ReleaseFetch();
        const engine::Ref<engine::GameObject> panel(panel_);  // the next scene may take it away
        // The frame limit is much higher than in the other tests because the last case has to
        // outwait an answer that does not come.
        EXPECT_TRUE(FramesUntil([&] { return nextBuilt_ == 1; }, 120));
        EXPECT_FALSE(panel && panel->activeSelf());
        EXPECT_EQ(analytics_->collection, c.tracking);
    }
}

TEST_F(SecondStageTest, UnavailableDependenciesAreLoggedAndNothingIsTracked) {
    app_->status = platform::firebase::DependencyStatus::UnavailableMissing;
    // Consent is stored and the switch is off, so the missing dependencies are the one reason left
    // for tracking to stay off.
    engine::PlayerPrefs::SetInt("AdvertisingPermissionHandled", 1);
    StartRemoteConfig(0);
    engine::LogCapture log;
    auto* stage = MakeStage();
    ToGate(stage);
    EXPECT_TRUE(FramesUntil([&] { return nextBuilt_ == 1; }, 40));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Could not resolve all Firebase dependencies: "));
    EXPECT_FALSE(analytics_->collection);
}

TEST_F(SecondStageTest, StartCounterAndAdvertFlag) {
    struct Case {
        int counter;
        int level;
        int expected;
    };
    // From 0 the counter jumps to 3 at level 5 but moves to 1 at level 4, so the jump begins at
    // level 5. A count of 2 at level 9 ends at 3.
    for (const Case& c : {Case{0, 5, 3}, Case{0, 4, 1}, Case{2, 9, 3}}) {
        engine::PlayerPrefs::SetInt("StartUpCounter", c.counter);
        Account::Instance()->SetLevel(c.level);
        StartFlow::CountStart();
        EXPECT_EQ(engine::PlayerPrefs::GetInt("StartUpCounter", -1), c.expected)
            << c.counter << " at level " << c.level;
    }
    struct AdCase {
        int purchased;
        int canShow;
    };
    for (const AdCase& c : {AdCase{2, 0}, AdCase{0, 1}}) {
        // The flag starts at 1 in both cases, so the 0 after a purchase of 2 must have been
        // written by PrepareFirstPlace.
        SecurePlayerPrefs::SetInt("CanShowAd", 1);
        SecurePlayerPrefs::SetInt("PurchasedCurrency", c.purchased);
        StartFlow::PrepareFirstPlace();
        EXPECT_EQ(SecurePlayerPrefs::GetInt("CanShowAd", -1), c.canShow);
        EXPECT_EQ(SecurePlayerPrefs::GetInt("SaveGameExists", 0), 1);
    }
}

}  // namespace
}  // namespace startup_test::second_stage_test
