/*
 * Runs the content checks over the shipped catalogue, where they must find nothing, and over
 * deliberately broken content, where the report must name the culprit. Each check returns a list
 * of problem lines, which Lines joins into one text for searching and for failure messages. Broken
 * content comes from scratch folders, from a hand-made Database or from a temporary change to a
 * catalogue record. The content folder and the catalogue outlast a single check, so tests that
 * alter them put the old state back before making their expectations.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/render/Pictures.h"
#include "game/economy/chests/TreasureKinds.h"
#include "game/economy/rewards/RewardKinds.h"
#include "game/foundation/content/ContentCheck.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/content/Database.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/worldmap/legendary/LegendaryShipKinds.h"

namespace content_check_test {
namespace {

// Ends each problem with a newline; an empty list gives an empty text.
std::string Lines(const std::vector<std::string>& problems) {
    std::string out;
    for (const auto& p : problems) out += p + "\n";
    return out;
}

class ContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterContentTypes();
        RegisterTreasureKinds();       // the chest contents the catalogue's chest list names
        RegisterRewardKinds();         // the legendary and boss ships' rewards
        RegisterLegendaryShipKinds();  // the legendary and boss ships' definitions
    }
    // The game starts again over the content folder `dir`: the engine reads its tables (the
    // pictures among them) from there.
    void StartOver(const std::filesystem::path& dir) {
        // The folder has to be set before the reset, because the reset is what makes the engine
        // read its tables again.
        engine::Paths::SetContentDir(dir);
        engine.Reset();
    }

    engine::EngineTestHarness engine;
};

TEST_F(ContentCheckTest, CatalogueFilesParse) {
    const auto problems = ContentCheck::CheckFiles(ContentCheck::CatalogueFolders());
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

TEST_F(ContentCheckTest, CatalogueComesFromItsTemplateAndResolves) {
    Database* db = Database::Instance();
    ASSERT_NE(db, nullptr);
    // An empty catalogue has no references that could be broken, so the reference check below
    // would pass without having looked at anything.
    ASSERT_FALSE(db->Ships.empty()) << "the template \"Singleton/Database\" filled nothing";
    const auto references = ContentCheck::CheckReferences(*db);
    EXPECT_TRUE(references.empty()) << Lines(references);
    const auto identifiers = ContentCheck::CheckRequiredIdentifiers(*db);
    EXPECT_TRUE(identifiers.empty()) << Lines(identifiers);

    // Samples one known ship through its template, to show that nested stats and lists were filled
    // in and not only the top-level record.
    PlayerShipData* gigante = db->GetShipData("El_Gigante");
    ASSERT_NE(gigante, nullptr);
    EXPECT_GE(gigante->NetworkStats.Cannons, 1);
    EXPECT_EQ(gigante->ShipMaxUpgrade.size(), 6u);
    EXPECT_EQ(gigante->StatsModifiers.size(), 3u);
}

TEST_F(ContentCheckTest, BrokenFileIsReportedWithFileAndField) {
    // A scratch content folder with one damaged and one unreadable file.
    namespace fs = std::filesystem;
    // The content folder is global to the engine, so the shipped one is remembered and set again
    // as soon as the check has run.
    const fs::path shipped = engine::Paths::ContentDir();
    const engine::TempFolder scratch("catalogue-check");
    fs::create_directories(scratch / "data" / "ammo");
    // Ammo.json is well-formed JSON whose Price is a word, so the report must name the field.
    // Torn.json stops in the middle of an object, so only the file can be named.
    std::ofstream(scratch / "data" / "ammo" / "Ammo.json")
        << R"({"$type": "ProjectileData", "Name": "Shot", "Price": "cheap"})";
    std::ofstream(scratch / "data" / "ammo" / "Torn.json") << R"({"$type": "ProjectileData", )";
    engine::Paths::SetContentDir(scratch.path());
    const std::string text = Lines(ContentCheck::CheckFiles({"ammo"}));
    engine::Paths::SetContentDir(shipped);

    // Both files have to appear, which shows that a problem in one does not end the check before
    // the other.
    EXPECT_NE(text.find("Ammo.json"), std::string::npos) << text;
    EXPECT_NE(text.find("Price"), std::string::npos) << text;
    EXPECT_NE(text.find("Torn.json"), std::string::npos) << text;
}

TEST_F(ContentCheckTest, MissingIdentifiersAndReferencesAreNamed) {
    // A blank Database made by hand, not the shared instance: its only record is the ship below,
    // so every required identifier is missing.
    Database* db = engine::GameObject::Create("Empty")->AddComponent<Database>();
    auto ship = std::make_shared<Database::Ship>();
    ship->ID = "Sloop";
    ship->Path = "Ships/NoSuchHull";
    db->Ships.push_back(ship);
    const std::string refs = Lines(ContentCheck::CheckReferences(*db));
    // A problem line gives the list, the record's ID in brackets and the field, then the reason.
    EXPECT_NE(refs.find("Ships[Sloop].Path: no template is registered as \"Ships/NoSuchHull\""),
              std::string::npos)
        << refs;
    const std::string ids = Lines(ContentCheck::CheckRequiredIdentifiers(*db));
    // Records known by type and not by ID are reported with the type's number.
    for (const char* expected :
         {"no ship \"El_Gigante\"", "no flag \"UnitedKingdom\"", "no gun \"Mortar\"",
          "no sail \"Default\"", "no skin \"Default\"", "Items: no trade good of type 20",
          "Factions: no faction of type 7"}) {
        EXPECT_NE(ids.find(expected), std::string::npos) << expected;
    }
}

TEST_F(ContentCheckTest, ACompanionThatIsNoCatalogueShipIsNamed) {
    Database* db = Database::Instance();
    ASSERT_NE(db, nullptr);
    PlayerShipData* flagship = db->GetShipData("RisingSun");
    ASSERT_NE(flagship, nullptr);
    // The list belongs to the catalogue's own record, so it is put back right after the check,
    // before an expectation can fail.
    const std::vector<std::string> kept = flagship->Companions;
    flagship->Companions = {"", "NoSuchEscort"};
    const std::string refs = Lines(ContentCheck::CheckReferences(*db));
    flagship->Companions = kept;
    EXPECT_NE(refs.find(flagship->name() + ".Companions[1]: no ship \"NoSuchEscort\""),
              std::string::npos)
        << refs;
    EXPECT_EQ(refs.find("Companions[0]"), std::string::npos) << "an empty slot is skipped";
}

// Every sprite the shipped content has is drawn with a picture the icon font holds.
TEST_F(ContentCheckTest, EverySpriteHasAPicture) {
    const auto problems = ContentCheck::CheckPictures();
    EXPECT_TRUE(problems.empty()) << Lines(problems);
    // A floor on the count shows that the picture table was really read.
    EXPECT_GT(engine::Pictures::Names().size(), 100u);
}

// A new sprite without a picture, and a picture whose character the font lacks, are named.
TEST_F(ContentCheckTest, ASpriteWithoutAPictureIsNamed) {
    namespace fs = std::filesystem;
    const fs::path shipped = engine::Paths::ContentDir();
    const engine::TempFolder scratch("picture-check");
    fs::create_directories(scratch / "data" / "ui" / "chests");
    // Has no name of its own, so the report takes the sprite's name from the file, ChestNew.
    std::ofstream(scratch / "data" / "ui" / "chests" / "ChestNew.json")
        << R"({"$type": "SpriteAsset", "width": 64, "height": 64})";
    // One file with two sprites: Drawn has an entry in the picture table below and Bare has none,
    // so only Bare may be reported.
    std::ofstream(scratch / "data" / "ui" / "Sheet.json")
        << R"([{"$type": "SpriteAsset", "name": "Drawn"}, {"$type": "SpriteAsset", "name": "Bare"}])";
    std::ofstream(scratch / "data" / "Pictures.json") << R"({
        "font": "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
        "pictures": {"Drawn": {"icon": "star", "code": "E838"},
                     "Unknown": {"icon": "none", "code": "10FFF0"}}})";
    // Changing the folder alone is not enough here, since the engine holds the picture table and
    // reads it again on a reset.
    StartOver(scratch.path());
    const std::string text = Lines(ContentCheck::CheckPictures());
    StartOver(shipped);

    EXPECT_NE(text.find("ui/chests/ChestNew.json: the sprite ChestNew has no picture"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("ui/Sheet.json: the sprite Bare has no picture"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("Drawn"), std::string::npos) << text;
    // The font is a system file that a machine may not have, so the missing character is expected
    // in the report only when the table loads and FontLacks returns true. The scratch folder still
    // exists at this point, as it lives until the test returns.
    std::vector<std::string> lacking;
    if (engine::Pictures::LoadFile((scratch / "data" / "Pictures.json").string()) &&
        engine::Pictures::FontLacks(lacking)) {
        EXPECT_NE(text.find("no character for Unknown"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace content_check_test
