/*
 * Checks what the profile writes to the key-value store, what it reads back, and which moments
 * make it save. The first Profile() call makes the profile and loads it, so a test that plants
 * stored keys does so before that call, or else calls Load or raises the store's reload itself.
 * Restart() covers the full path: it destroys the profile, reads the local file back and builds a
 * new profile from it. The store's keys and PlayerData's static fields live outside the profile
 * object, so loops over several cases delete keys or quit between rounds.
 */
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/profile/save/CloudDatabase.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/api/GeneratedQuest.h"
#include "game/quests/api/MainQuestline.h"
#include "tests/game/profile/account/AccountFixture.h"

namespace account_test::account_save_test {
namespace {

using Prefs = SecurePlayerPrefs;
using Quorvale::Serialize::SerializeToString;

TEST_F(AccountTest, AnEmptyStoreGivesTheFreshProfile) {
    Account* a = Profile();
    EXPECT_EQ(a->HardCurrency(), 0);
    // The fixture deletes the currency keys, so 5 is the profile's own starting gem balance and
    // not a stored one.
    EXPECT_EQ(a->IAPCurrency(), 5);
    EXPECT_EQ(a->Level(), 0);
    EXPECT_EQ(a->Experience(), 0);
    EXPECT_EQ(a->CurrentShipId.HardSetProperty(), "El_Gigante");
    EXPECT_EQ(a->CurrentCommandorIndex.HardSetProperty(), -1);
    EXPECT_EQ(a->MovementControls(), ThrottleType::Wheel);
    EXPECT_EQ(a->QuartermasterGender.HardSetProperty(), Gender::Male);
    EXPECT_FALSE(a->HardMode);
    EXPECT_EQ(a->WarehouseStackSize.HardSetProperty(), 10);  // 9.6 rounded

    // The catalogue holds five skills, Skill0 to Skill4, but a fresh profile takes the first four
    // in catalogue order.
    ASSERT_EQ(a->Skills.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(a->Skills[i]->UpgradeItemData()->ID, "Skill" + std::to_string(i));
    }
    // The two first mates in the catalogue are not equipped at the start. The order is part of the
    // check: cannon, sail, hull.
    std::vector<std::string> equipped;
    for (const auto& item : a->EquipedUpgradeItems) equipped.push_back(item->UpgradeItemData()->ID);
    EXPECT_EQ(equipped, (std::vector<std::string>{"DefaultCannon", "DefaultSail", "DefaultHull"}));

    // The warehouse has one entry for each item type from 1 to 20, even at amount zero, and type t
    // sits at index t - 1. Code that indexes the list directly, as the restart test does, depends
    // on this layout.
    const auto& hub = a->HubInventory.HardSetProperty();
    ASSERT_EQ(hub.size(), 20u);
    for (int t = 1; t <= 20; ++t) {
        EXPECT_EQ(hub[t - 1]->Type, static_cast<ItemType>(t));
        EXPECT_EQ(hub[t - 1]->Amount, 0.0f);
    }
    EXPECT_TRUE(a->ShipInventory.HardSetProperty().empty());
    EXPECT_EQ(a->OnRequestAmmoAmount(ProjectileType::Fireball), -1);  // unlimited in the catalogue
    EXPECT_EQ(a->OnRequestAmmoAmount(ProjectileType::Chain), 0);
}

// Every saved value written by one run is what the next run reads.
TEST_F(AccountTest, EverySavedValueSurvivesARestart) {
    // Each value set here differs from the fresh profile's, so a key that was not written or not
    // read shows up as a default after the restart.
    Account* a = Profile();
    a->CurrentGunUpgradeId.SetProperty("gun-2");
    a->CurrentSailUpgradeId.SetProperty("sail-3");
    a->HardCurrencyProperty.SetHardSetProperty(1234);
    a->IapCurrencyProperty.SetHardSetProperty(77);
    a->HardMode = true;
    a->CurrentCommandorIndex.SetProperty(2);
    a->UnlockCommandor(1);
    a->UnlockCommandor(2);
    a->ShipInventory.SetProperty({std::make_shared<InventoryItem>(ItemType::Rum, 12.0f),
                                  std::make_shared<InventoryItem>(ItemType::Silk, 3.5f)});
    // Index 4 holds the type numbered 5, because type t is stored at t - 1. The entry is changed
    // in place, without a property setter, so the later save has to read the list itself.
    a->HubInventory.HardSetProperty()[4]->Amount = 40;  // Iron
    a->OwnedFirstMates = {"MateAnna", "MateBart"};
    a->SetCurrentMainQuestIndex(2);
    a->SetCurrentStoryQuestIndex(5);
    a->ShownStoryLineReachedLevelNarrative.SetProperty({3, 4});
    auto quest = std::make_shared<QuestData>();
    quest->QuestType = QuestType::Deliver;
    quest->Description = "Bring rum";
    a->QuestData.SetProperty({quest});
    auto generated = std::make_shared<GeneratedQuestRecord>();
    generated->quests = std::make_shared<QuestData>();
    generated->quests->QuestType = QuestType::Collect;
    a->generatedQuests.SetProperty({generated});
    a->CollectedTreasures.SetProperty({TreasureID::Treasure_2});
    a->ActiveTreasureMaps.SetProperty({TreasureID::Treasure_1, TreasureID::Treasure_4});
    a->SetLevel(7);
    a->_experience.SetProperty(321);
    a->WinDefeatStreak = -3;
    a->WinDefeatValue = -45;
    // The ship is chosen before SetHealth below, which takes no ship argument. The catalogue order
    // is El_Gigante, Sloop, Brig, Frigate, which gives the Brig index 2.
    a->CurrentShipId.SetProperty("Brig");
    a->WarehouseStackSize.SetProperty(25);
    a->QuartermasterGender.SetProperty(Gender::Female);
    // Position, map state and health are held in PlayerData's static members and not in the
    // profile object, yet they are saved and loaded along with it.
    PlayerData::MapLocationSaveData.Position = {10.5f, 0.0f, -4.0f};
    PlayerData::MapLocationSaveData.MissionMapState = MissionMapState::MissionMap_Christmas;
    PlayerData::SetHealth(0.25f);  // the Brig, catalogue index 2
    a->PowerUpsData.SetProperty("speed:2");
    a->AddAddAmmo(ProjectileType::Chain, 9);
    a->SpecialPowerAmounts.Property().Set(SpecialType::Dash, 4);
    a->CameraZoomDistance.SetProperty(30);
    // The control type is changed through the event manager and not on the profile. The value 1
    // comes back as Arrows at the end of the test, while a fresh profile has Wheel.
    EventManager::SetMovementControl(1);
    a->Save();
    // Restart destroys the object a points to, so only b may be used from here on. Its quit also
    // runs a save, on top of the explicit one above.
    Account* b = Restart();
    EXPECT_EQ(b->CurrentGunUpgradeId.HardSetProperty(), "gun-2");
    EXPECT_EQ(b->CurrentSailUpgradeId.HardSetProperty(), "sail-3");
    EXPECT_EQ(b->HardCurrency(), 1234);
    EXPECT_EQ(b->IAPCurrency(), 77);
    EXPECT_TRUE(b->HardMode);
    EXPECT_EQ(b->CurrentCommandorIndex.HardSetProperty(), 2);
    EXPECT_EQ(b->_unlockedCommandors.HardSetProperty(), (std::vector<int>{1, 2}));
    const auto& cargo = b->ShipInventory.HardSetProperty();
    // The size is asserted and not just expected, because the lines below index into the list and
    // would read past its end if entries were missing.
    ASSERT_EQ(cargo.size(), 2u);
    EXPECT_EQ(cargo[0]->Type, ItemType::Rum);
    EXPECT_EQ(cargo[0]->Amount, 12.0f);
    EXPECT_EQ(cargo[1]->Amount, 3.5f);
    EXPECT_EQ(b->GetItemCount(InventoryType::HubInventory, ItemType::Iron), 40);
    EXPECT_EQ(b->OwnedFirstMates, (std::vector<std::string>{"MateAnna", "MateBart"}));
    EXPECT_EQ(b->CurrentMainQuestIndex(), 2);
    EXPECT_EQ(b->CurrentStoryQuestIndex(), 5);
    EXPECT_EQ(b->ShownStoryLineReachedLevelNarrative.HardSetProperty(), (std::vector<int>{3, 4}));
    ASSERT_EQ(b->GetQuestData().size(), 1u);
    EXPECT_EQ(b->GetQuestData()[0]->QuestType, QuestType::Deliver);
    EXPECT_EQ(b->GetQuestData()[0]->Description, "Bring rum");
    ASSERT_EQ(b->generatedQuests.HardSetProperty().size(), 1u);
    EXPECT_EQ(b->generatedQuests.HardSetProperty()[0]->quests->QuestType, QuestType::Collect);
    EXPECT_EQ(b->CollectedTreasures.HardSetProperty(),
              (std::vector<TreasureID>{TreasureID::Treasure_2}));
    EXPECT_EQ(b->ActiveTreasureMaps.HardSetProperty(),
              (std::vector<TreasureID>{TreasureID::Treasure_1, TreasureID::Treasure_4}));
    EXPECT_EQ(b->Level(), 7);
    EXPECT_EQ(b->Experience(), 321);
    EXPECT_EQ(b->WinDefeatStreak, -3);
    EXPECT_EQ(b->WinDefeatValue, -45);
    EXPECT_EQ(b->CurrentShipId.HardSetProperty(), "Brig");
    EXPECT_EQ(b->WarehouseStackSize.HardSetProperty(), 25);
    EXPECT_EQ(b->QuartermasterGender.HardSetProperty(), Gender::Female);
    EXPECT_EQ(PlayerData::MapLocationSaveData.Position.x, 10.5f);
    EXPECT_EQ(PlayerData::MapLocationSaveData.Position.z, -4.0f);
    EXPECT_EQ(PlayerData::MapLocationSaveData.MissionMapState,
              MissionMapState::MissionMap_Christmas);
    EXPECT_EQ(PlayerData::GetHealthSaveData()->Health(), 0.25f);
    EXPECT_EQ(b->PowerUpsData.HardSetProperty(), "speed:2");
    EXPECT_EQ(b->OnRequestAmmoAmount(ProjectileType::Chain), 9);
    // Find gives a pointer that can be null when the power is not held, so it is asserted before
    // it is read.
    const int* dash = b->SpecialPowerAmounts.HardSetProperty().Find(SpecialType::Dash);
    ASSERT_NE(dash, nullptr);
    EXPECT_EQ(*dash, 4);
    EXPECT_EQ(b->CameraZoomDistance.HardSetProperty(), 30);
    EXPECT_EQ(b->MovementControls(), ThrottleType::Arrows);
}

// The text forms other versions and subsystems read.
TEST_F(AccountTest, KeysAreWrittenInTheirTextForms) {
    Account* a = Profile();
    a->ShipInventory.SetProperty({std::make_shared<InventoryItem>(ItemType::Rum, 2.0f)});
    a->CollectedTreasures.SetProperty({TreasureID::Treasure_3});
    a->OwnedFirstMates = {"MateAnna"};
    a->Save();

    struct Case {
        const char* key;
        std::vector<std::string> parts;
    };
    // Only fragments are compared, so attributes and spacing may vary. Item types are written by
    // name, but treasures as zero-based numbers: Treasure_3 becomes 2. The first mates and the map
    // position are JSON, while the other two records are XML.
    const Case cases[] = {
        {"ShipInventory", {"<ArrayOfInventoryItem", "<Type>Rum</Type>", "<Amount>2</Amount>"}},
        {"CollectedTreasureMaps", {"<ArrayOfInt", "<int>2</int>"}},
        {"OwnedFirstMates", {"[\"MateAnna\"]"}},
        {"PlayerMapPosition", {"\"Position\":{\"x\":0"}},
    };
    for (const auto& c : cases) {
        const std::string text = Prefs::GetString(c.key, "");
        for (const auto& part : c.parts) {
            EXPECT_NE(text.find(part), std::string::npos) << c.key << ": " << text;
        }
    }
    // Ints go into the int table, unlimited ammunition as -1 whatever is held.
    a->AmmoAmounts.Property().Set(ProjectileType::Fireball, 12);
    a->Save();
    // The fallbacks differ from the expected values here and in the next two lines, so a missing
    // key cannot pass. For HardMode that takes -9, since the stored value is itself 0.
    EXPECT_EQ(Prefs::GetInt("Fireball", 0), -1);
    EXPECT_EQ(Prefs::GetInt("IAPCurrency", 0), 5);
    EXPECT_EQ(Prefs::GetInt("HardMode", -9), 0);
}

// A stored "HardMode" decides alone; without one the game is in normal mode.
TEST_F(AccountTest, HardModeComesOnlyFromTheStoredChoice) {
    struct Case {
        int hardMode;  // -1: no key
        int winDefeatValue;
        bool expected;
    };
    // Only a stored 1 turns hard mode on: 2 reads as normal mode, just like 0 or no key.
    // WinDefeatValue varies between 12 and 0 to show that it has no say.
    const Case cases[] = {
        {-1, 12, false}, {-1, 0, false}, {1, 0, true}, {2, 12, false}, {0, 12, false}};
    for (const auto& c : cases) {
        // The store keeps its keys from round to round, so the key is removed first. Otherwise a
        // round marked -1 would read the choice left by the one before.
        Prefs::DeleteKey("HardMode");
        if (c.hardMode >= 0) Prefs::SetInt("HardMode", c.hardMode);
        Prefs::SetInt("WinDefeatValue", c.winDefeatValue);
        // The same live profile is reloaded each round, so Load must also reset the field: the
        // round with 2 follows the one that left HardMode true.
        Profile()->Load();
        EXPECT_EQ(Profile()->HardMode, c.expected)
            << "HardMode " << c.hardMode << ", WinDefeatValue " << c.winDefeatValue;
    }
}

TEST_F(AccountTest, QuestsWrittenAsXmlByAnOlderVersionAreRead) {
    std::vector<std::shared_ptr<QuestData>> old{std::make_shared<QuestData>()};
    old[0]->QuestType = QuestType::ReachLevel;
    // The XML goes into the same key that now holds JSON, and it is stored before Profile()
    // because making the profile is what loads it.
    Prefs::SetString("CurrentQuests", SerializeToString::XmlSerializeToString(old));
    Account* a = Profile();
    ASSERT_EQ(a->GetQuestData().size(), 1u);
    EXPECT_EQ(a->GetQuestData()[0]->QuestType, QuestType::ReachLevel);
}

TEST_F(AccountTest, ADamagedRecordReadsAsItsDefaultWithALogLine) {
    struct Case {
        const char* key;
        const char* text;
    };
    // The records fail in different ways: XML and JSON cut off midway, text that is neither, and
    // an int list that is well-formed XML but holds a word where a number belongs.
    const Case cases[] = {{"ShipInventory", "<ArrayOfInventoryItem><Inv"},
                          {"HubInventory", "not xml at all"},
                          {"UnlockedCommandors", "<ArrayOfInt><int>x</int></ArrayOfInt>"},
                          {"CurrentQuests", "{\"broken\":"},
                          {"OwnedFirstMates", "[1,"},
                          {"PlayerMapPosition", "{{{"},
                          {"PlayerMapHealth", "[{\"_health\":"},
                          {"SpecialPowerAmounts", "{]"}};
    for (const auto& c : cases) Prefs::SetString(c.key, c.text);
    // The capture has to exist before Profile() is called, since the log lines are written while
    // the new profile loads.
    engine::LogCapture log;
    Account* a = Profile();
    // Each damaged key must be named in its own log line, which also shows that one unreadable
    // record does not stop the later ones from being read.
    for (const auto& c : cases) {
        EXPECT_TRUE(log.Contains(std::string("\"") + c.key + "\" could not be read")) << c.key;
    }
    EXPECT_TRUE(a->ShipInventory.HardSetProperty().empty());
    // The default for the warehouse is not an empty list but the full set of 20 entries, unlike
    // the ship's cargo above.
    EXPECT_EQ(a->HubInventory.HardSetProperty().size(), 20u);
    EXPECT_TRUE(a->_unlockedCommandors.HardSetProperty().empty());
    EXPECT_TRUE(a->GetQuestData().empty());
    EXPECT_TRUE(a->OwnedFirstMates.empty());
    EXPECT_EQ(PlayerData::MapLocationSaveData.MissionMapState, MissionMapState::None);
    EXPECT_TRUE(PlayerData::PlayerHealthModifiers.empty());
    EXPECT_TRUE(a->SpecialPowerAmounts.HardSetProperty().empty());
}

TEST_F(AccountTest, ASavedBalanceBelowZeroIsRefusedAndALaterRewardCountsInFull) {
    Prefs::SetInt("HardCurrency", -5000);
    Prefs::SetInt("IAPCurrency", -7);
    engine::LogCapture log;
    Account* a = Profile();
    EXPECT_TRUE(log.Contains("\"HardCurrency\" (-5000) is damaged"));
    EXPECT_TRUE(log.Contains("\"IAPCurrency\" (-7) is damaged"));
    // A refused balance becomes 0, not the 5 gems of a fresh profile, because the key does exist.
    EXPECT_EQ(a->HardCurrency(), 0);
    EXPECT_EQ(a->IAPCurrency(), 0);
    // If the stored -5000 were kept and merely shown as 0, adding 100 would leave -4900 and the
    // reward would vanish. Starting from 0 gives exactly 100.
    a->HardCurrencyProperty.AddCurrency(100);
    a->IapCurrencyProperty.AddCurrency(20);
    EXPECT_EQ(a->HardCurrency(), 100);
    EXPECT_EQ(a->IAPCurrency(), 20);
    EXPECT_EQ(FileRecord()->IntValues.at("HardCurrency"), 100);
}

TEST_F(AccountTest, AStoredWarehouseIsRepairedOnLoad) {
    // The stored list has a single entry with a fractional amount. Loading fills it up to 20
    // entries and cuts 7.9 down to 7; it does not round to 8, unlike the warehouse stack size,
    // where 9.6 gives 10.
    Prefs::SetString("HubInventory", SerializeToString::XmlSerializeToString(InventoryItemList{
                                         std::make_shared<InventoryItem>(ItemType::Wine, 7.9f)}));
    Account* a = Profile();
    EXPECT_EQ(a->HubInventory.HardSetProperty().size(), 20u);
    EXPECT_EQ(a->GetItemCount(InventoryType::HubInventory, ItemType::Wine), 7);
}

TEST_F(AccountTest, OldSavesGetTheTreasureMapsOfPassedMainQuests) {
    // Index 3 means that three main quests are passed, which earns Treasure_1 to Treasure_3. The
    // collected list holds 1, which is Treasure_2, so that map is left out and the first and third
    // become active.
    Prefs::SetInt("CurrentMainQuestIndex", 3);
    Prefs::SetString("CollectedTreasureMaps",
                     SerializeToString::XmlSerializeToString(std::vector<int>{1}));
    EXPECT_EQ(Profile()->ActiveTreasureMaps.HardSetProperty(),
              (std::vector<TreasureID>{TreasureID::Treasure_1, TreasureID::Treasure_3}));
}

// An index past the questline (or below it) is damaged data: it is taken as the line's end
// (or start), and only the maps that exist are handed out, at once whatever the number.
TEST_F(AccountTest, ASavedMainQuestIndexOutsideTheQuestlineIsClamped) {
    db->MainQuestline = std::make_shared<MainQuestline>();
    // With three quests the valid indexes run from 0 to 3, where 3 means that the whole line is
    // finished.
    db->MainQuestline->MainQuestLineProperties.resize(3);
    struct Case {
        int saved;
        int index;
        std::vector<TreasureID> active;
    };
    const std::vector<TreasureID> firstThree{TreasureID::Treasure_1, TreasureID::Treasure_2,
                                             TreasureID::Treasure_3};
    const Case cases[] = {
        {2, 2, {TreasureID::Treasure_1, TreasureID::Treasure_2}},
        {3, 3, firstThree},
        {300, 3, firstThree},
        {-7, 0, {}},
        {std::numeric_limits<int>::max(), 3, firstThree},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // The quit comes before the keys are set because it saves the old profile, which would
        // overwrite them. It also makes Profile() below build and load a new one. In the first
        // round there is no profile yet and Quit does nothing.
        Quit();
        Prefs::SetInt("CurrentMainQuestIndex", c.saved);
        // The quit save may have stored the maps of the previous round, and they are handed out
        // afresh only when the key is absent.
        Prefs::DeleteKey("ActiveTreasureMaps");
        engine::LogCapture log;
        Account* a = Profile();
        ASSERT_EQ(a->CurrentMainQuestIndex(), c.index);
        EXPECT_EQ(a->ActiveTreasureMaps.HardSetProperty(), c.active);
        // The warning is expected exactly when the index had to be changed: 3 is the line's end
        // and passes silently, while 300 and -7 are logged.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "CurrentMainQuestIndex"),
                  c.saved != c.index);
    }
}

// ---- save moments ----

struct Trigger {
    const char* name;
    // A plain function pointer is enough since the lambdas capture nothing. The fixture is passed
    // in because the quit trigger needs it.
    void (*raise)(AccountTest&);
};

const Trigger kTriggers[] = {
    {"scene load", [](AccountTest&) { EventManager::LoadScene(); }},
    {"pause", [](AccountTest&) { engine::Application::SetPause(true); }},
    {"focus loss", [](AccountTest&) { engine::Application::SetFocus(false); }},
    {"offline purchases restored",
     [](AccountTest&) { SecurePlayerPrefs::RestoreOfflinePurchases(); }},
    {"quit", [](AccountTest& t) { t.QuitForTest(); }},
};

TEST_F(AccountTest, TheSaveTriggersWriteTheProfile) {
    for (const auto& trigger : kTriggers) {
        // The profile is reused from round to round and made again if it is gone. The quit entry,
        // which destroys it, stands last in the table.
        Account* a = Profile();
        a->WinDefeatStreak = 6;  // a plain field: only a save writes it
        // Without this the value saved in an earlier round would still be there, and a trigger
        // that saves nothing would pass.
        Prefs::DeleteKey("WinDefeatStreak");
        trigger.raise(*this);
        EXPECT_EQ(Prefs::GetInt("WinDefeatStreak", 0), 6) << trigger.name;
        // Pause and focus are application-wide, so both are restored before the next trigger and
        // the next test.
        engine::Application::SetPause(false);
        engine::Application::SetFocus(true);
    }
}

TEST_F(AccountTest, OnlyTheLiveProfileEndingIsTheQuit) {
    Account* a = Profile();
    int quits = 0;
    EventManager::OnApplicationQuit.Add(this, [&] { ++quits; });
    engine::GameObject::Create("Copy")->AddComponent<Account>();
    // The second profile component is removed with its object when the frame ends, so the frame
    // must run before the count means anything. Its end must neither announce a quit nor replace
    // the live instance.
    engine::Engine::Frame(0.05f);  // the copy's object is destroyed at the end of the frame
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(Account::Instance(), a);
    Quit();
    EXPECT_EQ(quits, 1);
}

// The app's quit saves while the services the save writes through still live, and once.
TEST_F(AccountTest, TheAppsQuitIsAnnouncedOnceBeforeAnyServiceGoes) {
    Profile();
    // The cloud service has to exist beforehand, or the check inside the quit handler would say
    // nothing about the order of destruction.
    ASSERT_NE(Quorvale::Cloud::CloudDatabase::UnSafeInstance(), nullptr);
    int quits = 0;
    bool cloudAlive = false;
    EventManager::OnApplicationQuit.Add(this, [&] {
        ++quits;
        cloudAlive = Quorvale::Cloud::CloudDatabase::UnSafeInstance() != nullptr;
    });
    engine::Application::Quit();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(cloudAlive);
}

TEST_F(AccountTest, NothingIsSavedBeforeTheProfileExists) {
    EventManager::LoadScene();
    engine::Application::SetPause(true);
    IAPManager::OnPurchase.Invoke(nullptr);
    // Profile() is deliberately not called in this test, since that would create the profile. Had
    // one been saved, the key would hold a ship ID such as the default El_Gigante and not the
    // fallback.
    EXPECT_EQ(Prefs::GetString("CurrentShipId", "none"), "none");
}

TEST_F(AccountTest, EngineNoticesBecomeGameEventsOnlyOneWay) {
    Profile();
    int paused = 0, lostFocus = 0;
    EventManager::OnApplicationPaused.Add(this, [&] { ++paused; });
    EventManager::OnApplicationLostFocus.Add(this, [&] { ++lostFocus; });
    engine::Application::SetPause(true);
    engine::Application::SetPause(false);
    engine::Application::SetFocus(false);
    engine::Application::SetFocus(true);
    // Each notice is sent in both directions, but only entering pause and losing focus raise an
    // event. Resuming and regaining focus would otherwise bring the counts to 2.
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(lostFocus, 1);
}

TEST_F(AccountTest, GoldAndGemsAreSavedToTheFileAtOnce) {
    Account* a = Profile();
    // Save is never called in this test: each currency change has to reach the file by itself. The
    // purchase takes 100 from 250 and leaves 150.
    a->HardCurrencyProperty.AddCurrency(250);
    EXPECT_EQ(FileRecord()->IntValues.at("HardCurrency"), 250);
    a->SetIAPCurrency(40);
    EXPECT_EQ(FileRecord()->IntValues.at("IAPCurrency"), 40);
    EXPECT_TRUE(a->PurchaseItem(100, CurrencyType::HardCurrency));
    EXPECT_EQ(FileRecord()->IntValues.at("HardCurrency"), 150);
}

TEST_F(AccountTest, SpecialPowersBoughtWithGemsSurviveARestart) {
    Account* a = Profile();
    a->SetIAPCurrency(50);
    ASSERT_TRUE(a->PurchaseItem(30, CurrencyType::IAPCurrency));
    // The entry does not exist yet and counts up from zero, so the new total is 3. The gems go
    // from 50 to 20 through the purchase.
    a->SpecialPowerAmounts.Property()[SpecialType::Dash] += 3;
    a->AccountChanged();
    EventManager::LoadScene();

    Account* b = Restart();
    EXPECT_EQ(b->IAPCurrency(), 20);
    const int* dash = b->SpecialPowerAmounts.HardSetProperty().Find(SpecialType::Dash);
    ASSERT_NE(dash, nullptr);
    EXPECT_EQ(*dash, 3);
}

TEST_F(AccountTest, TheStoreReloadReloadsTheProfile) {
    Account* a = Profile();
    int changed = 0;
    a->OnChanged.Add(this, [&] { ++changed; });
    Prefs::SetInt("Level", 9);
    // Raising the event by hand stands for a finished store load; the profile must then read the
    // new level without Load being called on it.
    Prefs::OnDataLoaded.Invoke();
    EXPECT_EQ(a->Level(), 9);
    // A reload may send more than one change notice, so only a lower bound is checked.
    EXPECT_GE(changed, 1);
}

TEST_F(AccountTest, SessionStartsOncePerRun) {
    // The call is not a plain query: the first one returns false and marks the session as started,
    // so each caller changes what the next one sees.
    EXPECT_FALSE(Profile()->SessionStarted());
    EXPECT_TRUE(Profile()->SessionStarted());
}

}  // namespace
}  // namespace account_test::account_save_test
