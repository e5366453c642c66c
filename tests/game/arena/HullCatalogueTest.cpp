// The match server's hulls: the catalogue's ship records give each hull's match stats by network
// id; a broken record leaves its hull on the defaults; the server measures every ship with its
// own hull.
#include "game/arena/server/HullCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/testing/TempFolder.h"

namespace hull_catalogue_test {
namespace {

using namespace Tindrel::ArenaServer;
using platform::gamesparks::RTData;

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// the loader reads it.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

// All files lie in one folder and are loaded in a single call, so the test also shows that a
// refused record does not stop the good ones beside it from loading.
TEST(HullCatalogueTest, EachRecordGivesItsHullsStatsAndABrokenOneKeepsTheDefaults) {
    engine::TempFolder dir{"hulls"};
    const auto& d = dir.path();
    Write(d / "Brig.json",
          R"({"NetworkID": 4, "MatchStats": {"Width": 8, "Length": 30, "ConeLength": 200,
              "Damage": 25, "Health": 60, "Speed": 12, "ReloadSpeed": 1500, "Offset": 2}})");
    Write(d / "Sloop.json", R"({"NetworkID": 5, "MatchStats": {"Health": 40}})");
    const struct {
        const char* file;
        const char* text;
        // Whether the loader must name the file in the log. Only the record without match stats is
        // passed over silently.
        bool logged;
    } broken[] = {
        {"NoStats.json", R"({"NetworkID": 6})", false},
        {"NotJson.json", "{", true},
        {"NoId.json", R"({"MatchStats": {"Health": 5}})", true},
        {"DeadHull.json", R"({"NetworkID": 7, "MatchStats": {"Health": 0}})", true},
        {"NoReload.json", R"({"NetworkID": 8, "MatchStats": {"ReloadSpeed": 0}})", true},
        {"TextDamage.json", R"({"NetworkID": 9, "MatchStats": {"Damage": "lots"}})", true},
        {"Twin.json", R"({"NetworkID": 4, "MatchStats": {"Health": 1}})", true},
    };
    for (const auto& b : broken) Write(d / b.file, b.text);
    Write(d / "notes.txt", "not a record");
    // A valid record past the size a file the game reads may hold is refused too.
    Write(d / "Huge.json", R"({"NetworkID": 10, "MatchStats": {"Health": 5}})" +
                               std::string(engine::kMaxReadFileBytes, ' '));

    // Capturing has to begin before the load, or the messages checked below would be missed.
    engine::LogCapture log;
    const auto hulls = LoadHullStats(d);
    // Stops the test on a wrong count, because the lookups by id below need both hulls to be
    // there.
    ASSERT_EQ(hulls.size(), 2u) << "only the brig and the sloop";
    const HullStats& brig = hulls.at(4);
    EXPECT_EQ(brig.width, 8.0f);
    EXPECT_EQ(brig.length, 30.0f);
    EXPECT_EQ(brig.coneLength, 200.0f);
    EXPECT_EQ(brig.damage, 25.0f);
    // Brig.json and Twin.json both claim id 4. A health of 60 rather than 1 shows that the brig's
    // record was kept whole and the twin's did not overwrite it.
    EXPECT_EQ(brig.health, 60.0f) << "the first record of network id 4 holds";
    EXPECT_EQ(brig.speed, 12.0f);
    EXPECT_EQ(brig.reloadMs, 1500);
    EXPECT_EQ(brig.offset, 2.0f);
    const HullStats& sloop = hulls.at(5);
    EXPECT_EQ(sloop.health, 40.0f);
    // Compared with a default HullStats instead of a number, so the test still holds when the
    // default changes.
    EXPECT_EQ(sloop.damage, HullStats().damage) << "a stat left out keeps its default";
    for (const auto& b : broken) {
        if (b.logged) {
            EXPECT_TRUE(log.Contains(b.file)) << b.file;
        }
    }
    EXPECT_TRUE(log.Contains("Huge.json"));
    EXPECT_FALSE(log.Contains("NoStats.json")) << "a ship without match stats is no fault";
    // A folder that does not exist gives an empty catalogue, not a failure.
    EXPECT_TRUE(LoadHullStats(d / "missing").empty());
}

// Reads the game's real ship records, so an edit to that data can fail this test without any
// change in code.
TEST(HullCatalogueTest, TheCataloguesHullsAllHaveTheirOwnStats) {
    const auto hulls = LoadHullStats(engine::Paths::ContentDir() / "data" / "ships");
    for (int id : {0, 14, 30}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(hulls.count(id));
        EXPECT_GT(hulls.at(id).health, 0.0f);
        EXPECT_GT(hulls.at(id).reloadMs, 0);
    }
    EXPECT_NE(hulls.at(0).health, hulls.at(30).health) << "the hulls differ";
    // The server holds every ship's state to one top speed: no hull may sail faster.
    for (const auto& [id, hull] : hulls)
        EXPECT_LT(hull.speed, ArenaConfig{}.maxShipSpeed) << "hull " << id;
    const auto named = StatsOf(hulls.at(14));
    EXPECT_EQ(named.at("Health"), hulls.at(14).health);
    // The named stats are all floats, so the whole milliseconds of the reload are converted before
    // comparing.
    EXPECT_EQ(named.at("ReloadSpeed"), static_cast<float>(hulls.at(14).reloadMs));
    // The same eight names as in a full record, such as the brig's in the test above.
    EXPECT_EQ(named.size(), 8u) << "every key of the owner's stats";
}

// The first player always sails hull 1, while the second sails whatever `target` says, so a test
// can swap the target's hull between measurements.
class Room : public ArenaRoom {
public:
    const std::string& Id() const override { return id_; }
    std::vector<int> Peers() const override { return {1, 2}; }
    std::string UserIdOf(int peer) const override {
        return peer == 1 ? "u1" : peer == 2 ? "u2" : "";
    }
    int HullOf(int peer) const override { return peer == 1 ? 1 : target; }
    void Send(int, const RTData&, const std::vector<int>&) override {}
    int target = 2;

private:
    std::string id_ = "m1";
};

RTData State(const char* ship, float x, float z) {
    RTData d;
    d.SetString(1, ship).SetLong(2, 0).SetFloat(3, 0.0f).SetInt(4, 0);
    d.SetFloat(5, x).SetFloat(6, z).SetFloat(7, 0.0f).SetFloat(8, 0.0f).SetFloat(9, 0.0f);
    return d;
}

// A target ahead of the shooter's beam: a longer hull reaches further into the cone, a shorter
// cone misses a target a longer one reaches.
TEST(HullCatalogueTest, TheServerMeasuresEveryShipWithItsOwnHull) {
    ArenaConfig config;
    HullStats shooter, shortHull, longHull, shortCone;
    longHull.length = 80.0f;
    shortCone.coneLength = 40.0f;
    // Hulls 1 and 2 are plain defaults; 3 differs only in its length and 4 only in its cone. Any
    // change in the measured share therefore comes from that one stat.
    config.hulls = {{1, shooter}, {2, shortHull}, {3, longHull}, {4, shortCone}};
    ArenaRules rules(config, [] { return std::int64_t{0}; });
    Room room;
    rules.OnMessage(room, 25, 1, State("11", 0, 0));
    rules.OnMessage(room, 25, 2, State("21", 60, 70));
    // Gives the covered share of the target, width times height, for one pair of hulls, or 0 when
    // the cone covers nothing.
    auto share = [&](int hull, int shooterHull) {
        room.target = hull;
        // The shooter's hull id is fixed at 1, so its stats are replaced by those of the wanted
        // hull. Each call overwrites them again, so the calls do not depend on one another.
        config.hulls[1] = config.hulls.at(shooterHull);
        // New rules are built after the change to the config, and they know no ships yet, so both
        // states have to be sent to them again.
        ArenaRules measured(config, [] { return std::int64_t{0}; });
        measured.OnMessage(room, 25, 1, State("11", 0, 0));
        measured.OnMessage(room, 25, 2, State("21", 60, 70));
        const auto covered = measured.Covered(room, "11", 1);
        return covered.empty() ? 0.0f : covered[0].width * covered[0].height;
    };
    const float plain = share(2, 2);
    EXPECT_GT(plain, 0.0f);
    // The target's middle is 70 ahead of the shooter, near the cone's edge, so more length brings
    // more of the hull inside.
    EXPECT_GT(share(3, 2), plain) << "the longer target shows more of itself to the cone";
    EXPECT_EQ(share(2, 4), 0.0f) << "a cone of 40 does not reach 60 abeam";
    // `rules` was built before any swap and its catalogue lists ids 1 to 4, so 99 has to fall back
    // to the default stats.
    const auto unknown = rules.StatsOfHull(99);
    EXPECT_EQ(unknown.at("Health"), HullStats().health) << "a hull not listed sails the default";
}

}  // namespace
}  // namespace hull_catalogue_test
