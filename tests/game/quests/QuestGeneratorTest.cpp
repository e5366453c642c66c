// The side-quest generator: Kill amounts and their pay, the goods reward's scaling and cap,
// the givers' offer lists, a nation's giver's targets and destinations, and the ships of a
// random encounter.
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/economy/core/RewardManager.h"
#include "game/hub/api/SettlementAddon.h"
#include "game/hub/api/ShopData.h"
#include "game/profile/account/XpManager.h"
#include "game/quests/QuestGenerator.h"
#include "game/quests/api/SettlementGlobalData.h"
#include "game/quests/factions/NationsManager.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "tests/game/quests/QuestsFixture.h"

namespace quests_test::quest_generator_test {
namespace {

using Quorvale::Quests::NationsManager;
using Quorvale::Quests::RelationType;

// The nations of a small sea: the Spanish at war with the pirates and friends of the
// Portuguese, and a seasonal nation that gives no quests; one settlement of each of the three.
void SeaOfNations(Database& db) {
    // Only the Spanish get relations, one hostile and one friendly, so a Spanish giver has exactly
    // one enemy and one friend to choose from.
    auto data = std::make_shared<SettlementGlobalData>();
    NationsInfoV2 spanish;
    spanish.Faction = Factions::Spanish;
    spanish.Relations = {{RelationType::AtWarWith, Factions::Pirate},
                         {RelationType::FriendsWith, Factions::Portuguese}};
    NationsInfoV2 pirate;
    pirate.Faction = Factions::Pirate;
    NationsInfoV2 portuguese;
    portuguese.Faction = Factions::Portuguese;
    NationsInfoV2 christmas;
    christmas.Faction = Factions::Christmas;
    // Takes this nation out of the random choice: it is in the list like the others, but
    // GetRandomFaction must not return it.
    christmas.CanQuestGenerate = false;
    data->Nations = {spanish, pirate, portuguese, christmas};
    data->RelationRewards = {{RelationType::AtWarWith, -0.5f}, {RelationType::FriendsWith, 0.5f}};
    db.SettlementData = data;
    // Emptied first, so that each of the three nations has a single settlement and a delivery to
    // the Portuguese can only go to San Juan.
    db.Settlements.clear();
    for (auto [place, faction, name] :
         {std::tuple{LocationID::Settlement_Havanna, Factions::Spanish, "Havanna"},
          std::tuple{LocationID::Settlement_Tortuga, Factions::Pirate, "Tortuga"},
          std::tuple{LocationID::Settlement_SanJuan, Factions::Portuguese, "San Juan"}}) {
        // The place and the nation sit on the addon, the name on the settlement that holds it, so
        // a quest's location has to be traced through the addon to find the name to show.
        auto addon = std::make_shared<Quorvale::Hub::SettlementAddon>();
        addon->Location = place;
        addon->Faction = faction;
        auto settlement = std::make_shared<Quorvale::Hub::ShopData>();
        settlement->_Name = name;
        settlement->Addons = {addon};
        db.Settlements.push_back(settlement);
    }
}

TEST_F(QuestsTest, KillAmountsGrowWithTheLevel) {
    struct Case {
        int level;
        bool daily;
        std::uint32_t ships;
    };
    // Level 0 still asks for one ship, and at level 10 a daily quest asks for twice as many, 4
    // against 2. The 180 at level 600 is the uncapped count; the limit of 50 applies only when a
    // quest is made from it.
    const Case cases[] = {{0, false, 1}, {10, false, 2}, {10, true, 4}, {600, true, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(QuestGenerator::KillAmount(c.level, c.daily), c.ships);
    }
}

// A capped Kill quest pays for the ships it asks, not for the uncapped count.
TEST_F(QuestsTest, ACappedKillQuestPaysForTheShipsItAsks) {
    SeaOfNations(*db);
    // At this level the uncapped daily count is 180, far enough above 50 for the cap to decide the
    // amount.
    SetLevel(600);
    engine::Random::InitState(7);
    std::shared_ptr<QuestData> kill;
    // The quest type is drawn at random, so offers are generated until a Kill turns up; the bound
    // of 200 turns a generator that gives none into a failed assertion instead of an endless loop.
    for (int i = 0; i < 200 && !kill; ++i) {
        auto quest = QuestGenerator::GenerateQuest(false, true, Factions::None, LocationID::Hub);
        if (quest->QuestData->QuestType == QuestType::Kill) kill = quest->QuestData;
    }
    ASSERT_NE(kill, nullptr);
    EXPECT_EQ(kill->Amount(), 50u);
    const int xp = Quorvale::Saltreign::XP::XpManager::GetMonsterXP(600);
    // The experience is the count times the level's monster XP, so it shows which count was used:
    // 50, not 180.
    EXPECT_EQ(kill->Experience, 50u * static_cast<std::uint32_t>(xp));
    // 6 x 50 = 300 divides any reward built on the capped count. From the uncapped count, 6 x 180
    // = 1080 would leave a remainder of 180 with a base gold of 1.
    EXPECT_EQ(kill->Reward % 300u, 0u) << "6 x 50 x the base gold";
    EXPECT_TRUE(kill->Daily);
    // The giver belongs to no nation, yet the quest still has to name whose ships to sink.
    EXPECT_NE(kill->FactionType, Factions::None);
}

// A Kill quest that pays goods pays no more than a goods quest may: at level 10 a daily Kill
// quest's six times four times the base lumber would be some twenty thousand. Gold stays
// uncapped.
TEST_F(QuestsTest, AKillQuestsGoodsRewardIsCappedButItsGoldIsNot) {
    SetLevel(10);
    engine::Random::InitState(11);
    // Both kinds are counted because the checks sit in branches: without the two assertions after
    // the loop, a run that never drew one kind would pass without testing it.
    int goods = 0, gold = 0;
    for (int i = 0; i < 400; ++i) {
        const auto quest =
            QuestGenerator::GenerateQuest(false, true, Factions::None, LocationID::Hub);
        const QuestData& r = *quest->QuestData;
        if (r.QuestType != QuestType::Kill) continue;
        // A reward type of None stands for gold, the one reward the limit of 3000 does not touch.
        if (r.RewardType == ItemType::None) {
            ++gold;
            // Every gold reward at this level lies above the goods limit, so a cap applied to gold
            // by mistake would fail here at 3000.
            EXPECT_GT(r.Reward, 3000u) << "gold is never capped";
        } else {
            ++goods;
            EXPECT_LE(r.Reward, 3000u) << "a goods reward of " << r.Reward;
            EXPECT_GT(r.Reward, 0u);
        }
    }
    ASSERT_GT(goods, 0) << "no Kill quest paid goods";
    ASSERT_GT(gold, 0) << "no Kill quest paid gold";
}

// A captain with less gold than the level's worth gets goods offers that ask for goods and pay
// for them, and no reward is asked for a value of 0.
TEST_F(QuestsTest, APoorCaptainsGoodsOffersStillPay) {
    SetLevel(10);
    const int xp = Quorvale::Saltreign::XP::XpManager::GetMonsterXP(10);
    const int worth = RewardManager::GetGoldForXp(xp, -1);
    // Above 2, the three holdings below are distinct and all short of the worth: a worth of 3
    // gives 0, 1 and 2, while 2 would give 0, 1 and 1.
    ASSERT_GT(worth, 2);
    for (int held : {0, worth / 2, worth - 1}) {
        SCOPED_TRACE(held);
        Profile()->HardCurrencyProperty.SetProperty(held);
        // The same seed for each holding, so the three runs start from the same random state and
        // the gold held is what sets them apart.
        engine::Random::InitState(5);
        // A new capture for each holding, opened before the first offer is made, so a logged
        // complaint belongs to the holding named in the trace.
        engine::LogCapture log(false);
        int offers = 0;
        for (int i = 0; i < 60; ++i) {
            const auto quest =
                QuestGenerator::GenerateQuest(false, false, Factions::None, LocationID::Hub);
            const QuestData& r = *quest->QuestData;
            // Kill offers ask for ships and not for goods, so they say nothing about how the
            // captain's gold limits an offer.
            if (r.QuestType == QuestType::Kill) continue;
            ++offers;
            EXPECT_GT(r.Reward, 0u) << "an offer that asks " << r.Amount() << " pays nothing";
            EXPECT_NE(r.ItemType, ItemType::None);
        }
        EXPECT_GT(offers, 0);
        EXPECT_FALSE(log.Contains("cannot be 0")) << "a reward was asked for a value of 0";
    }
}

TEST_F(QuestsTest, GoodsRewardsAreScaledAndCapped) {
    struct Case {
        ItemType type;
        float amount;
        bool daily;
        float expected;
    };
    // Goods are multiplied by 2, or by 2.5 for a daily quest, and only then held to 3000: 1000 rum
    // becomes 2000 or 2500, and 2000 rum becomes 5000 and is cut. Gold is multiplied by 2.5 or 3,
    // so 2000 becomes 5000 or 6000.
    const Case cases[] = {
        {ItemType::Rum, 2000, true, 3000},  // 5000, capped
        {ItemType::Rum, 1000, false, 2000},  {ItemType::Rum, 1000, true, 2500},
        {ItemType::None, 2000, true, 6000},  // gold is never capped
        {ItemType::None, 2000, false, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        InventoryItem reward(c.type, static_cast<int>(c.amount));
        EXPECT_EQ(QuestGenerator::ScaleReward(reward, c.daily).Amount, c.expected);
    }
}

TEST_F(QuestsTest, AGiversOffersStayUntilAcceptedAndAreToppedUp) {
    const auto offers = QuestGenerator::GetQuests(3, false, false, Factions::None, LocationID::Hub);
    ASSERT_EQ(offers.size(), 3u);
    // Asking again must return the very same quests, not new ones of the same kind: a giver's list
    // is kept for its location between calls.
    EXPECT_EQ(QuestGenerator::GetQuests(3, false, false, Factions::None, LocationID::Hub), offers);
    // Accepting takes the quest off this location's list, and asking does not refill it: the next
    // request for 3 gets the remaining 2 until UpdateQuests tops the list up.
    QuestGenerator::OnAcceptQuest(offers[1], LocationID::Hub);
    EXPECT_EQ(QuestGenerator::GetQuests(3, false, false, Factions::None, LocationID::Hub).size(),
              2u);
    QuestGenerator::UpdateQuests();
    const auto refilled =
        QuestGenerator::GetQuests(3, false, false, Factions::None, LocationID::Hub);
    ASSERT_EQ(refilled.size(), 3u);
    // Topping up keeps the offers that were not accepted: the first one is still in first place,
    // and only the gap has been filled.
    EXPECT_EQ(refilled[0], offers[0]);
    // The request limits the answer even though the giver holds 3 offers.
    EXPECT_EQ(QuestGenerator::GetQuests(1, false, false, Factions::None, LocationID::Hub).size(),
              1u);
    EXPECT_TRUE(QuestGenerator::GetQuests(0, false, true, Factions::None, LocationID::Hub).empty());
    for (const auto& quest : refilled) {
        const QuestType type = quest->QuestData->QuestType;
        EXPECT_TRUE(type == QuestType::Kill || type == QuestType::Collect ||
                    type == QuestType::Deliver);
        // Collect and Deliver offers ask for goods, so they must name an item, and the amount
        // asked stays within 1500.
        if (type != QuestType::Kill) {
            EXPECT_NE(quest->QuestData->ItemType, ItemType::None);
            EXPECT_LE(quest->QuestData->Amount(), 1500u);
        }
    }
}

// A Spanish giver in Havanna sends the player against the pirates and with goods to the
// Portuguese, and every offer moves the nations' affinities as a Spanish deed does. A giver of
// no nation names any nation that gives quests.
TEST_F(QuestsTest, ANationsGiverSendsAgainstItsEnemiesAndToItsFriends) {
    SeaOfNations(*db);
    const auto rewards = NationsManager::GetRelationRewards(Factions::Spanish, true);
    ASSERT_FALSE(rewards.empty());
    std::set<QuestType> seen;
    // The type is random, so many offers are drawn and the types met are collected; the count of 3
    // after the loop shows that each branch of the switch has really been checked.
    for (int i = 0; i < 60; ++i) {
        const auto quest = QuestGenerator::GenerateQuest(false, false, Factions::Spanish,
                                                         LocationID::Settlement_Havanna);
        const QuestData& r = *quest->QuestData;
        seen.insert(r.QuestType);
        ASSERT_EQ(r.FactionRewards.size(), rewards.size());
        // Compared by position, so the offer has to carry the relation rewards in the order in
        // which the manager lists them.
        for (std::size_t k = 0; k < rewards.size(); ++k) {
            EXPECT_EQ(r.FactionRewards[k].FactionType, rewards[k].FactionType);
            EXPECT_FLOAT_EQ(r.FactionRewards[k].value, rewards[k].value);
        }
        switch (r.QuestType) {
            case QuestType::Kill:
                EXPECT_EQ(r.FactionType, Factions::Pirate);
                break;
            case QuestType::Deliver:
                EXPECT_EQ(r.LocationID, LocationID::Settlement_SanJuan);
                // The text comes from the settlement's name and goes through translation, so the
                // expected value is translated too and does not depend on the language in use.
                EXPECT_EQ(r.GetLocationText(),
                          engine::LocalizationManager::GetTranslation("San Juan"));
                break;
            default:
                // A Collect quest is delivered to its giver, so its location is the place the
                // offer was generated for.
                EXPECT_EQ(r.LocationID, LocationID::Settlement_Havanna) << "handed in here";
                break;
        }
    }
    EXPECT_EQ(seen.size(), 3u) << "Kill, Collect and Deliver offers";
    std::set<Factions> named;
    for (int i = 0; i < 60; ++i) named.insert(QuestGenerator::GetRandomFaction());
    // The exact set is compared: each of the three must turn up within the 60 draws, and the
    // nation that gives no quests must not.
    EXPECT_EQ(named,
              (std::set<Factions>{Factions::Spanish, Factions::Pirate, Factions::Portuguese}));
}

TEST_F(QuestsTest, EncounterShipsFollowTheLevel) {
    // Replaces the ships on offer with three of known level requirements, so that level 1 leaves
    // only the Sloop to choose.
    db->Ships.clear();
    for (auto [id, level] :
         {std::pair{"Sloop", 1}, std::pair{"Brig", 5}, std::pair{"Frigate", 12}}) {
        auto ship = std::make_shared<Database::Ship>();
        ship->ID = id;
        ship->LevelRequirement = level;
        ship->ShopItem = true;
        db->Ships.push_back(ship);
    }
    engine::Random::InitState(3);
    const auto one = QuestGenerator::GetEnemies(1, 5, false);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].level, 1);
    EXPECT_EQ(one[0].shipType, "Sloop");
    // The split is random, so its rules are checked over 20 encounters: one to four ships,
    // strongest first, with equal levels allowed side by side.
    for (int run = 0; run < 20; ++run) {
        const auto twelve = QuestGenerator::GetEnemies(12, 5, false);
        ASSERT_FALSE(twelve.empty());
        EXPECT_LE(twelve.size(), 4u);
        int sum = 0;
        for (std::size_t i = 0; i < twelve.size(); ++i) {
            sum += twelve[i].level;
            if (i > 0) {
                EXPECT_LE(twelve[i].level, twelve[i - 1].level) << "strongest first";
            }
        }
        // The requested level is a budget the ships share. Levels 6, 4 and 2 add up to 12 and
        // pass; 8 and 5 make 13 and fail.
        EXPECT_LE(sum, 12);
    }
    // The last argument turns the split off: the whole budget of 12 goes to a single ship.
    const auto legendary = QuestGenerator::GetEnemies(12, 5, true);
    ASSERT_EQ(legendary.size(), 1u);
    EXPECT_EQ(legendary[0].level, 12) << "every level on the first ship";
    // With no ship to choose from, the encounter is still not empty: it falls back to one fixed
    // ship at level 1, although 8 was asked for.
    db->Ships.clear();
    const auto none = QuestGenerator::GetEnemies(8, 5, false);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].shipType, "El_Gigante");
    EXPECT_EQ(none[0].level, 1);
}

}  // namespace
}  // namespace quests_test::quest_generator_test
