// The lobby's division screens and season reward screen over a small division table: the
// weekly countdown on the injected clock, the blocks opened in index mode, the badge, and the
// season reward listed, claimed (or refused) and handed to the treasure room, busy or not.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/net/account/NetworkAccount.h"
#include "game/net/divisions/league/DivisionScreens.h"
#include "game/net/divisions/league/LeaguePanel.h"
#include "game/net/divisions/league/SeasonRewardUI.h"
#include "game/net/library/NetworkEvents.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/profile/account/Account.h"
#include "tests/game/economy/RewardsFixture.h"
#include "tests/game/net/BackendFakes.h"

namespace division_screens_test {
namespace {

using namespace Quorvale::Divisions;
using engine::GameObject;
using engine::Ref;
namespace net = Tindrel::Networking;

// An empty treasure suits gold and gems; in this table the chest tier is the one that passes a
// name.
DivisionsTierRewardData Reward(RewardType type, int amount, std::string treasure = "") {
    DivisionsTierRewardData r;
    r.RewardType = type;
    r.Amount = amount;
    r.TreasureID = std::move(treasure);
    return r;
}

// The shipped layout, small: the entry division (tier 0), then four divisions of three tiers
// (indices 1-12), 100 rating points a tier from 1000. Tier 0 pays gold 100, tier 1 gold 200,
// tier 2 a "Normal" chest, tier 3 gems 5; the rest gold 12000.
std::shared_ptr<DivisionsData> Table() {
    auto table = std::make_shared<DivisionsData>();
    DivisionsTierData entry;
    entry.ID = "Recruit";
    // The entry division ends at 1000, exactly where D1 begins (700 + 300 * 1), so the rating
    // ranges join without a gap.
    entry.EloMaxValue = 1000;
    DivisionsTierEntry zero;
    zero.Index = 0;
    zero.EloWinRankValue = 1000;
    zero.Rewards = {Reward(RewardType::Gold, 100)};
    entry.Entries = {zero};
    table->TierData.push_back(entry);
    for (int d = 1; d <= 4; ++d) {
        DivisionsTierData division;
        division.ID = "D" + std::to_string(d);
        // Each division spans 300 points: D1 is 1000-1300, D2 1300-1600, D3 1600-1900 and D4
        // 1900-2200.
        division.EloMinValue = 700 + 300 * d;
        division.EloMaxValue = 1000 + 300 * d;
        for (int t = 0; t < 3; ++t) {
            DivisionsTierEntry tier;
            // Indices run on across divisions and start at 1 because the entry tier holds 0: d=1,
            // t=0 gives 1, d=2, t=2 gives 6 and d=4, t=2 gives 12.
            tier.Index = 3 * (d - 1) + t + 1;
            tier.TitleAppendix = std::string(t + 1, 'I');
            tier.EloLoseRankValue = division.EloMinValue + 100 * t;
            // A tier is won where the next one starts, so index 6 (lose 1500) has win 1600. Index
            // 12 has no tier above it and takes -1 instead of 2200.
            tier.EloWinRankValue = tier.Index == 12 ? -1 : tier.EloLoseRankValue + 100;
            // The first three tiers each pay a different kind of reward, so a season reward of 3
            // covers gold, a chest and gems together. Changing them changes the tile texts and
            // balances expected further down.
            tier.Rewards = {tier.Index == 1   ? Reward(RewardType::Gold, 200)
                            : tier.Index == 2 ? Reward(RewardType::Chest, 1, "Normal")
                            : tier.Index == 3 ? Reward(RewardType::Gems, 5)
                                              : Reward(RewardType::Gold, 12000)};
            division.Entries.push_back(tier);
        }
        table->TierData.push_back(division);
    }
    return table;
}

// Adds the division table, a fake backend and the network handler to the rewards fixture, whose
// account, loader and counters the tests read. The base is set up first and torn down last, so the
// additions here always sit inside its lifetime.
class DivisionScreensTest : public economy_test::RewardsTest {
protected:
    static constexpr const char* kTile = "Test/SeasonTile";
    void SetUp() override {
        RewardsTest::SetUp();
        db->DivisionsData = Table();
        // The fixture keeps its own pointer to the backend, since the tests read the requests from
        // it and play the server by calling Reply.
        backend_ = std::make_shared<nettest::FakeBackend>();
        net::NetworkGameHandler::SetBackend(backend_);
        handler_ =
            GameObject::Create("NetworkGameHandler")->AddComponent<net::NetworkGameHandler>();
    }
    void TearDown() override {
        // Runs after every test, including those that never called SeasonScreen and so registered
        // no tile.
        engine::Templates::Unregister(kTile);
        // The countdown test installs a clock that captures a local of its body by reference. That
        // local is gone by now, so the clock has to be replaced before anything in the base
        // teardown could ask for the time.
        engine::DateTime::SetClock({});
        RewardsTest::TearDown();
    }

    // Tests write the divisions and the season reward straight into this shared instance, and do
    // so before they activate the screen that shows them.
    net::NetworkAccount& Account() { return net::NetworkAccount::Instance(); }

    // The season reward screen with its pages and a tile template, inactive until opened.
    net::SeasonRewardUI* SeasonScreen() {
        GameObject* root = GameObject::Create("SeasonReward");
        // Inactive from the start, so that the pages, texts and tile template are all wired before
        // the screen first becomes active.
        root->SetActive(false);
        auto* screen = root->AddComponent<net::SeasonRewardUI>();
        GameObject* rank = GameObject::Create("RankPage", root->transform());
        screen->RankPage = Ref<GameObject>(rank);
        screen->RankCG = Ref<engine::CanvasGroup>(rank->AddComponent<engine::CanvasGroup>());
        screen->RankTier = Ref<engine::Text>(
            GameObject::Create("Tier", rank->transform())->AddComponent<engine::Text>());
        GameObject* rewards = GameObject::Create("RewardPage", root->transform());
        rewards->SetActive(false);
        screen->RewardPage = Ref<GameObject>(rewards);
        screen->RewardCG = Ref<engine::CanvasGroup>(rewards->AddComponent<engine::CanvasGroup>());
        GameObject* tiles = GameObject::Create("Tiles", rewards->transform());
        screen->Container = Ref<engine::Transform>(tiles->transform());
        // The builder gives each tile its own Amount text, which Tiles() reads back later.
        engine::Templates::Register(kTile, [](GameObject& tile) {
            auto* item = tile.AddComponent<net::SeasonRewardItem>();
            item->Amount = Ref<engine::Text>(
                GameObject::Create("Amount", tile.transform())->AddComponent<engine::Text>());
        });
        // The lookup goes by key, so it has to follow the registration above.
        screen->Reward = engine::Templates::Find(kTile);
        return screen;
    }
    // Returns the tile texts in child order, so a comparison with a list checks the order of the
    // rewards as well as their amounts. Each child must carry a SeasonRewardItem with its Amount
    // set, as both are dereferenced unchecked.
    static std::vector<std::string> Tiles(net::SeasonRewardUI& screen) {
        std::vector<std::string> out;
        engine::Transform* tiles = screen.Container.Get();
        for (int i = 0; i < tiles->childCount(); ++i) {
            auto* item = tiles->GetChild(i)->gameObject()->GetComponent<net::SeasonRewardItem>();
            out.push_back(item->Amount.Get()->text());
        }
        return out;
    }

    std::shared_ptr<nettest::FakeBackend> backend_;
    net::NetworkGameHandler* handler_ = nullptr;
};

// The target is Monday 00:00 UTC. From Monday 2026-12-28 00:00:30 that is seven days less 30
// seconds, so a Monday already begun aims at the following one.
TEST_F(DivisionScreensTest, TheCountdownAimsAtTheComingMondayOnTheInjectedClock) {
    // 2026-12-28 is a Monday; 2027-01-03 a Sunday.
    struct Row {
        engine::DateTime now;
        const char* shown;
    };
    const std::vector<Row> rows = {
        {engine::DateTime(2026, 12, 28, 0, 0, 30, engine::DateTimeKind::Utc), "6d 23h 59m 30s"},
        // On a Sunday the reset is the next day, not the Monday eight days on.
        {engine::DateTime(2027, 1, 3, 12, 0, 0, engine::DateTimeKind::Utc), "0d 12h 0m 0s"},
        {engine::DateTime(2027, 1, 2, 23, 59, 59, engine::DateTimeKind::Utc), "1d 0h 0m 1s"},
    };
    for (const Row& row : rows) {
        engine::DateTime now = row.now;
        // Captured by reference, so the clock stands still however many frames run and moves when
        // the local is changed.
        engine::DateTime::SetClock([&now] { return now; });
        GameObject* go = GameObject::Create("Divisions");
        auto* overview = go->AddComponent<net::DivisionUI>();
        overview->TimerText = Ref<engine::Text>(
            GameObject::Create("Timer", go->transform())->AddComponent<engine::Text>());
        Frames(0.1f);
        EXPECT_EQ(overview->TimerText.Get()->text(), row.shown);
        // Removed at once, so that no countdown from this row is still running when the next row
        // sets its clock.
        engine::Object::DestroyImmediate(go);
    }
    // Past the reset the countdown rolls over to the next week by itself.
    engine::DateTime now(2027, 1, 3, 23, 59, 59, engine::DateTimeKind::Utc);
    // Replaces the clock of the last row, whose captured local ended with the loop.
    engine::DateTime::SetClock([&now] { return now; });
    auto* overview = GameObject::Create("Divisions")->AddComponent<net::DivisionUI>();
    overview->TimerText = Ref<engine::Text>(
        GameObject::Create("Timer", overview->transform())->AddComponent<engine::Text>());
    Frames(0.1f);
    EXPECT_EQ(overview->TimerText.Get()->text(), "0d 0h 0m 1s");
    // Three seconds on it is Monday 00:00:02, two seconds into the new week, which leaves 6d 23h
    // 59m 58s.
    now = now.AddSeconds(3);
    Frames(0.1f);
    EXPECT_EQ(overview->TimerText.Get()->text(), "6d 23h 59m 58s");
}

// With highest 5 the next tier is 6, in the second block (tiers 4-6), and tiers 1 to 5 are
// checked. With highest 12 there is no tier 13, so the last block stays open and all twelve rows
// are checked.
TEST_F(DivisionScreensTest, TheOverviewOpensTheBlockOfTheNextTierAndMarksTheTiersReached) {
    struct Row {
        int highest;
        std::vector<bool> open;
        int completeRows;  // rows checked, over all blocks
    };
    for (const Row& row : std::vector<Row>{{5, {false, true, false, false}, 5},
                                           {12, {false, false, false, true}, 12}}) {
        Account().HighestDivision = row.highest;
        GameObject* go = GameObject::Create("Divisions");
        // Held inactive until every block, row and check is wired and the highest division is in
        // the account.
        go->SetActive(false);
        auto* overview = go->AddComponent<net::DivisionUI>();
        std::vector<GameObject*> checks;
        for (auto& slot : overview->DivisionCategories) {
            GameObject* block = GameObject::Create("Block", go->transform());
            auto* rows = GameObject::Create("Rows", block->transform())
                             ->AddComponent<engine::RectTransform>();
            // The rows start 150 high, above the 100 that counts as open below, so a block passes
            // as closed because the screen shrank it.
            rows->SetSizeDelta({300, 150});
            auto* category = block->AddComponent<net::DivisionCategory>();
            category->Container = Ref<engine::RectTransform>(rows);
            for (auto& r : category->Rows) {
                auto* tierRow =
                    GameObject::Create("Row", rows->transform())->AddComponent<net::DivisionRow>();
                GameObject* check = GameObject::Create("Check", tierRow->transform());
                checks.push_back(check);
                tierRow->CompletedCheck = Ref<GameObject>(check);
                r = Ref<net::DivisionRow>(tierRow);
            }
            slot = Ref<net::DivisionCategory>(category);
        }
        go->SetActive(true);
        // The heights are read after a full second of frames, which gives the blocks time to reach
        // their final size.
        Frames(1.0f);
        std::vector<bool> open;
        for (auto& slot : overview->DivisionCategories)
            open.push_back(slot.Get()->Container.Get()->sizeDelta().y > 100.0f);
        EXPECT_EQ(open, row.open) << "highest " << row.highest;
        int complete = 0;
        // Checks in closed blocks count too: with highest 5, three of the five lie in the first
        // block, which is shut.
        for (GameObject* check : checks) complete += check->activeSelf() ? 1 : 0;
        EXPECT_EQ(complete, row.completeRows) << "highest " << row.highest;
        engine::Object::DestroyImmediate(go);
        Frames(0.1f);
    }
}

// Index 7 is the first tier of the third division, (7 - 1) / 3 = 2, hence effect 2. For 0 and -1
// the expected effect is -1, which matches no i, so all four must stay off.
TEST_F(DivisionScreensTest, TheBadgeShowsTheEffectOfTheCurrentDivisionAndNoneAtTheEntry) {
    for (const auto& [index, effect] :
         std::vector<std::pair<int, int>>{{0, -1}, {-1, -1}, {7, 2}}) {
        Account().CurrentDivision = index;
        GameObject* go = GameObject::Create("Badge");
        go->SetActive(false);
        auto* badge = go->AddComponent<net::DivisionRank>();
        std::vector<GameObject*> effects;
        for (int i = 0; i < 4; ++i) {
            effects.push_back(GameObject::Create("Effect", go->transform()));
            // Effects start switched off, so one found active was turned on by the badge.
            effects.back()->SetActive(false);
            badge->RankEffects.emplace_back(effects.back());
        }
        go->SetActive(true);
        Frames(0.1f);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(effects[static_cast<std::size_t>(i)]->activeSelf(), i == effect)
                << "index " << index << " effect " << i;
        engine::Object::DestroyImmediate(go);
    }
}

// A season reward of 3 pays tiers 0 to 3 together: gold 100 + 200, one "Normal" chest and 5 gems.
// The test goes through an early claim, a refused one and an accepted one.
TEST_F(DivisionScreensTest, AClaimedSeasonRewardPaysOnceAndOpensTheTreasureRoomOnce) {
    MakeLoader();
    Frames(0.2f);
    Account().SeasonReward = 3;
    // Called without arguments, HardSetProperty serves here to read the balance; gold is the hard
    // currency and gems the IAP one.
    const int gold = account->HardCurrencyProperty.HardSetProperty();
    const int gems = account->IapCurrencyProperty.HardSetProperty();
    net::SeasonRewardUI* screen = SeasonScreen();
    screen->gameObject()->SetActive(true);
    // Compares the last three characters alone, so the wording before the tier numeral is free.
    // The text must have at least three, or the start position wraps around and substr throws.
    EXPECT_EQ(screen->RankTier.Get()->text().substr(screen->RankTier.Get()->text().size() - 3),
              "III");
    screen->Claim();
    EXPECT_TRUE(backend_->sent.empty()) << "nothing listed, nothing claimed";
    // Next fills the tiles at once, so they are compared before any frame runs; the change of
    // pages is checked after a second of frames.
    screen->Next();
    EXPECT_EQ(Tiles(*screen), (std::vector<std::string>{"x 300", "x 1", "x 5"}))
        << "gold of two tiers merged, the chest and the gems";
    Frames(1.0f);
    EXPECT_FALSE(screen->RankPage.Get()->activeSelf());
    EXPECT_TRUE(screen->RewardPage.Get()->activeSelf());

    // A refused claim keeps everything, and the player may claim again.
    screen->Claim();
    // An ASSERT, because the replies below make sense only as answers to a claim that was really
    // sent.
    ASSERT_EQ(backend_->Last().Body()["eventKey"], "DIVISION_CLAIMREWARD");
    backend_->Reply({{"error", {{"SeasonReward", "NONE"}}}});
    EXPECT_EQ(Account().SeasonReward, 3);
    EXPECT_EQ(account->HardCurrencyProperty.HardSetProperty(), gold);
    EXPECT_TRUE(loader->Queue().empty());

    // Counted after the refusal, so the growth checked below belongs to the accepted claim.
    const int cards = Cards();
    screen->Claim();
    backend_->Reply({{"scriptData", nlohmann::json::object()}});
    // The reward falls to -1 once paid, while the refused claim above left it at 3.
    EXPECT_EQ(Account().SeasonReward, -1);
    EXPECT_EQ(account->HardCurrencyProperty.HardSetProperty(), gold + 300);
    EXPECT_EQ(account->IapCurrencyProperty.HardSetProperty(), gems + 5);
    EXPECT_GT(Cards(), cards) << "the chest is the player's";
    // Checked before more frames run, because the visit empties the queue once it starts.
    EXPECT_EQ(loader->Queue().size(), 1u) << "one chest in one visit";
    Frames(1.5f);
    EXPECT_EQ(started, 1) << "the room opened once";
}

// A reward of 2 covers tiers 0 to 2 and so brings exactly one chest, which makes two with the one
// already waiting.
TEST_F(DivisionScreensTest, ABusyTreasureRoomKeepsTheSeasonChestsInItsQueue) {
    MakeLoader();
    Frames(0.2f);
    TreasureInfo waiting;
    waiting.Name = "Rare";
    // No frames run between this call and the queue check after the claim, so the first chest is
    // still waiting when the second joins it.
    ASSERT_TRUE(TreasureSceneLoaderUI::OpenTreasure(std::optional(waiting), nullptr));
    ASSERT_EQ(loader->Queue().size(), 1u);
    Account().SeasonReward = 2;
    net::SeasonRewardUI* screen = SeasonScreen();
    screen->gameObject()->SetActive(true);
    // The rewards have to be listed first, as Claim sends nothing before that.
    screen->Next();
    screen->Claim();
    backend_->Reply({{"scriptData", nlohmann::json::object()}});
    EXPECT_EQ(loader->Queue().size(), 2u) << "the season's chest waits behind the other";
    Frames(1.5f);
    EXPECT_EQ(started, 1) << "both in the one visit";
    EXPECT_TRUE(loader->Queue().empty());
}

// 12000 is shortened to 12K, while the 300 in the claim test is written out. SetItem writes the
// text directly, so no frame is needed.
TEST_F(DivisionScreensTest, ATileAbbreviatesItsAmount) {
    GameObject* go = GameObject::Create("Tile");
    auto* item = go->AddComponent<net::SeasonRewardItem>();
    item->Amount = Ref<engine::Text>(go->AddComponent<engine::Text>());
    item->SetItem(Reward(RewardType::Gold, 12000));
    EXPECT_EQ(item->Amount.Get()->text(), "x 12K");
}

TEST_F(DivisionScreensTest, TheLeaguePanelNamesEachMissingTextAndKeepsTextsWithoutAScore) {
    // Starts capturing before the panel is activated, since that is when the missing text is
    // reported.
    engine::LogCapture log;
    GameObject* go = GameObject::Create("League");
    go->SetActive(false);
    auto* panel = go->AddComponent<net::LeaguePanel>();
    // One text is set and the other left out, so the log must name LeagueText and stay silent
    // about SkillText.
    panel->_skillText = Ref<engine::Text>(go->AddComponent<engine::Text>());
    panel->_skillText.Get()->SetText("Rank: 3");
    go->SetActive(true);
    EXPECT_TRUE(log.Contains("LeaguePanel: Component [LeagueText] not set !"));
    EXPECT_FALSE(log.Contains("[SkillText]"));
    // The login event reaches the active panel with no score to show, so the text put in by hand
    // must survive it.
    net::NetworkEvents::Authenticated(net::AuthType::Device, false);
    EXPECT_EQ(panel->_skillText.Get()->text(), "Rank: 3") << "no backend score: unchanged";
}

}  // namespace
}  // namespace division_screens_test
