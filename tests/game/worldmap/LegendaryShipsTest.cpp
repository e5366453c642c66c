// The legendary and boss ships' saved lists and encounters: the lists against the catalogue
// (fresh records saved once, removed definitions dropped, fixed save texts of both record kinds
// and of the older list form, unknown type names refused), the boss chain's placement, the
// encounter's escorts and experience, and the video rewards kept over a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/economy/rewards/MoneyReward.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/worldmap/legendary/BossShipData.h"
#include "game/worldmap/legendary/LegendaryEnemyShipData.h"
#include "game/worldmap/legendary/LegendaryShipData.h"
#include "game/worldmap/legendary/LegendaryShipEventData.h"
#include "game/worldmap/legendary/LegendaryShipKinds.h"
#include "game/worldmap/legendary/LegendaryShipSaveDataHelper.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/legendary/MissionMapBossShip.h"
#include "tests/game/quests/QuestsFixture.h"

namespace legendary_ships_test {
namespace {

// Gives each test an empty store and an empty catalogue of both ship kinds. A test then fills the
// catalogue through Define and loads the lists through the save helpers, so the records it sees
// come from its own definitions and its own stored text.
class LegendaryShipsTest : public quests_test::QuestsTest {
protected:
    void SetUp() override {
        // The base goes first, since the lines below work on the db that it provides.
        quests_test::QuestsTest::SetUp();
        // Done before any test loads or saves a list, as the stored records can name their kind.
        RegisterLegendaryShipKinds();
        SecurePlayerPrefs::DeleteKey(LegendaryShipSaveDataHelper::kKey);
        SecurePlayerPrefs::DeleteKey(BossShipSaveDataHelper::kKey);
        // Emptied so that index 0 in the catalogue, and in a loaded list, is the first ship the
        // test defines.
        db->LegendaryShipData.clear();
        db->BossShipData.clear();
    }

    // Makes a definition whose id is also its name and appends it to the catalogue, so the order
    // of the calls is the catalogue order that the tests compare against.
    template <class Kind>
    std::shared_ptr<Kind> Define(const std::string& id, int level = 0) {
        auto definition = std::make_shared<Kind>();
        definition->id = id;
        definition->SetName(id);
        definition->Level = level;
        auto gold = std::make_shared<MoneyReward>();
        gold->_amount = 100;
        auto bonus = std::make_shared<MoneyReward>();
        bonus->_amount = 50;
        // One entry in each list, so the number of rewards alone tells whether the video rewards
        // were joined: 1 without them, 2 with them.
        definition->Rewards = {gold};
        definition->VideoAdRewards = {bonus};
        // The test is on the exact type: everything other than BossShipData, the event kind
        // included, lands in the legendary list. With if constexpr only the chosen push_back is
        // compiled for a given Kind, so the two lists may hold unrelated types.
        if constexpr (std::is_same_v<Kind, BossShipData>)
            db->BossShipData.push_back(definition);
        else
            db->LegendaryShipData.push_back(definition);
        return definition;
    }

    // A missing key reads as an empty string, so the two can't be told apart here.
    static std::string Stored(const char* key) { return SecurePlayerPrefs::GetString(key, ""); }
    // Keeps the list's order, so comparing the result checks the order as well as the members.
    static std::vector<std::string> Ids(const ShipSaveList::List& list) {
        std::vector<std::string> ids;
        for (const auto& record : list) ids.push_back(record->Id);
        return ids;
    }

    engine::EngineTestHarness engine{1.0f / 30.0f};
};

TEST_F(LegendaryShipsTest, AnEmptyStoreGetsARecordPerStartUpDefinitionSavedOnce) {
    // The player's level at the time the record is made becomes its LevelAdd, hence the 4 expected
    // below.
    SetLevel(4);
    Define<LegendaryShipData>("Gigante");
    Define<LegendaryShipEventData>("Event");  // not on the map from the start: no record
    int writes = 0;
    const std::string before = Stored(LegendaryShipSaveDataHelper::kKey);
    auto list = LegendaryShipSaveDataHelper::LoadList();
    ASSERT_EQ(Ids(list), std::vector<std::string>{"Gigante"});
    EXPECT_EQ(list[0]->LevelAdd, 4);
    // Compares pointers: the record refers to the catalogue's own object, not to an equal copy.
    EXPECT_EQ(list[0]->LegendaryShipData, db->LegendaryShipData[0]);
    const std::string saved = Stored(LegendaryShipSaveDataHelper::kKey);
    // The whole text is compared, so renaming or reordering a saved field, or changing a default
    // such as Season -1, fails here.
    EXPECT_EQ(
        saved,
        R"([{"Id":"Gigante","LevelAdd":4,"Defeated":false,"IsVideoAdRewardsAdded":false,"Season":-1}])");
    writes += saved != before;
    // The added space leaves the list valid but would be lost if it were written again, so finding
    // it after the second load proves that nothing was saved.
    SecurePlayerPrefs::SetString(LegendaryShipSaveDataHelper::kKey, saved + " ");
    LegendaryShipSaveDataHelper::LoadList();
    EXPECT_EQ(Stored(LegendaryShipSaveDataHelper::kKey), saved + " ") << "nothing added: not saved";
    EXPECT_EQ(writes, 1);
}

TEST_F(LegendaryShipsTest, StoredListsAreReadAgainstTheCatalogue) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> ids;  // loaded, in catalogue order
        bool firstDefeated;
        bool eventKind;  // the second record is an event record of type Grimjaw
    };
    // Each row is loaded against a catalogue of Gigante and Event. Event appears only where the
    // store holds a readable record of it, since it gets no fresh one. In the refused row Gigante
    // is stored as defeated but comes back undefeated: one unknown type name discards the whole
    // list, not just its own entry, and a new record takes Gigante's place. Damaged text ends the
    // same way. The older form has no LevelAdd or Season and still keeps its defeat.
    const Case cases[] = {
        {"the older list form",
         R"([{"Id":"Gigante","Defeated":true,"IsVideoAdRewardsAdded":true}])",
         {"Gigante"},
         true,
         false},
        {"a removed definition is dropped",
         R"([{"Id":"Gone","Defeated":true},{"Id":"Gigante","Defeated":false}])",
         {"Gigante"},
         false,
         false},
        {"both record kinds",
         R"([{"Id":"Gigante","LevelAdd":2,"Defeated":true,"IsVideoAdRewardsAdded":false,"Season":-1},)"
         R"({"$type":"MissionMap.LegendaryShipEventSaveData","Id":"Event","LevelAdd":3,"Defeated":false,"IsVideoAdRewardsAdded":false,"Season":2,"_shipType":14}])",
         {"Gigante", "Event"},
         true,
         true},
        {"an unknown type name is refused",
         R"([{"$type":"BossShipSaveData","Id":"Gigante","Defeated":true},)"
         R"({"$type":"Quorvale.Cloud.SaveInfo","Id":"Event"}])",
         {"Gigante"},
         false,
         false},
        {"damaged text", "{not a list", {"Gigante"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Define appends, so without this each further case would see Gigante and Event once more.
        db->LegendaryShipData.clear();
        Define<LegendaryShipData>("Gigante");
        Define<LegendaryShipEventData>("Event");
        SecurePlayerPrefs::SetString(LegendaryShipSaveDataHelper::kKey, c.text);
        const auto list = LegendaryShipSaveDataHelper::LoadList();
        // Stops the test on a mismatch, because the lines below index into the list.
        ASSERT_EQ(Ids(list), c.ids);
        EXPECT_EQ(list[0]->Defeated, c.firstDefeated);
        if (c.eventKind) {
            auto event = std::dynamic_pointer_cast<LegendaryShipEventSaveData>(list[1]);
            ASSERT_NE(event, nullptr);
            // The stored _shipType of 14 is read back as this enumerator, so the numbers of
            // ShipType are part of the save format.
            EXPECT_EQ(event->ShipType(), ShipType::Grimjaw);
            EXPECT_EQ(event->Season, 2);
            // Written back, the event record keeps its type name; the plain one carries none.
            LegendaryShipSaveDataHelper::Save(list);
            // Loading and saving must give back the very same text, LevelAdd and field order
            // included.
            EXPECT_EQ(Stored(LegendaryShipSaveDataHelper::kKey), c.text);
        }
    }
}

TEST_F(LegendaryShipsTest, SetDefeatMarksOnlyAnExistingRecordAndABossAnnouncesIt) {
    Define<BossShipData>("First");
    std::vector<std::string> killed;
    // The handler holds a reference to a local vector, so it has to be removed before the test
    // returns. The checks in between are EXPECTs, which carry on after a failure and so always
    // reach the removal.
    EventManager::OnBossKilled.Add(this, [&](const std::string& id) { killed.push_back(id); });
    auto list = BossShipSaveDataHelper::LoadList();
    // An id without a record must neither add one nor raise the event.
    BossShipSaveDataHelper::SetDefeat(list, "Nobody", true);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(killed.empty());
    BossShipSaveDataHelper::SetDefeat(list, "First", true);
    EXPECT_TRUE(list[0]->Defeated);
    EXPECT_EQ(killed, std::vector<std::string>{"First"});
    EventManager::OnBossKilled.RemoveAll(this);
}

TEST_F(LegendaryShipsTest, OnlyTheBossAfterTheDefeatedOnesIsPlaced) {
    for (const char* id : {"One", "Two", "Three"}) Define<BossShipData>(id);
    auto list = BossShipSaveDataHelper::LoadList();
    list[0]->Defeated = true;
    // The component below isn't handed this list, so the defeat can reach it only through the
    // store.
    BossShipSaveDataHelper::Save(list);

    const engine::RegisterTemplate shipTemplate("Tests/BossMapShip", [](engine::GameObject& root) {
        root.AddComponent<MissionMap::MapShip>();
    });
    engine::GameObject* point = engine::GameObject::Create("BossSpawns");
    engine::GameObject* host = engine::GameObject::Create("Bosses");
    // Inactive while it is being set up, so that the component finds its template and spawn point
    // when it becomes active.
    host->SetActive(false);
    auto* bosses = host->AddComponent<MissionMap::MissionMapBossShip>();
    bosses->NPCShipTemplate = engine::Templates::Find("Tests/BossMapShip");
    bosses->BossSpawns = point->transform();
    host->SetActive(true);
    engine.Step(2);
    // Three bosses are defined but one ship is placed: "One" is defeated, "Two" is next and
    // "Three" has to wait for it.
    ASSERT_EQ(bosses->_bossShips.size(), 1u);
    auto encounter =
        std::dynamic_pointer_cast<MissionMap::BossEnemyShipData>(bosses->_bossShips[0]->ShipData);
    ASSERT_NE(encounter, nullptr);
    EXPECT_EQ(encounter->SaveData->Id, "Two");
    // A boss has its own menu for a win but shares the legendary ships' menu for a loss.
    EXPECT_EQ(encounter->MissionCompleteMenu(), "MissionCompleteBoss");
    EXPECT_EQ(encounter->MissionFail(), "MissionFailLegendary");
}

TEST_F(LegendaryShipsTest, TheEncounterHasItsEscortsExperienceAndRewards) {
    struct Case {
        int level;
        ShipType type;
        std::vector<int> escorts;
        int experience;
    };
    // Experience is 2 * (9 * level + 100): level 7 gives 2 * 163 = 326 and level 10 gives 2 * 190
    // = 380. Level 0 is counted as 1 and gives 2 * 109 = 218, not 200. The escorts depend on the
    // ship type: the Grimjaw rows have none.
    const Case cases[] = {
        {7, ShipType::El_Gigante, {7, 7, 3, 2, 1}, 2 * (9 * 7 + 100)},
        {10, ShipType::Grimjaw, {}, 380},
        {0, ShipType::Grimjaw, {}, 2 * (9 * 1 + 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        auto encounter = MissionMap::LegendaryEnemyShipData::Make(c.level, c.type);
        std::vector<int> escorts;
        // Adds is dereferenced in every case, so an encounter without escorts needs an empty list
        // there, not a null pointer.
        for (const auto& add : *encounter->Adds) escorts.push_back(add->level);
        EXPECT_EQ(escorts, c.escorts);
        EXPECT_EQ(encounter->Experience, c.experience);
        EXPECT_EQ(encounter->Faction, ::Factions::None);
        // Holds for the level 0 row too, where the main ship is raised to at least 1.
        EXPECT_GE(encounter->MainShipTypeLevel->level, 1);
        EXPECT_FLOAT_EQ(encounter->LevelBarAmount, 1.0f);
        EXPECT_TRUE(encounter->Cargo.empty());
    }
}

TEST_F(LegendaryShipsTest, TheVideoRewardsJoinTheRewardsAndOutliveARestart) {
    Define<LegendaryShipData>("Gigante", 2);
    auto list = LegendaryShipSaveDataHelper::LoadList();
    auto encounter = list[0]->GetShipData();
    ASSERT_EQ(encounter->GetRewards().size(), 1u) << "before the video";
    // As the dialog does after the video: the in-memory record and the stored list.
    encounter->SaveData->IsVideoAdRewardsAdded = true;
    auto stored = LegendaryShipSaveDataHelper::LoadList();
    stored[0]->IsVideoAdRewardsAdded = true;
    LegendaryShipSaveDataHelper::Save(stored);
    // The same encounter went from 1 to 2 rewards without being rebuilt, so GetRewards looks at
    // the flag on each call.
    EXPECT_EQ(encounter->GetRewards().size(), 2u) << "the rewards, then the video rewards";
    // After a restart the next encounter with the ship has them as well.
    auto again = LegendaryShipSaveDataHelper::LoadList()[0]->GetShipData();
    EXPECT_EQ(again->GetRewards().size(), 2u);
    // The level has to survive as well, or the ship would change in strength between two starts.
    EXPECT_EQ(again->TotalLevel, encounter->TotalLevel);
}

}  // namespace
}  // namespace legendary_ships_test
