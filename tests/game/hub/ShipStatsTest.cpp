// The per-ship save record: its saved forms, loading with its fallbacks, giving a ship, the
// slot repair and the crew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/core/ShipProfile.h"
#include "tests/game/hub/ShipyardFixture.h"

namespace shipyard_test::ship_stats_test {
namespace {

using Quorvale::Serialize::SerializeToString;

// All checks go through the fixture's fresh data folder, so a ship with nothing stored by its own
// test has no record at first.
class ShipStatsTest : public ShipyardTest {
protected:
    // Reads the raw saved text, not a parsed record, so a test can tell which form was written. A
    // ship with no record yields "".
    static std::string Stored(const std::string& id) {
        return SecurePlayerPrefs::GetString(ShipStats::Key(id), "");
    }
};

// The whole text is compared, so moving, adding or renaming a member breaks this test. Empty
// strings and empty lists are written out as well, not left out.
TEST_F(ShipStatsTest, TheJsonFormListsTheMembersInOrder) {
    auto record = ShipStats::CreateDefaultShipsStats(false);
    // A default record has six slots; two are enough to show the form. The second one's SlotType
    // comes out as the number 1, whereas the XML form writes slot types by name.
    record->Upgrades.resize(2);
    record->Upgrades[1]->Level = 3;
    record->Unlocked = true;
    record->CurrentCrew = 12;
    record->SailId = "Skull";
    record->Equipment = {"", "Hull:7"};
    EXPECT_EQ(record->ToJson(),
              R"({"Upgrades":[{"Level":0,"SlotType":0,"PowerUpSlot":[]},)"
              R"({"Level":3,"SlotType":1,"PowerUpSlot":[]}],"Unlocked":true,"CurrentCrew":12,)"
              R"("FlagId":"Default","SailId":"Skull","SkinId":"","CustomName":"",)"
              R"("Equipment":["","Hull:7"]})");
}

// Loading has to accept two saved forms, XML and JSON, while saving writes JSON only. A record
// given as XML therefore changes form at its first save and must lose nothing on the way.
TEST_F(ShipStatsTest, TheFreeShipsXmlRecordReadsBackMemberByMemberAndTheNextSaveIsJson) {
    auto gift = ShipStats::CreateDefaultShipsStats(true);
    gift->Unlocked = true;
    gift->CurrentCrew = 33;
    gift->FlagId = "Pirate";
    gift->SailId = "Skull";
    gift->SkinId = "Gold";
    gift->CustomName = "Wavebreaker";
    gift->Equipment = {"Cannon:3", ""};
    const std::string xml = SerializeToString::XmlSerializeToString(*gift);
    // These three checks make sure that the text really is XML with named slot types before it is
    // stored. Without them the load below could pass on some other form.
    ASSERT_NE(xml.find("<ShipStats"), std::string::npos) << xml;
    ASSERT_NE(xml.find("<UpgradeSlotInfo>"), std::string::npos) << xml;
    ASSERT_NE(xml.find("<SlotType>Reload</SlotType>"), std::string::npos) << xml;
    SecurePlayerPrefs::SetString(ShipStats::Key("Brig"), xml);

    // Opened before the load, so that an error logged while parsing is counted. A fallback to the
    // default record would also show in the members checked below.
    engine::LogCapture log;
    auto read = ShipStats::LoadStats(brig.get());
    ASSERT_TRUE(read);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();
    ASSERT_EQ(read->Upgrades.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // The slots come back in enum order, slot i at index i. Level 4 is the top of the scale,
        // hence Level01 gives 1.0.
        EXPECT_EQ(read->Upgrades[i]->SlotType, static_cast<UpgradeSlotType>(i));
        EXPECT_EQ(read->Upgrades[i]->Level, 4);
        EXPECT_FLOAT_EQ(read->Upgrades[i]->Level01(), 1.0f);
    }
    EXPECT_TRUE(read->Unlocked);
    EXPECT_EQ(read->CurrentCrew, 33);
    EXPECT_EQ(read->FlagId, "Pirate");
    EXPECT_EQ(read->SailId, "Skull");
    EXPECT_EQ(read->SkinId, "Gold");
    EXPECT_EQ(read->CustomName, "Wavebreaker");
    EXPECT_EQ(read->Equipment, (std::vector<std::string>{"Cannon:3", ""}));

    ShipStats::SaveStats("Brig", *read);
    EXPECT_EQ(Stored("Brig").front(), '{');
    EXPECT_EQ(ShipStats::LoadStats(brig.get())->CustomName, "Wavebreaker");
}

// The three cases take different ways to the same default record: nothing stored, a readable
// record without any upgrade slots, and text that cannot be parsed. The second is dropped as a
// whole, so its crew of 9 and its "Pirate" flag must not show up in the result. Only the third is
// copied to the unreadable key and reported with a warning.
TEST_F(ShipStatsTest, WhatCannotBeUsedLoadsTheDefaultAndUnreadableTextIsKeptAside) {
    struct Case {
        const char* stored;
        bool setAside;
    };
    const Case cases[] = {
        {"", false},
        {R"({"Upgrades":[],"Unlocked":false,"CurrentCrew":9,"FlagId":"Pirate"})", false},
        {"this is no record", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SecurePlayerPrefs::SetString(ShipStats::Key("Cutter"), c.stored);
        // Clears what an earlier case may have put aside, so that the outcome does not depend on
        // the order of the cases.
        SecurePlayerPrefs::DeleteKey(ShipStats::UnreadableKey("Cutter"));
        engine::LogCapture log(false);
        auto record = ShipStats::LoadStats(cutter.get());
        ASSERT_TRUE(record);
        // The default depends on the ship: its UnlockType is Unlocked in the fixture. This holds
        // even for the second case, where the stored text says false.
        EXPECT_TRUE(record->Unlocked) << "the Cutter is owned from the start";
        EXPECT_EQ(record->Upgrades.size(), 6u);
        EXPECT_EQ(record->CurrentCrew, 0);
        EXPECT_EQ(record->FlagId, "Default");
        EXPECT_TRUE(record->SailId.empty() && record->SkinId.empty() && record->CustomName.empty());
        EXPECT_TRUE(record->Equipment.empty());
        EXPECT_EQ(SecurePlayerPrefs::GetString(ShipStats::UnreadableKey("Cutter"), ""),
                  c.setAside ? c.stored : "");
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "kept under Cutter_Stats_Unreadable"),
                  c.setAside);
    }
    EXPECT_FALSE(ShipStats::LoadStats(brig.get())->Unlocked) << "the Brig is sold";
    engine::LogCapture log;
    // The cast gives the null its pointer type. A missing ship yields null and a log line, not a
    // default record, so callers have to check the result.
    EXPECT_EQ(ShipStats::LoadStats(static_cast<const PlayerShipData*>(nullptr)), nullptr);
    EXPECT_TRUE(log.Contains("PlayerShipData is null and i don't know why"));
}

// The first gift, with true, puts every slot at level 4. The second, with false, must neither
// reset those levels nor touch crew, flag, name or equipment: the Hull lowered to 2 stays at 2 and
// Damage stays at 4.
TEST_F(ShipStatsTest, GivingAShipTwiceKeepsItsRecord) {
    std::vector<std::string> unlocked;
    HubEvents::OnUnlockShip.Add(this, [&](const std::string& id) { unlocked.push_back(id); });

    ASSERT_TRUE(ShipStats::UnlockShip("Brig", true));
    auto first = ShipStats::LoadStats(brig.get());
    EXPECT_TRUE(first->Unlocked);
    for (const auto& slot : first->Upgrades) EXPECT_EQ(slot->Level, 4);

    first->CurrentCrew = 20;
    first->FlagId = "Pirate";
    first->CustomName = "Old Faithful";
    first->Equipment = {"Sail:2"};
    first->GetUpgrade(UpgradeSlotType::Hull)->Level = 2;
    ShipStats::SaveStats("Brig", *first);

    ASSERT_TRUE(ShipStats::UnlockShip("Brig", false));
    auto second = ShipStats::LoadStats(brig.get());
    EXPECT_TRUE(second->Unlocked);
    EXPECT_EQ(second->CurrentCrew, 20);
    EXPECT_EQ(second->FlagId, "Pirate");
    EXPECT_EQ(second->CustomName, "Old Faithful");
    EXPECT_EQ(second->Equipment, std::vector<std::string>{"Sail:2"});
    EXPECT_EQ(second->GetUpgrade(UpgradeSlotType::Hull)->Level, 2);
    EXPECT_EQ(second->GetUpgrade(UpgradeSlotType::Damage)->Level, 4);

    // An unknown id fails before anything is written, and it raises no event: the list below holds
    // the two Brig gifts only. Giving a ship that is already owned does raise the event again.
    EXPECT_FALSE(ShipStats::UnlockShip("Sloop", false)) << "not in the catalogue";
    EXPECT_TRUE(Stored("Sloop").empty());
    EXPECT_EQ(unlocked, (std::vector<std::string>{"Brig", "Brig"}));
    // The handler writes to a local vector by reference, so it has to be taken off before that
    // vector is gone.
    HubEvents::OnUnlockShip.RemoveAll(this);
}

// The gift must change the shared record in place. Were it written to the save alone, the holder
// of the old record would still see a locked ship with level 0 slots, and its next SaveStats would
// overwrite the gift.
TEST_F(ShipStatsTest, AGiftReachesTheLiveRecordThatAShipyardSavesAfterwards) {
    const std::shared_ptr<ShipStats> live = brig->GetShipStats();  // held by a shipyard model
    ASSERT_FALSE(live->Unlocked);
    ASSERT_TRUE(ShipStats::UnlockShip("Brig", true));
    EXPECT_EQ(brig->GetShipStats(), live) << "still the one live record";
    EXPECT_TRUE(live->Unlocked);
    EXPECT_EQ(live->GetUpgrade(UpgradeSlotType::Speed)->Level, 4);
    ShipStats::SaveStats("Brig", *live);  // what the shipyard's purchase then writes
    EXPECT_EQ(ShipStats::LoadStats(brig.get())->GetUpgrade(UpgradeSlotType::Speed)->Level, 4);
}

// Reload is the last slot, so pop_back leaves five, and asking for it brings the count back to six
// with a level 0 entry. The second call must find that same object instead of adding a seventh.
TEST_F(ShipStatsTest, AMissingSlotIsAppendedOnce) {
    auto record = ShipStats::CreateDefaultShipsStats(false);
    record->Upgrades.pop_back();
    auto reload = record->GetUpgrade(UpgradeSlotType::Reload);
    ASSERT_TRUE(reload);
    EXPECT_EQ(reload->Level, 0);
    EXPECT_EQ(record->Upgrades.size(), 6u);
    EXPECT_EQ(record->GetUpgrade(UpgradeSlotType::Reload), reload);
    EXPECT_EQ(record->Upgrades.size(), 6u);
}

TEST_F(ShipStatsTest, CrewIsAddedUpToTheCapacityAndSavedInTheRecord) {
    Account* account = Account::Instance();
    // MaxCrew takes no ship, so the account's current ship has to be set first, both its id and
    // its data.
    account->CurrentShipId.SetProperty("Cutter");
    account->SetCurrentPlayerShipData(cutter.get());
    const int capacity = PlayerShipData::MaxCrew();
    ASSERT_EQ(capacity, 10) << "the Cutter's least crew";
    std::shared_ptr<ShipStats> record = cutter->GetShipStats();
    ASSERT_EQ(account->CurrentShipSaveData(), record) << "one live record";
    ShipProfile::Get().SetCurrentCrew(capacity - 6);

    struct Case {
        int add;
        int crew;
    };
    // The cases build on each other and must stay in this order. With a capacity of 10 the crew
    // starts at 4; adding 0 or -3 leaves it at 4, adding 4 makes 8, and adding 100 stops at 10.
    const Case cases[] = {
        {0, capacity - 6}, {-3, capacity - 6}, {4, capacity - 2}, {100, capacity}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.add);
        record->AddCrew(c.add);
        EXPECT_EQ(record->CurrentCrew, c.crew);
        // The same number is read from the live record, the profile and the save, so AddCrew has
        // to keep all three in step.
        EXPECT_EQ(ShipProfile::Get().CurrentCrew(), c.crew);
        EXPECT_EQ(ShipStats::LoadStats(cutter.get())->CurrentCrew, c.crew) << "saved";
    }
    EXPECT_FLOAT_EQ(record->GetCrew01(), 1.0f);
}

}  // namespace
}  // namespace shipyard_test::ship_stats_test
