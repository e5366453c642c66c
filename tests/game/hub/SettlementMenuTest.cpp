// A settlement's menu: the quest counts its level tabs keep in the one stored list of the
// building, the standing at which the rescue window opens, where the standing's arrow sits, and
// the quest pages' values that the settlement's level carries.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/hub/QuestTab.h"
#include "game/hub/SettlementUI.h"
#include "game/hub/api/ShopData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/governor/governorpage/SettlementQuestsTab.h"

namespace hub_test::settlement_menu_test {
namespace {

using Quorvale::Quests::SettlementQuestsTab;

// Shared by the registration below and the lookup in the arrow test, so the two cannot drift
// apart.
constexpr const char* kDivider = "Tests/SettlementDivider";
// A bare rectangle is enough, since the test only counts how many copies end up under the bar.
const engine::RegisterTemplate kDividerTemplate(kDivider, [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
});

class SettlementMenuTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Paths::SetDataDir(dataDir.path()); }
    // Resetting here clears the scene while the fixture's members, the data folder among them,
    // still exist.
    void TearDown() override { engine.Reset(); }
    // A level tab of the settlement "TestSettlement" with `quests` quest definitions.
    static std::shared_ptr<SettlementQuestsTab> Tab(int quests) {
        auto tab = std::make_shared<SettlementQuestsTab>();
        // All tabs made here carry the same save id, so two of them are two views of one stored
        // list.
        tab->SaveId = "TestSettlement";
        // Only the number of entries matters to the counts, so the same path is repeated and no
        // quest is loaded from it.
        tab->SettlementQuestData.assign(static_cast<std::size_t>(quests), "quests/governor/X");
        return tab;
    }

    engine::TempFolder dataDir{"settlementmenu"};
    engine::EngineTestHarness engine{1.0f / 30.0f};
};

// The event carries the index of the quest that was finished, not the new count. Unlocking one
// quest of level 2 raises (0, 2) while the count becomes 1. Unlocking all four of level 1 raises a
// single (3, 1), for the last quest, and not four events.
TEST_F(SettlementMenuTest, EachLevelCountsItsClaimsAndAllQuestsUnlockAtOnce) {
    auto tab = Tab(4);
    std::vector<std::pair<int, int>> raised;
    tab->OnQuestComplete.Add(this,
                             [&](int quest, int level) { raised.emplace_back(quest, level); });
    EXPECT_EQ(tab->GetCurrentQuest(2), 0) << "no record yet";
    EXPECT_FALSE(tab->AllQuestUnlocked(2));
    tab->UnlockQuest(2);
    EXPECT_EQ(tab->GetCurrentQuest(2), 1);
    EXPECT_EQ(tab->GetCurrentQuest(1), 0) << "levels are counted apart";
    tab->UnlockAllQuest(1);
    EXPECT_EQ(tab->GetCurrentQuest(1), 4);
    EXPECT_TRUE(tab->AllQuestUnlocked(1));
    EXPECT_FALSE(tab->AllQuestUnlocked(2));
    EXPECT_EQ(raised, (std::vector<std::pair<int, int>>{{0, 2}, {3, 1}}));
}

// Reads the real "hub/Havanna" content, so changed quest values there have to be matched here.
TEST_F(SettlementMenuTest, TheSettlementsLevelCarriesItsQuestPagesValues) {
    using Quorvale::Hub::QuestDailyTab;
    using Quorvale::Hub::QuestTab;
    // The kinds the catalogue registers for the settlement menus.
    RegisterContentTypes();
    // The tab types have to be known to the resources before the load that builds them.
    engine::Resources::RegisterType<SettlementQuestsTab>();
    engine::Resources::RegisterType<QuestTab>();
    engine::Resources::RegisterType<QuestDailyTab>();
    const auto havanna = engine::Resources::Load<Quorvale::Hub::ShopData>("hub/Havanna");
    ASSERT_NE(havanna, nullptr);
    // The three lookups pass the same 0 and differ only in the type asked for, so a level can hold
    // several kinds of tab side by side.
    const auto quests = havanna->GetMenuTab<QuestTab>(0);
    ASSERT_NE(quests, nullptr);
    EXPECT_EQ(quests->MinQuestAmount, 2);
    const auto daily = havanna->GetMenuTab<QuestDailyTab>(0);
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(havanna->GetMenuTab<SettlementQuestsTab>(0), nullptr) << "beside the governor's";

    struct Case {
        ProjectileType asked;
        ProjectileType type;
        float price;
    };
    // Fireball and Chain have entries with prices of their own. Scatter has none and falls back to
    // type None at a price of 1, so a caller can tell an unlisted kind by its type.
    for (const Case c : {Case{ProjectileType::Fireball, ProjectileType::Fireball, 1.5f},
                         Case{ProjectileType::Chain, ProjectileType::Chain, 1.25f},
                         Case{ProjectileType::Scatter, ProjectileType::None, 1.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.asked));
        const QuestDailyTab::UnlockInfo info = daily->GetFlagUnlockInfo(c.asked);
        EXPECT_EQ(info.Type, c.type);
        EXPECT_FLOAT_EQ(info.Price, c.price);
    }
    // Of two entries of one kind the first counts.
    QuestDailyTab twice;
    twice.Unlocks = {{ProjectileType::Chain, 2.0f}, {ProjectileType::Chain, 3.0f}};
    EXPECT_FLOAT_EQ(twice.GetFlagUnlockInfo(ProjectileType::Chain).Price, 2.0f);
}

// The calls alternate between the tabs to bring out lost updates. Level 0 goes to 1 and then 2
// through the first tab, level 1 to 1 and then 3 through the second. If either tab wrote back the
// list it had read at the start, the other's level would fall back to 0.
TEST_F(SettlementMenuTest, TwoLevelTabsOfOneBuildingShareOneList) {
    // Each tab was read before the other changed the list: neither puts back an older count.
    auto first = Tab(3);
    auto second = Tab(3);
    EXPECT_EQ(first->GetCurrentQuest(0), 0);
    EXPECT_EQ(second->GetCurrentQuest(1), 0);
    first->UnlockQuest(0);
    second->UnlockQuest(1);
    first->UnlockQuest(0);
    second->UnlockAllQuest(1);
    EXPECT_EQ(first->GetCurrentQuest(0), 2);
    EXPECT_EQ(second->GetCurrentQuest(0), 2);
    EXPECT_EQ(first->GetCurrentQuest(1), 3);
    EXPECT_EQ(second->GetCurrentQuest(1), 3);
}

// The edge lies at one twelfth: 6 x 0.08 = 0.48 rounds to 0, 6 x 1/12 = 0.5 also counts as 0, and
// 6 x 0.09 = 0.54 rounds to 1. The tie therefore must not round up, as std::lround would do.
TEST_F(SettlementMenuTest, TheRescueOpensWhenSixTimesTheStandingRoundsToNothing) {
    struct Case {
        float affinity;
        bool low;
    };
    for (const Case c : {Case{0.0f, true}, Case{0.08f, true}, Case{1.0f / 12.0f, true},
                         Case{0.09f, false}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.affinity);
        EXPECT_EQ(Quorvale::Hub::SettlementUI::AffinityIsLow(c.affinity), c.low);
    }
}

// The bar is 200 wide, so its ends lie 100 from the middle. The arrow stops at 98 on either side,
// 2 short of the edge, and a standing of 0.5 puts it at 0.
TEST_F(SettlementMenuTest, TheArrowStaysInsideTheBarWhileTheFillShowsTheStanding) {
    engine::GameObject* go = engine::GameObject::Create("Settlement");
    go->SetActive(false);
    auto* page = go->AddComponent<Quorvale::Hub::SettlementUI>();
    engine::GameObject* bar = engine::GameObject::Create("Bar", go->transform());
    bar->AddComponent<engine::RectTransform>()->SetSizeDelta({200.0f, 20.0f});
    page->BarFill = bar->AddComponent<engine::Image>();
    engine::GameObject* arrow = engine::GameObject::Create("Arrow", go->transform());
    auto* arrowRect = arrow->AddComponent<engine::RectTransform>();
    // The height is set to an odd value on purpose of the check below: moving the arrow may change
    // x but has to leave y at -15.
    arrowRect->SetAnchoredPosition({0.0f, -15.0f});
    page->Arrow = arrow->AddComponent<engine::Image>();
    page->AffinityDevideTemplate = engine::Templates::Find(kDivider);
    go->SetActive(true);
    // The dividers are there right after activation, without a frame being stepped.
    EXPECT_EQ(bar->transform()->childCount(), 5) << "one divider per relation kind";
    struct Case {
        float affinity;
        float arrowX;
    };
    for (const Case c : {Case{0.0f, -98.0f}, Case{1.0f, 98.0f}, Case{0.5f, 0.0f}}) {
        SCOPED_TRACE(c.affinity);
        page->SetAffinity(c.affinity);
        // The fill takes the standing as it is, so the inset that holds the arrow back must not be
        // applied to it.
        EXPECT_EQ(page->BarFill->fillAmount(), c.affinity);
        EXPECT_NEAR(arrowRect->anchoredPosition().x, c.arrowX, 1e-3f);
        EXPECT_EQ(arrowRect->anchoredPosition().y, -15.0f);
    }
}

}  // namespace
}  // namespace hub_test::settlement_menu_test
