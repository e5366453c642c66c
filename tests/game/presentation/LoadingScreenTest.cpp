/*
 * Drives the loading screen and its helper components on an engine whose frame length the tests
 * choose, and checks when the covers rise and fall, when an advert is due and who is told that it
 * ended. The fixture owns the engine, a fake advert service and two event counters. A test
 * installs the services it wants, makes the screen, starts a load and then steps frames; the end
 * of an advert is raised by hand through the fake. The screen pointer, the time scale and the
 * scene builders are static state that outlives a test, so the fixture resets them around each
 * one.
 */
#include "game/presentation/loading/LoadingScreen.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Sprite.h"
#include "engine/core/Texture2D.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/liveops/api/IAdverts.h"
#include "game/liveops/api/IShop.h"
#include "game/presentation/loading/LoadSceneAdditive.h"
#include "game/presentation/loading/LoadingIcon.h"
#include "game/presentation/loading/LoadingScreenImage.h"
#include "game/presentation/loading/LoadingScreenTips.h"
#include "game/presentation/loading/LoadingText.h"

namespace loading_screen_test {

using namespace Quorvale::LoadingScreen;
using Quorvale::Ads::IInterstitialAds;

namespace {

// The advert service as the loading screen sees it: a shown interstitial stays up until the
// test closes it; with none loaded, showing reports it hidden at once.
class FakeAds : public IInterstitialAds {
public:
    bool loaded = true;
    int shows = 0, preloads = 0, bannerHides = 0;
    // The count rises before the event, so a handler that runs inside this call already sees the
    // show.
    void ShowInterstitialAd() override {
        ++shows;
        if (!loaded) OnInterstitialAdHide.Invoke("");
    }
    void PreloadInterstitialAd() override { ++preloads; }
    void HideBannerAd() override { ++bannerHides; }
    // Raises the hidden event whether or not an advert was shown, which lets a test send a late
    // notification after a load has finished.
    void Close(const std::string& text = "closed") { OnInterstitialAdHide.Invoke(text); }
    // Raises only the failure event. The screen must treat it as the end of the advert too, or a
    // load would wait on a hidden event that does not come.
    void Fail() { OnInterstitialAdShowFailed.Invoke("no fill"); }
};

// The adverts with the fake interstitials as the live service.
class FakeAdverts : public IAdverts {
public:
    explicit FakeAdverts(FakeAds& ads) : ads_(ads) {}
    // Hands out the fixture's own object, so the counters a test reads are the ones the screen
    // changes. Ownership stays with the fixture.
    IInterstitialAds* InterstitialAds() override { return &ads_; }

private:
    FakeAds& ads_;
};

// A catalogue in test mode, of the version given.
class TestCatalogueShop : public IShop {
public:
    explicit TestCatalogueShop(int version) : version_(version) {}
    bool TestMode() override { return true; }
    int TestVersion() override { return version_; }

private:
    int version_;
};

class LoadingScreenTest : public ::testing::Test {
protected:
    // Frames of half a second reach the cool-down's edges exactly.
    LoadingScreenTest() : engine(0.5f) {
        // The instance pointer and the time scale are static. A screen or a zero time scale left
        // by an earlier test would change the timings here.
        LoadingScreen::SetUnSafeInstance(nullptr);
        engine::Time::SetTimeScale(1.0f);
    }
    // The body runs before the members are destroyed, so the engine is reset while the advert fake
    // and the counters captured by the listeners still exist. The scene name is unregistered here
    // so that a test stopped early by an ASSERT does not leave its builder behind.
    ~LoadingScreenTest() override {
        engine.Reset();
        LoadingScreen::SetUnSafeInstance(nullptr);
        engine::SceneBuilders::Unregister("LoadingTestScene");
    }

    // Tests that skip this call run with no advert service, which is a case of its own: a fake
    // load then never calls its callback.
    void UseAds() { providers::Provider<IAdverts>::Install(std::make_unique<FakeAdverts>(ads)); }
    // The screen as the game makes it, with its close notifications counted.
    LoadingScreen* Screen() {
        // Called once for each new screen, since the two listeners are added on every call.
        LoadingScreen* screen = LoadingScreen::Instance();
        screen->OnSafetyCloseEvent.AddListener(this, [this] { ++closes; });
        screen->OnAdClosedEvent.AddListener(this, [this] { ++adClosedEvents; });
        return screen;
    }
    // Steps until real time since start reads `seconds`.
    void RunUntil(float seconds) {
        while (engine::Time::realtimeSinceStartup() < seconds) engine.Step();
    }
    // Looks at the main cover only; the black cover is a separate object and is checked by itself.
    bool Covered(LoadingScreen* screen) const { return screen->OverLay->activeSelf(); }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::EngineTestHarness engine;
    FakeAds ads;
    int closes = 0;
    int adClosedEvents = 0;
};

// The cool-down is 180 s and must be exceeded, not just reached. Counted from start, a gate at 180
// shows nothing and one at 180.5 does. With SetAdCooldown at 20, a gate at 200 is exactly 180 s
// later and is still held back, while 200.5 gives 180.5 s and passes.
TEST_F(LoadingScreenTest, TheCoolDownRunsOnRealTimeFromStartAndFromSetAdCooldown) {
    struct Case {
        float cooldownAt;  // when a rewarded video completed; < 0: never
        // Real time at which LoadFake is called. A forced load reaches the advert gate inside that
        // call, so the counts are checked without another frame.
        float gateAt;
        bool advert;
    };
    for (Case c : {Case{-1, 100, false}, Case{-1, 180, false}, Case{-1, 180.5f, true},
                   Case{20, 200, false}, Case{20, 200.5f, true}}) {
        // RunUntil can only move forward, so each case needs the clock back at its start: after a
        // gate at 180.5 s, running until 20 would otherwise return at once.
        engine.Reset();
        LoadingScreen::SetUnSafeInstance(nullptr);
        ads.shows = 0;
        UseAds();
        LoadingScreen* screen = Screen();
        if (c.cooldownAt >= 0) {
            RunUntil(c.cooldownAt);
            screen->SetAdCooldown();
        }
        RunUntil(c.gateAt);
        // Read before the load, because a load that shows an advert overwrites lastAd with the
        // current time.
        const float before = screen->lastAd;
        screen->LoadFake(nullptr, true);
        EXPECT_EQ(ads.shows, c.advert ? 1 : 0) << c.gateAt;
        // A gate skipped for the cool-down leaves it where it was.
        EXPECT_FLOAT_EQ(screen->lastAd, c.advert ? c.gateAt : before) << c.gateAt;
    }
}

// The clock has just started, so the cool-down rules out an advert and only the short closing
// delay remains.
TEST_F(LoadingScreenTest, AForcedFakeLoadWithinTheCoolDownClosesATenthOfASecondLater) {
    engine.SetFrameTime(0.05f);
    UseAds();
    LoadingScreen* screen = Screen();
    bool called = false;
    screen->LoadFake([&](const std::string&) { called = true; }, true);
    EXPECT_TRUE(Covered(screen));
    engine.Step();  // 0.05 s
    EXPECT_TRUE(Covered(screen));
    // Two frames would land on the 0.1 s edge itself; the third puts the check clearly past it.
    engine.Step(2);  // 0.15 s
    EXPECT_FALSE(Covered(screen));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(ads.shows, 0);
    // The banner is hidden even though no interstitial was shown.
    EXPECT_EQ(ads.bannerHides, 1);
    EXPECT_FALSE(called);  // no advert notification came
}

TEST_F(LoadingScreenTest, AFakeLoadWithAnAdvertClosesAfterTheServiceReportsItHidden) {
    UseAds();
    LoadingScreen* screen = Screen();
    // The cool-down is passed in 362 half-second frames; the frame time drops to 0.05 s only
    // afterwards, when the closing delay of a tenth of a second has to be resolved.
    RunUntil(181);
    engine.SetFrameTime(0.05f);
    std::vector<std::string> texts;
    screen->LoadFake([&](const std::string& text) { texts.push_back(text); }, true);
    EXPECT_EQ(ads.shows, 1);
    engine::Time::SetTimeScale(0.0f);  // a paused menu behind the advert
    // Five seconds pass without a close: the screen waits for the notification and has no shorter
    // time limit of its own.
    engine.StepSeconds(5.0f);
    EXPECT_TRUE(Covered(screen));
    EXPECT_EQ(closes, 0);

    ads.Close("closed");
    EXPECT_EQ(texts, std::vector<std::string>{"closed"});
    // No frame has run since the advert closed, so the callback and the event are raised inside
    // the notification itself.
    EXPECT_EQ(adClosedEvents, 1);
    // The time scale is still zero here, so a delay counted in game time would never end and the
    // cover would stay up.
    engine.Step(3);  // 0.15 s of real time
    EXPECT_FALSE(Covered(screen));
    EXPECT_FALSE(screen->BlackOverLay->activeSelf());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // The next fake load does not run the first one's callback or close handler again.
    screen->LoadFake(nullptr, false);
    // No frame has run since LoadFake, so the handlers are subscribed by the call itself and not
    // at the later gate. A failed advert counts as a close: the event total goes from 1 to 2,
    // while the first load's callback stays at one call.
    ads.Fail();
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(adClosedEvents, 2);  // this load's own close
}

// Four frames add at most 80 of the 100, so the black cover cannot be up yet. The size of each
// addition may be smaller, so the end of the count is found by stepping until the cover appears,
// with 200 frames as the limit.
TEST_F(LoadingScreenTest, AnUnforcedFakeLoadCountsBeforeTheBlackCoverAndTheGate) {
    engine.SetFrameTime(0.05f);
    LoadingScreen* screen = Screen();  // no advert service
    bool called = false;
    screen->LoadFake([&](const std::string&) { called = true; }, false);
    EXPECT_TRUE(screen->isFakeLoading);
    engine.Step(4);  // at most 20 a frame: 100 takes five frames at least
    EXPECT_FALSE(screen->BlackOverLay->activeSelf());
    ASSERT_TRUE(engine.StepUntil([&] { return screen->BlackOverLay->activeSelf(); }, 200));
    EXPECT_FALSE(screen->isFakeLoading);
    EXPECT_TRUE(Covered(screen));
    // Seven frames are 0.35 s, just past the 0.3 s that the two delays add up to.
    engine.Step(7);  // the gate 0.2 s later, the close 0.1 s after it
    EXPECT_FALSE(Covered(screen));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(called);  // without an advert service the callback is never called
    EXPECT_EQ(adClosedEvents, 0);
}

// The delay is 0.2 s: after two frames (0.1 s) the cover must still be up, after five (0.25 s) it
// must be gone. The time scale is zero meanwhile, so this wait runs on real time as well.
TEST_F(LoadingScreenTest, AFailedFakeLoadUnsubscribesAndClosesAfterTheSceneDelay) {
    engine.SetFrameTime(0.05f);
    UseAds();
    LoadingScreen* screen = Screen();
    screen->SceneDelay = 0.2f;
    int calls = 0;
    screen->LoadFake([&](const std::string&) { ++calls; }, false);
    engine::Time::SetTimeScale(0.0f);
    screen->OnFakeLoadAndFailed();
    EXPECT_FALSE(screen->isFakeLoading);
    // The closed event is raised for a failed load although no advert was shown, so listeners
    // waiting for it are released.
    EXPECT_EQ(adClosedEvents, 1);
    engine.Step(2);
    EXPECT_TRUE(Covered(screen));
    engine.Step(3);
    EXPECT_FALSE(Covered(screen));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // A notification that arrives after the failure must find the load's callback already removed.
    ads.Close();
    EXPECT_EQ(calls, 0);
}

TEST_F(LoadingScreenTest, SafetyCloseHidesBothCoversAndRestoresTheTimeScale) {
    LoadingScreen* screen = Screen();
    screen->ShowLoadingScreen();
    // Raised by hand, since showing the screen is not what puts the black cover up. Both covers
    // and the frozen time must be undone in one SafetyClose call, with no frame in between.
    screen->BlackOverLay->SetActive(true);
    engine::Time::SetTimeScale(0.0f);
    screen->SafetyClose();
    EXPECT_FALSE(Covered(screen));
    EXPECT_FALSE(screen->BlackOverLay->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(closes, 1);
}

// Without a load of its own the screen shows what the caller loading its scenes reports, kept
// within 0..1, and starts again from nothing each time it is shown.
TEST_F(LoadingScreenTest, TheProgressFollowsTheCallersReportsFromEachShowing) {
    LoadingScreen* screen = Screen();
    screen->ShowLoadingScreen();
    EXPECT_EQ(screen->Progress(), 0.0f);
    // Each pair is the value reported and the value shown: -1 is raised to 0 and 2 is lowered to
    // 1.
    const float reports[][2] = {{0.4f, 0.4f}, {-1.0f, 0.0f}, {2.0f, 1.0f}};
    for (const auto& report : reports) {
        screen->ReportProgress(report[0]);
        EXPECT_FLOAT_EQ(screen->Progress(), report[1]) << report[0];
    }
    // The last report left the progress at 1, so the zero below can only come from showing the
    // screen again.
    screen->ShowLoadingScreen();
    EXPECT_EQ(screen->Progress(), 0.0f) << "a new cover starts empty";
}

// The load starts at 200 s, past the cool-down, so an advert is due. The scene is loaded in the
// background but held back while the advert is up; closing the advert releases it, then the cover
// drops and the pending operation is cleared.
TEST_F(LoadingScreenTest, ARealLoadHoldsItsSceneForTheAdvertThenShowsIt) {
    // An empty builder is enough, since the test asks only whether the scene counts as loaded.
    engine::SceneBuilders::Register("LoadingTestScene", [](engine::Scene) {});
    UseAds();
    ads.preloads = 0;
    LoadingScreen* screen = Screen();
    screen->PreloadAfterSceneLoad = true;
    RunUntil(200);
    screen->Load("LoadingTestScene");
    EXPECT_TRUE(Covered(screen));
    ASSERT_NE(screen->async, nullptr);
    screen->Load("LoadingTestScene");  // ignored while the first is pending
    ASSERT_TRUE(engine.StepUntil([&] { return ads.shows > 0; }, 20));
    EXPECT_GE(screen->Progress(), 0.9f);
    screen->ReportProgress(0.2f);
    EXPECT_GE(screen->Progress(), 0.9f) << "a caller's report does not cross the screen's own load";
    EXPECT_EQ(ads.shows, 1);
    EXPECT_TRUE(screen->BlackOverLay->activeSelf());
    // Ten frames are five seconds; the scene stays held for as long as no notification comes.
    engine.Step(10);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("LoadingTestScene").isLoaded());

    ads.Close();
    engine.Step(3);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("LoadingTestScene").isLoaded());
    EXPECT_FALSE(Covered(screen));
    EXPECT_EQ(screen->async, nullptr);
    EXPECT_EQ(screen->Progress(), 0.0f);
    // With PreloadAfterSceneLoad set, the next advert is requested once for the finished load.
    EXPECT_EQ(ads.preloads, 1);
    engine.Step(2);  // the close 0.4 s after the load
    // The real load's advert handlers are gone: a later notification changes nothing.
    const int closed = closes;
    ads.Close();
    // Long enough for a closing delay to run out, so a close started by the stale notification
    // would be counted.
    engine.Step(3);
    EXPECT_EQ(closes, closed);
}

TEST_F(LoadingScreenTest, WithoutAnAdvertServiceARealLoadShowsItsSceneAtOnce) {
    engine::SceneBuilders::Register("LoadingTestScene", [](engine::Scene) {});
    LoadingScreen* screen = Screen();
    screen->Load("LoadingTestScene");
    // Stepping stops on the first frame that has the scene loaded, so the covers are checked on
    // that very frame.
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::GetSceneByName("LoadingTestScene").isLoaded(); }, 20));
    EXPECT_FALSE(screen->BlackOverLay->activeSelf());
    EXPECT_FALSE(Covered(screen));
    EXPECT_GE(closes, 1);
}

TEST_F(LoadingScreenTest, ATestBuildShowsItsVersion) {
    // Installed before the screen is made, so the version is available when its test label is
    // filled in.
    providers::Provider<IShop>::Install(std::make_unique<TestCatalogueShop>(3));
    LoadingScreen* screen = Screen();
    EXPECT_TRUE(screen->TestCanvas->activeSelf());
    EXPECT_EQ(screen->TestText->text(), "TestVersion: 3");
}

// Drawing 200 tips must reach all twenty, numbered up to 19, with no number twice running.
TEST_F(LoadingScreenTest, TwoTipsInARowNeverRepeat) {
    engine::Random::InitState(20261227);  // a fixed draw, so every run sees the same tips
    engine::LocalizationManager::SetCurrentLanguage("English");
    std::set<int> seen;
    // The last tip is static and may come from an earlier test, so even the first draw is checked
    // against it.
    int previous = LoadingScreenTips::lastTip;
    for (int i = 0; i < 200; ++i) {
        const std::string tip = LoadingScreenTips::GetTip();
        EXPECT_NE(LoadingScreenTips::lastTip, previous);
        // The text must belong to the number just recorded: for tip 7 the key is "Loading
        // Screen/Tip 7".
        EXPECT_EQ(tip, engine::LocalizationManager::GetTranslation(
                           "Loading Screen/Tip " + std::to_string(LoadingScreenTips::lastTip)));
        previous = LoadingScreenTips::lastTip;
        seen.insert(previous);
    }
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_EQ(*seen.rbegin(), 19);
}

TEST_F(LoadingScreenTest, TheOverlayPartsAnimateOnGameTime) {
    engine.SetFrameTime(0.05f);
    engine::GameObject* go = engine::GameObject::Create("Overlay");
    // Kept inactive while the parts are added, so the sprites and the label are set before
    // activation starts the animations.
    go->SetActive(false);
    auto* image = go->AddComponent<engine::Image>();
    auto* icon = go->AddComponent<LoadingIcon>();
    std::vector<std::shared_ptr<engine::Sprite>> sprites = {std::make_shared<engine::Sprite>(),
                                                            std::make_shared<engine::Sprite>()};
    icon->Sprites = sprites;
    auto* label = go->AddComponent<engine::Text>();
    label->SetText("Loading");
    go->AddComponent<LoadingText>()->textComponent = label;
    go->SetActive(true);
    // The first sprite is set on activation, before any frame has run.
    EXPECT_EQ(image->sprite(), sprites[0]);
    engine.Step(6);  // 0.3 s
    EXPECT_EQ(image->sprite(), sprites[1]);
    EXPECT_EQ(label->text(), "Loading.");
    engine.Step(40);  // 2.3 s
    EXPECT_EQ(label->text(), "Loading..");
    engine::Time::SetTimeScale(0.0f);
    // Five seconds of real time at time scale zero must leave the dots as they were.
    engine.Step(100);
    EXPECT_EQ(label->text(), "Loading..");
    engine::Time::SetTimeScale(1.0f);
    // Eighty frames add 4 s to the 2.3 s reached before the pause. The label is back at one dot,
    // so the dots run in a cycle.
    engine.Step(80);  // 6.3 s of game time
    EXPECT_EQ(label->text(), "Loading.");
}

TEST_F(LoadingScreenTest, ThePictureAdvancesEachTimeTheOverlayIsShown) {
    engine::GameObject* go = engine::GameObject::Create("Picture");
    go->SetActive(false);
    auto* raw = go->AddComponent<engine::RawImage>();
    auto* picture = go->AddComponent<LoadingScreenImage>();
    std::vector<std::shared_ptr<engine::Texture2D>> screens = {
        std::make_shared<engine::Texture2D>(), std::make_shared<engine::Texture2D>(),
        std::make_shared<engine::Texture2D>()};
    picture->Screens = screens;
    std::vector<engine::Texture2D*> shown;
    // Three pictures and four showings, so the last one wraps round to the first. The object is
    // switched off each time because only a change from inactive to active counts as a showing.
    for (int i = 0; i < 4; ++i) {
        go->SetActive(true);
        shown.push_back(raw->texture().get());
        go->SetActive(false);
    }
    EXPECT_EQ(shown, (std::vector<engine::Texture2D*>{screens[0].get(), screens[1].get(),
                                                      screens[2].get(), screens[0].get()}));
}

TEST_F(LoadingScreenTest, AdditiveScenesLoadInOrderAndTheFirstBecomesActive) {
    std::vector<std::string> built;
    for (const char* name : {"LoadingTestA", "LoadingTestB"})
        engine::SceneBuilders::Register(name,
                                        [&built, name](engine::Scene) { built.push_back(name); });
    engine::GameObject* go = engine::GameObject::Create("Extras");
    // Inactive until the scene list is set, because activation is what starts the loading.
    go->SetActive(false);
    go->AddComponent<LoadSceneAdditive>()->Scenes = {"LoadingTestA", "LoadingTestB"};
    go->SetActive(true);
    engine.Step(2);
    EXPECT_EQ(built, (std::vector<std::string>{"LoadingTestA", "LoadingTestB"}));
    // The first scene stays active although the second one was loaded after it.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "LoadingTestA");
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("LoadingTestB").isLoaded());
    // The builders hold a reference to the local list and the fixture does not know these names,
    // so they must go before the test returns. The checks above use EXPECT, which continues after
    // a failure, so this point is still reached.
    engine::SceneBuilders::Unregister("LoadingTestA");
    engine::SceneBuilders::Unregister("LoadingTestB");
}

}  // namespace
}  // namespace loading_screen_test
