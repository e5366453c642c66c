// The encounter record: its constructors over a small catalogue, the drawn faction, crew,
// level bar and reward size, the cargo merge and the pay-out of a won encounter.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/economy/core/RewardManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/account/XpManager.h"
#include "game/quests/story/QuestEncounters.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/WorldMapProvider.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "tests/game/quests/QuestsFixture.h"

namespace enemy_ship_data_test {
namespace {

using MissionMap::EnemyShipData;
namespace Encounters = MissionMap::Encounters;

class EnemyShipDataTest : public quests_test::QuestsTest {
protected:
    void SetUp() override {
        quests_test::QuestsTest::SetUp();
        // Hulls the generator may pick from level 1, 5 and 12 on.
        for (auto& ship : db->Ships) {
            ship->ShopItem = true;
            // Any hull other than the Sloop and the Brig gets 12, so a level-1 force has the Sloop
            // alone to choose from, and a level-10 force the Sloop and the Brig.
            ship->LevelRequirement = ship->ID == "Sloop" ? 1 : ship->ID == "Brig" ? 5 : 12;
        }
    }

    static int MonsterXp(int level) {
        return Quorvale::Saltreign::XP::XpManager::GetMonsterXP(level);
    }
    // The ships of a record, the main ship first.
    static std::vector<MissionMap::ShipTypeLevel> Ships(const EnemyShipData& e) {
        // The order matters to the callers, which take the first entry as the main ship and
        // compare each later one with its neighbour. Adds is null when there is no escort, so it
        // is tested before it is walked.
        std::vector<MissionMap::ShipTypeLevel> out;
        if (e.MainShipTypeLevel) out.push_back(*e.MainShipTypeLevel);
        if (e.Adds)
            for (const auto& add : *e.Adds) out.push_back(*add);
        return out;
    }
};

// The gold of a reward roll worth `worth`: all of it when the roll is one reward, else half to
// three quarters of it.
void ExpectRolledGold(float amount, int worth) {
    // For a worth of 45 this accepts 45 itself or anything from 22 to 33.75. The lower bound is
    // truncated because a half of 22.5 may have lost its fraction on the way to a whole amount.
    if (amount == static_cast<float>(worth)) return;
    EXPECT_GE(amount, std::trunc(0.5f * static_cast<float>(worth)));
    EXPECT_LE(amount, 0.75f * static_cast<float>(worth));
}

TEST_F(EnemyShipDataTest, TheLevelConstructorsBuildTheForceCrewBarAndReward) {
    engine::LogCapture quiet;  // hulls of this catalogue carry no ship data
    // Level 0 tests the raise to 1, level 1 the smallest force, and level 10 a force with room for
    // escorts.
    for (int level : {0, 1, 10}) {
        SCOPED_TRACE(level);
        // A fixed seed for each level, so that a failure comes back on the next run.
        engine::Random::InitState(5 + level);
        auto e = Encounters::ForLevel(level, false, false);
        const auto ships = Ships(*e);
        ASSERT_FALSE(ships.empty());
        int sum = 0;
        int xp = 0;
        for (std::size_t i = 0; i < ships.size(); ++i) {
            sum += ships[i].level;
            // Experience is added up ship by ship and not taken from the sum of the levels.
            xp += MonsterXp(ships[i].level);  // dynamic difficulty 1: the factor is 1
            ASSERT_NE(ships[i].stats, nullptr) << "every ship has its stats";
            if (i > 0) {
                EXPECT_LE(ships[i].level, ships[i - 1].level) << "strongest first";
            }
        }
        // The force may stay below the level asked for but not exceed it. Level 0 still yields a
        // ship, hence the floor of 1.
        EXPECT_LE(sum, std::max(level, 1));
        EXPECT_EQ(e->TotalLevel, sum);
        EXPECT_EQ(e->Experience, xp);
        // The force's power is that of its main ship, cut to a whole number; the escorts add
        // nothing to it.
        EXPECT_EQ(e->TotalPowerLevel, static_cast<int>(ships[0].stats->PowerLevel()));
        if (ships.size() == 1) {
            EXPECT_EQ(e->Adds, nullptr) << "a single ship has no escort list";
        }
        // The crew and the level bar use the level as given, not the raised one.
        const int crewBase = std::max(0, (sum + level - 3) * 5) + 10;
        // Level 10 with a full sum of 10 gives (20 - 3) x 5 + 10 = 95, so a crew of 95 to 114.
        // Level 0 with one level-1 ship gives -10 before the floor of 0, so 10 to 29.
        EXPECT_GE(e->CrewAmount, crewBase);
        EXPECT_LT(e->CrewAmount, crewBase + 20);
        // A force that uses up its level sits in the middle of the bar, 3 / 6. At level 0 the
        // raised ship makes it 4 / 6.
        EXPECT_FLOAT_EQ(e->LevelBarAmount, static_cast<float>(sum - level + 3) / 6.0f);
        // Gold from the reward roll at the force's level; no gold entry in the hold.
        ASSERT_NE(e->GoldReward, nullptr);
        // Gold is carried as an item of type None. The loop below checks that no such item has
        // slipped into the goods.
        EXPECT_EQ(e->GoldReward->Type, ItemType::None);
        ExpectRolledGold(e->GoldReward->Amount, RewardManager::GetGoldForXp(xp, sum));
        for (const auto& item : e->Cargo) EXPECT_NE(item->Type, ItemType::None);
        // The roll's goods, after stacks of one kind merge.
        EXPECT_EQ(e->CargoAmount, static_cast<int>(e->Cargo.size()));
        // One place of the reward size belongs to the gold, so a size of 3 leaves at most two
        // stacks. It is an upper bound because two rolls of the same goods end up in one stack.
        EXPECT_LE(e->CargoAmount, EnemyShipData::RewardSize(xp) - 1);
        EXPECT_FALSE(e->Name.empty());
        EXPECT_FALSE(e->LocalisedName);
    }
    // A level-10 force may take several hulls; the generator's escorts become Adds.
    bool escorted = false;
    // A single seed may well give one hull, so up to 20 are tried and the loop ends at the first
    // force with an escort. The seeds are fixed, which makes the outcome the same on each run.
    for (int seed = 0; seed < 20 && !escorted; ++seed) {
        engine::Random::InitState(seed);
        auto e = Encounters::ForLevel(10, false, false);
        escorted = e->Adds && !e->Adds->empty();
    }
    EXPECT_TRUE(escorted);

    auto dutch = Encounters::ForLevelAndFaction(5, Factions::Dutch);
    EXPECT_EQ(dutch->Faction, Factions::Dutch);
    // With a start position of 0, rfind can match at the very beginning only, so this tests for a
    // prefix.
    const bool dutchName = dutch->Name.rfind("Baron ", 0) == 0 ||
                           dutch->Name.rfind("Koning ", 0) == 0 ||
                           dutch->Name.rfind("Hertog ", 0) == 0;
    EXPECT_TRUE(dutchName) << dutch->Name;
    // A name handed in is kept as it is, and the last argument comes back as LocalisedName; the
    // names drawn above leave that flag false.
    auto convoy = Encounters::ForLevelFactionAndName(5, Factions::British, "Convoy/Raider", true);
    EXPECT_EQ(convoy->Name, "Convoy/Raider");
    EXPECT_TRUE(convoy->LocalisedName);
    // Without a faction there is no list of titles to draw from, and a fixed text takes the name's
    // place.
    EXPECT_EQ(Encounters::ForLevelAndFaction(3, Factions::None)->Name, "No Faction!");
}

// What the map answers the layers below it about the coming battle: the pending encounter's
// scene flags, and the cheats' level-10 encounter, made only when none is pending.
TEST_F(EnemyShipDataTest, TheMapNamesThePendingEncounterAndMakesOneOnlyWhenNoneIsPending) {
    engine::LogCapture quiet;
    WorldMapProvider map;
    // The pending encounter is static and may still hold one from an earlier test.
    PlayerData::CurrentEnemy.reset();
    EXPECT_FALSE(map.CurrentEnemy()) << "no encounter pending";
    map.EnsureCurrentEnemy();
    ASSERT_NE(PlayerData::CurrentEnemy, nullptr);
    // Holding a second reference keeps the record alive, so the later comparison cannot be fooled
    // by a new record at the same address.
    const auto made = PlayerData::CurrentEnemy;
    EXPECT_GE(made->TotalLevel, 1);
    EXPECT_LE(made->TotalLevel, 10) << "a force of level 10";
    EXPECT_FALSE(made->IsStoryQuest || made->IsMainQuest || made->StoryQuestEnemy);
    map.EnsureCurrentEnemy();
    EXPECT_EQ(PlayerData::CurrentEnemy, made) << "a pending encounter is kept";

    // This changes the pending record itself, so the map's next answer must show the flag without
    // being told of it.
    made->StoryQuestEnemy = true;
    const auto flags = map.CurrentEnemy();
    ASSERT_TRUE(flags);
    EXPECT_TRUE(flags->StoryQuestEnemy);
    EXPECT_FALSE(flags->MainQuestEnemy);
    // Leaves no pending encounter behind for the tests that follow.
    PlayerData::CurrentEnemy.reset();
}

TEST_F(EnemyShipDataTest, TheQuestConstructorsSetTheirFlagsShipsAndPay) {
    MainQuestProperties main;
    main.ID = MainQuestID::MainQuest1;
    // A required level of 0 is raised to 1, as TotalLevel shows below.
    main.LevelRequired = 0;
    main.Enemy = "Brig";
    main.Reward = 700;
    main.Experience = 450;
    auto m = QuestEncounters::ForMainQuest(main);
    EXPECT_TRUE(m->IsMainQuest);
    EXPECT_EQ(m->TotalLevel, 1);
    EXPECT_EQ(m->Faction, Factions::None);
    EXPECT_EQ(m->Name, MainQuestline::GetEnemyName(MainQuestID::MainQuest1));
    ASSERT_NE(m->MainShipTypeLevel, nullptr);
    EXPECT_EQ(m->MainShipTypeLevel->shipType, "Brig");
    EXPECT_EQ(m->MainShipTypeLevel->stats, nullptr) << "no stat pass";
    // With no stats on the main ship there is nothing to take a power from.
    EXPECT_EQ(m->TotalPowerLevel, 0);
    EXPECT_EQ(m->Adds, nullptr);
    // The rule is the one for drawn forces with the ships' sum equal to the level: (1 + 1 - 3) x 5
    // is the same -5, which the floor turns into 0 before the 10 is added.
    EXPECT_GE(m->CrewAmount, 10);  // 10 x 1 - 15 is below 0
    EXPECT_LT(m->CrewAmount, 30);
    EXPECT_EQ(m->Experience, 450);
    ASSERT_NE(m->GoldReward, nullptr);
    // Quest gold is paid exactly as the quest states it, without the roll that a drawn encounter
    // goes through.
    EXPECT_FLOAT_EQ(m->GoldReward->Amount, 700.0f);

    // The health is lowered before the encounter is built, since a ship already at 1.0 would hide
    // the repair checked at the end of this block.
    PlayerData::GetHealthSaveData()->SetHealth(0.3f);
    StoryQuestLineProperty story;
    story.LevelRequired = 4;
    story.Reward = 300;
    // Building this encounter has a side effect: it writes the player's saved health.
    auto s = QuestEncounters::ForStoryQuest(story);
    EXPECT_TRUE(s->IsStoryQuest);
    EXPECT_EQ(s->TotalLevel, 4);
    EXPECT_EQ(s->MainShipTypeLevel, nullptr) << "a story enemy has no ships";
    EXPECT_EQ(s->Adds, nullptr);
    EXPECT_EQ(s->Experience, 0);
    EXPECT_GE(s->CrewAmount, 35);  // 10 x 4 - 15 + 10
    EXPECT_LT(s->CrewAmount, 55);
    ASSERT_NE(s->GoldReward, nullptr);
    EXPECT_FLOAT_EQ(s->GoldReward->Amount, 300.0f);
    EXPECT_FLOAT_EQ(PlayerData::GetHealthSaveData()->Health(), 1.0f) << "the ship is repaired";

    // The battle payments: combats' experience (9 x level + 100 each) and the gold roll, no
    // ships or goods.
    auto fort = Encounters::ForFortDefence(0, Factions::Spanish, 3);
    EXPECT_EQ(fort->TotalLevel, 0) << "the player's level, not raised";
    // Three combats at level 0 pay 3 x (9 x 0 + 100).
    EXPECT_EQ(fort->Experience, 300);
    EXPECT_EQ(fort->Faction, Factions::Spanish);
    ASSERT_NE(fort->GoldReward, nullptr);
    ExpectRolledGold(fort->GoldReward->Amount, RewardManager::GetGoldForXp(300, -1));
    auto canyon = Encounters::ForCanyon(0, Factions::French, 7);
    EXPECT_EQ(canyon->TotalLevel, 1);
    // The canyon does raise the level, so each of its seven combats pays 9 x 1 + 100 = 109, or 763
    // in all.
    EXPECT_EQ(canyon->Experience, 7 * 109);
    ASSERT_NE(canyon->GoldReward, nullptr);
    ExpectRolledGold(canyon->GoldReward->Amount, RewardManager::GetGoldForXp(7 * 109, -1));
    for (const auto* e : {fort.get(), canyon.get()}) {
        EXPECT_TRUE(e->Cargo.empty());
        EXPECT_EQ(e->MainShipTypeLevel, nullptr);
    }

    auto mission = Encounters::ForMission(true);
    EXPECT_TRUE(mission->IgnoreDeath);
    EXPECT_TRUE(mission->Cargo.empty());
    EXPECT_NE(mission->GoldReward, nullptr) << "the gold stays";
}

TEST_F(EnemyShipDataTest, TheFactionDrawFavoursPirates) {
    engine::LogCapture quiet;
    engine::Random::InitState(2024);
    constexpr int kDraws = 4000;
    std::map<Factions, int> counts;
    for (int i = 0; i < kDraws; ++i) ++counts[Encounters::ForLevel(1, false, false)->Faction];
    EXPECT_EQ(counts[Factions::None], 0);
    // The expected share fits two draws from seven factions: 1/7 are pirates at once, and the
    // other 6/7 draw again, which gives each faction 6/49. Pirates reach 13/49, about 0.265, and
    // the other six about 0.122 each, adding up to 1.
    EXPECT_NEAR(counts[Factions::Pirate] / static_cast<double>(kDraws), 1.0 / 7 + 6.0 / 49, 0.025);
    for (Factions f : {Factions::Spanish, Factions::Portuguese, Factions::Dutch, Factions::British,
                       Factions::French, Factions::Christmas}) {
        SCOPED_TRACE(static_cast<int>(f));
        // The tolerances are between three and four standard deviations at 4000 draws, and the
        // seed is fixed. Fewer draws would need wider ones.
        EXPECT_NEAR(counts[f] / static_cast<double>(kDraws), 6.0 / 49, 0.02);
    }
}

TEST_F(EnemyShipDataTest, RewardSizeAndCargo) {
    // The size goes no lower than 2 even for negative experience and is already at 6 for 700,
    // where 5000 gets no more.
    const std::pair<int, int> sizes[] = {{-300, 2}, {0, 3}, {50, 3}, {300, 4}, {700, 6}, {5000, 6}};
    for (auto [experience, size] : sizes) {
        EXPECT_EQ(EnemyShipData::RewardSize(experience), size) << experience;
    }

    EnemyShipData e;
    e.AddCargo(std::vector<InventoryItem>{});
    EXPECT_TRUE(e.Cargo.empty());
    EXPECT_FALSE(Encounters::HasQuestItem(e));
    // The second Rum joins the first stack, 4 + 3 = 7, and the stacks keep the order in which
    // their kinds first came.
    e.AddCargo(std::vector<InventoryItem>{InventoryItem(ItemType::Rum, 4),
                                          InventoryItem(ItemType::Lumber, 2),
                                          InventoryItem(ItemType::Rum, 3)});
    ASSERT_EQ(e.Cargo.size(), 2u);
    EXPECT_EQ(e.Cargo[0]->Type, ItemType::Rum);
    EXPECT_FLOAT_EQ(e.Cargo[0]->Amount, 7.0f);
    // The hold is replaced and not added to: the 7 Rum are gone, and the Lumber is 5, not 2 + 5.
    e.SetTutorial();
    ASSERT_EQ(e.Cargo.size(), 1u);
    EXPECT_EQ(e.Cargo[0]->Type, ItemType::Lumber);
    EXPECT_FLOAT_EQ(e.Cargo[0]->Amount, 5.0f);
    e.SetCrewAmount(42);
    EXPECT_EQ(e.CrewAmount, 42);
}

TEST_F(EnemyShipDataTest, AWonEncounterPaysGoodsGoldAndExperience) {
    struct Case {
        bool boarded;
        float lumber;
    };
    // Of 10 Lumber a victory without boarding brings in half, a boarded one all of it. The gold is
    // the same in both cases.
    for (const Case& c : {Case{false, 5.0f}, Case{true, 10.0f}}) {
        SCOPED_TRACE(c.boarded);
        Account* account = Profile();
        float lumber = 0.0f;
        int owner = 0;
        // The address of owner serves as the subscription's key. The handler writes to a local of
        // this loop pass, so it has to be removed before the pass ends.
        HubEvents::OnAddInventoryItem.Add(
            &owner, [&lumber](InventoryType type, std::shared_ptr<InventoryItem> item) {
                if (type == InventoryType::ShipInventory && item->Type == ItemType::Lumber)
                    lumber += item->Amount;
            });
        // The balances are noted first and the differences compared, because the account may hold
        // gold and experience from before.
        const int gold = account->HardCurrency();
        const int xp = account->Experience();
        EnemyShipData e;
        e.Faction = Factions::Pirate;
        e.Experience = 40;
        e.AddCargo(InventoryItem(ItemType::Lumber, 10));
        e.GoldReward = std::make_shared<InventoryItem>(ItemType::None, 7);
        Encounters::ResolveSuccessfulCombat(e, c.boarded);
        HubEvents::OnAddInventoryItem.RemoveAll(&owner);
        EXPECT_FLOAT_EQ(lumber, c.lumber) << "the goods go to the ship's hold";
        EXPECT_EQ(account->HardCurrency() - gold, 10) << "1.5 x 7, whole part";
        // Just a rise is asked for; the test does not tie it to the 40 set above.
        EXPECT_GT(account->Experience(), xp);
    }
}

}  // namespace
}  // namespace enemy_ship_data_test
