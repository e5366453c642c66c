#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/economy/EconomyRulesProvider.h"
#include "game/economy/api/IEconomyRules.h"
#include "game/liveops/ads/FreeMoneyButton.h"
#include "game/liveops/ads/HeyzapHandler.h"
#include "game/liveops/api/IAdverts.h"
#include "game/profile/account/Account.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/firebase/LocalRemoteConfig.h"
#include "tests/game/liveops/LiveOpsFixture.h"
#include "tests/support/RecordingScreens.h"

namespace liveops_test::rewarded_video_test {
namespace {

using Quorvale::Ads::AAdsHandler;
using Quorvale::Ads::AdMobHandler;
using Quorvale::Ads::VideoAdHandler;

// Counts the restarts of the loading screen's advert cool-down.
class CoolDownCounter : public IAdverts {
public:
    // The provider owns this object, while the count belongs to the test, which has to outlive it.
    explicit CoolDownCounter(int& restarts) : restarts_(restarts) {}
    void RestartAdCooldown() override { ++restarts_; }

private:
    int& restarts_;
};

class RewardedVideoTest : public LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        // The network is in place before the handler is created, so the handler never comes up
        // without one.
        AdMobHandler::SetNetwork(std::make_shared<platform::ads::LocalAdNetwork>(context_));
        handler_ = engine::GameObject::Create("ads")->AddComponent<AdMobHandler>();
        providers::Provider<IAdverts>::Install(std::make_unique<CoolDownCounter>(cooldowns_));
        screens_ = &RecordingScreens::Install();
        // One listener on all four events writes to one list, which makes the order between
        // different events checkable.
        for (auto* e :
             {&handler_->OnRewardedVideoAdHide, &handler_->OnRewardedVideoAdResultComplete,
              &handler_->OnRewardedVideoAdResultIncomplete,
              &handler_->OnRewardedVideoAdShowFailed}) {
            e->Add(this, [this, e](const std::string&) { events_.push_back(Name(e)); });
        }
    }
    // Tells the events apart by address. The last one is the fall-through, so a fifth event added
    // to the list in SetUp would be recorded as "showfailed" unless it gets a line here.
    std::string Name(const engine::Event<const std::string&>* e) const {
        if (e == &handler_->OnRewardedVideoAdHide) return "hide";
        if (e == &handler_->OnRewardedVideoAdResultComplete) return "complete";
        if (e == &handler_->OnRewardedVideoAdResultIncomplete) return "incomplete";
        return "showfailed";
    }
    // A failed wait ends only this function, not the test that called it, so later checks may fail
    // as well.
    void LoadVideo() {
        handler_->PreloadRewardedVideoAd();
        ASSERT_TRUE(FramesUntil([] { return VideoAdHandler::IsRewardedVideoAvailable(); }));
    }

    AdMobHandler* handler_ = nullptr;
    std::vector<std::string> events_;
    RecordingScreens* screens_ = nullptr;
    int cooldowns_ = 0;
};

TEST_F(RewardedVideoTest, WatchedVideoRunsOnlyItsOwnCallbackOnceThenReloadsLater) {
    int rewards = 0;
    // No video ready yet: the loading message, a load, and this callback is dropped.
    VideoAdHandler::ShowRewardVideo([&] { rewards += 100; });
    EXPECT_EQ(screens_->MessageTexts(), std::vector<std::string>{""});
    EXPECT_FALSE(VideoAdHandler::WatchingAd());
    ASSERT_TRUE(FramesUntil([] { return VideoAdHandler::IsRewardedVideoAvailable(); }));

    VideoAdHandler::ShowRewardVideo([&] { ++rewards; });
    EXPECT_TRUE(VideoAdHandler::WatchingAd());
    ASSERT_TRUE(FramesUntil([&] { return rewards != 0; }, 60));
    // Had the first callback been kept, its 100 would be in this sum too.
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(VideoAdHandler::WatchingAd());
    // The video reports that it is hidden before it reports its result, so a listener for "hide"
    // cannot know yet whether a reward follows.
    EXPECT_EQ(events_, (std::vector<std::string>{"hide", "complete"}));
    EXPECT_EQ(screens_->closed, std::vector<std::string>{"message-1"});
    EXPECT_EQ(cooldowns_, 1);

    // The next video is loaded 30 s of real time later, also while the game is paused.
    engine::Time::SetTimeScale(0.0f);
    // Nothing is ready after 250 frames and a video is within the next 100. The time scale is 0
    // here, so a wait on scaled time would never end.
    Frames(250);
    EXPECT_FALSE(VideoAdHandler::IsRewardedVideoAvailable());
    EXPECT_TRUE(FramesUntil([] { return VideoAdHandler::IsRewardedVideoAvailable(); }, 100));

    VideoAdHandler::ShowRewardVideo([&] { rewards += 10; });
    Frames(40);
    EXPECT_EQ(rewards, 11);
    // The single entry is the loading message of the first call.
    EXPECT_EQ(screens_->messages.size(), 1u);  // no failure message
}

TEST_F(RewardedVideoTest, VideoClosedBeforeTheRewardFailsWithOneMessage) {
    LoadVideo();
    // Scripts the network's next reward to fail, so the video is shown and closes without paying.
    script_->Push("ads.Reward", {.fail = true});
    int rewards = 0, failures = 0;
    VideoAdHandler::ShowRewardVideo([&] { ++rewards; }, [&] { ++failures; }, {});
    Frames(40);
    EXPECT_EQ(rewards, 0);
    // Two events report the failure, "incomplete" and "showfailed", but the callback runs once and
    // one message opens.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(events_, (std::vector<std::string>{"hide", "incomplete", "showfailed"}));
    EXPECT_EQ(screens_->MessageTexts(), std::vector<std::string>{"Failed to show a video ad"});
    EXPECT_FALSE(VideoAdHandler::WatchingAd());
    // A new video is asked for at once.
    EXPECT_TRUE(FramesUntil([] { return VideoAdHandler::IsRewardedVideoAvailable(); }, 10));
}

TEST_F(RewardedVideoTest, RequestWithNothingLoadedEndsUnrewardedInsteadOfWaitingForever) {
    int rewards = 0, failures = 0, starts = 0;
    // The callbacks are for reward, failure and start. Unlike the form with only a reward
    // callback, which shows the loading message, this one fails when no video is ready.
    VideoAdHandler::ShowRewardVideo([&] { ++rewards; }, [&] { ++failures; }, [&] { ++starts; });
    // No frame has run, so the request is ended inside the call, with "hide" as its only event.
    EXPECT_EQ(events_, std::vector<std::string>{"hide"});
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(VideoAdHandler::WatchingAd());
    EXPECT_EQ(screens_->MessageTexts(), std::vector<std::string>{"Failed to show a video ad"});

    // A video that arrives later and is watched does not pay the ended request.
    LoadVideo();
    int later = 0;
    VideoAdHandler::ShowRewardVideo([&] { ++later; });
    Frames(40);
    EXPECT_EQ(later, 1);
    // All callbacks of the ended request are gone: the later video runs neither its reward nor its
    // start.
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(starts, 0);
}

// The boxes the video opens (nothing loaded yet, a failed show) read as text in the game's
// language data, not as their keys.
TEST_F(RewardedVideoTest, TheVideoBoxesHaveTheirTexts) {
    for (const char* key : {"SpecialReward/Load Reward", "SpecialReward/Video reward",
                            "General/VideoFail", "Messages/Error Title"}) {
        // Declared inside the loop, so the text of one key cannot stand in for a missing one.
        std::string text;
        EXPECT_TRUE(engine::LocalizationManager::TryGetTranslation(key, text)) << key;
        EXPECT_FALSE(text.empty()) << key;
    }
}

TEST_F(RewardedVideoTest, CallbackOfADestroyedScreenIsNotRun) {
    LoadVideo();
    auto* screen = engine::GameObject::Create("screen");
    int rewards = 0;
    // The second argument is the object the callback belongs to; the callback is run only while
    // that object exists.
    VideoAdHandler::ShowRewardVideo([&] { ++rewards; }, screen);
    // Lets the video get going while the screen still exists, so the screen is lost during the
    // show and not before it.
    Frame();
    engine::Object::Destroy(screen);
    Frames(40);
    EXPECT_EQ(rewards, 0);
    // The video still runs to its end and clears the watching state; only the callback is left
    // out.
    EXPECT_EQ(events_, (std::vector<std::string>{"hide", "complete"}));
    EXPECT_FALSE(VideoAdHandler::WatchingAd());
}

TEST_F(RewardedVideoTest, HandlerIsOneForTheRunAndAnswersEmptyShowsAtOnce) {
    // Held as a Ref, which turns false when its object is destroyed; a raw pointer could not be
    // tested after that.
    engine::Ref<AdMobHandler> second =
        engine::GameObject::Create("ads 2")->AddComponent<AdMobHandler>();
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(AAdsHandler::Instance(), handler_);

    int hides = 0;
    handler_->OnInterstitialAdHide.Add(this, [&](const std::string& text) {
        EXPECT_EQ(text, "");
        ++hides;
    });
    // The interstitial loads at set-up; with it used up, a show answers inside the call.
    ASSERT_TRUE(FramesUntil([&] { return handler_->IsInterstitialAvailable(); }));
    // Uses up the loaded interstitial. Its own "hide" comes frames later, so the count is still 0,
    // and the next call finds nothing to show.
    handler_->ShowInterstitialAd();
    EXPECT_EQ(hides, 0);
    handler_->ShowInterstitialAd();
    EXPECT_EQ(hides, 1);
    Frames(30);
    EXPECT_EQ(hides, 2);  // the shown one, a second after it closed
}

TEST_F(RewardedVideoTest, DoNothingNetworkNeverOffersAVideo) {
    // Ends the run that SetUp began with the AdMob handler. The handler is one for the run, so
    // another kind can only take its place in a new one; handler_ is not to be used from here on.
    engine_.Reset();
    NewRun();
    auto* heyzap =
        engine::GameObject::Create("heyzap")->AddComponent<Quorvale::Ads::HeyzapHandler>();
    EXPECT_EQ(AAdsHandler::Instance(), heyzap);
    int failures = 0;
    VideoAdHandler::ShowRewardVideo([] {}, [&] { ++failures; }, {});
    EXPECT_FALSE(VideoAdHandler::IsRewardedVideoAvailable());
    // With no video to offer the request fails inside the call, so a caller is not left waiting.
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(VideoAdHandler::WatchingAd());
}

}  // namespace
}  // namespace liveops_test::rewarded_video_test

namespace liveops_test::rewarded_video_test {
namespace {

using Quorvale::Ads::FreeMoneyButton;

// The trusted clock is the test's.
class ClockDevice : public SignedOutDevice {
public:
    // Keeps a reference, so a test moves the clock by assigning now_ and installs nothing again.
    explicit ClockDevice(const engine::DateTime& now) : now_(now) {}
    engine::DateTime TrustedUtcNow() override { return now_; }

private:
    const engine::DateTime& now_;
};

// The test's level; the economy's own rule prices it.
class LevelProfile : public IProfile {
public:
    // Also a reference: a new level_ is seen at the next read.
    explicit LevelProfile(const int& level) : level_(level) {}
    int Level() override { return level_; }

private:
    const int& level_;
};

class FreeMoneyButtonTest : public RewardedVideoTest {
protected:
    void SetUp() override {
        RewardedVideoTest::SetUp();
        Quorvale::RemoteConfig::RemoteConfig::SetService(
            std::make_shared<platform::firebase::LocalRemoteConfig>(context_));
        providers::Provider<IDevice>::Install(std::make_unique<ClockDevice>(now_));
        providers::Provider<IProfile>::Install(std::make_unique<LevelProfile>(level_));
        providers::Provider<IEconomyRules>::Install(std::make_unique<EconomyRulesProvider>());
        // The rewards fly in to the profile's counters.
        account_ = Account::Instance();
        // Both balances start at zero, so the tests can compare totals and not differences.
        account_->SetIAPCurrency(0);
        account_->SetHardCurrency(0);
    }
    FreeMoneyButton* MakeButton(CurrencyType type) {
        auto* go = engine::GameObject::Create("free money");
        // Inactive while it is put together: enabling the button fills its texts from the fields,
        // so it must not happen before they are set. The SetActive(true) at the end does it with
        // everything in place.
        go->SetActive(false);
        go->AddComponent<engine::Button>();
        auto* button = go->AddComponent<FreeMoneyButton>();
        button->currencyType = type;
        // The reward of a gem button. A gold button works out its own amount and does not pay this
        // one.
        button->Amount = 25;
        counterText_ = engine::GameObject::Create("counter")->AddComponent<engine::Text>();
        timerText_ = engine::GameObject::Create("timer")->AddComponent<engine::Text>();
        auto* timerGo = engine::GameObject::Create("timer button");
        // Starts hidden, so a visible timer later on was turned on by the button.
        timerGo->SetActive(false);
        button->timerButton = timerGo->AddComponent<engine::Button>();
        button->counter = counterText_;
        button->timer = timerText_;
        button->AmountText = engine::GameObject::Create("amount")->AddComponent<engine::Text>();
        go->SetActive(true);
        return button;
    }
    // Watches one video to its reward through the button.
    void Watch(FreeMoneyButton* button) {
        // The click needs a loaded video to pay out, and the 40 frames afterwards take the video
        // through to its reward.
        LoadVideo();
        button->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
        Frames(40);
    }
    bool Interactable(FreeMoneyButton* b) {
        return b->gameObject()->GetComponent<engine::Button>()->interactable();
    }

    int level_ = 1;
    Account* account_ = nullptr;
    engine::Text* counterText_ = nullptr;
    engine::Text* timerText_ = nullptr;
};

TEST_F(FreeMoneyButtonTest, GemButtonIsLimitedToADailyWindow) {
    FreeMoneyButton* button = MakeButton(CurrencyType::IAPCurrency);
    EXPECT_EQ(counterText_->text(), "5/5");
    EXPECT_FALSE(button->timerButton->gameObject()->activeSelf());
    Watch(button);
    EXPECT_EQ(account_->IAPCurrency(), 25);
    EXPECT_EQ(counterText_->text(), "4/5");
    EXPECT_TRUE(button->timerButton->gameObject()->activeSelf());
    // Five seconds into the 24 hours leave 23:59:55, shown as whole hours rounded down: 23h. The
    // button is enabled again because that is when it rewrites its texts.
    now_ = now_ + engine::TimeSpan::FromSeconds(5);
    button->SetEnabled(false);
    button->SetEnabled(true);
    EXPECT_EQ(timerText_->text(), "Resets in 23h");
    EXPECT_EQ(counterText_->text(), "4/5");
    // Four more videos use up the count of five: 5 times 25 is 125, and the button can no longer
    // be pressed.
    for (int i = 0; i < 4; ++i) Watch(button);
    EXPECT_EQ(account_->IAPCurrency(), 125);
    EXPECT_FALSE(Interactable(button));

    // A day after the first reward, enabling the button gives the full count back.
    now_ = now_ + engine::TimeSpan::FromHours(24);
    button->SetEnabled(false);
    button->SetEnabled(true);
    EXPECT_EQ(counterText_->text(), "5/5");
    EXPECT_TRUE(Interactable(button));
}

TEST_F(FreeMoneyButtonTest, GoldButtonPaysATenthOfTheLevelsGoldWithoutLimit) {
    // Set before the button is made, because the amount text is written when the button is
    // enabled.
    level_ = 10;
    FreeMoneyButton* button = MakeButton(CurrencyType::HardCurrency);
    // The test does not set this flag; the button turns it on for this currency.
    EXPECT_TRUE(button->IgnoreAdsLimit);
    EXPECT_EQ(button->AmountText->text(), "+1200");
    button->MessageMenu = "FreeGoldMessage";
    // Six videos, one more than the five a gem button allows, so a limit would show in the total.
    for (int i = 0; i < 6; ++i) Watch(button);
    EXPECT_EQ(account_->HardCurrency(), 6 * 1200);
    EXPECT_EQ(account_->IAPCurrency(), 0);
    // Each reward opens the received-currency window with the gold paid.
    EXPECT_EQ(screens_->opened, std::vector<std::string>(6, "FreeGoldMessage 0 1200"));
    EXPECT_TRUE(Interactable(button));
    level_ = 1;
    // The amount is worked out from the level at each call: 300 at level 1, without enabling the
    // button again.
    EXPECT_EQ(button->RewardAmount(), 300);
}

}  // namespace
}  // namespace liveops_test::rewarded_video_test
