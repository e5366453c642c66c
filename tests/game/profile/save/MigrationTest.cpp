/*
 * Checks how MigrationManager converts a version 0 save: currencies, the upgrade tiers that
 * replace the player level, and the materials paid for old equipment. The fixture builds on
 * SaveTest, signs out, empties the record and installs a small catalogue of three upgrade items.
 * Each case then writes old values through SecurePlayerPrefs, runs the migration and reads the new
 * values back. The tier and material arithmetic is also checked on its own.
 */
#include "SaveFixture.h"

#include <climits>

#include "engine/serial/Json.h"
#include "engine/serial/Xml.h"

namespace save_test::migration_test {
namespace {

class MigrationTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // The fake cloud and the device hold a reference to this flag, so both see the change.
        // Signed out, the cloud answers a load at once with no record, and no case has to answer
        // it.
        signedIn_ = false;
        Reboot();
        // Loading signed out runs the migration already; start each case from a new record.
        *SecurePlayerPrefs::GetSaveData() = SecurePlayerPrefs::SaveData{};
        MigrationManager::Catalogue catalogue;
        catalogue.UpgradeItemIds = [] {
            return std::vector<std::string>{"cannon_item", "sail_item", "hull_item"};
        };
        // Test equipment texts: "<kind>:<price>".
        catalogue.EquipmentFromText =
            [](const std::string& text) -> std::optional<MigrationManager::Catalogue::Equipment> {
            // "3:5000" becomes kind 3 at price 5000. Text without a colon is no equipment; with
            // one, both sides must start with a number, or std::stoi and std::stoll throw.
            auto colon = text.find(':');
            if (colon == std::string::npos) return std::nullopt;
            return MigrationManager::Catalogue::Equipment{std::stoi(text.substr(0, colon)),
                                                          std::stoll(text.substr(colon + 1))};
        };
        MigrationManager::SetCatalogue(catalogue);
    }
    std::vector<int> Materials() {
        auto list = engine::serial::FromJsonText<std::vector<int>>(
            SecurePlayerPrefs::GetString("OwnedUpgradeMaterial", ""));
        // Text that does not parse gives {-1}, which no list of counts equals, so it can't pass
        // for an empty list.
        return list ? *list : std::vector<int>{-1};
    }
};

TEST_F(MigrationTest, ABrandNewRecordIsConvertedOnce) {
    MigrationManager::ProcessMigration();
    EXPECT_EQ(SecurePlayerPrefs::GetInt("HardCurrency", 0), 3000);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("IAPCurrency", 0), 100);
    // The default differs from the expected value, so a key that was never written fails the check
    // instead of passing as 0.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("PurchasedIAPCurrency", -1), 0);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("cannon_item", -1), 0);
    EXPECT_EQ(SecurePlayerPrefs::GetString("OwnedUpgradeMaterial", "x"), "[]");
    EXPECT_EQ(SecurePlayerPrefs::GetInt("IsConvertedTo2018", 0), 1);
    EXPECT_EQ(SecurePlayerPrefs::GetCurrentVersion(), 1);

    MigrationManager::ProcessMigration();  // version 1: nothing runs
    EXPECT_EQ(SecurePlayerPrefs::GetInt("HardCurrency", 0), 3000);

    // Version 0 again but already converted: only the version is raised.
    SecurePlayerPrefs::SetCurrentVersion(0);
    MigrationManager::ProcessMigration();
    EXPECT_EQ(SecurePlayerPrefs::GetInt("HardCurrency", 0), 3000);
    EXPECT_EQ(SecurePlayerPrefs::GetCurrentVersion(), 1);
}

TEST_F(MigrationTest, TwentyTimesACountStaysWithinAnIntAndADamagedCountIsRefused) {
    struct Case {
        int stored, converted;
        bool damaged;
    };
    // 107'374'182 is the largest count whose twentyfold still fits: 2'147'483'640, just 7 below
    // INT_MAX. In 32 bits, -200'000'000 times 20 would wrap to the positive 294'967'296, so that
    // case shows that the sign of the stored count decides.
    const Case cases[] = {{200'000'000, INT_MAX, false},
                          {INT_MAX, INT_MAX, false},
                          {107'374'182, 2'147'483'640, false},
                          {-7, 0, true},
                          {-200'000'000, 0, true},
                          {INT_MIN, 0, true}};
    for (const Case& c : cases) {
        *SecurePlayerPrefs::GetSaveData() = SecurePlayerPrefs::SaveData{};
        for (const char* key : {"HardCurrency", "IAPCurrency", "PurchasedIAPCurrency"})
            SecurePlayerPrefs::SetInt(key, c.stored);
        // A new capture for each case keeps an earlier "is damaged" line from answering for this
        // one.
        engine::LogCapture log;
        MigrationManager::ProcessMigration();
        for (const char* key : {"HardCurrency", "IAPCurrency", "PurchasedIAPCurrency"}) {
            EXPECT_EQ(SecurePlayerPrefs::GetInt(key, 0), c.converted) << key << " " << c.stored;
            EXPECT_EQ(log.Contains(std::string("\"") + key + "\" (" + std::to_string(c.stored) +
                                   ") is damaged"),
                      c.damaged)
                << key << " " << c.stored;
        }
    }
}

TEST_F(MigrationTest, LevelAndEquipmentBecomeTiersAndMaterials) {
    SecurePlayerPrefs::SetInt("Level", 250);  // 7500 points
    SecurePlayerPrefs::SetInt("hull_item", 40);
    SecurePlayerPrefs::SetString(
        "OwnedEquipment",
        engine::serial::ToXmlText(std::vector<std::string>{"1:10000", "3:5000", "4:90000", ""}));
    MigrationManager::ProcessMigration();

    // The tier isn't written out as a number but pinned from both sides: 7500 points reach it and
    // fall short of the next one. The remainder is the points left over, each worth 3 in materials
    // below.
    const auto [tier, remainder] = MigrationManager::TierForPoints(7500);
    EXPECT_EQ(MigrationManager::PointsForLevel(250), 7500);
    EXPECT_LE(MigrationManager::TotalLevelsForTier(tier), 7500);
    EXPECT_GT(MigrationManager::TotalLevelsForTier(tier + 1), 7500);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("cannon_item", -1), tier);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("sail_item", -1), tier);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("hull_item", -1), 40);  // a higher stored tier stays

    // (10000 + 5000) * 20 / 1000 = 300, the Extra item counts for nothing.
    std::vector<int> expected;
    // The expected list comes from AddMaterials itself, so this case checks only the worth handed
    // to it; how a worth is split is checked in the next test.
    MigrationManager::AddMaterials(expected, 300 + 3LL * remainder);
    EXPECT_EQ(Materials(), expected);
}

TEST_F(MigrationTest, MaterialsGoMostValuableFirst) {
    struct Case {
        long long worth;
        std::vector<int> counts;
    };
    // The index in the list is the kind of material. The list ends at the highest kind used: 29
    // needs one entry, 250 needs zeros below its fourth, and 0 adds nothing.
    const Case cases[] = {
        {600, {30, 4, 2, 1}},
        {0, {}},
        {29, {29}},
        {250, {0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        std::vector<int> counts;
        MigrationManager::AddMaterials(counts, c.worth);
        EXPECT_EQ(counts, c.counts) << c.worth;
    }
    EXPECT_EQ(MigrationManager::TotalLevelsForTier(20), 15000);
    // The limit belongs to the higher tier: exactly 15000 points already give tier 20.
    EXPECT_EQ(MigrationManager::TierForPoints(15000).first, 20);
    EXPECT_EQ(MigrationManager::TierForPoints(0), (std::pair<int, int>{0, 0}));
}

TEST_F(MigrationTest, AVersionWithoutAStepIsLeftAlone) {
    engine::LogCapture log;
    SecurePlayerPrefs::SetInt("HardCurrency", 7);
    MigrationManager::RunMigrationForSave(4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No migration for save: 4"));
    // A conversion would have made 140 of the 7.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("HardCurrency", 0), 7);
}

}  // namespace
}  // namespace save_test::migration_test
