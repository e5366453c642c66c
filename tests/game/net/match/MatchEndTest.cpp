// The end of a match: the reward formulas, the score order, the score screen's final result
// (gold, rating and division once per round) and the victory screen's timed sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/net/DivisionsData.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkAccount.h"
#include "game/net/match/NetworkRewardManager.h"
#include "game/net/match/NetworkTreasureScreen.h"
#include "game/net/match/ScoreScreen.h"
#include "game/net/match/VictoryEvent.h"
#include "game/net/match/VictoryScreen.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/profile/account/Account.h"

namespace {

using matchtest::MatchTest;
using Tindrel::Networking::MessageHandler;
using Tindrel::Networking::NetworkAccount;
using Tindrel::Networking::NetworkEventManager;
using Tindrel::Networking::NetworkRewardManager;
using Tindrel::Networking::NetworkScores;
using Tindrel::Networking::NetworkTreasureScreen;
using Tindrel::Networking::ScoreScreen;
using Tindrel::Networking::SortScores;
using Tindrel::Networking::VictoryScreen;
using MC = Tindrel::Networking::MessageConstants;

// ---- the formula book ----

TEST(NetworkRewardManagerTest, GoldFollowsTheTableAndClampsTierAndPlacementIntoIt) {
    EXPECT_EQ(NetworkRewardManager::GetGoldReward(0, 0), 332);
    EXPECT_EQ(NetworkRewardManager::GetGoldReward(12, 0), 1707);
    EXPECT_EQ(NetworkRewardManager::GetGoldReward(12, 5), 942);
    for (int p = 0; p < NetworkRewardManager::Placements; ++p) {
        EXPECT_EQ(NetworkRewardManager::GetGoldReward(0, p),
                  NetworkRewardManager::GetGoldReward(1, p))
            << "rows 0 and 1 are equal, placement " << p;
    }
    for (int t = 0; t < NetworkRewardManager::Tiers; ++t) {
        for (int p = 1; p < NetworkRewardManager::Placements; ++p)
            EXPECT_GT(NetworkRewardManager::GetGoldReward(t, 0),
                      NetworkRewardManager::GetGoldReward(t, p));
    }
    // A server's placement or tier out of the table reads the nearest row and column.
    EXPECT_EQ(NetworkRewardManager::GetGoldReward(99, 0), 1707);
    EXPECT_EQ(NetworkRewardManager::GetGoldReward(-4, -1), 332);
    EXPECT_EQ(NetworkRewardManager::GetGoldReward(12, 40), 942);
}

TEST(NetworkRewardManagerTest, TheChestChancesAndTheSeededRollTryLegendaryFirst) {
    struct Case {
        int tier, placement;
        float legendary, rare, normal;
    };
    for (const Case& c : {Case{12, 0, 7.69f, 30.0f, 30.0f}, Case{0, 0, 0.1f, 0.1f, 23.21f},
                          Case{5, 5, 0.1f, 0.1f, 13.85f}}) {
        EXPECT_NEAR(NetworkRewardManager::Chance(c.tier, c.placement, 0), c.legendary, 0.01f);
        EXPECT_NEAR(NetworkRewardManager::Chance(c.tier, c.placement, 1), c.rare, 0.01f);
        EXPECT_NEAR(NetworkRewardManager::Chance(c.tier, c.placement, 2), c.normal, 0.01f);
    }
    // The same seed gives the same roll; over many rolls at tier 12 each kind shows up about as
    // often as its chance after the kinds tried before it.
    engine::Random::InitState(7);
    const auto first = NetworkRewardManager::GetSpecialReward(12, 0);
    engine::Random::InitState(7);
    const auto again = NetworkRewardManager::GetSpecialReward(12, 0);
    EXPECT_EQ(first.has_value(), again.has_value());
    if (first && again) {
        EXPECT_EQ(first->TreasureID, again->TreasureID);
    }
    int legendary = 0, rare = 0, normal = 0, none = 0;
    constexpr int kRolls = 20000;
    for (int i = 0; i < kRolls; ++i) {
        const auto r = NetworkRewardManager::GetSpecialReward(12, 0);
        if (!r)
            ++none;
        else if (r->TreasureID == "Legendary")
            ++legendary;
        else if (r->TreasureID == "Rare")
            ++rare;
        else if (r->TreasureID == "Normal")
            ++normal;
    }
    EXPECT_NEAR(legendary / double(kRolls), 0.0769, 0.01);
    EXPECT_NEAR(rare / double(kRolls), 0.9231 * 0.30, 0.015);
    EXPECT_NEAR(normal / double(kRolls), 0.9231 * 0.70 * 0.30, 0.015);
    EXPECT_NEAR(none / double(kRolls), 0.9231 * 0.70 * 0.70, 0.015);
}

TEST(SortScoresTest, MoreKillsFirstThenFewerDeaths) {
    std::vector<NetworkScores> scores = {
        {"a", "A", 0, 0, 1, 0, 0, 5, 0},
        {"b", "B", 0, 0, 3, 0, 0, 9, 0},
        {"c", "C", 0, 0, 1, 0, 0, 2, 0},
        {"d", "D", 0, 0, 0, 0, 0, 0, 0},
    };
    SortScores::NetworkSort(scores);
    std::vector<std::string> order;
    for (const auto& s : scores) order.push_back(s.PlayerID);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "a", "d"}));
}

// ---- the score screen's result ----

// Two divisions: the entry division (tier 0 up to 1000) and one of three tiers of 100 points.
std::shared_ptr<Quorvale::Divisions::DivisionsData> Table() {
    using namespace Quorvale::Divisions;
    auto table = std::make_shared<DivisionsData>();
    DivisionsTierData entry;
    entry.EloMaxValue = 1000;
    DivisionsTierEntry zero;
    zero.EloWinRankValue = 1000;
    zero.EloLoseRankValue = -1;
    entry.Entries = {zero};
    table->TierData.push_back(entry);
    DivisionsTierData bronze;
    bronze.EloMinValue = 1000;
    bronze.EloMaxValue = 1300;
    for (int t = 0; t < 3; ++t) {
        DivisionsTierEntry tier;
        tier.Index = t + 1;
        tier.TitleAppendix = " " + std::string(t + 1, 'I');
        tier.EloLoseRankValue = 1000 + 100 * t;
        tier.EloWinRankValue = 1100 + 100 * t;
        bronze.Entries.push_back(tier);
    }
    table->TierData.push_back(bronze);
    return table;
}

class ScoreScreenTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        NetworkAccount::ResetForTests();
        ScoreScreen::ResetForTests();
        Database::Instance()->DivisionsData = Table();
        handler_->localPlayer = Ship("me", "11", true);
        Ship("you", "21");
        auto* go = engine::GameObject::Create("Scores");
        screen = go->AddComponent<ScoreScreen>();
        screen->Rows = go->AddComponent<engine::Text>();
        auto* panel = engine::GameObject::Create("NewRank", go->transform());
        panel->SetActive(false);
        screen->NewRankContainer = panel;
        screen->RankText = panel->AddComponent<engine::Text>();
        screen->GoldAmount =
            engine::GameObject::Create("Gold", go->transform())->AddComponent<engine::Text>();
        screen->AddScore({"me", "Me", 1000, 1, 0, 0, 0, 0, 0});
        screen->AddScore({"you", "<b>You</b>", 1000, 1, 0, 0, 0, 0, 0});
    }
    void TearDown() override {
        NetworkAccount::ResetForTests();
        ScoreScreen::ResetForTests();
        MatchTest::TearDown();
    }
    int Gold() { return Account::Instance()->HardCurrency(); }
    static ServerMessageData End(std::vector<std::tuple<std::string, int, int>> rows) {
        ServerMessageData data;
        data.SetInt(1, static_cast<int>(rows.size()));
        std::uint16_t key = 2;
        for (const auto& [id, change, place] : rows) {
            data.SetString(key, id).SetInt(key + 1, change).SetInt(key + 2, place);
            key += 3;
        }
        return data;
    }
    static void Broadcast(int op, const ServerMessageData& data) {
        MessageHandler::BroadcastServerMessage(op, data);
    }
    const NetworkScores& Record(const std::string& id) {
        for (const auto& s : screen->scores)
            if (s.PlayerID == id) return s;
        static NetworkScores none;
        return none;
    }
    ScoreScreen* screen = nullptr;
};

TEST_F(ScoreScreenTest, TheLocalResultPaysOncePerRoundAndAgainAfterARestart) {
    NetworkAccount::Instance().Elo = 1090;
    const int before = Gold();
    Broadcast(MC::ENDTIMER, End({{"you", -15, 1}, {"me", 15, 0}}));
    const int paid = NetworkRewardManager::GetGoldReward(1, 0);  // tier of 1090 is Bronze I
    EXPECT_EQ(Gold(), before + paid);
    EXPECT_EQ(NetworkAccount::Instance().Elo, 1105);
    EXPECT_EQ(ScoreScreen::CurrentRank, 1);
    EXPECT_EQ(ScoreScreen::CurrentPlacement, 0);
    EXPECT_EQ(screen->GoldAmount.Get()->text(), "+ " + std::to_string(paid));
    // A promotion past Bronze I's win value of 1100.
    EXPECT_TRUE(screen->NewRankContainer.Get()->activeSelf());
    EXPECT_EQ(NetworkAccount::Instance().CurrentDivision, 2);
    EXPECT_EQ(NetworkAccount::Instance().HighestDivision, 2);
    EXPECT_EQ(Record("you").RankChange, -15);
    EXPECT_EQ(Record("you").Elo, 985);

    // The same result again pays nothing and moves no rating.
    Broadcast(MC::ENDTIMER, End({{"me", 15, 0}}));
    EXPECT_EQ(Gold(), before + paid);
    EXPECT_EQ(NetworkAccount::Instance().Elo, 1105);

    // After a restart the next round's result counts.
    Broadcast(MC::RESTARTGAME, {});
    EXPECT_EQ(Record("me").RankChange, -500);
    Broadcast(MC::ENDTIMER, End({{"me", 0, 1}}));
    EXPECT_EQ(Gold(), before + paid + NetworkRewardManager::GetGoldReward(2, 1));
}

TEST_F(ScoreScreenTest, UnknownPlayersAndChangesBeyondTheRatingRulesAreIgnored) {
    NetworkAccount::Instance().Elo = 1000;
    const int before = Gold();
    Broadcast(MC::ENDTIMER, End({{"stranger", 10, 0}, {"you", 400, 0}, {"me", -9000, 0}}));
    EXPECT_EQ(Gold(), before) << "the local entry's change is beyond the rules";
    EXPECT_EQ(NetworkAccount::Instance().Elo, 1000);
    EXPECT_EQ(Record("you").RankChange, -500);
    EXPECT_EQ(Record("you").Elo, 1000);
    EXPECT_EQ(screen->scores.size(), 2u) << "no record for the stranger";
    // A placement beyond the table pays the last column.
    Broadcast(MC::ENDTIMER, End({{"me", 3, 77}}));
    EXPECT_EQ(Gold(), before + NetworkRewardManager::GetGoldReward(1, 5));
    EXPECT_EQ(ScoreScreen::CurrentPlacement, 5);
}

TEST_F(ScoreScreenTest, ZeroShowsPlusZeroAndStaysAfterARestartAndANewRatingOfZeroMovesNoDivision) {
    NetworkAccount::Instance().Elo = 20;
    NetworkAccount::Instance().CurrentDivision = 0;
    const int before = Gold();
    Broadcast(MC::ENDTIMER, End({{"me", -20, 2}, {"you", 0, 0}}));
    EXPECT_EQ(NetworkAccount::Instance().Elo, 0);
    EXPECT_FALSE(screen->NewRankContainer.Get()->activeSelf());
    EXPECT_EQ(NetworkAccount::Instance().CurrentDivision, 0);
    EXPECT_EQ(Gold(), before + NetworkRewardManager::GetGoldReward(0, 2));
    EXPECT_EQ(ScoreScreen::CurrentPlacement, 2);
    EXPECT_NE(screen->Rows.Get()->text().find("+0"), std::string::npos);
    Broadcast(MC::RESTARTGAME, {});
    EXPECT_NE(screen->Rows.Get()->text().find("+0"), std::string::npos) << "a restart keeps it";
    // A leaver's row stays; the lookups answer the record.
    NetworkEventManager::NetworkPlayerLeft("you", nullptr);
    EXPECT_NE(screen->Rows.Get()->text().find("(left)"), std::string::npos);
    std::string name;
    NetworkEventManager::RequestNetworkScore("you", [&](NetworkScores s) { name = s.DisplayName; });
    EXPECT_EQ(name, "<b>You</b>");
    EXPECT_FALSE(screen->Rows.Get()->supportRichText());
}

TEST_F(ScoreScreenTest, PromotionAndDemotionAtTheThresholds) {
    struct Case {
        int elo, change;
        bool panel;
        int division;  // the account's division after, from 5
    };
    // Bronze II holds 1100 to 1199 (win value 1200, lower bound 1100); a demotion needs a fall
    // below 1050.
    for (const Case& c : {Case{1200, 1, false, 5}, Case{1199, 1, false, 5}, Case{1200, 0, false, 5},
                          Case{1100, -50, false, 5}, Case{1100, -51, true, 1}}) {
        SCOPED_TRACE(std::to_string(c.elo) + " " + std::to_string(c.change));
        NetworkAccount::Instance().Elo = c.elo;
        NetworkAccount::Instance().CurrentDivision = 5;
        screen->NewRankContainer.Get()->SetActive(false);
        screen->CheckNewRank(c.change, 0);
        EXPECT_EQ(screen->NewRankContainer.Get()->activeSelf(), c.panel);
        EXPECT_EQ(NetworkAccount::Instance().CurrentDivision, c.division);
    }
    NetworkAccount::Instance().Elo = 1199;
    screen->CheckNewRank(2, 0);
    EXPECT_TRUE(screen->NewRankContainer.Get()->activeSelf());
    EXPECT_EQ(NetworkAccount::Instance().CurrentDivision, 3) << "promoted to Bronze III";
    EXPECT_EQ(screen->RankText.Get()->text(), "Tier III");
}

// ---- the victory screen ----

TEST_F(ScoreScreenTest, TheVictorySequenceNamesTheFinishersAndShowsTheTapPromptAfterEightSeconds) {
    auto* page = engine::GameObject::Create("VictoryScreen");
    page->SetActive(false);
    auto* victory = page->AddComponent<VictoryScreen>();
    for (int i = 0; i < 3; ++i) {
        auto* text =
            engine::GameObject::Create("Trophy", page->transform())->AddComponent<engine::Text>();
        text->SetText("-");
        victory->TrophyNames.emplace_back(text);
    }
    auto* tap = engine::GameObject::Create("Tap", page->transform());
    tap->SetActive(false);
    victory->TapToContinue = tap;
    auto* black = engine::GameObject::Create("Black", page->transform());
    victory->BlackScreenCG = black->AddComponent<engine::CanvasGroup>();
    victory->BlackScreenCG.Get()->SetAlpha(0.0f);
    int asked = 0;
    NetworkEventManager::OnRequestPlayerFinishers.Add(
        &asked, [&](const std::function<void(std::vector<std::string>)>& answer) {
            ++asked;
            answer({"you", "", ""});
        });
    page->SetActive(true);
    EXPECT_TRUE(EscapeHandler::Instance()->IsRegistered(VictoryScreen::BackKeyPriority, victory));
    engine_.StepSeconds(2.5f);  // 2 s, then half the fade in
    EXPECT_GT(victory->BlackScreenCG.Get()->alpha(), 0.1f);
    EXPECT_LT(victory->BlackScreenCG.Get()->alpha(), 0.95f);
    EXPECT_EQ(asked, 0);
    engine_.StepSeconds(0.6f);  // full black at 3 s
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(victory->TrophyNames[0].Get()->visibleText(), "<b>You</b>") << "shown as it is";
    EXPECT_EQ(victory->TrophyNames[1].Get()->text(), "-") << "one finisher names one trophy";
    engine_.StepSeconds(4.7f);  // 7.8 s
    EXPECT_FALSE(tap->activeSelf());
    engine_.StepSeconds(0.4f);  // 8.2 s
    EXPECT_TRUE(tap->activeSelf());
    EXPECT_NEAR(victory->BlackScreenCG.Get()->alpha(), 0.0f, 1e-4f);
    page->SetActive(false);
    EXPECT_FALSE(EscapeHandler::Instance()->IsRegistered(VictoryScreen::BackKeyPriority, victory));
    NetworkEventManager::OnRequestPlayerFinishers.RemoveAll(&asked);
}

// The finish animation's effects: the game screen fades out over 1.5 s, the camera's input rises
// from 0.1 to 0.4 over 2 s, and an effect that is off or of no type does nothing.
TEST_F(ScoreScreenTest, TheFinishAnimationFadesTheGameScreenAndSpinsTheCamera) {
    using Tindrel::Networking::VictoryEvent;
    auto* holder = engine::GameObject::Create("Effects");
    auto* gameUi = holder->AddComponent<engine::CanvasGroup>();
    const struct {
        VictoryEvent::VictoryType type;
        bool enabled;
    } effects[] = {{VictoryEvent::VictoryType::FadeGameUI, true},
                   {VictoryEvent::VictoryType::SpinCamera, true},
                   {VictoryEvent::VictoryType::SpinCamera, false},
                   {VictoryEvent::VictoryType::None, true}};
    for (const auto& e : effects) {
        auto* effect = holder->AddComponent<VictoryEvent>();
        effect->VictoryEventType = e.type;
        effect->GameUI = gameUi;
        effect->SetEnabled(e.enabled);
    }
    std::vector<float> inputs;
    EventManager::OnXAccelerationChanged.Add([&](float x) { inputs.push_back(x); });
    NetworkEventManager::StartFinishAnimation();
    engine_.StepSeconds(0.75f);
    EXPECT_GT(gameUi->alpha(), 0.05f) << "fading";
    EXPECT_LT(gameUi->alpha(), 0.95f);
    engine_.StepSeconds(1.5f);
    EXPECT_NEAR(gameUi->alpha(), 0.0f, 1e-4f);
    ASSERT_GE(inputs.size(), 10u);
    EXPECT_GE(inputs.front(), 0.1f);
    EXPECT_LT(inputs.front(), 0.2f);
    EXPECT_NEAR(inputs.back(), 0.4f, 1e-4f);
    EXPECT_TRUE(std::is_sorted(inputs.begin(), inputs.end())) << "one spin, rising";
    const std::size_t heard = inputs.size();
    engine_.StepSeconds(1.0f);
    EXPECT_EQ(inputs.size(), heard) << "the spin is over after 2 s";
}

// ---- the treasure screen ----

// A seed whose roll for the tier and placement wins (or loses) as asked.
int SeedFor(bool wins, int tier, int placement) {
    for (int seed = 1; seed < 10000; ++seed) {
        engine::Random::InitState(seed);
        if (NetworkRewardManager::GetSpecialReward(tier, placement).has_value() == wins)
            return seed;
    }
    return 0;
}

TEST_F(MatchTest, TheTreasureScreenRollsTheLastResultLocksTouchesAndOpensItsMenuWithoutAChest) {
    auto* menus = Menus();
    ScoreScreen::CurrentRank = 12;
    ScoreScreen::CurrentPlacement = 0;
    struct Case {
        bool wins;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.wins);
        menus->CloseAllMenus(true);
        const int seed = SeedFor(c.wins, 12, 0);
        ASSERT_NE(seed, 0);
        engine::Random::InitState(seed);
        const auto expected = NetworkRewardManager::GetSpecialReward(12, 0);
        engine::Random::InitState(seed);
        auto* go = engine::GameObject::Create("Treasure");
        go->SetActive(false);
        auto* screen = go->AddComponent<NetworkTreasureScreen>();
        screen->Menu = "ScoreScreen";
        screen->UI = go->AddComponent<engine::CanvasGroup>();
        for (const char* id : {"Legendary", "Rare", "Normal"}) {
            auto* model = engine::GameObject::Create(id, go->transform());
            model->SetActive(false);
            screen->TreasureObjects.push_back({id, model});
        }
        go->SetActive(true);
        engine_.Step(2);
        if (!c.wins) {
            EXPECT_FALSE(go->activeSelf()) << "the player never sees the chest screen";
            EXPECT_TRUE(menus->GetMenuInfo("ScoreScreen", false, false)->MenuRect->activeSelf())
                << "its menu opens, out of the menu history";
            EXPECT_EQ(screen->Rolled(), "");
            continue;
        }
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(screen->Rolled(), expected->TreasureID);
        for (const auto& entry : screen->TreasureObjects)
            EXPECT_EQ(entry.Treasure.Get()->activeSelf(), entry.ID == expected->TreasureID);
        ASSERT_NE(screen->CurrentTreasure(), nullptr);
        EXPECT_EQ(screen->CurrentTreasure()->TreasureChestId, expected->TreasureID);
        EXPECT_TRUE(EscapeHandler::Instance()->IsRegistered(NetworkTreasureScreen::BackKeyPriority,
                                                            screen));
        EXPECT_FALSE(screen->UI.Get()->blocksRaycasts()) << "no touches in the first 2 s";
        engine_.StepSeconds(1.9f);
        EXPECT_FALSE(screen->UI.Get()->blocksRaycasts());
        engine_.StepSeconds(0.2f);
        EXPECT_TRUE(screen->UI.Get()->blocksRaycasts());
        engine::Object::Destroy(go);
        engine_.Step();
    }
}

}  // namespace
