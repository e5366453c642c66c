// The gift tree on a fake trusted clock (ready at first, its interval and countdown, videos
// taking an hour off, the video allowance, no claim while waiting) and the one-time gem gift.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/economy/core/ChristmasTreePage.h"
#include "game/economy/core/TimedRewardClock.h"
#include "game/economy/rewards/ChestReward.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "tests/game/economy/RewardsFixture.h"

namespace timed_gifts_test {
namespace {

// Steps the gift pages through time without waiting: the clock they read returns now, which each
// test moves by hand. Page builds a fully wired page; a test then claims or reports videos, moves
// now and calls CheckFreeGiftAvailable so the page works out its state afresh. Timers are also
// kept in the save store, so the checks read both what is shown and what was stored. The gem gift
// test leaves the clock alone and looks at a claimed mark under its own save key.
class TimedGiftsTest : public economy_test::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        TimedRewardClock::Set([this] { return now; });
        ChristmasTreePage::OnClaimChristmasReward.Add([this] { ++claims; });
    }
    void TearDown() override { RewardsTest::TearDown(); }

    // A page with an interval of (days, hours, minutes), its texts, groups and buttons.
    ChristmasTreePage* Page(engine::Vector3 rate) {
        engine::GameObject* go = engine::GameObject::Create("GiftTree");
        // Kept inactive while its fields are filled, so that switching it on below starts the page
        // with its texts, groups and buttons in place.
        go->SetActive(false);
        auto* page = go->AddComponent<ChristmasTreePage>();
        page->newGiftRate = rate;
        page->CountdownTimerText =
            engine::GameObject::Create("Countdown", go->transform())->AddComponent<engine::Text>();
        page->GiftAvailableGroup = engine::GameObject::Create("Ready", go->transform());
        page->GiftNotAvailableGroup = engine::GameObject::Create("Waiting", go->transform());
        page->ClaimGiftButton = engine::GameObject::Create("Claim", go->transform())
                                    ->AddComponent<Quorvale::UI::UIButton>();
        page->AdSkipTimerButton = engine::GameObject::Create("Video", go->transform())
                                      ->AddComponent<Quorvale::UI::UIButton>();
        auto chest = std::make_shared<ChestReward>();
        chest->_name = "Normal";
        page->GiftReward = chest;
        go->SetActive(true);
        return page;
    }
    // Reads what the page last showed and works nothing out; after now moves, call
    // CheckFreeGiftAvailable first.
    static bool Ready(ChristmasTreePage* page) { return page->GiftAvailableGroup->activeSelf(); }
    static std::string Countdown(ChristmasTreePage* page) {
        return page->CountdownTimerText->text();
    }

    engine::DateTime now{2026, 3, 1, 10, 0, 0, engine::DateTimeKind::Utc};
    int claims = 0;
};

TEST_F(TimedGiftsTest, TheGiftComesBackAfterItsInterval) {
    ChristmasTreePage* page = Page({1, 0, 0});
    EXPECT_TRUE(Ready(page)) << "ready at the first run";
    EXPECT_EQ(Countdown(page), "");
    const int before = Cards();
    page->OnClaimGiftButton();
    EXPECT_EQ(claims, 1);
    EXPECT_GT(Cards(), before) << "the chest was opened";
    EXPECT_FALSE(Ready(page));
    // The claim time is stored as decimal ticks, and the countdown runs from it: 24 hours less one
    // second gives "23:59:59".
    EXPECT_EQ(SecurePlayerPrefs::GetString("ChristmasTreeLastResupplyTime", ""),
              std::to_string(now.Ticks()));
    now = now.AddSeconds(1);
    page->CheckFreeGiftAvailable();
    EXPECT_EQ(Countdown(page), "23:59:59");

    // Waiting: the claim gives nothing.
    page->OnClaimGiftButton();
    EXPECT_EQ(claims, 1);

    // One second short of the day is refused and the full 24 hours accepted, so the limit itself
    // counts as ready.
    now = engine::DateTime(2026, 3, 2, 9, 59, 59, engine::DateTimeKind::Utc);
    EXPECT_FALSE(page->CheckFreeGiftAvailable());
    now = engine::DateTime(2026, 3, 2, 10, 0, 0, engine::DateTimeKind::Utc);
    EXPECT_TRUE(page->CheckFreeGiftAvailable());

    // A second page keeps its own timer.
    engine::GameObject* go = engine::GameObject::Create("Subscription");
    auto* second = go->AddComponent<ChristmasGiftSubscription>();
    EXPECT_TRUE(second->CheckFreeGiftAvailable());
    // "NoTime" is the fallback for an absent key; another value proves the page stored its own
    // time although nothing was claimed on it.
    EXPECT_NE(SecurePlayerPrefs::GetString("ChristmasGiftSubscriptionLastResupplyTime", "NoTime"),
              "NoTime");
}

TEST_F(TimedGiftsTest, VideosTakeAnHourOffWithinTheDaysAllowance) {
    ChristmasTreePage* page = Page({0, 3, 0});
    page->OnClaimGiftButton();
    // Each finished video takes an hour off while now stands still: 3 - 2 = 1 hour left, and the
    // third leaves 0.
    for (int i = 0; i < 2; ++i) page->AdSkipTimerButtonCallback();
    EXPECT_FALSE(page->CheckFreeGiftAvailable());
    page->AdSkipTimerButtonCallback();
    EXPECT_TRUE(page->CheckFreeGiftAvailable()) << "three videos on three hours";

    // Twenty videos started in a video day; then the button stays off until a day later.
    for (int i = 0; i < 20; ++i) page->OnAdSkipTimerButton();
    EXPECT_EQ(page->adCount(), 20);
    EXPECT_FALSE(page->AdSkipTimerButton->Interactable());
    page->OnAdSkipTimerButton();
    EXPECT_EQ(page->adCount(), 20);
    // The allowance is looked at again when the page is switched on, hence off and on around each
    // clock step: after 23 hours the button stays off, after 23 + 1 = 24 it is back.
    page->gameObject()->SetActive(false);
    now = now.AddHours(23);
    page->gameObject()->SetActive(true);
    EXPECT_FALSE(page->AdSkipTimerButton->Interactable());
    page->gameObject()->SetActive(false);
    now = now.AddHours(1);
    page->gameObject()->SetActive(true);
    EXPECT_TRUE(page->AdSkipTimerButton->Interactable());
    EXPECT_EQ(page->adCount(), 0);
}

TEST_F(TimedGiftsTest, TheGemGiftIsLevelTimesTenOnce) {
    struct Case {
        int level, gems;
    };
    for (const Case c : {Case{12, 120}, Case{0, 0}}) {
        // Both rows share one save store, and the mark left by the first would make the second
        // look claimed.
        SecurePlayerPrefs::DeleteKey(SpecialRewards::SaveID);
        account->SetLevel(c.level);
        const int before = account->IAPCurrency();
        engine::GameObject* go = engine::GameObject::Create("SpecialRewards");
        auto* gift = go->AddComponent<SpecialRewards>();
        EXPECT_EQ(gift->gemAmount(), c.gems);
        gift->GiveReward();
        // The second call pays nothing: level 12 adds 12 x 10 = 120 once. At level 0 the gift is 0
        // gems and the mark stays unset.
        gift->GiveReward();
        EXPECT_EQ(account->IAPCurrency(), before + c.gems);
        EXPECT_EQ(SecurePlayerPrefs::GetInt(SpecialRewards::SaveID, 0), c.gems > 0 ? 1 : 0);
        EXPECT_FALSE(go->activeSelf());
    }
}

}  // namespace
}  // namespace timed_gifts_test
