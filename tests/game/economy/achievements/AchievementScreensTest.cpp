// The achievement pages, the completion banners, the building badge and the achievement-gated
// menu, over test catalogues and the game's card and banner templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/achievements/AchievementCompletedMenu.h"
#include "game/economy/achievements/AchievementCompletedUI.h"
#include "game/economy/achievements/AchievementNotificationUI.h"
#include "game/economy/achievements/AchievementTab.h"
#include "game/economy/achievements/AchievementUI.h"
#include "game/economy/achievements/DailyAchievementsUI.h"
#include "game/foundation/events/EconomyEvents.h"
#include "game/hub/api/ShopUpgrade.h"
#include "game/presentation/menus/MenuManager.h"
#include "tests/game/economy/achievements/AchievementsFixture.h"

namespace achievements_test::achievement_screens_test {
namespace {

using State = Quorvale::Quests::GovernorQuestItem::GovernorQuestState;
using Quorvale::Hub::MenuBaseData;

// One level for each target, each paying 10 gold. The name is set as well as the id, since
// Building makes its reference paths from the name.
std::shared_ptr<AchievementData> Trade(const std::string& id, std::vector<int> targets) {
    std::vector<std::shared_ptr<AchievementConditionData>> levels;
    for (int target : targets) levels.push_back(Fixed<MoneyTradingData>(target, 10));
    auto data = Definition(id, std::move(levels));
    data->SetName(id);
    return data;
}

// A building whose levels list `tabs` (none: a level without an achievement tab).
std::shared_ptr<MenuBaseData> Building(
    const std::vector<std::vector<std::shared_ptr<AchievementData>>*>& tabs) {
    auto building = std::make_shared<MenuBaseData>();
    for (const auto* list : tabs) {
        // A null list still makes an upgrade, only without a tab, so the levels after it keep
        // their position.
        auto upgrade = std::make_shared<Quorvale::Hub::ShopUpgrade>();
        if (list) {
            auto tab = std::make_shared<AchievementTab>();
            for (const auto& definition : *list) {
                // The reference gets a path made from the name, and the definition is then put in
                // directly.
                ResourceAchievementData reference("achievements/" + definition->name());
                reference.SetValue(definition);
                tab->Achievements.push_back(reference);
            }
            upgrade->MenuTabs.push_back(tab);
        }
        building->ShopUpgrades.push_back(upgrade);
    }
    return building;
}

class AchievementScreensTest : public AchievementsTest {
protected:
    // The time scale is global, and one test sets it to 0. Put back here and not at the end of
    // that test, it is restored even when an assertion leaves the body early.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        AchievementsTest::TearDown();
    }
    template <class Page>
    Page* MakePage(const std::shared_ptr<MenuBaseData>& building) {
        engine::GameObject* go = engine::GameObject::Create("Page");
        go->AddComponent<engine::RectTransform>();
        // The object is inactive while the page is added and wired, so that whatever the page does
        // on being enabled finds its prefab and parents set.
        go->SetActive(false);
        auto* page = go->AddComponent<Page>();
        page->AchievementPrefab = engine::Templates::Find("UI/AchievementCard");
        page->Content = engine::GameObject::Create("Normal", go->transform())->transform();
        // Only the daily page has these members. A plain `if` would not compile for the other page
        // type.
        if constexpr (std::is_same_v<Page, DailyAchievementsUI>) {
            page->AchievemenBigPrefab = engine::Templates::Find("UI/AchievementCardLarge");
            page->AchievemenBigContent =
                engine::GameObject::Create("Big", go->transform())->transform();
            page->TimeText = go->AddComponent<engine::Text>();
        }
        go->SetActive(true);
        // The building comes last, when the page is active and can draw its cards. It may be null,
        // as for the daily page, which takes its cards from the daily set.
        page->SetMenuData(building);
        return page;
    }
    // The index is the card's number on the page, counted from 0 across the building's levels. It
    // is not checked, so a test has to assert the number of cards first.
    static AchievementItemUI* Card(AchievementUI* page, int index) {
        return page->_achievementItems[static_cast<std::size_t>(index)].AchievemenItem.Get();
    }
    // Looked up by id at each use. A claim may put another record in place, so a pointer kept from
    // before it could show the level already claimed.
    std::shared_ptr<AchievementCondition> Record(const std::string& id) {
        return AchievementManager::GetAchievementCondition(id);
    }
};

// The second level has no tab, yet the numbers run on: A, B and C are 0 to 2, D and E are 3 and 4.
// A click passes only such a number, so a gap or a restart of the count at a level would claim the
// wrong achievement.
TEST_F(AchievementScreensTest, CardsAreNumberedAcrossTheLevelsAndAClickClaimsTheCardsAchievement) {
    std::vector<std::shared_ptr<AchievementData>> first{Trade("A", {100}), Trade("B", {100}),
                                                        Trade("C", {100})};
    std::vector<std::shared_ptr<AchievementData>> third{Trade("D", {50}), Trade("E", {500})};
    // The manager needs the definitions of both levels in one catalogue, while the building lists
    // them level by level.
    std::vector<std::shared_ptr<AchievementData>> all = first;
    all.insert(all.end(), third.begin(), third.end());
    Make(all);
    Frames(1.2f);
    auto* page = MakePage<AchievementUI>(Building({&first, nullptr, &third}));
    ASSERT_EQ(page->_achievementItems.size(), 5u);
    EXPECT_EQ(page->CardAchievementIds(), (std::vector<std::string>{"A", "B", "C", "D", "E"}));

    // The sale counts for the five records alike: 60 meets D's target of 50 and leaves the 100s
    // and the 500 open.
    EconomyEvents::SellItems(60);  // D reaches its target, the others do not
    EXPECT_EQ(Card(page, 3)->CurrentState, State::Claim) << "redrawn when D advanced";
    EXPECT_EQ(Card(page, 0)->CurrentState, State::Active);
    const int gold = account->HardCurrency();
    // A stands at 60 of 100, so this click must neither pay nor hold the lock, or the click on D
    // after it would be lost.
    page->OnAchievementClick(0);  // not claimable: nothing
    page->OnAchievementClick(3);
    page->OnAchievementClick(3);  // a second quick click while the claim runs
    Frames(1.5f);
    EXPECT_EQ(account->HardCurrency(), gold + 10) << "claimed once";
    EXPECT_TRUE(Record("D")->IsComplete());
    // The lock that swallowed the second click has to be free again after the claim, otherwise no
    // further card on the page could be claimed.
    EXPECT_FALSE(page->_lockClaimButton);
    EXPECT_EQ(Card(page, 3)->CurrentState, State::Finished) << "redrawn after the claim";
}

// Three cards in three conditions: one on its second level, one waiting for its claim and one
// complete. The single sale of 17 and the two claims bring them there.
TEST_F(AchievementScreensTest, ACardShowsItsRecordsStateProgressAndStars) {
    Make({Trade("Three", {10, 10, 30}), Trade("Two", {10, 20}), Trade("Done", {5})});
    Frames(1.2f);
    std::vector<std::shared_ptr<AchievementData>> list{
        AchievementManager::GetAchievementData("Three"),
        AchievementManager::GetAchievementData("Two"),
        AchievementManager::GetAchievementData("Done")};
    // Three reaches 10 and keeps 7 after its claim, Two stands at 17 of 10 unclaimed, and Done
    // passes its only target of 5.
    EconomyEvents::SellItems(17);
    Record("Three")->Claim({}, {});
    Record("Done")->Claim({}, {});
    Frames(1.5f);
    ASSERT_EQ(Record("Three")->CurrentStar, 1);
    ASSERT_TRUE(Record("Done")->IsComplete());
    // 7 of 10 on the second level; the bar fills over 1 s even while the game is paused.
    engine::Time::SetTimeScale(0.0f);
    // Made after the clock was stopped, so that the fill of the bars runs wholly while the game is
    // paused.
    auto* page = MakePage<AchievementUI>(Building({&list}));
    AchievementItemUI* three = Card(page, 0);
    AchievementItemUI* two = Card(page, 1);
    AchievementItemUI* done = Card(page, 2);

    EXPECT_EQ(three->ProgressAmountText->text(), "7/10");
    // Half a second into a fill of one second, the bar must be under way but not at its end. The
    // further 0.7 s below takes it past the full second to 7/10.
    Frames(0.5f);
    EXPECT_GT(three->ProgressSilderImage->fillAmount(), 0.01f);
    EXPECT_LT(three->ProgressSilderImage->fillAmount(), 0.69f) << "still filling";
    Frames(0.7f);
    EXPECT_NEAR(three->ProgressSilderImage->fillAmount(), 0.7f, 0.01f);
    // The text shows the amount as it is and does not cut it off at the target.
    EXPECT_EQ(two->ProgressAmountText->text(), "17/10");
    EXPECT_EQ(two->CurrentState, State::Claim);
    EXPECT_TRUE(two->QuestButton->Interactable());

    // One row for each star looked at: the card, the star's place on it, whether it is visible and
    // whether it has the earned colour. Three has claimed one level, so only its first star is
    // earned. Two has two levels and shows no stars.
    struct Star {
        AchievementItemUI* card;
        int index;
        bool shown;
        bool earned;
    };
    for (const Star& s : {Star{three, 0, true, true}, Star{three, 1, true, false},
                          Star{three, 2, true, false}, Star{two, 0, false, false}}) {
        engine::Image* star = s.card->StartsImage[static_cast<std::size_t>(s.index)].Get();
        EXPECT_EQ(star->gameObject()->activeSelf(), s.shown) << s.index;
        EXPECT_EQ(star->color(), s.earned ? s.card->StartActive : s.card->StartsInActive)
            << s.index;
    }

    // The finished card changes as a whole: state, text, icon, no progress bar, and a button that
    // takes no clicks.
    EXPECT_EQ(done->CurrentState, State::Finished);
    EXPECT_EQ(done->StateTextData().Value,
              engine::LocalizationManager::GetTranslation("General/Complete"));
    EXPECT_FALSE(done->ProgressBarGroup->activeSelf());
    EXPECT_FALSE(done->QuestButton->Interactable());
    EXPECT_EQ(done->MissionIconImage->sprite(), done->IconComplete);
}

// A record that asks for the large form gets both the large prefab and the large parent. The two
// are checked together, since a large card in the normal list or the reverse would break the
// layout.
TEST_F(AchievementScreensTest, TheDailyPageShowsTheChecklistLargeAndCountsDownTheSet) {
    auto all = std::make_shared<CompleteAllAchievementsDailyData>();
    all->Rewards = {Gold(100)};
    Make({}, {Definition("Trade", {Fixed<MoneyTradingData>(10)}), Definition("All", {all}, false)});
    Frames(1.2f);
    const std::int64_t end = DailySet().front()->DailyEndTime;
    // Places the clock 2 hours, 5 minutes and 9 seconds before the end. The clock counts
    // 10,000,000 ticks to the second, so a minute is 600,000,000.
    now = end - (2 * kHour + 5 * 600'000'000LL + 9 * 10'000'000LL);
    auto* page = MakePage<DailyAchievementsUI>(nullptr);
    page->MenuUpdate();
    ASSERT_EQ(page->_achievementItems.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const bool big = DailySet()[i]->CanShowOnlyBigUI();
        const auto& info = page->_achievementItems[i];
        EXPECT_EQ(info.parent.Get(), big ? page->AchievemenBigContent.Get() : page->Content.Get());
        EXPECT_EQ(info.prefab == page->AchievemenBigPrefab, big);
    }
    EXPECT_EQ(page->TimeText->text(), "02:05:09");
    // Five ticks past the end the time left is negative, and the text must stop at zero. The
    // manager's Update is not run in between, so the old set is still the one shown.
    now = end + 5;  // the set has ended; the next frame's check replaces it
    page->UpdateTimeText();
    EXPECT_EQ(page->TimeText->text(), "00:00:00");
}

TEST_F(AchievementScreensTest, ChecklistRowsAreReusedAndGoWhenTheCardIsDisabled) {
    engine::GameObject* go =
        engine::Object::Instantiate(engine::Templates::Find("UI/AchievementCardLarge"));
    auto* card = go->GetComponent<AchievementItemUI>();
    // Five rows first and three afterwards, so that the second call has fewer entries than there
    // are rows.
    std::vector<ConditionInfo> five(5, ConditionInfo{"row", false});
    card->AddConditions(five);
    ASSERT_EQ(card->conditionItems.size(), 5u);
    EXPECT_TRUE(card->Footer->activeSelf());
    // The row pointers are kept to compare identity: equal texts alone would not show whether the
    // rows were reused or built again.
    std::vector<AchievementConditionItemUI*> rows;
    for (auto& row : card->conditionItems) rows.push_back(row.Get());
    // The first three rows take the new texts and marks, and the list stays at five.
    card->AddConditions({{"a", true}, {"b", false}, {"c", true}});
    ASSERT_EQ(card->conditionItems.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(card->conditionItems[i].Get(), rows[i]) << "reused";
    EXPECT_EQ(rows[0]->TitleText->text(), "a");
    EXPECT_TRUE(rows[0]->Complete->activeSelf());
    EXPECT_EQ(rows[3]->TitleText->text(), "row") << "rows beyond the list are left as they were";
    // Disabling the card empties its list and hides the footer, so a card shown again later starts
    // without the rows of its last use.
    go->SetActive(false);
    EXPECT_TRUE(card->conditionItems.empty());
    EXPECT_FALSE(card->Footer->activeSelf());
    // A frame passes before the search, which then looks for row objects under the card itself. An
    // empty list alone would not show that the objects were gone.
    engine::Engine::Frame(0.1f);
    go->SetActive(true);
    EXPECT_EQ(go->GetComponentsInChildren<AchievementConditionItemUI>(true).size(), 0u);
}

class BannerTest : public AchievementScreensTest {
protected:
    // The default template is set while the object is inactive, so it is there before the host is
    // enabled. With `withDefault` false only an achievement's own template is left to use.
    AchievementCompletedUI* Host(bool withDefault = true) {
        engine::GameObject* go = engine::GameObject::Create("Banners");
        go->AddComponent<engine::RectTransform>();
        go->SetActive(false);
        auto* host = go->AddComponent<AchievementCompletedUI>();
        if (withDefault) host->DefaultUIElement = engine::Templates::Find("UI/AchievementBanner");
        go->SetActive(true);
        return host;
    }
    // An entry of the list may have no banner yet, or one that has faded and been switched off, so
    // both are tested. A null result means that nothing is on the screen.
    static AchievementCompletedUIElement* Shown(AchievementCompletedUI* host) {
        for (const auto& info : host->_UIElementInfoList)
            if (info.Instantiate && info.Instantiate->gameObject()->activeSelf())
                return info.Instantiate.Get();
        return nullptr;
    }
};

// One sale reaches a level of both achievements, which queues two banners in the same frame. The
// test then follows the timing: the first fades out, about a second passes, and the second
// appears.
TEST_F(BannerTest, TwoLevelsReachedInOneFrameShowOneBannerAfterTheOther) {
    Make({Trade("First", {10, 20, 30}), Trade("Second", {10, 20})});
    Frames(1.2f);
    AchievementCompletedUI* host = Host();
    EconomyEvents::SellItems(12);  // both reach their first level now
    AchievementManager::OnAchievementComplete.Invoke(Record("First").get());  // reported again
    // Two entries while the first banner is already up: an entry stays in the queue as long as its
    // banner is shown and leaves it once that has faded, as the later count of 1 shows.
    ASSERT_EQ(host->_achievementQueue.size(), 2u) << "one record is queued once";
    AchievementCompletedUIElement* banner = Shown(host);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->TitleText->text(), Record("First")->AchievementData->Title());
    EXPECT_EQ(banner->ProgressText->text(), "12/10");
    Frames(1.1f);
    // Level 0 of 3 just reached: one star earned, the bar at a third.
    EXPECT_TRUE(banner->Stars[0].Star->gameObject()->activeSelf());
    EXPECT_TRUE(banner->Stars[1].StarBg->gameObject()->activeSelf());
    EXPECT_NEAR(banner->ProgressImage->fillAmount(), 1.0f / 3.0f, 0.01f);
    Frames(3.0f);  // 4.1 s: faded out
    EXPECT_EQ(Shown(host), nullptr);
    EXPECT_EQ(host->_achievementQueue.size(), 1u);
    // 4.9 s after the sale, still inside the pause between the banners. The next 0.3 s goes past
    // its end.
    Frames(0.8f);
    EXPECT_EQ(Shown(host), nullptr) << "1 s between the banners";
    Frames(0.3f);
    ASSERT_NE(Shown(host), nullptr);
    EXPECT_EQ(Shown(host)->TitleText->text(), Record("Second")->AchievementData->Title());
    EXPECT_FALSE(Shown(host)->Stars[0].Star->gameObject()->activeSelf()) << "two levels: no stars";
    EXPECT_TRUE(Shown(host)->NoStarsImage->gameObject()->activeSelf());
    // Long enough for the second banner to run its whole course and take the last entry off the
    // queue.
    Frames(5.5f);
    EXPECT_TRUE(host->_achievementQueue.empty());
}

// The level passed in is the index of the one just reached, counted from 0, so index 1 of 3 means
// two stars earned and a bar at 2/3. Each place shows either the star or its background, not both.
TEST_F(BannerTest, TheStarsEarnedCountTheLevelJustReached) {
    engine::GameObject* go =
        engine::Object::Instantiate(engine::Templates::Find("UI/AchievementBanner"));
    auto* banner = go->GetComponent<AchievementCompletedUIElement>();
    banner->SetProgress(true, 1, 3);
    Frames(1.1f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(banner->Stars[i].Star->gameObject()->activeSelf(), i < 2) << i;
        EXPECT_EQ(banner->Stars[i].StarBg->gameObject()->activeSelf(), i >= 2) << i;
    }
    EXPECT_NEAR(banner->ProgressImage->fillAmount(), 2.0f / 3.0f, 0.01f);
    EXPECT_FALSE(banner->NoStarsImage->gameObject()->activeSelf());
}

// Bare has no template of its own and the host has no default, so its banner cannot be made. It
// stands first in the catalogue, which puts it ahead of Own: an entry that stuck in the queue
// would keep Own from ever showing.
TEST_F(BannerTest, ABannerWithoutATemplateIsLoggedAndTheNextOneShown) {
    auto own = Trade("Own", {10});
    own->AchievementUIPrefab = engine::Templates::Find("UI/AchievementBanner");
    Make({Trade("Bare", {10}), own});
    Frames(1.2f);
    AchievementCompletedUI* host = Host(false);
    // Must exist before the sale, because the error is logged while the sale's events run and is
    // looked for with no frame in between.
    engine::LogCapture log;
    EconomyEvents::SellItems(10);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UIElement is NULL"));
    // Goes past the one second that lies between two banners.
    Frames(1.1f);
    ASSERT_NE(Shown(host), nullptr) << "the queue went on";
    EXPECT_EQ(Shown(host)->TitleText->text(), own->Title());
}

TEST_F(AchievementScreensTest, TheBadgeLightsWhileAnAchievementOfTheBuildingCanBeClaimed) {
    std::vector<std::shared_ptr<AchievementData>> list{Trade("One", {10})};
    Make(list);
    Frames(1.2f);
    engine::GameObject* go = engine::GameObject::Create("Button");
    go->AddComponent<engine::RectTransform>();
    // Inactive until the icon and the button are set, so that the badge is not enabled half wired.
    go->SetActive(false);
    auto* button = go->AddComponent<Quorvale::UI::UIButton>();
    auto* badge = go->AddComponent<AchievementNotificationUI>();
    badge->Icon =
        engine::GameObject::Create("Icon", go->transform())->AddComponent<engine::Image>();
    badge->Button = button;
    go->SetActive(true);
    badge->SetMenuData(Building({&list}));
    EXPECT_FALSE(badge->Icon->gameObject()->activeSelf());
    EconomyEvents::SellItems(10);
    EXPECT_TRUE(HasClaimableAchievement(*badge->MenuData()));
    EXPECT_TRUE(badge->Icon->gameObject()->activeSelf()) << "lit when the level is reached";
    button->SetSelected(true);
    // Called by hand so that the badge looks at the button again. It judges the building's
    // achievements as a whole, so no particular record has to be passed.
    badge->OnUpdateAchievement(nullptr);
    EXPECT_FALSE(badge->Icon->gameObject()->activeSelf()) << "hidden while the button is selected";
    button->SetSelected(false);
    badge->OnUpdateAchievement(nullptr);
    EXPECT_TRUE(badge->Icon->gameObject()->activeSelf());
    Record("One")->Claim({}, {});
    Frames(1.5f);
    EXPECT_TRUE(Record("One")->IsComplete());
    // After the last claim the amount is still at the target, so comparing the two would keep the
    // badge lit for good. The badge has to go by whether the level can be claimed.
    EXPECT_GE(Record("One")->CurrentAmount(), 10) << "the amount still meets the target";
    EXPECT_FALSE(badge->Icon->gameObject()->activeSelf()) << "claimed: not lit";
}

// With CompleteAll off, the first achievement to fire is enough to open the menu. With it on, both
// must have fired. The achievements still open are those left in conditionsLeft, and reaching the
// target is enough to leave it, without a claim.
TEST_F(AchievementScreensTest, TheGatedMenuWatchesTheAchievementsLeftAndOpensOnceTheyFire) {
    struct Case {
        bool completeAll;
        int sales;  // gold of sales: 10 fires the first, 20 both
        bool opens;
    };
    int round = 0;
    for (const Case& c : {Case{false, 10, true}, Case{true, 10, false}, Case{true, 20, true}}) {
        // New ids in each round, so that a record saved in one round is not found again by the
        // next.
        const std::string tag = std::to_string(round++);
        auto first = Trade("First" + tag, {10});
        auto second = Trade("Second" + tag, {20});
        Make({first, second});
        Frames(1.2f);
        engine::GameObject* go = engine::GameObject::Create("Gate");
        go->SetActive(false);
        auto* gate = go->AddComponent<AchievementCompletedMenu>();
        gate->requiredAchievements = {first, second};
        gate->ShowOnComplete = {true, true};
        gate->MenuId = "Nowhere";
        gate->CompleteAll = c.completeAll;
        go->SetActive(true);
        // Called directly, after the fields are set, and followed by a check that both
        // achievements are being watched before the sale.
        gate->Initialize();
        ASSERT_EQ(gate->conditionsLeft.size(), 2u);
        EconomyEvents::SellItems(c.sales);
        // Sales of 10 reach only the first target and leave one achievement. Sales of 20 reach
        // both and leave none.
        EXPECT_EQ(gate->conditionsLeft.size(), c.sales >= 20 ? 0u : 1u) << c.completeAll;
        EXPECT_EQ(gate->MenuPending(), c.opens) << c.completeAll;
        // The gate goes before the manager whose achievements it watches, and the tweens are ended
        // too, so that nothing from this round runs on into the next.
        engine::Object::DestroyImmediate(go);
        engine::tween::Tweens::KillAll();
        Destroy();
    }
    // Everything complete at start: nothing is watched.
    auto done = Trade("Done", {1});
    Make({done});
    Frames(1.2f);
    EconomyEvents::SellItems(1);
    // Reaching the target is not enough for this part: the record is complete only once its one
    // level has been claimed, and the gate has to find it so when it starts.
    Record("Done")->Claim({}, {});
    Frames(1.5f);
    engine::GameObject* go = engine::GameObject::Create("Gate");
    auto* gate = go->AddComponent<AchievementCompletedMenu>();
    gate->requiredAchievements = {done};
    gate->ShowOnComplete = {false};
    gate->Initialize();
    // The gate knows at once that the work is done and watches nothing, yet with its flag in
    // ShowOnComplete set to false no menu is waiting to open.
    EXPECT_TRUE(gate->allCompleted);
    EXPECT_TRUE(gate->conditionsLeft.empty());
    EXPECT_FALSE(gate->MenuPending());
}

}  // namespace
}  // namespace achievements_test::achievement_screens_test
