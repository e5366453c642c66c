// The end of a match: the reward formulas, the score order, the score screen's final result
// (gold, rating and division once per round) and the victory screen's timed sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/net/api/DivisionsData.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkAccount.h"
#include "game/net/match/NetworkRewardManager.h"
#include "game/net/match/NetworkTreasureScreen.h"
#include "game/net/match/ScoreScreen.h"
#include "game/net/match/VictoryEvent.h"
#include "game/net/match/VictoryScreen.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/widgets/UISwitchMenu.h"
#include "game/profile/account/Account.h"

namespace match_end_test {
namespace {

using matchtest::GameState;
using matchtest::MatchTest;
using Tindrel::Networking::MessageHandler;
using Tindrel::Networking::NetworkAccount;
using Tindrel::Networking::NetworkEventManager;
using Tindrel::Networking::NetworkPlayerShip;
using Tindrel::Networking::NetworkRewardManager;
using Tindrel::Networking::NetworkScores;
using Tindrel::Networking::NetworkTreasureScreen;
using Tindrel::Networking::ScoreEntry;
using Tindrel::Networking::ScoreScreen;
using Tindrel::Networking::SortScores;
using Tindrel::Networking::VictoryScreen;
using MC = Tindrel::Networking::MessageConstants;

// ---- the formula book ----

TEST(NetworkRewardManagerTest, GoldFollowsTheTableAndClampsTierAndPlacementIntoIt) {
    // These are three corners of the table: the lowest tier in first place, then the top tier, 12,
    // in first and in last place.
    EXPECT_EQ(NetworkRewardManager::GetGoldReward(0, 0), 332);
    EXPECT_EQ(NetworkRewardManager::GetGoldReward(12, 0), 1707);
    EXPECT_EQ(NetworkRewardManager::GetGoldReward(12, 5), 942);
    for (int p = 0; p < NetworkRewardManager::Placements; ++p) {
        EXPECT_EQ(NetworkRewardManager::GetGoldReward(0, p),
                  NetworkRewardManager::GetGoldReward(1, p))
            << "rows 0 and 1 are equal, placement " << p;
    }
    // First place must pay strictly more than each other placement of the same tier. The order
    // among the later placements is not checked.
    for (int t = 0; t < NetworkRewardManager::Tiers; ++t) {
        for (int p = 1; p < NetworkRewardManager::Placements; ++p)
            EXPECT_GT(NetworkRewardManager::GetGoldReward(t, 0),
                      NetworkRewardManager::GetGoldReward(t, p));
    }
    // A server's placement or tier out of the table reads the nearest row and column.
    EXPECT_EQ(NetworkRewardManager::GetGoldReward(99, 0), 1707);
    // Each argument is clamped on its own: -4 and -1 both become 0, the 332 of the first row and
    // column. Likewise 40 becomes the last placement, 5.
    EXPECT_EQ(NetworkRewardManager::GetGoldReward(-4, -1), 332);
    EXPECT_EQ(NetworkRewardManager::GetGoldReward(12, 40), 942);
}

// Chance answers in percent, with 0 for Legendary, 1 for Rare and 2 for Normal as its last
// argument. Each is the chance of that kind's own try, not its share of all rolls; the shares
// follow from the order of the tries.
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
    // The first comparison also holds when both rolls win nothing, so the IDs are compared only
    // when there are two rewards to read.
    EXPECT_EQ(first.has_value(), again.has_value());
    if (first && again) {
        EXPECT_EQ(first->TreasureID, again->TreasureID);
    }
    int legendary = 0, rare = 0, normal = 0, none = 0;
    constexpr int kRolls = 20000;
    // The generator runs on from the seed of 7 without being set again, so the 20000 rolls differ
    // from each other but are the same on each run.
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
    // Legendary is tried first and keeps its full 7.69 %, about 1538 of the 20000 rolls. The
    // tolerance of 0.01 allows 200 rolls either way.
    EXPECT_NEAR(legendary / double(kRolls), 0.0769, 0.01);
    // Rare is tried only in the 92.31 % of rolls that missed Legendary: 0.9231 * 0.30 = 0.277.
    // Normal needs both earlier tries to miss, which gives 0.194, and nothing at all is left in
    // 0.452. A different order of tries would shift these shares.
    EXPECT_NEAR(rare / double(kRolls), 0.9231 * 0.30, 0.015);
    EXPECT_NEAR(normal / double(kRolls), 0.9231 * 0.70 * 0.30, 0.015);
    EXPECT_NEAR(none / double(kRolls), 0.9231 * 0.70 * 0.70, 0.015);
}

TEST(SortScoresTest, MoreKillsFirstThenFewerDeaths) {
    // The fifth value is the kills and the eighth the deaths. b leads on 3 kills in spite of 9
    // deaths; a and c tie on 1 kill, so c's 2 deaths beat a's 5; d comes last although it never
    // died.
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
    // No icon is set on either division, and the rating test relies on that when it expects a
    // row's rank icon to be hidden.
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
    // For t = 0 this makes index 1, " I", 1000 to 1100; for t = 2 index 3, " III", 1200 to 1300.
    // Each win value equals the next tier's lower bound, so there is no gap between the tiers.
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

// A score row as the content makes one, with the parts the tests read.
const engine::RegisterTemplate kTestRow("Tests/ScoreEntry", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* row = root.AddComponent<ScoreEntry>();
    row->Group = root.AddComponent<engine::CanvasGroup>();
    // Makes a named child under the row. The lambda holds root by reference, which is enough
    // because it is used only while the template is being built.
    auto part = [&root](const char* name) {
        auto* go = engine::GameObject::Create(name, root.transform());
        go->AddComponent<engine::RectTransform>();
        return go;
    };
    row->StatusIcon = part("StatusIcon");
    row->DisplayName = part("DisplayName")->AddComponent<engine::Text>();
    row->Kills = part("Kills")->AddComponent<engine::Text>();
    row->Assists = part("Assists")->AddComponent<engine::Text>();
    row->Deaths = part("Deaths")->AddComponent<engine::Text>();
    engine::GameObject* icon = part("RankIcon");
    row->RankIcon = icon->AddComponent<engine::Image>();
    // The icon is held twice, as the image and as its object. The tests read the object to see
    // whether the icon is shown at all.
    row->RankIconObject = icon;
    row->RankText = part("RankText")->AddComponent<engine::Text>();
    engine::GameObject* change = part("RankChangeObject");
    // The change starts hidden, since a fresh row has no result to show. The text sits on this
    // same object, so one switch shows or hides it.
    change->SetActive(false);
    row->RankChangeObject = change;
    row->RankChange = change->AddComponent<engine::Text>();
});

// A score screen with two records, the local player "me" and the opponent "you", each with a ship.
// The tests mostly feed it the way a server would, through Broadcast, and then read the records,
// the rows, the account and the gold.
class ScoreScreenTest : public MatchTest {
protected:
    // The base SetUp runs first because handler_ and the ships come from that fixture. The
    // division table has to be in the database before a result arrives, as the tier, and with it
    // the gold, is looked up there.
    void SetUp() override {
        MatchTest::SetUp();
        Database::Instance()->DivisionsData = Table();
        handler_->localPlayer = Ship("me", "11", true);
        you = Ship("you", "21");
        auto* go = engine::GameObject::Create("Scores");
        go->AddComponent<engine::RectTransform>();
        screen = go->AddComponent<ScoreScreen>();
        // kTestRow is a namespace-scope object, so its template is registered before the first
        // test runs and can be found here.
        screen->EntryTemplate = engine::Templates::Find("Tests/ScoreEntry");
        auto* rows = engine::GameObject::Create("Rows", go->transform());
        screen->Container = rows->AddComponent<engine::RectTransform>();
        // The header is a child of the container that is not a score row. It checks that ordering
        // the rows leaves such a child in first place.
        engine::GameObject::Create("Header", rows->transform())
            ->AddComponent<engine::RectTransform>();
        auto* panel = engine::GameObject::Create("NewRank", go->transform());
        panel->SetActive(false);
        screen->NewRankContainer = panel;
        screen->RankText = panel->AddComponent<engine::Text>();
        screen->GoldAmount =
            engine::GameObject::Create("Gold", go->transform())->AddComponent<engine::Text>();
        // Both players start at 1000. The markup in the second name shows whether names are
        // displayed as typed or taken as formatting.
        screen->AddScore({"me", "Me", 1000, 1, 0, 0, 0, 0, 0});
        screen->AddScore({"you", "<b>You</b>", 1000, 1, 0, 0, 0, 0, 0});
    }
    void TearDown() override { MatchTest::TearDown(); }
    // What the tests call gold is the account's hard currency. They compare it with the amount
    // before, so the starting balance does not matter.
    int Gold() { return Account::Instance()->HardCurrency(); }
    // Builds the ENDTIMER message: the row count under key 1, then three keys per player from key
    // 2 on, for the ID, the rating change and the placement. With two players the second one takes
    // keys 5 to 7.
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
    // SCORESUPDATE with (id, kills, deaths) per player.
    static ServerMessageData Kills(std::vector<std::tuple<std::string, int, int>> rows) {
        // Each player takes five keys here, of which the first three are filled, so the second row
        // starts at key 7. An empty list sends a count of 0; the tests use that as a refresh that
        // changes no score.
        ServerMessageData data;
        data.SetInt(1, static_cast<int>(rows.size()));
        std::uint16_t key = 2;
        for (const auto& [id, kills, deaths] : rows) {
            data.SetString(key, id).SetInt(key + 1, kills).SetInt(key + 2, deaths);
            key += 5;
        }
        return data;
    }
    static void Broadcast(int op, const ServerMessageData& data) {
        MessageHandler::BroadcastServerMessage(op, data);
    }
    // Searches the screen's own records. An unknown ID gets an empty record, so an expectation
    // fails instead of the test crashing. The reference points into the screen's list, so read it
    // at once and do not keep it over a change to the list.
    const NetworkScores& Record(const std::string& id) {
        for (const auto& s : screen->playerScores)
            if (s.PlayerID == id) return s;
        static NetworkScores none;
        return none;
    }
    // Null means that the player has no row, or that the row's object no longer exists.
    ScoreEntry* Row(const std::string& id) {
        auto it = screen->scoreObjects.find(id);
        return it == screen->scoreObjects.end() ? nullptr : it->second.Get();
    }
    // The names on the container's rows in their order; "Header" for a child that is no row.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        // The order is read from the container's children and not from the records, because the
        // two may differ until the next refresh.
        engine::Transform* rows = screen->Container.Get()->transform();
        for (int i = 0; i < rows->childCount(); ++i) {
            auto* row = rows->GetChild(i)->GetComponent<ScoreEntry>();
            names.push_back(row ? row->DisplayName.Get()->text() : rows->GetChild(i)->name());
        }
        return names;
    }
    // The menu's page opening again.
    void Show() {
        // Activating an object that is already active is no change, so it is switched off first to
        // make the screen go through its enabling again.
        screen->gameObject()->SetActive(false);
        screen->gameObject()->SetActive(true);
    }
    // Both pointers are set anew in SetUp for each test; you is the ship that the row of "you"
    // follows.
    ScoreScreen* screen = nullptr;
    NetworkPlayerShip* you = nullptr;
};

TEST_F(ScoreScreenTest, TheLocalResultPaysOncePerRoundAndAgainAfterARestart) {
    NetworkAccount::Instance().Elo = 1090;
    const int before = Gold();
    // The local player comes second in the message, so the rows before it have to be read past to
    // find the local result.
    Broadcast(MC::ENDTIMER, End({{"you", -15, 1}, {"me", 15, 0}}));
    const int paid = NetworkRewardManager::GetGoldReward(1, 0);  // tier of 1090 is Bronze I
    // The gold follows the tier held before the change. 1090 is tier 1, although 1090 + 15 = 1105
    // already belongs to tier 2. CurrentRank keeps that earlier tier as well.
    EXPECT_EQ(Gold(), before + paid);
    EXPECT_EQ(NetworkAccount::Instance().Elo, 1105);
    EXPECT_EQ(ScoreScreen::CurrentRank, 1);
    EXPECT_EQ(ScoreScreen::CurrentPlacement, 0);
    EXPECT_EQ(screen->GoldAmount.Get()->text(), "+ " + std::to_string(paid));
    // A promotion past Bronze I's win value of 1100.
    EXPECT_TRUE(screen->NewRankContainer.Get()->activeSelf());
    // Tier 2 is the tier of the new rating. The highest division moves up with the current one.
    EXPECT_EQ(NetworkAccount::Instance().CurrentDivision, 2);
    EXPECT_EQ(NetworkAccount::Instance().HighestDivision, 2);
    EXPECT_EQ(Record("you").RankChange, -15);
    EXPECT_EQ(Record("you").Elo, 985);

    // The same result again pays nothing and moves no rating.
    Broadcast(MC::ENDTIMER, End({{"me", 15, 0}}));
    // The amounts are the same as after the first message: the round's result is taken once,
    // however often it is sent.
    EXPECT_EQ(Gold(), before + paid);
    EXPECT_EQ(NetworkAccount::Instance().Elo, 1105);

    // After a restart the next round's result counts.
    Broadcast(MC::RESTARTGAME, {});
    // -500 stands for no result yet. It is no real rating change, so it can be told from a change
    // of 0, which is a valid result.
    EXPECT_EQ(Record("me").RankChange, -500);
    Broadcast(MC::ENDTIMER, End({{"me", 0, 1}}));
    // The rating is now 1105, so this round pays by tier 2. A change of 0 still counts as a result
    // and earns gold.
    EXPECT_EQ(Gold(), before + paid + NetworkRewardManager::GetGoldReward(2, 1));
}

TEST_F(ScoreScreenTest, UnknownPlayersAndChangesBeyondTheRatingRulesAreIgnored) {
    NetworkAccount::Instance().Elo = 1000;
    const int before = Gold();
    // Each entry fails in its own way: the first ID has no record, and the other two changes are
    // too large, one upwards and one downwards. All three must leave ratings and gold as they
    // were.
    Broadcast(MC::ENDTIMER, End({{"stranger", 10, 0}, {"you", 400, 0}, {"me", -9000, 0}}));
    EXPECT_EQ(Gold(), before) << "the local entry's change is beyond the rules";
    EXPECT_EQ(NetworkAccount::Instance().Elo, 1000);
    EXPECT_EQ(Record("you").RankChange, -500);
    EXPECT_EQ(Record("you").Elo, 1000);
    EXPECT_EQ(screen->playerScores.size(), 2u) << "no record for the stranger";
    // A placement beyond the table pays the last column.
    Broadcast(MC::ENDTIMER, End({{"me", 3, 77}}));
    // This result pays although an earlier one came in the same round, so a rejected result does
    // not use up the round. A rating of 1000 is tier 1.
    EXPECT_EQ(Gold(), before + NetworkRewardManager::GetGoldReward(1, 5));
    // The placement is stored already clamped, 77 as 5. The treasure screen later rolls by this
    // stored value.
    EXPECT_EQ(ScoreScreen::CurrentPlacement, 5);
}

TEST_F(ScoreScreenTest, ANewRatingOfZeroPaysButMovesNoDivisionAndALeaverKeepsAFadedRow) {
    // 20 - 20 gives exactly 0, the one new rating under test here. The gold still comes from the
    // rating before the change, so tier 0 in placement 2 is paid.
    NetworkAccount::Instance().Elo = 20;
    NetworkAccount::Instance().CurrentDivision = 0;
    const int before = Gold();
    Broadcast(MC::ENDTIMER, End({{"me", -20, 2}, {"you", 0, 0}}));
    EXPECT_EQ(NetworkAccount::Instance().Elo, 0);
    EXPECT_FALSE(screen->NewRankContainer.Get()->activeSelf());
    EXPECT_EQ(NetworkAccount::Instance().CurrentDivision, 0);
    EXPECT_EQ(Gold(), before + NetworkRewardManager::GetGoldReward(0, 2));
    EXPECT_EQ(ScoreScreen::CurrentPlacement, 2);
    // A leaver's row stays with its values, faded; the lookups answer the record.
    NetworkEventManager::NetworkPlayerLeft("you", nullptr);
    ASSERT_NE(Row("you"), nullptr);
    EXPECT_FLOAT_EQ(Row("you")->Group.Get()->alpha(), ScoreEntry::DisconnectedAlpha);
    EXPECT_FLOAT_EQ(Row("me")->Group.Get()->alpha(), 1.0f);
    EXPECT_EQ(Row("you")->RankChange.Get()->text(), "+0");
    std::string name;
    // The answer arrives through the callback during the call, so name can be read on the next
    // line. It comes from the record, which outlives the player's leaving.
    NetworkEventManager::RequestNetworkScore("you", [&](NetworkScores s) { name = s.DisplayName; });
    EXPECT_EQ(name, "<b>You</b>");
    EXPECT_EQ(Row("you")->DisplayName.Get()->text(), "<b>You</b>");
    EXPECT_FALSE(Row("you")->DisplayName.Get()->supportRichText()) << "names are plain text";
}

TEST_F(ScoreScreenTest, ARatingChangeShowsWithItsSignAndARestartLeavesIt) {
    const struct {
        int change;
        const char* shown;
    } cases[] = {{0, "+0"}, {-12, "-12"}, {15, "+15"}};
    ScoreEntry* row = Row("you");
    ASSERT_NE(row, nullptr);
    // The row must hide its change while the record holds no result, and not show the -500 that
    // marks this.
    EXPECT_FALSE(row->RankChangeObject.Get()->activeSelf()) << "no change before the end";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Broadcast(MC::ENDTIMER, End({{"you", c.change, 1}}));
        EXPECT_TRUE(row->RankChangeObject.Get()->activeSelf());
        EXPECT_EQ(row->RankChange.Get()->text(), c.shown);
        // The restart puts the record back to no result, so that the next case counts as a new
        // round. The row is not reset along with it.
        Broadcast(MC::RESTARTGAME, {});
        EXPECT_EQ(Record("you").RankChange, -500);
        EXPECT_EQ(row->RankChange.Get()->text(), c.shown) << "a restart leaves the change shown";
        EXPECT_TRUE(row->RankChangeObject.Get()->activeSelf());
    }
    // The rating of the record adds up over the three rounds: 1000 + 0 - 12 + 15 = 1003. The
    // restart clears the change but keeps the rating.
    EXPECT_EQ(Record("you").Elo, 1003);
    EXPECT_EQ(row->RankText.Get()->text(), "1000") << "the rating the row first showed";
    EXPECT_FALSE(row->RankIconObject.Get()->activeSelf()) << "a division without an icon";
}

TEST_F(ScoreScreenTest, RowsAreReusedByPlayerAndFollowTheSortAfterTheScreenIsShownAgain) {
    // The addresses are kept to tell a reused row from a new one for the same player.
    ScoreEntry* mine = Row("me");
    ScoreEntry* yours = Row("you");
    ASSERT_TRUE(mine && yours);
    using Names = std::vector<std::string>;
    // The steps build on each other, so their order matters. Each one runs its action on the state
    // left by the step before and then compares the names in the container.
    const struct {
        const char* step;
        std::function<void()> act;
        Names shown;
    } steps[] = {
        {"the records in their order, under the header", [] {}, {"Header", "Me", "<b>You</b>"}},
        {"a score update keeps the order until the screen shows again",
         [] {
             // By kills the order would now be "you" before "me", but an open screen must not move
             // its rows under the player's eyes.
             Broadcast(MC::SCORESUPDATE, Kills({{"you", 3, 0}, {"me", 0, 2}}));
         },
         {"Header", "Me", "<b>You</b>"}},
        {"a player joining while it is open comes last",
         [] {
             // The late player has 1 kill. Together with the update before, the sort gives "you"
             // with 3 kills, "late" with 1 and "me" with none.
             NetworkEventManager::AddNetworkScore({"late", "Late", 900, 0, 1, 0, 0, 0, 0});
         },
         {"Header", "Me", "<b>You</b>", "Late"}},
        {"showing sorts the records; the rows follow at the next refresh",
         [this] { Show(); },
         {"Header", "Me", "<b>You</b>", "Late"}},
        {"the next refresh orders the rows",
         [] { Broadcast(MC::SCORESUPDATE, Kills({})); },
         {"Header", "<b>You</b>", "Late", "Me"}},
        {"a dropped record's row goes",
         [] { NetworkEventManager::RemoveNetworkScore("me"); },
         {"Header", "<b>You</b>", "Late"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        engine_.Step();
        EXPECT_EQ(Shown(), s.shown);
        EXPECT_EQ(Row("you"), yours) << "the same row throughout";
    }
    EXPECT_EQ(Row("me"), nullptr);
    EXPECT_EQ(yours->Kills.Get()->text(), "3");
    // "me" has been dropped, which leaves "you" and "late". The map must lose the entry too, not
    // only the row's object.
    EXPECT_EQ(screen->scoreObjects.size(), 2u);
}

TEST_F(ScoreScreenTest, TheStatusMarkerFollowsTheShipsLifeUntilTheRowGoes) {
    ScoreEntry* row = Row("you");
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->player.Get(), you) << "the row follows the player's ship";
    engine::GameObject* marker = row->StatusIcon.Get();
    // Alive hides the marker; Spectator and Dead show it. Dying and None leave it as it is, which
    // is why both are tried from a shown and from a hidden marker.
    const struct {
        Tindrel::Networking::PlayerState state;
        bool before, shown;
    } cases[] = {{Tindrel::Networking::PlayerState::Alive, true, false},
                 {Tindrel::Networking::PlayerState::Spectator, false, true},
                 {Tindrel::Networking::PlayerState::Alive, true, false},
                 {Tindrel::Networking::PlayerState::Dead, false, true},
                 {Tindrel::Networking::PlayerState::Dying, true, true},
                 {Tindrel::Networking::PlayerState::None, true, true},
                 {Tindrel::Networking::PlayerState::None, false, false},
                 {Tindrel::Networking::PlayerState::Dying, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // The marker is set by hand first, so each case starts from its own known state and not
        // from the result of the case before.
        marker->SetActive(c.before);
        you->OnPlayerStateChanged.Invoke(c.state);
        EXPECT_EQ(marker->activeSelf(), c.shown);
    }
    // Refreshes follow the same ship once; a dropped row stops following it.
    const int followers = you->OnPlayerStateChanged.Count();
    // A refresh that subscribed again would raise the count, and each change of state would then
    // reach the row more than once.
    Broadcast(MC::SCORESUPDATE, Kills({}));
    EXPECT_EQ(you->OnPlayerStateChanged.Count(), followers);
    NetworkEventManager::RemoveNetworkScore("you");
    engine_.Step();
    // Exactly one follower goes. The count need not drop to zero, as other listeners may follow
    // the same ship.
    EXPECT_EQ(you->OnPlayerStateChanged.Count(), followers - 1);
}

TEST_F(ScoreScreenTest, ShowingPicksThePageOfTheMatchStateAndTheFinalPageHoldsTheBackKey) {
    // The switch menu is added after the screen, on the same object. The screen has to find it
    // there by the time it is shown, since no reference is set by hand.
    auto* pages = screen->gameObject()->AddComponent<Quorvale::UI::UISwitchMenu>();
    for (int i = 0; i < 4; ++i) {
        auto* page = engine::GameObject::Create("Page" + std::to_string(i),
                                                screen->gameObject()->transform());
        pages->Menus.emplace_back(page->AddComponent<engine::RectTransform>());
    }
    // A spectator gets page 2, a running match page 0 and a finished one page 3. The last case
    // goes back to Spectator to see that the back key is given up again when the final page is
    // left.
    const struct {
        GameState state;
        int page;
        bool backKeyHeld;
    } cases[] = {{GameState::Spectator, 2, false},
                 {GameState::Playing, 0, false},
                 {GameState::Finished, 3, true},
                 {GameState::Spectator, 2, false}};
    auto* keys = EscapeHandler::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // The state is set before the screen is shown, because the page is picked at that moment.
        handler_->SetGameState(c.state);
        Show();
        EXPECT_EQ(screen->switchMenu.Get(), pages) << "the switch menu of the same object";
        EXPECT_EQ(pages->SelectedIndex(), c.page);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(pages->Menus[static_cast<std::size_t>(i)].Get()->gameObject()->activeSelf(),
                      i == c.page);
        EXPECT_EQ(keys->IsRegistered(ScoreScreen::BackKeyPriority, screen), c.backKeyHeld);
    }
    handler_->SetGameState(GameState::Finished);
    Show();
    ASSERT_TRUE(keys->IsRegistered(ScoreScreen::BackKeyPriority, screen));
    // The screen is disabled while it holds the key. Without the release, a hidden screen would go
    // on taking the back key from the menus.
    screen->gameObject()->SetActive(false);
    EXPECT_FALSE(keys->IsRegistered(ScoreScreen::BackKeyPriority, screen)) << "freed on disable";
}

TEST_F(ScoreScreenTest, PromotionAndDemotionAtTheThresholds) {
    // elo is the rating before the change. 1199 + 1 = 1200 only reaches the win value and promotes
    // nobody. 1100 - 50 = 1050 is still inside the margin, while 1100 - 51 = 1049 drops to tier 1.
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
        // No tier of this table has the index 5, so a 5 left standing proves that the division was
        // not written.
        NetworkAccount::Instance().CurrentDivision = 5;
        // The panel is hidden before each case, so what is read afterwards comes from this call
        // alone.
        screen->NewRankContainer.Get()->SetActive(false);
        screen->CheckNewRank(c.change, 0);
        EXPECT_EQ(screen->NewRankContainer.Get()->activeSelf(), c.panel);
        EXPECT_EQ(NetworkAccount::Instance().CurrentDivision, c.division);
    }
    NetworkAccount::Instance().Elo = 1199;
    // 1199 + 2 = 1201 is past tier 2's win value of 1200.
    screen->CheckNewRank(2, 0);
    EXPECT_TRUE(screen->NewRankContainer.Get()->activeSelf());
    EXPECT_EQ(NetworkAccount::Instance().CurrentDivision, 3) << "promoted to Bronze III";
    EXPECT_EQ(screen->RankText.Get()->text(), "Tier III");
}

// ---- the victory screen ----

TEST_F(ScoreScreenTest, TheVictorySequenceNamesTheFinishersAndShowsTheTapPromptAfterEightSeconds) {
    auto* page = engine::GameObject::Create("VictoryScreen");
    // The page stays inactive while its fields are set. The sequence starts when it is switched
    // on, and it needs the texts, the prompt and the black screen by then.
    page->SetActive(false);
    auto* victory = page->AddComponent<VictoryScreen>();
    for (int i = 0; i < 3; ++i) {
        auto* text =
            engine::GameObject::Create("Trophy", page->transform())->AddComponent<engine::Text>();
        // The dash is a placeholder that lets the test tell a trophy left alone from one that was
        // written.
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
    // The address of asked is the key under which the listener is removed at the end. The listener
    // counts the requests and answers them at once.
    NetworkEventManager::OnRequestPlayerFinishers.Add(
        &asked, [&](const std::function<void(std::vector<std::string>)>& answer) {
            ++asked;
            // The list has three places but one name in it; the two blanks must not overwrite
            // their trophies.
            answer({"you", "", ""});
        });
    page->SetActive(true);
    EXPECT_TRUE(EscapeHandler::Instance()->IsRegistered(VictoryScreen::BackKeyPriority, victory));
    engine_.StepSeconds(2.5f);  // 2 s, then half the fade in
    EXPECT_GT(victory->BlackScreenCG.Get()->alpha(), 0.1f);
    EXPECT_LT(victory->BlackScreenCG.Get()->alpha(), 0.95f);
    EXPECT_EQ(asked, 0);
    // The names are requested only once the screen is fully black, so the player does not see the
    // texts change. At 2.5 s nothing had been asked yet.
    engine_.StepSeconds(0.6f);  // full black at 3 s
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(victory->TrophyNames[0].Get()->visibleText(), "<b>You</b>") << "shown as it is";
    EXPECT_EQ(victory->TrophyNames[1].Get()->text(), "-") << "one finisher names one trophy";
    engine_.StepSeconds(4.7f);  // 7.8 s
    EXPECT_FALSE(tap->activeSelf());
    // The times add up to 2.5 + 0.6 + 4.7 + 0.4 = 8.2 s, just past the 8 s at which the prompt
    // appears. The check before it stands at 7.8 s. By now the black screen has faded out again.
    engine_.StepSeconds(0.4f);  // 8.2 s
    EXPECT_TRUE(tap->activeSelf());
    EXPECT_NEAR(victory->BlackScreenCG.Get()->alpha(), 0.0f, 1e-4f);
    page->SetActive(false);
    EXPECT_FALSE(EscapeHandler::Instance()->IsRegistered(VictoryScreen::BackKeyPriority, victory));
    // The listener refers to local variables of this test, so it has to go before they do.
    NetworkEventManager::OnRequestPlayerFinishers.RemoveAll(&asked);
}

// The finish animation's effects: the game screen fades out over 1.5 s, the camera's input rises
// from 0.1 to 0.4 over 2 s, and an effect that is off or of no type does nothing.
TEST_F(ScoreScreenTest, TheFinishAnimationFadesTheGameScreenAndSpinsTheCamera) {
    using Tindrel::Networking::VictoryEvent;
    auto* holder = engine::GameObject::Create("Effects");
    auto* gameUi = holder->AddComponent<engine::CanvasGroup>();
    // All four effects sit on one object and hear the same start. The first two should act; the
    // others check that a disabled effect and one of type None stay idle.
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
    // Half of the 1.5 s fade, so the alpha should be well between its two ends. The wide limits
    // leave room for the length of a frame.
    engine_.StepSeconds(0.75f);
    EXPECT_GT(gameUi->alpha(), 0.05f) << "fading";
    EXPECT_LT(gameUi->alpha(), 0.95f);
    // 2.25 s have passed in all, beyond the end of both the fade and the 2 s spin.
    engine_.StepSeconds(1.5f);
    EXPECT_NEAR(gameUi->alpha(), 0.0f, 1e-4f);
    ASSERT_GE(inputs.size(), 10u);
    // The input rises by 0.3 in 2 s, or 0.15 per second, so the first value heard lies just above
    // 0.1. The last one has to reach 0.4 and not stop a frame short.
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
    // Tries seeds 1 to 9999 and returns the first whose first roll comes out as asked, or 0 if
    // none does, which the caller must check. The generator has moved on by the roll, so set the
    // seed again before using it.
    for (int seed = 1; seed < 10000; ++seed) {
        engine::Random::InitState(seed);
        if (NetworkRewardManager::GetSpecialReward(tier, placement).has_value() == wins)
            return seed;
    }
    return 0;
}

TEST_F(MatchTest, TheTreasureScreenRollsTheLastResultLocksTouchesAndOpensItsMenuWithoutAChest) {
    auto* menus = Menus();
    // The two values are static and outlive the score screen. They are the only link to the
    // treasure screen, which rolls by them; 12 and 0 give the best chances.
    ScoreScreen::CurrentRank = 12;
    ScoreScreen::CurrentPlacement = 0;
    struct Case {
        bool wins;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.wins);
        // Closes what the pass before may have left open, so a menu seen later was opened by this
        // pass.
        menus->CloseAllMenus(true);
        const int seed = SeedFor(c.wins, 12, 0);
        ASSERT_NE(seed, 0);
        // The seed is set twice: once to learn the reward here and once more so that the screen's
        // own roll repeats it. Another random draw between the second call and the screen's roll
        // would break the match.
        engine::Random::InitState(seed);
        const auto expected = NetworkRewardManager::GetSpecialReward(12, 0);
        engine::Random::InitState(seed);
        auto* go = engine::GameObject::Create("Treasure");
        // The object is inactive until the menu, the canvas group and the chest models are set,
        // because the roll happens after it is switched on.
        go->SetActive(false);
        auto* screen = go->AddComponent<NetworkTreasureScreen>();
        screen->Menu = "ScoreScreen";
        screen->UI = go->AddComponent<engine::CanvasGroup>();
        // The IDs must equal the treasure IDs of the rewards, as the model to show is found by
        // them. All models start hidden.
        for (const char* id : {"Legendary", "Rare", "Normal"}) {
            auto* model = engine::GameObject::Create(id, go->transform());
            model->SetActive(false);
            screen->TreasureObjects.push_back({id, model});
        }
        go->SetActive(true);
        engine_.Step(2);
        // Without a reward the screen switches itself off and opens the menu named above. No chest
        // is left to check, so the pass ends here.
        if (!c.wins) {
            EXPECT_FALSE(go->activeSelf()) << "the player never sees the chest screen";
            EXPECT_TRUE(menus->GetMenuInfo("ScoreScreen", false, false)->MenuRect->activeSelf())
                << "its menu opens, out of the menu history";
            EXPECT_EQ(screen->Rolled(), "");
            continue;
        }
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(screen->Rolled(), expected->TreasureID);
        // Exactly the model of the rolled chest may be visible; the other two stay hidden.
        for (const auto& entry : screen->TreasureObjects)
            EXPECT_EQ(entry.Treasure.Get()->activeSelf(), entry.ID == expected->TreasureID);
        ASSERT_NE(screen->CurrentTreasure(), nullptr);
        EXPECT_EQ(screen->CurrentTreasure()->TreasureChestId, expected->TreasureID);
        EXPECT_TRUE(EscapeHandler::Instance()->IsRegistered(NetworkTreasureScreen::BackKeyPriority,
                                                            screen));
        EXPECT_FALSE(screen->UI.Get()->blocksRaycasts()) << "no touches in the first 2 s";
        // 1.9 s and the two frames before it still fall short of the 2 s lock. The next 0.2 s go
        // past it, and the screen takes touches again.
        engine_.StepSeconds(1.9f);
        EXPECT_FALSE(screen->UI.Get()->blocksRaycasts());
        engine_.StepSeconds(0.2f);
        EXPECT_TRUE(screen->UI.Get()->blocksRaycasts());
        engine::Object::Destroy(go);
        engine_.Step();
    }
}

}  // namespace
}  // namespace match_end_test
