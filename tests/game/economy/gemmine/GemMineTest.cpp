// The gem mine on a fake trusted clock: a new player's cycle, gems ready over the cycle,
// collecting, a growing tab, the collected-gem counters, the chest timer, the shop's grant,
// the saved forms and the mine page's drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/economy/api/ITreasures.h"
#include "game/economy/gemmine/GemMineSaveData.h"
#include "game/economy/gemmine/GemMineTreasureButton.h"
#include "game/economy/gemmine/GemMineTreasureSaveData.h"
#include "game/foundation/core/Providers.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/hub/api/IHub.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/startup/InstallProviders.h"
#include "tests/game/economy/gemmine/GemMineFixture.h"

namespace gem_mine_test {
namespace {

using gemmine_test::kDay;
using gemmine_test::kHour;
using Quorvale::GemMine::GemMineCollectedGems;
using Quorvale::GemMine::GemMineUI;
using Quorvale::Hub::GemMineSaveData;
using Quorvale::Hub::GemMineTreasureSaveData;

class GemMineCycleTest : public gemmine_test::GemMineTest {};

TEST_F(GemMineCycleTest, ANewPlayersPageStartsAndSavesACycle) {
    GemMineUI* page = MakePage();
    // Loads the record from storage instead of asking the page, which proves that the new cycle
    // was saved.
    const auto stored = GemMineSaveData::Load();
    EXPECT_TRUE(stored->Active);
    EXPECT_EQ(stored->Time, now + 24 * kHour);
    // Five is the tab's default amount, as the fixture does not set it. Each entry is an index
    // into the page's three gem kinds, so it must be 0, 1 or 2.
    ASSERT_EQ(stored->Gems.size(), 5u);
    for (int kind : stored->Gems) EXPECT_TRUE(kind >= 0 && kind < 3) << kind;
    EXPECT_EQ(stored->Gems, page->SaveData()->Gems);
    EXPECT_EQ(page->SpawnedGems().size(), 5u);
}

TEST_F(GemMineCycleTest, GemsBecomeReadyOneByOneOverTheCycle) {
    GemMineUI* page = MakePage();
    // Five gems over 24 hours make one every 4.8 hours. At 4.79 hours none is ready, at 12 hours
    // 12 / 4.8 = 2.5 gives two, and past 24 hours the count stays at five.
    const struct {
        double hours;
        int ready;
    } cases[] = {{0, 0}, {4.79, 0}, {4.8, 1}, {12, 2}, {23.99, 4}, {24, 5}, {30, 5}, {500, 5}};
    // Each case is measured from this fixed start, so the hours do not add up from case to case.
    const std::int64_t start = now;
    for (const auto& c : cases) {
        now = start + static_cast<std::int64_t>(c.hours * static_cast<double>(kHour));
        // Refreshes the fill progress from the clock; CalcGemAmount then turns that progress into
        // the value of the ready gems, not their number.
        page->SetUIInformation();
        EXPECT_EQ(page->CalcGemAmount(page->FillProgress()), Pays(*page, c.ready)) << c.hours;
    }
}

TEST_F(GemMineCycleTest, CollectingAtHalfTimePaysTheReadyGemsAndStartsTheNextCycle) {
    GemMineUI* page = MakePage();
    const std::vector<int> first = page->SaveData()->Gems;
    now += 12 * kHour;
    // Worked out before collecting, because the next cycle replaces the gem list. At half time 2.5
    // gems have passed, so two pay.
    const int pays = Pays(*page, 2);
    const int gems = account->IAPCurrency();
    int updates = 0;
    GemMineCollectedGems::OnCollectedGemsUpdate.Add(this, [&updates] { ++updates; });
    page->OnClickCollectGems();
    EXPECT_EQ(account->IAPCurrency(), gems + pays);
    EXPECT_EQ(GemMineCollectedGems::CollectedGems(), pays);
    // The default of -1 tells a missing key apart from a saved count of 0.
    EXPECT_EQ(SecurePlayerPrefs::GetInt(GemMineCollectedGems::kGemsKey, -1), pays);
    EXPECT_EQ(updates, 1);
    const auto stored = GemMineSaveData::Load();
    EXPECT_TRUE(stored->Active) << "the next cycle starts at once";
    // The new cycle runs 24 hours from the moment of collecting, not from the end of the old one.
    EXPECT_EQ(stored->Time, now + 24 * kHour);
    EXPECT_EQ(stored->Gems.size(), 5u);
    EXPECT_EQ(page->CalcGemAmount(page->FillProgress()), 0) << "the unready gems are gone";
}

TEST_F(GemMineCycleTest, GemListsKeepTheirFrontAndDrawTheRest) {
    // Every old entry is kind 2, while the draws below use two kinds and can give just 0 or 1. A 2
    // in the result is therefore an entry that was kept.
    const std::vector<int> old{2, 2, 2, 2, 2};
    // Growing from five to seven keeps four, so the last old entry is drawn again with the two new
    // ones. An equal or smaller amount keeps as many entries as it asks for.
    const struct {
        int amount;
        bool reset;
        std::size_t kept;  // entries of the old list kept from the front
    } cases[] = {{7, false, 4}, {3, false, 3}, {5, false, 5}, {1, false, 1}};
    for (const auto& c : cases) {
        GemMineSaveData record;
        record.Gems = old;
        record.GenerateGems(2, c.amount, c.reset);  // new draws give kinds 0 and 1 only
        ASSERT_EQ(record.Gems.size(), static_cast<std::size_t>(c.amount)) << c.amount;
        for (std::size_t i = 0; i < record.Gems.size(); ++i)
            EXPECT_EQ(record.Gems[i] == 2, i < c.kept) << c.amount << " at " << i;
    }
    GemMineSaveData fresh;
    fresh.Gems = old;
    fresh.GenerateGems(2, 5, true);
    for (int kind : fresh.Gems) EXPECT_LT(kind, 2) << "a reset draws every gem";
}

TEST_F(GemMineCycleTest, ATabGrowingFromFiveToSevenRedrawsEntriesFourToSix) {
    GemMineUI* page = MakePage();
    // A copy, because the page's list changes when the tab grows.
    std::vector<int> before = page->SaveData()->Gems;
    tab->GemAmount = 7;
    // Changing the tab alone does not reach the page; this event on the building's progress makes
    // it take the new amount.
    Quorvale::Hub::BuildingProgress::Of(building).OnUpdateEvent();
    const std::vector<int>& after = page->SaveData()->Gems;
    ASSERT_EQ(after.size(), 7u);
    // Compares the first four entries only. The fifth is drawn again and may by chance get its old
    // kind, so neither equality nor a difference can be expected of it.
    EXPECT_EQ(std::vector<int>(after.begin(), after.begin() + 4),
              std::vector<int>(before.begin(), before.begin() + 4));
    EXPECT_EQ(page->MaxGems, 7);
}

TEST_F(GemMineCycleTest, WithoutGemKindsTheMineStaysInactive) {
    // Created before the page, since the error is logged while the page is being set up.
    engine::LogCapture log;
    GemMineUI* page = MakePage({});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no gem kinds"));
    EXPECT_FALSE(page->SaveData()->Active);
    // Even at full progress there is nothing to pay.
    EXPECT_EQ(page->CalcGemAmount(1.0f), 0);
}

TEST_F(GemMineCycleTest, TheCollectedGemCountersNeverGoBelowZero) {
    // 100 - 145 would be -45 and is held at 0, while 160 - 145 leaves the true rest of 15. Every
    // result must also reach the saved key.
    const struct {
        int start;
        int change;  // added, or subtracted when negative
        int left;
    } cases[] = {{100, -145, 0}, {0, 25, 25}, {160, -145, 15}, {3, -3, 0}};
    for (const auto& c : cases) {
        GemMineCollectedGems::SetCollectedGems(c.start);
        if (c.change < 0)
            GemMineCollectedGems::SubtractCollectedGem(-c.change);
        else
            GemMineCollectedGems::AddCollectedGem(c.change);
        EXPECT_EQ(GemMineCollectedGems::CollectedGems(), c.left) << c.start << " " << c.change;
        EXPECT_EQ(SecurePlayerPrefs::GetInt(GemMineCollectedGems::kGemsKey, -1), c.left);
    }
    // A saved game read anew (here: a new game) is read again, not overwritten.
    GemMineCollectedGems::SetCollectedGems(30);
    // The counter held 30 a moment ago. It has to follow the emptied store, so adding 4 gives 4
    // and not 34.
    SecurePlayerPrefs::DeleteAll(true);
    EXPECT_EQ(GemMineCollectedGems::CollectedGems(), 0);
    GemMineCollectedGems::AddCollectedGem(4);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(GemMineCollectedGems::kGemsKey, -1), 4);

    int rewards = 0;
    // Claimed rewards have their own counter, key and event, separate from those of the gems.
    GemMineCollectedGems::OnCollectedRewardsUpdate.Add(this, [&rewards] { ++rewards; });
    GemMineCollectedGems::AddCollectedReward(1);
    EXPECT_EQ(GemMineCollectedGems::CollectedRewards(), 1);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(GemMineCollectedGems::kRewardsKey, -1), 1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(GemMineCycleTest, MilestonesAskForFortyAndThirtyFiveMoreEach) {
    // The requirement is 40 + 35 * index, so index 3 asks for 40 + 105 = 145. A negative index
    // counts as 0.
    const std::pair<int, int> required[] = {{-3, 40}, {0, 40}, {1, 75}, {2, 110}, {3, 145}};
    for (auto [index, gems] : required)
        EXPECT_EQ(GemMineCollectedGems::GetRequiredGems(index), gems) << index;
    // The next requirement lies strictly above the collected count: 40 gems already point to 75.
    // From 145 on it stays at the last milestone.
    const std::pair<int, int> next[] = {{0, 40},    {40, 75},   {41, 75},
                                        {110, 145}, {145, 145}, {200, 145}};
    for (auto [collected, gems] : next)
        EXPECT_EQ(GemMineCollectedGems::GetNextRequiredGems(collected), gems) << collected;
}

TEST_F(GemMineCycleTest, TheChestTimerAccruesAChestAWeekUpToFive) {
    GemMineTreasureSaveData timer;
    timer.Time = now;
    now += 15 * kDay;
    // One chest every 7 days, five at most. 15 days give two chests and one day over, so Time
    // moves to one day ago and 6 days remain.
    timer.UpdateTime(7, 5);
    EXPECT_EQ(timer.Amount, 2);
    EXPECT_EQ(timer.Time, now - kDay);
    EXPECT_EQ(timer.RemainingTime.Ticks(), 6 * kDay);
    // Covers all 15 days that had passed, so it goes above 1; it is not the share of the current
    // week.
    EXPECT_NEAR(timer.NormalizedTime, 15.0f / 7.0f, 1e-4f);
    EXPECT_EQ(GemMineTreasureSaveData::Load()->Amount, 2) << "saved when it changed";
    now += 60 * kDay;
    // 61 days have passed since Time, enough for eight more chests, but the amount stops at five.
    timer.UpdateTime(7, 5);
    EXPECT_EQ(timer.Amount, 5);

    // A clock moved back is tampering: the period starts again from now.
    engine::LogCapture log;
    // Puts the clock 25 days before the timer's first start, so it is certainly behind the stored
    // time.
    now -= 100 * kDay;
    timer.UpdateTime(7, 5);
    EXPECT_TRUE(log.Contains(GemMineTreasureSaveData::kCheatedLog));
    EXPECT_EQ(timer.Time, now);
    // Restarting the period does not take away chests already earned.
    EXPECT_EQ(timer.Amount, 5);
    EXPECT_EQ(timer.RemainingTime.Ticks(), 7 * kDay);
}

TEST_F(GemMineCycleTest, TheShopsGemMineStartsAFreshDay) {
    // Must run before Provider<IHub>::Get(), which needs an installed provider.
    InstallProviders();
    GemMineSaveData spent;
    // Kind 9 is outside the range 0 to 2 and the list is too short, so anything left of the old
    // record would show in the checks below.
    spent.Gems = {9, 9};
    GemMineSaveData::Save(&spent);
    // No page exists in this test; the grant works on the saved records themselves.
    providers::Provider<IHub>::Get().ActivateGemMine();
    const auto stored = GemMineSaveData::Load();
    EXPECT_TRUE(stored->Active);
    EXPECT_EQ(stored->Time, now + 24 * kHour);
    ASSERT_EQ(stored->Gems.size(), 5u);
    for (int kind : stored->Gems) EXPECT_TRUE(kind >= 0 && kind < 3) << kind;
    EXPECT_EQ(GemMineTreasureSaveData::Load()->Time, now) << "the chest timer restarts";
}

TEST_F(GemMineCycleTest, TheDeveloperToolAddsCollectedGems) {
    InstallProviders();
    GemMineCollectedGems::SetCollectedGems(5);
    providers::Provider<ITreasures>::Get().AddCollectedGems(10);
    // 5 + 10 = 15, in the counter as well as in the saved key, so the tool's change survives a
    // reload.
    EXPECT_EQ(GemMineCollectedGems::CollectedGems(), 15);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(GemMineCollectedGems::kGemsKey, -1), 15);
}

TEST_F(GemMineCycleTest, TheSavedFormsAreTheXmlRecords) {
    GemMineSaveData mine;
    mine.Time = 638'000'000'000'000'000;
    mine.Active = true;
    mine.Gems = {0, 2};
    GemMineSaveData::Save(&mine);
    // PushNotificationId was not set above, so its -1 is the value of a new record. The text is
    // compared as a whole, including the order of the elements.
    EXPECT_EQ(SecurePlayerPrefs::GetString("GemMineData", ""),
              "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
              "<GemMineSaveData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <Time>638000000000000000</Time>\n"
              "  <Active>true</Active>\n"
              "  <Gems>\n"
              "    <int>0</int>\n"
              "    <int>2</int>\n"
              "  </Gems>\n"
              "  <PushNotificationId>-1</PushNotificationId>\n"
              "</GemMineSaveData>");
    GemMineTreasureSaveData chests;
    chests.Time = 5;
    chests.Amount = 2;
    chests.CheatTime = 1.5;
    chests.Save();
    // The remaining and normalized times are not part of the record; UpdateTime works them out
    // from Time.
    EXPECT_EQ(SecurePlayerPrefs::GetString("GemMineTreasureSaveData", ""),
              "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
              "<GemMineTreasureSaveData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <Time>5</Time>\n"
              "  <Amount>2</Amount>\n"
              "  <CheatTime>1.5</CheatTime>\n"
              "</GemMineTreasureSaveData>");
    // Unreadable text gives new records.
    SecurePlayerPrefs::SetString("GemMineData", "<GemMineSaveData><Time>x");
    SecurePlayerPrefs::SetString("GemMineTreasureSaveData", "{}");
    engine::LogCapture log;
    EXPECT_FALSE(GemMineSaveData::Load()->Active);
    EXPECT_EQ(GemMineSaveData::Load()->PushNotificationId, -1);
    EXPECT_EQ(GemMineTreasureSaveData::Load()->Amount, 0);
}

// The mine page's drawing.
class GemMinePageTest : public gemmine_test::GemMineTest {};

TEST_F(GemMinePageTest, TwelveGemsShowTenIconsAndCountAll) {
    // Set before the page is made, so the first cycle is already drawn with twelve gems.
    tab->GemAmount = 12;
    GemMineUI* page = MakePage({1});
    EXPECT_EQ(page->SaveData()->Gems.size(), 12u);
    EXPECT_EQ(page->SpawnedGems().size(), 10u);
    // With a single kind worth 1, the value equals the number of gems, so the two without an icon
    // are counted too.
    EXPECT_EQ(page->CalcGemAmount(1.0f), 12);
}

TEST_F(GemMinePageTest, TheCartShowsAGemImageForEachFifthOfItsPath) {
    GemMineUI* page = MakePage();
    engine::GameObject* cart = engine::GameObject::Create("Cart", page->transform());
    page->Cart = cart->AddComponent<engine::RectTransform>();
    // Replaces the list with four images made here, so the test knows exactly which ones can be
    // shown.
    page->CartGems.clear();
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* image = engine::GameObject::Create("CartGem", cart->transform());
        image->AddComponent<engine::RectTransform>();
        page->CartGems.emplace_back(image->AddComponent<engine::Image>());
    }
    // Image i appears once the cart reaches (i + 1) / 5 of the path: 0.19 is just short of the
    // first, 0.5 shows two and 0.8 all four. The end of the path adds no fifth, as there are four
    // images.
    const struct {
        float at;
        int shown;
    } cases[] = {{0.0f, 0}, {0.19f, 0}, {0.5f, 2}, {0.8f, 4}, {1.0f, 4}};
    for (const auto& c : cases) {
        page->SetCartPosition(c.at);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(page->CartGems[static_cast<std::size_t>(i)]->gameObject()->activeSelf(),
                      i < c.shown)
                << c.at << " image " << i;
    }
}

TEST_F(GemMinePageTest, TimesReadInDaysOrAsAClock) {
    GemMineUI* page = MakePage();
    // Comes before DrawTime, whose text contains the words for day and days.
    page->Localization();
    // From one day up the text gives whole days and drops the hours, so 1 day and 2 hours reads as
    // 1 Day. Below that it is a clock, and zero changes the colour.
    const struct {
        std::int64_t ticks;
        const char* text;
    } cases[] = {
        {3 * kDay + 4 * kHour, "<Color=Green>3 Days</Color>"},
        {kDay + 2 * kHour, "<Color=Green>1 Day</Color>"},
        {5 * kHour + 3 * engine::TimeSpan::TicksPerMinute + 9 * engine::TimeSpan::TicksPerSecond,
         "<Color=Green>05:03:09</Color>"},
        {0, "<Color=#B40000FF>00:00:00</Color>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(page->DrawTime(engine::TimeSpan(c.ticks)), c.text) << c.ticks;
}

TEST_F(GemMinePageTest, TheTextsShowTheReadyGemsAndTheNextGem) {
    // One kind worth 1 keeps the texts the same whichever kinds are drawn.
    GemMineUI* page = MakePage({1});
    auto text = [page](const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name, page->transform());
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<engine::Text>();
    };
    page->InCardText = text("InCard");
    page->NextGemTimeText = text("NextGem");
    page->RemainingTimeText = text("Remaining");
    page->Cart = text("Cart")->GetComponent<engine::RectTransform>();
    page->Localization();
    engine::tween::Tweens::KillAll();  // the cart stands at the fill progress

    // 30 % of 24 hours is 7.2 hours. One gem is ready at 4.8 and the next comes at 9.6, so 2.4
    // hours are left for it and 16.8 for the whole cycle.
    now += static_cast<std::int64_t>(0.3 * 24.0 * static_cast<double>(kHour));
    page->SetUIInformation();
    EXPECT_EQ(page->InCardText->text(), "<Color=Green>1/5</Color>");
    EXPECT_EQ(page->NextGemTimeText->text(), "<Color=Green>02:24:00</Color>")
        << "the second gem is ready at 40 %";
    EXPECT_EQ(page->RemainingTimeText->text(), "<Color=Green>16:48:00</Color>");

    // 31.2 hours in total, past the end of the cycle: all five gems are ready and the wait stays
    // at zero instead of going negative.
    now += 24 * kHour;
    page->SetUIInformation();
    EXPECT_EQ(page->InCardText->text(), "<Color=Green>5/5</Color>");
    EXPECT_EQ(page->NextGemTimeText->text(), "<Color=#B40000FF>00:00:00</Color>");
}

TEST_F(GemMinePageTest, TheChestButtonAnswersOnlyWhileActiveAndPulsesOnce) {
    engine::GameObject* root = engine::GameObject::Create("TreasureButton");
    // The button and the images are assigned while the object is inactive, so they are in place
    // when it is enabled.
    root->SetActive(false);
    root->AddComponent<engine::RectTransform>();
    auto* press = root->AddComponent<Quorvale::UI::UIButton>();
    auto* chest = root->AddComponent<Quorvale::Hub::GemMineTreasureButton>();
    chest->UIButton = press;
    for (auto field : {&Quorvale::Hub::GemMineTreasureButton::TimeImage,
                       &Quorvale::Hub::GemMineTreasureButton::PulseImage}) {
        engine::GameObject* image = engine::GameObject::Create("Image", root->transform());
        image->AddComponent<engine::RectTransform>();
        chest->*field = image->AddComponent<engine::Image>();
    }
    int taps = 0;
    chest->OnClick = [&taps] { ++taps; };
    root->SetActive(true);
    EXPECT_FALSE(chest->PulseImage->gameObject()->activeSelf());

    chest->SetTime(0.6f);
    // This is the chest button's own switch, not the game object's. Turning it off empties the
    // timer image, whatever SetTime gave it.
    chest->SetActive(false);
    EXPECT_FLOAT_EQ(chest->TimeImage->fillAmount(), 0.0f);
    // The press still arrives at the UI button; the chest button is what holds it back while
    // inactive.
    press->onClick.Invoke();
    EXPECT_EQ(taps, 0);
    chest->SetActive(true);
    press->onClick.Invoke();
    EXPECT_EQ(taps, 1);

    chest->DoPulse(0.0f);
    EXPECT_TRUE(chest->Pulsed);
    EXPECT_TRUE(chest->PulseImage->gameObject()->activeSelf());
    Frames(1.2f);
    EXPECT_FLOAT_EQ(chest->PulseImage->transform()->localScale().x, 2.0f);
    // Put back to 1 so that a second pulse would be visible as growth. It stays at 1, because
    // Pulsed is already set.
    chest->PulseImage->transform()->SetLocalScale({1, 1, 1});
    chest->DoPulse(0.0f);
    Frames(1.2f);
    EXPECT_FLOAT_EQ(chest->PulseImage->transform()->localScale().x, 1.0f) << "it pulses once";
}

}  // namespace
}  // namespace gem_mine_test
