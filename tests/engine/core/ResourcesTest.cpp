/*
 * Checks how content records are read from JSON files, shared, looked up and let go again. Each
 * test writes files into a temporary content folder, loads them by path through Resources, and
 * looks at the records and at the errors captured from the log. The record types at the top and
 * between the tests each bring in other kinds of field. Two rules run through the tests: an asset
 * has one shared instance while it stays cached, and a damaged field costs that field, not the
 * record.
 */
#include "engine/core/Resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Vector3.h"
#include "engine/core/testing/TempFolder.h"

namespace engine::resources_test {
namespace {
// The namespaces close after this enum so that its names can be declared at global scope with the
// qualified type. Content files spell the values by these names.
enum class TestRig { Sloop, Brig, Frigate };
}  // namespace
}  // namespace engine::resources_test
SALTREIGN_ENUM(engine::resources_test::TestRig, "TestRig", {Sloop, "Sloop"}, {Brig, "Brig"},
               {Frigate, "Frigate"})

namespace engine::resources_test {
namespace {

// Crew and calibre keep these defaults when a file leaves them out.
struct TestGun : ContentRecord {
    float calibre = 12.0f;  // pounds
    int crew = 4;
    SALTREIGN_RECORD("TestGun", calibre, crew)
};

// Reads the fields of TestGun as well as its own, and can be loaded as either type.
struct TestHeavyGun : TestGun {
    bool twin = false;
    SALTREIGN_RECORD_DERIVED("TestHeavyGun", TestGun, twin)
};

// Not a ContentRecord: it exists as a value inside a ship's list, without a path or a $type.
struct TestDeck {
    int guns = 0;
    std::string label = "deck";
    SALTREIGN_RECORD("TestDeck", guns, label)
};

// Covers the field kinds in one record: text, number, list of records, vector, colour, reference
// and curve. In a file the gun is written as the path of another asset, and loading fills in the
// shared record.
struct TestShip : ContentRecord {
    std::string title;
    float speed = 5.0f;  // knots
    std::vector<TestDeck> decks;
    Vector3 offset;
    Color flag = Color::White();
    std::shared_ptr<TestGun> gun;
    AnimationCurve turn;
    int loadedCalls = 0;  // runtime state, not content
    SALTREIGN_RECORD("TestShip", title, speed, decks, offset, flag, gun, turn)
    void OnLoaded() override { ++loadedCalls; }
};

// Points the content folder at a fresh temporary folder for each test.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = Paths::ContentDir();
        // Each test starts with an empty folder, so the files it writes are the ones found there.
        Paths::SetContentDir(root_.path());
        // A file's $type has to name a known type. Guns are registered by hand because files name
        // them where no load has asked for that type; TestShip is loaded without such a call.
        Resources::RegisterType<TestGun>();
        Resources::RegisterType<TestHeavyGun>();
    }
    // Runs before root_ is destroyed, so the content folder is already back in place when the
    // temporary one goes.
    void TearDown() override { Paths::SetContentDir(previous_); }
    // Takes the same path that Load does: "Guns/Cannon" is written to data/Guns/Cannon.json.
    void Write(const std::string& path, const std::string& text) {
        auto file = root_ / "data" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // test loads it.
        std::ofstream(file) << text;
    }

    TempFolder root_{"resources"};
    std::filesystem::path previous_;
};

TEST_F(ResourcesTest, LoadsTypedRecordsWithReferencesAndSharesThem) {
    Write("Guns/Cannon", R"({"$type": "TestGun", "calibre": 24, "crew": 6})");
    Write("Ships/Brig", R"({"$type": "TestShip", "title": "Brig", "speed": 7.5,
        "decks": [{"guns": 8}, {"guns": 6, "label": "upper"}],
        "offset": {"x": 1, "z": -2}, "flag": [1, 0, 0],
        "gun": "Guns/Cannon",
        "turn": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}})");

    auto ship = Resources::Load<TestShip>("Ships/Brig");
    ASSERT_TRUE(ship);
    // The file gives no name, so the record takes the last part of its path.
    EXPECT_EQ(ship->name(), "Brig");
    EXPECT_EQ(ship->title, "Brig");
    EXPECT_FLOAT_EQ(ship->speed, 7.5f);
    ASSERT_EQ(ship->decks.size(), 2u);
    // The first deck leaves out its label and keeps the default of TestDeck.
    EXPECT_EQ(ship->decks[0].label, "deck");
    EXPECT_EQ(ship->decks[1].label, "upper");
    // The missing y stays 0.
    EXPECT_EQ(ship->offset, Vector3(1, 0, -2));
    // Three numbers are enough for a colour; it comes out opaque.
    EXPECT_EQ(ship->flag, Color::Red());
    EXPECT_EQ(ship->turn.length(), 2);
    EXPECT_EQ(ship->loadedCalls, 1);

    // One shared instance per asset, references included, until unloaded.
    EXPECT_EQ(Resources::Load<TestShip>("Ships/Brig"), ship);
    // Backslashes and the .json ending are tidied before the lookup, so this is the same asset and
    // not a second copy.
    EXPECT_EQ(Resources::Load<TestShip>("Ships\\Brig.json"), ship);
    EXPECT_EQ(Resources::Load<TestGun>("Guns/Cannon"), ship->gun);
    EXPECT_EQ(ship->gun->crew, 6);
    Resources::UnloadAll();
    // The old ship is still held here, so a new record cannot reuse its address and the comparison
    // is sound.
    EXPECT_NE(Resources::Load<TestShip>("Ships/Brig"), ship);
}

TEST_F(ResourcesTest, AbsentWrongTypeAndBadPathsGiveNone) {
    Write("Guns/Cannon", R"({"$type": "TestGun"})");
    LogCapture log;
    EXPECT_EQ(Resources::Load<TestGun>("Guns/Missing"), nullptr);
    // Asking for an asset that is not there is an ordinary question and logs nothing.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(Resources::Load<TestShip>("Guns/Cannon"), nullptr);
    // The common base type accepts a record of any kind.
    EXPECT_NE(Resources::Load<ContentRecord>("Guns/Cannon"), nullptr);
    // Following the ".." would end at the existing cannon file, yet the path gives none.
    EXPECT_EQ(Resources::Load<TestGun>("../data/Guns/Cannon"), nullptr);
    EXPECT_EQ(Resources::Load<TestGun>("/etc/passwd"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(ResourcesTest, DamagedContentIsLoggedWithFileAndField) {
    Write("Ships/Leaky", R"({"$type": "TestShip", "title": "Leaky", "speed": "fast",
        "decks": [{"guns": 2.5}], "gun": "Guns/Nowhere", "flag": "#zz"})");
    Write("Ships/Mystery", R"({"$type": "Galleon"})");
    Write("Ships/Broken", R"({"$type": "TestShip", )");
    Write("Ships/Untyped", R"({"title": "x"})");
    LogCapture log;

    auto leaky = Resources::Load<TestShip>("Ships/Leaky");
    // Five fields are read and four are damaged, yet the record still arrives with the title that
    // could be read.
    ASSERT_TRUE(leaky);
    EXPECT_EQ(leaky->title, "Leaky");
    EXPECT_FLOAT_EQ(leaky->speed, 5.0f);
    // 2.5 is not rounded for a whole-number field; the default stays.
    EXPECT_EQ(leaky->decks.at(0).guns, 0);
    // A reference to an absent asset leaves the field empty and is logged, unlike a direct Load of
    // an absent path.
    EXPECT_EQ(leaky->gun, nullptr);
    EXPECT_EQ(leaky->flag, Color::White());
    const std::string file = (root_ / "data" / "Ships" / "Leaky.json").string();
    EXPECT_TRUE(log.Contains(LogLevel::Error, file + ": field 'speed': expected a number"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, file + ": field 'decks[0].guns'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, file + ": field 'gun'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, file + ": field 'flag'"));

    // From here on the damage concerns the record itself: with no usable type or no readable JSON,
    // there is nothing to return.
    EXPECT_EQ(Resources::Load<TestShip>("Ships/Mystery"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Mystery.json: unknown record type \"Galleon\""));
    EXPECT_EQ(Resources::Load<TestShip>("Ships/Broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.json is not valid JSON"));
    EXPECT_EQ(Resources::Load<TestShip>("Ships/Untyped"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Untyped.json: asset \"Untyped\" has no \"$type\""));
}

TEST_F(ResourcesTest, SubAssetsLoadAllAndTheLoadedHook) {
    Write("Guns/Battery", R"({"assets": [
        {"$type": "TestGun", "name": "Light", "calibre": 6},
        {"$type": "TestHeavyGun", "name": "Heavy", "calibre": 32, "twin": true}]})");
    Write("Guns/Deck/Swivel", R"({"$type": "TestGun", "calibre": 1})");
    Write("Ships/Brig", R"({"$type": "TestShip"})");
    std::vector<std::string> seen;
    // Counts what is read from files: each asset is noted with its path and name as it arrives.
    int hook = Resources::AddLoadedHook(
        [&](const std::string& path, const std::shared_ptr<ContentRecord>& asset) {
            seen.push_back(path + ":" + asset->name());
        });

    auto heavy = Resources::LoadSubAsset<TestHeavyGun>("Guns/Battery", "Heavy");
    ASSERT_TRUE(heavy);
    EXPECT_TRUE(heavy->twin);
    EXPECT_FLOAT_EQ(heavy->calibre, 32.0f);
    // Load gives the first asset in the file that fits the type asked for. Light is first for
    // TestGun; Light is not a TestHeavyGun, so Heavy is the answer there.
    EXPECT_EQ(Resources::Load<TestGun>("Guns/Battery")->name(), "Light");
    EXPECT_EQ(Resources::Load<TestHeavyGun>("Guns/Battery"), heavy);
    EXPECT_EQ(Resources::LoadSubAsset<TestGun>("Guns/Battery", "Medium"), nullptr);

    std::vector<std::string> names;
    for (const auto& gun : Resources::LoadAll<TestGun>("Guns")) names.push_back(gun->name());
    // Files come in path order, and the assets of one file in the order they are written. The
    // subfolder is searched too.
    EXPECT_EQ(names, (std::vector<std::string>{"Light", "Heavy", "Swivel"}));
    // An empty path stands for the whole content folder, where one record is a ship.
    EXPECT_EQ(Resources::LoadAll<TestShip>("").size(), 1u);
    // A path to a single file gives the assets in it.
    EXPECT_EQ(Resources::LoadAll<TestGun>("Guns/Battery").size(), 2u);

    // Each asset announced once, when read from its file.
    EXPECT_EQ(seen, (std::vector<std::string>{"Guns/Battery:Light", "Guns/Battery:Heavy",
                                              "Guns/Deck/Swivel:Swivel", "Ships/Brig:Brig"}));
    // The hook refers to the local list, so it has to go before the list does.
    Resources::RemoveLoadedHook(hook);
}

TEST_F(ResourcesTest, InMemoryRecordsStandInForFiles) {
    Write("Guns/Cannon", R"({"$type": "TestGun", "calibre": 24})");
    auto made = std::make_shared<TestGun>();
    made->calibre = 99;
    // Takes the place of the file at the same path and, as the check below shows, gets its name
    // from that path.
    Resources::AddInMemory("Guns/Cannon", made);
    EXPECT_EQ(Resources::Load<TestGun>("Guns/Cannon"), made);
    EXPECT_EQ(made->name(), "Cannon");
    Resources::AddInMemory("Generated/Extra", std::make_shared<TestGun>());
    // No such folder exists on disk; listing takes in the records made in memory.
    EXPECT_EQ(Resources::LoadAll<TestGun>("Generated").size(), 1u);

    // UnloadAll keeps records made in memory. ResetCache drops them, so the file with 24 shows
    // through again and the path without a file gives none.
    Resources::UnloadAll();
    EXPECT_EQ(Resources::Load<TestGun>("Guns/Cannon"), made);
    Resources::ResetCache();
    EXPECT_FLOAT_EQ(Resources::Load<TestGun>("Guns/Cannon")->calibre, 24.0f);
    EXPECT_EQ(Resources::Load<TestGun>("Generated/Extra"), nullptr);
}

// A record whose fields are listed the serialisers' way (a Visit member and kSerialName).
struct TestFlagRecord : ContentRecord {
    std::string nation = "none";
    int stripes = 0;
    // The name that a file's $type has to give for this record.
    static constexpr std::string_view kSerialName = "Test.FlagRecord";
    // Pairs each field with its name in the file, the same work the record macro does for the
    // other types.
    template <typename V>
    void Visit(V& visitor) {
        visitor("nation", nation);
        visitor("stripes", stripes);
    }
};

TEST_F(ResourcesTest, ReadsRecordsDeclaredForTheSerialisers) {
    Write("Flags/Red", R"({"$type": "Test.FlagRecord", "nation": "Aster", "stripes": "x"})");
    LogCapture log;
    auto flag = Resources::Load<TestFlagRecord>("Flags/Red");
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->nation, "Aster");
    // Damage is handled as for macro records: text in a number field keeps the default and is
    // logged.
    EXPECT_EQ(flag->stripes, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'stripes'"));
}

// The default of 3 for the pennant lets the test tell a cleared value from one that was left
// alone.
struct TestMuster : ContentRecord {
    std::map<std::string, int> crews;
    std::optional<int> pennant = 3;
    std::vector<bool> loaded;
    TestRig rig = TestRig::Sloop;
    std::vector<TestRig> escorts;
    SALTREIGN_RECORD("TestMuster", crews, pennant, loaded, rig, escorts)
};

TEST_F(ResourcesTest, TablesOptionalsFlagListsAndNamedEnumsKeepWhatReads) {
    Write("Muster/Good", R"({"$type": "TestMuster", "crews": {"bosun": 2, "gunner": "many",
        "cook": 1}, "pennant": null, "loaded": [true, false, true], "rig": "Brig",
        "escorts": ["Frigate", 0, "Galley"]})");
    Write("Muster/Bad", R"({"$type": "TestMuster", "crews": [1], "pennant": "x",
        "loaded": {"a": true}, "rig": "Galley"})");
    LogCapture log;

    auto good = Resources::Load<TestMuster>("Muster/Good");
    ASSERT_TRUE(good);
    // A damaged table entry is left out rather than stored with a default.
    EXPECT_EQ(good->crews, (std::map<std::string, int>{{"bosun", 2}, {"cook", 1}}));
    // For an optional, null is a proper value: it clears the default and logs nothing.
    EXPECT_EQ(good->pennant, std::nullopt);
    EXPECT_EQ(good->loaded, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(good->rig, TestRig::Brig);
    // In a list, a damaged entry keeps its place with the default value, so later positions do not
    // shift. The 0 in the middle is a valid way to write Sloop.
    EXPECT_EQ(good->escorts,
              (std::vector<TestRig>{TestRig::Frigate, TestRig::Sloop, TestRig::Sloop}));
    const std::string goodFile = (root_ / "data" / "Muster" / "Good.json").string();
    EXPECT_TRUE(log.Contains(LogLevel::Error, goodFile + ": field 'crews.gunner': expected a "
                                                         "whole number, found text; default kept"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, goodFile + ": field 'escorts[2]': unknown name "
                                                         "\"Galley\"; default kept"));
    // Exactly two errors: neither the null nor the enum given as a number counts as damage.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);

    // Here whole fields have the wrong kind, so each keeps its default: empty containers, 3 and
    // Sloop.
    auto bad = Resources::Load<TestMuster>("Muster/Bad");
    ASSERT_TRUE(bad);
    EXPECT_TRUE(bad->crews.empty());
    EXPECT_EQ(bad->pennant, 3);
    EXPECT_TRUE(bad->loaded.empty());
    EXPECT_EQ(bad->rig, TestRig::Sloop);
    const std::string badFile = (root_ / "data" / "Muster" / "Bad.json").string();
    for (const char* line : {": field 'crews': expected an object, found a list",
                             ": field 'pennant': expected a whole number, found text",
                             ": field 'loaded': expected a list, found an object",
                             ": field 'rig': unknown name \"Galley\""}) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, badFile + line)) << line;
    }
}

// Refers to its own type, so files can point at each other.
struct TestLoop : ContentRecord {
    std::shared_ptr<TestLoop> next;
    SALTREIGN_RECORD("TestLoop", next)
};

TEST_F(ResourcesTest, RecordsReferringInACircleDoNotHang) {
    Write("Loop/A", R"({"$type": "TestLoop", "next": "Loop/B"})");
    Write("Loop/B", R"({"$type": "TestLoop", "next": "Loop/A"})");
    LogCapture log;
    auto a = Resources::Load<TestLoop>("Loop/A");
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->next);
    // A is still being read when B asks for it, so B's link stays empty and the circle is cut
    // there. Linked both ways, the two records would keep each other alive for good.
    EXPECT_EQ(a->next->next, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refers back to itself"));
}

}  // namespace
}  // namespace engine::resources_test

namespace engine::resources_test {
namespace {

// Follows the owners of each asset: what the cache alone holds is freed, and what a variable or
// another record holds stays.
TEST_F(ResourcesTest, UnloadUnusedAssetsFreesOnlyWhatNothingHolds) {
    Write("Guns/Cannon", R"({"$type": "TestGun", "calibre": 24})");
    Write("Guns/Carronade", R"({"$type": "TestGun", "calibre": 32})");
    Write("Ships/Brig", R"({"$type": "TestShip", "gun": "Guns/Cannon"})");
    Write("Ships/Pair", R"({"assets": [{"$type": "TestGun", "name": "Bow"},
                                      {"$type": "TestGun", "name": "Stern"}]})");
    int reads = 0;
    const int hook = Resources::AddLoadedHook([&](const std::string&, const auto&) { ++reads; });

    auto ship = Resources::Load<TestShip>("Ships/Brig");  // holds the cannon
    auto carronade = Resources::Load<TestGun>("Guns/Carronade");
    // A weak pointer watches the record without keeping it alive.
    std::weak_ptr<TestGun> carronadeSeen = carronade;
    carronade->crew = 9;  // state a freed asset loses
    auto stern = Resources::LoadSubAsset<TestGun>("Ships/Pair", "Stern");  // one of two
    Resources::AddInMemory("Generated/Gun", std::make_shared<TestGun>());
    // The pointer returned by Load goes at the end of the statement, leaving Resources as the
    // owner of this record.
    std::weak_ptr<TestGun> generated = Resources::Load<TestGun>("Generated/Gun");
    carronade.reset();
    // Cleared so that the count shows just the files read after unloading.
    reads = 0;

    auto op = Resources::UnloadUnusedAssets();
    ASSERT_TRUE(op);
    // The work is finished when the call returns; no frame has to pass.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(carronadeSeen.expired());
    EXPECT_FALSE(generated.expired());  // records made in memory are never freed

    // Held ones stay the one shared instance, a file's other assets with them.
    EXPECT_EQ(Resources::Load<TestShip>("Ships/Brig"), ship);
    EXPECT_EQ(Resources::Load<TestGun>("Guns/Cannon"), ship->gun);
    EXPECT_EQ(Resources::LoadSubAsset<TestGun>("Ships/Pair", "Stern"), stern);
    // None of the three held assets was read again, so these are the instances loaded before.
    EXPECT_EQ(reads, 0);
    // The 9 set above is gone; the file names no crew, so the default of 4 is back.
    EXPECT_EQ(Resources::Load<TestGun>("Guns/Carronade")->crew, 4);  // read afresh
    EXPECT_EQ(reads, 1);

    // Once the ship goes, so does the cannon it held.
    std::weak_ptr<TestGun> cannon = ship->gun;
    ship.reset();
    // The cannon is held by the ship, and the ship by the cache alone. One call has to free both,
    // so it must notice what falls free once the ship is gone.
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(cannon.expired());
    // The hook refers to the local counter and must not outlive it.
    Resources::RemoveLoadedHook(hook);
}

}  // namespace
}  // namespace engine::resources_test
