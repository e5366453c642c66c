/*
 * Checks the Database lookups: what each finds, what it falls back to on a miss and whether it
 * logs an error. The fixture starts every test with a blank Database, and the tests put records
 * straight into its public lists, mostly through small helpers. Lookups do more than search: they
 * load templates and icons on demand, and the dialogue lookup consults the installed profile. Log
 * lines are part of the contract, so they are captured around the call being checked.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/EnemyShipData.h"
#include "game/hub/api/SettlementAddon.h"
#include "game/profile/api/IProfile.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/core/ShipObject.h"

namespace database_lookup_test {
namespace {

// A profile whose quartermaster is the test's.
class GenderProfile : public IProfile {
public:
    explicit GenderProfile(int gender) : gender_(gender) {}
    int QuartermasterGender() override { return gender_; }

private:
    int gender_;
};

using Ship = Database::Ship;

// The Database is added to a fresh object instead of being taken from the shared instance, so a
// test sees just the records it adds and list positions can be predicted.
class DatabaseLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = engine::GameObject::Create("Catalogue")->AddComponent<Database>();
    }
    void TearDown() override {
        // Hull templates live in the engine's static registry, not in the Database, so each
        // registered path has to be taken out again.
        for (const auto& path : templates) engine::Templates::Unregister(path);
    }

    // The returned pointer and the list share one record, so a change made through either is seen
    // by both.
    std::shared_ptr<Ship> AddShip(std::string id, bool shop = false, int network = -1,
                                  std::string path = "") {
        auto ship = std::make_shared<Ship>();
        ship->ID = std::move(id);
        ship->ShopItem = shop;
        ship->NetworkID = network;
        ship->Path = std::move(path);
        db->Ships.push_back(ship);
        return ship;
    }
    // A hull template whose ship component carries `data`.
    void AddHull(const std::string& path, std::shared_ptr<ShipDataObject> data) {
        templates.push_back(path);
        // The builder keeps its own share of the data and runs later, when the template is built,
        // so the data must not depend on the caller's variable still existing.
        engine::Templates::Register(path, [data](engine::GameObject& root) {
            root.AddComponent<ShipObject>()->ShipData = data;
        });
    }
    // Takes the record by value and moves it into the list, so a caller's local can be changed or
    // reused afterwards without touching the stored one.
    template <class T>
    std::shared_ptr<T> Add(std::vector<std::shared_ptr<T>>& list, T record) {
        list.push_back(std::make_shared<T>(std::move(record)));
        return list.back();
    }

    engine::EngineTestHarness engine;
    Database* db = nullptr;
    std::vector<std::string> templates;
};

TEST_F(DatabaseLookupTest, ShipByIdFallsBackToTheFirstShip) {
    AddShip("Sloop");
    AddShip("Brig");
    AddShip("Brig");  // a later duplicate never wins
    struct Case {
        std::string id;
        std::size_t expected;
        bool logs;
    };
    // Brig resolves to position 1, the first of the two. Galleon is unknown and brig differs in
    // case, so both fall back to position 0 and log an error.
    const Case cases[] = {{"", 0, false},
                          {"Sloop", 0, false},
                          {"Brig", 1, false},
                          {"Galleon", 0, true},
                          {"brig", 0, true}};
    for (const Case& c : cases) {
        // A new capture for each case keeps one case's error from being counted in the next.
        engine::LogCapture log;
        EXPECT_EQ(db->GetShip(c.id), db->Ships[c.expected].get()) << c.id;
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Unable to find Ship: " + c.id), c.logs)
            << c.id;
    }
}

TEST_F(DatabaseLookupTest, ShipByIndexAndNetworkId) {
    AddShip("A", false, 5);
    AddShip("B", false, 7);
    AddShip("C", false, 7);
    // An index out of range is clamped: -5 gives the first ship and 99 the last, position 2.
    EXPECT_EQ(db->GetShip(-5), db->Ships[0].get());
    EXPECT_EQ(db->GetShip(1), db->Ships[1].get());
    EXPECT_EQ(db->GetShip(99), db->Ships[2].get());
    // B and C share network ID 7, and the earlier one is returned.
    EXPECT_EQ(db->GetShipByNetworkID(7), db->Ships[1].get());
    engine::LogCapture log;
    // An unknown network ID gives the first ship with an error, and GetShipIndex likewise answers
    // 0, so an index of 0 may mean either the first ship or a miss.
    EXPECT_EQ(db->GetShipByNetworkID(42), db->Ships[0].get());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unable to find Ship: 42"));
    EXPECT_EQ(db->GetShipIndex(7), 1);
    EXPECT_EQ(db->GetShipIndex(42), 0);
}

TEST_F(DatabaseLookupTest, ShipIndexCountsShopShipsOnly) {
    AddShip("Shop0", true);
    AddShip("Hidden0");
    AddShip("Shop1", true);
    AddShip("Hidden1");
    AddShip("Shop2", true);
    struct Case {
        std::string id;
        bool shop;
        int index;
    };
    // With the shop flag only shop ships are counted: Shop2 sits at position 4 of the list but is
    // number 2 among them. Hidden1 is no shop ship, so it counts as not found and gives 0, the
    // same answer as for Shop0.
    const Case cases[] = {{"Shop2", true, 2},    {"Shop1", true, 1},  {"Shop0", true, 0},
                          {"Hidden1", true, 0},  {"Nobody", true, 0}, {"Shop2", false, 4},
                          {"Hidden0", false, 1}, {"Nobody", false, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(db->GetShipIndex(c.id, c.shop), c.index) << c.id << " shop " << c.shop;
    }
}

// The fallback to the first ship and the clamping of indexes both need at least one ship; with
// none, the lookups return null.
TEST_F(DatabaseLookupTest, EmptyShipListAnswersNothing) {
    engine::LogCapture log;
    EXPECT_EQ(db->GetShip(""), nullptr);
    EXPECT_EQ(db->GetShip(3), nullptr);
    EXPECT_TRUE(log.Contains("Unable to find Ship!"));
    EXPECT_EQ(db->GetShipByNetworkID(1), nullptr);
    EXPECT_EQ(db->GetShipData("X"), nullptr);
}

// A ship record holds only a path. Its data is read from the ShipObject component of the template
// at that path, and GetShipData accepts it only if it is a PlayerShipData.
TEST_F(DatabaseLookupTest, ShipDataComesFromTheTemplatesShipComponent) {
    auto player = std::make_shared<PlayerShipData>();
    auto enemy = std::make_shared<EnemyShipData>();
    AddHull("Test/Player", player);
    AddHull("Test/Enemy", enemy);
    AddShip("Player", false, -1, "Test/Player");
    AddShip("EnemyHull", false, -1, "Test/Enemy");
    AddShip("NoTemplate", false, -1, "Test/Missing");

    EXPECT_EQ(db->GetShipData("Player"), player.get());
    EXPECT_TRUE(db->Ships[0]->Prefab);  // loaded on the lookup and kept
    EXPECT_EQ(db->GetShipData(0), player.get());
    // The two ways to have no player data, a template carrying enemy data and a path with no
    // template, end alike: null, and an error naming the ship.
    for (const char* id : {"EnemyHull", "NoTemplate"}) {
        engine::LogCapture log;
        EXPECT_EQ(db->GetShipData(id), nullptr);
        EXPECT_TRUE(log.Contains(std::string("Unable to get PlayerShipData in ship ") + id));
    }
    engine::LogCapture log;
    // Position 1 is EnemyHull. The lookup by index puts the index in its message where the other
    // puts the ID.
    EXPECT_EQ(db->GetShipData(1), nullptr);
    EXPECT_TRUE(log.Contains("Unable to get PlayerShipData in ship index1"));

    // The reverse lookup goes by the data object's identity and takes enemy data as well as player
    // data.
    EXPECT_EQ(db->GetShipId(enemy.get()), "EnemyHull");
    EXPECT_EQ(db->GetShipId(player.get()), "Player");
    EXPECT_EQ(db->GetShipId(nullptr), "");
    // Reading the templates made no live ship.
    EXPECT_EQ(engine::Object::FindObjectOfType<ShipObject>(), nullptr);
}

TEST_F(DatabaseLookupTest, ListLookupsLogOrStayQuietAsDocumented) {
    Add(db->Enemies, Database::Enemy{"Raider", {}, ""});
    Add(db->Guns, Database::Gun{"DeckCannon", {}, ""});
    Database::Item lumber;
    lumber.Type = ItemType::Lumber;
    Add(db->Items, lumber);
    Database::Faction pirates;
    pirates.Type = Factions::Pirate;
    Add(db->Factions, pirates);

    struct Case {
        const char* what;
        bool found;
        const char* log;  // nullptr: no error line
    };
    // The lookup is a generic parameter because each one returns a pointer to a different type. It
    // is called after the capture is created, so that its log lines are recorded.
    auto run = [&](const Case& c, auto lookup) {
        engine::LogCapture log;
        EXPECT_EQ(lookup() != nullptr, c.found) << c.what;
        if (c.log) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.log)) << c.what;
        } else {
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.what;
        }
    };
    // The expected texts are matched against what the lookups log, letter for letter, so a
    // reworded message must be changed here as well.
    run({"enemy", true, nullptr}, [&] { return db->GetEnemy("Raider"); });
    run({"no enemy", false, "Unable to find Enemy!"}, [&] { return db->GetEnemy("Ghost"); });
    run({"gun", true, nullptr}, [&] { return db->GetGun("DeckCannon"); });
    run({"no gun", false, "Unable to find Gun!"}, [&] { return db->GetGun("Swivel"); });
    run({"no pickup", false, "Unable to find Pickup!"},
        [&] { return db->GetPickup(PickupType::Health); });
    run({"item", true, nullptr}, [&] { return db->GetItem(ItemType::Lumber); });
    run({"no item", false, "Unable to find inventroy object!"},
        [&] { return db->GetItem(ItemType::Silk); });
    // Misses for projectiles, factions, sail upgrades, first mates and settlements are quiet; the
    // other misses in this list log an error.
    run({"no projectile", false, nullptr},
        [&] { return db->GetProjectile(ProjectileType::Chain); });
    run({"faction", true, nullptr}, [&] { return db->GetFaction(Factions::Pirate); });
    run({"no faction", false, nullptr}, [&] { return db->GetFaction(Factions::French); });
    run({"no faction sail", false, "No Faction Sail found!"},
        [&] { return db->GetFactionSail(Factions::Dutch); });
    run({"no treasure", false, "Unable to find TreasureQuest!"},
        [&] { return db->GetTreasureQuest(TreasureID::Treasure_3); });
    run({"no special", false, "No Special Object found!"},
        [&] { return db->GetSpecialObject("Kraken"); });
    run({"no chest", false, "No Tresure Chest found!"},
        [&] { return db->GetTresureChest("Gold"); });
    run({"no commander", false, "Unable to find Commander!"},
        [&] { return db->GetCommander("Nelson"); });
    // The equipment type appears in the message as its number, here 1 for Cannon.
    run({"no equipment", false, "Unable to find equipment of type 1 and tier 2"},
        [&] { return db->GetEquipment(EquipmentType::Cannon, 2); });
    run({"no quest icon", false, "No QuestIcon found!"},
        [&] { return db->GetQuestIcon(QuestType::Kill, false); });
    run({"no sail upgrade", false, nullptr}, [&] { return db->GetSailUpgrade("x"); });
    run({"no first mate", false, nullptr}, [&] { return db->GetFirstMateBaseInfo("x"); });
    run({"no settlement", false, nullptr}, [&] { return db->GetSettlement(LocationID::Hub); });
}

TEST_F(DatabaseLookupTest, FlagsSailsAndSkins) {
    Database::Flag pirate;
    pirate.ID = "Pirate";
    pirate.NetworkID = 3;
    Add(db->Flags, pirate);
    Database::Flag sail;
    sail.ID = "Default";
    sail.NetworkID = 0;
    Add(db->Sails, sail);
    Database::Skin gold;
    gold.ID = "Gold";
    gold.SkinType = SkinType::Empire;
    Add(db->Skins, gold);

    EXPECT_EQ(db->GetFlag(""), nullptr);
    // Flags and sails can be found by ID or by network ID through overloads of the same name, and
    // both must reach the same record.
    EXPECT_EQ(db->GetFlag("Pirate"), db->Flags[0].get());
    EXPECT_EQ(db->GetFlag(3), db->Flags[0].get());
    EXPECT_EQ(db->GetFlag("France"), nullptr);

    auto blank = db->GetSail("");
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->NetworkID, -1);
    EXPECT_TRUE(blank->Path.empty() && blank->Path2.empty() && blank->ID.empty());
    EXPECT_NE(db->GetSail(""), blank);  // a new one on every call
    // GetSail hands out the shared pointer, unlike the flag and skin lookups, which give raw ones.
    // A blank sail made during the call is in no list, so the caller has to own it.
    EXPECT_EQ(db->GetSail("Default"), db->Sails[0]);
    EXPECT_EQ(db->GetSail(0), db->Sails[0]);
    EXPECT_EQ(db->GetSail("Torn"), nullptr);

    EXPECT_EQ(db->GetSkin(""), nullptr);
    EXPECT_EQ(db->GetSkin("Unknown"), nullptr);  // no "Default" skin yet
    Database::Skin fallback;
    fallback.ID = "Default";
    Add(db->Skins, fallback);
    // An unknown skin now resolves to the one named Default, which did not exist for the same call
    // above.
    EXPECT_EQ(db->GetSkin("Unknown"), db->Skins[1].get());
    EXPECT_EQ(db->GetSkin("Gold"), db->Skins[0].get());
    // Gold is the only Empire skin. The fallback never had its type set, so it is counted under
    // None, and no skin is Holy.
    EXPECT_EQ(db->GetSkinGroup(SkinType::Empire).size(), 1u);
    EXPECT_EQ(db->GetSkinGroup(SkinType::None).size(), 1u);
    EXPECT_TRUE(db->GetSkinGroup(SkinType::Holy).empty());
}

TEST_F(DatabaseLookupTest, QuestIconsSeparateMainQuestIcons) {
    auto sprite = [](const char* name) {
        auto asset = std::make_shared<SpriteAsset>();
        asset->SetName(name);
        return asset;
    };
    Database::QuestIcon kill;
    // Registered under Collect although it is later asked for with Kill: a main quest lookup goes
    // by the MainQuest flag and ignores the type. The ordinary Collect lookup must in turn pass
    // over this entry, which comes first and has the same type.
    kill.QuestType = QuestType::Collect;
    kill.MainQuest = true;
    kill.Icon = sprite("main");
    Add(db->QuestIcons, kill);
    Database::QuestIcon collect;
    collect.QuestType = QuestType::Collect;
    collect.Icon = sprite("collect");
    Add(db->QuestIcons, collect);

    EXPECT_EQ(db->GetQuestIcon(QuestType::Kill, true)->name(), "main");
    EXPECT_EQ(db->GetQuestIcon(QuestType::Collect, false)->name(), "collect");
    engine::LogCapture log;
    // No ordinary icon has the type Kill, and the main quest icon is not used in its place.
    EXPECT_EQ(db->GetQuestIcon(QuestType::Kill, false), nullptr);
}

TEST_F(DatabaseLookupTest, IconsLoadOnceFromTheirSheet) {
    auto sheet = [](const char* name) {
        auto asset = std::make_shared<SpriteAsset>();
        asset->SetName(name);
        return asset;
    };
    auto first = sheet("Pirate");
    // The matching sprite is placed second, so the sheet's first entry would be the wrong answer.
    engine::Resources::AddInMemory(
        "ui/flags/Pirate",
        std::vector<std::shared_ptr<engine::ContentRecord>>{sheet("Other"), first});
    auto texture = std::make_shared<TextureAsset>();
    engine::Resources::AddInMemory("ui/cloth/Pirate", texture);
    Database::Flag flag;
    flag.ID = "Pirate";
    flag.Path = "ui/flags/Pirate";
    flag.Path2 = "ui/cloth/Pirate";
    Add(db->Flags, flag);
    Database::Flag broken;
    broken.ID = "Broken";
    broken.Path = "ui/flags/Missing";
    Add(db->Flags, broken);

    // Adding the record loaded nothing; the lookup itself fills Icon from Path and Texture from
    // Path2.
    Database::Flag* found = db->GetFlag("Pirate");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Icon, first);  // the sprite named like the path's last part
    EXPECT_EQ(found->Texture, texture);
    // A later lookup keeps what was loaded.
    engine::Resources::AddInMemory("ui/flags/Pirate", sheet("Pirate"));
    // The path now leads to a different sprite object, so loading again would change the pointer.
    EXPECT_EQ(db->GetFlag("Pirate")->Icon, first);
    // A failed load leaves the field empty and still answers with the record.
    engine::LogCapture log;
    Database::Flag* missing = db->GetFlag("Broken");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->Icon, nullptr);
}

TEST_F(DatabaseLookupTest, SettlementsSkipHubAndFactionless) {
    // Builds a shop with a single addon, because the location and faction are stored on the addon
    // and not on the shop.
    auto settlement = [&](LocationID location, Factions faction) {
        auto addon = std::make_shared<Quorvale::Hub::SettlementAddon>();
        addon->Location = location;
        addon->Faction = faction;
        auto shop = std::make_shared<Quorvale::Hub::ShopData>();
        shop->Addons.push_back(addon);
        db->Settlements.push_back(shop);
        return shop;
    };
    settlement(LocationID::Hub, Factions::Pirate);
    // The list may hold null entries, and both lookups have to step over this one.
    db->Settlements.push_back(nullptr);
    settlement(LocationID::Story_Quest, Factions::None);
    auto only = settlement(LocationID::Settlement_Quest, Factions::Dutch);

    EXPECT_EQ(db->GetSettlement(LocationID::Settlement_Quest), only.get());
    // Only the random draw leaves out the hub; asking for it by location still finds it.
    EXPECT_EQ(db->GetSettlement(LocationID::Hub), db->Settlements[0].get());
    // One entry of four is eligible, so each draw must return it. Repeating the draw makes a wrong
    // pick very likely to show.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(db->GetRandomSettlement(), only.get());

    // Removes the only eligible entry. The hub, the null entry and the factionless settlement
    // remain, so the draw has nothing to choose from.
    db->Settlements.pop_back();
    engine::LogCapture log;
    EXPECT_EQ(db->GetRandomSettlement(), nullptr);
    EXPECT_TRUE(log.Contains("Could not find random settlement, returning null."));
}

TEST_F(DatabaseLookupTest, FirstMateDrawNeverPicksZeroWeight) {
    // With no first mates yet, the draw answers with an empty name and does not fail.
    EXPECT_EQ(db->GetWeightRandomFirstMateName(), "");
    auto mate = [&](const char* id, int weight) {
        auto data = std::make_shared<BaseUpgradeItemData>();
        data->ID = id;
        data->Weight = weight;
        db->FirstMates.push_back(data);
    };
    mate("Idle", 0);
    mate("Bosun", 5);
    mate("Gunner", 50);
    bool sawBosun = false;
    bool sawGunner = false;
    // In proportion to weights 5 and 50, Bosun comes up about once in eleven draws, so 200 draws
    // all but certainly show both names. A single Idle ends the test at once.
    for (int i = 0; i < 200; ++i) {
        const std::string name = db->GetWeightRandomFirstMateName();
        ASSERT_NE(name, "Idle");
        sawBosun |= name == "Bosun";
        sawGunner |= name == "Gunner";
    }
    EXPECT_TRUE(sawBosun && sawGunner);
}

TEST_F(DatabaseLookupTest, DialogueSpeakerFollowsTheQuartermaster) {
    Database::DialogueCharacter girl;
    girl.Id = "TutorialGirl";
    Add(db->DialogueCharacters, girl);
    Database::DialogueCharacter guy;
    guy.Id = "TutorialGuy";
    Add(db->DialogueCharacters, guy);
    struct Case {
        int gender;
        const char* asked;
        const char* answered;
    };
    // Gender 1 turns either tutorial speaker into TutorialGirl and 0 into TutorialGuy. Any other
    // value, such as 2, leaves the asked speaker as it is.
    const Case cases[] = {{1, "TutorialGuy", "TutorialGirl"},
                          {0, "TutorialGirl", "TutorialGuy"},
                          {2, "TutorialGuy", "TutorialGuy"},
                          {1, "TutorialGirl", "TutorialGirl"}};
    for (const Case& c : cases) {
        // Replaces the profile of the previous case; the lookup asks the installed one on each
        // call, so the same Database gives a new answer.
        providers::Provider<IProfile>::Install(std::make_unique<GenderProfile>(c.gender));
        ASSERT_NE(db->GetDialogueCharacter(c.asked), nullptr);
        EXPECT_EQ(db->GetDialogueCharacter(c.asked)->Id, c.answered);
    }
    // Without a profile the asked speaker stays.
    providers::ResetAll();
    EXPECT_EQ(db->GetDialogueCharacter("TutorialGirl")->Id, "TutorialGirl");
    EXPECT_EQ(db->GetDialogueCharacter("TutorialGuy")->Id, "TutorialGuy");
    EXPECT_EQ(db->GetDialogueCharacter("Nobody"), nullptr);
}

}  // namespace
}  // namespace database_lookup_test
