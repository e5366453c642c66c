/*
 * Drives a building's upgrade progress on a clock that the test moves by hand. A test makes the
 * building's data, gets its progress from Of, starts an upgrade and adds to `now`; a timed upgrade
 * completes inside a later query, check or load, not by itself. Progress, clock and save store are
 * shared static state, so a new run means saving, resetting and setting the clock again. Further
 * tests cover the saved text, the tab lookup and the countdown type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/core/StaticState.h"
#include "engine/core/testing/TempFolder.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/TimeInfo.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/hub/api/MenuTab.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace hub_test::building_progress_test {
namespace {

using Quorvale::Hub::BuildingProgress;
using Quorvale::Hub::MenuBaseData;
using Quorvale::Hub::ShopUpgrade;

constexpr std::int64_t kSecond = 10'000'000;
constexpr std::int64_t kStart = 638'000'000'000'000'000;  // some UTC time, in ticks

// A building of `levels` levels with those build times, on a test clock the test moves.
class BuildingProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetDataDir(dataDir.path());
        UseClock();
    }
    void UseClock() {
        // Reads `now` at each call, so adding to `now` is all it takes to move time.
        BuildingProgress::SetClock([this] { return now; });
    }
    // A new run of the game after this one saved its store as it closes: memory forgotten, the
    // files kept.
    void NewRun() {
        // Saving comes first, since the reset forgets whatever has not reached the files. The
        // clock is static too and must be set again, and progress has to be fetched anew through
        // Of.
        SecurePlayerPrefs::LocalSave();
        engine::StaticState::ResetAll();
        UseClock();
    }
    static std::shared_ptr<MenuBaseData> Make(int levels, std::vector<int> buildTimes) {
        auto data = std::make_shared<MenuBaseData>();
        data->_SaveId = "TestBuilding";
        data->BuildTimeInSeconds = std::move(buildTimes);
        for (int i = 0; i < levels; ++i)
            data->ShopUpgrades.push_back(std::make_shared<ShopUpgrade>());
        return data;
    }
    // The events of one building as they arrive.
    static std::vector<std::string> Journal(BuildingProgress& p, std::vector<std::string>& out) {
        // The handlers append to `out` itself, so a test reads its own vector and may clear it
        // between steps. OnGlobalUpgraded belongs to the class, not to `p`.
        p.OnUpgradeStarted.Add(
            [&out](bool started) { out.push_back(started ? "started" : "start?"); });
        p.OnUpgrade.Add([&out] { out.push_back("upgrade"); });
        p.OnDataChange.Add([&out] { out.push_back("change"); });
        BuildingProgress::OnGlobalUpgraded.Add(
            [&out](MenuBaseData*, int level) { out.push_back("global " + std::to_string(level)); });
        return out;
    }

    engine::TempFolder dataDir{"hub"};
    std::int64_t now = kStart;
};

// Without a build time the completion (upgrade, change, change) falls inside UpgradeShop, between
// "started" and the global event. The handlers are added after Load so that only the upgrade is
// recorded.
TEST_F(BuildingProgressTest, AnUpgradeWithoutBuildTimeCompletesAtOnce) {
    auto data = Make(3, {});
    BuildingProgress& p = BuildingProgress::Of(data);
    p.Load();
    std::vector<std::string> events;
    Journal(p, events);
    p.UpgradeShop();
    EXPECT_EQ(events, (std::vector<std::string>{"started", "upgrade", "change", "change",
                                                "global 1", "change"}));
    EXPECT_FALSE(p.UpgradeActive());
    EXPECT_EQ(p.GetLevel(), 1);
}

TEST_F(BuildingProgressTest, ATimedUpgradeCompletesAtTheFirstQueryAfterItsTime) {
    auto data = Make(3, {60, 600});
    BuildingProgress& p = BuildingProgress::Of(data);
    std::vector<std::string> events;
    Journal(p, events);
    p.UpgradeShop();
    // The global event already names target level 1, while GetLevel stays 0 until the timer has
    // run out.
    EXPECT_EQ(events, (std::vector<std::string>{"started", "global 1", "change"}));
    EXPECT_TRUE(p.UpgradeActive());
    // Target level 1 uses entry 0, 60 s. After 30 s half is left, and both forms of the share give
    // 0.5.
    EXPECT_EQ(p.GetCurrentBuildTime(), 60 * kSecond);
    now += 30 * kSecond;
    EXPECT_FLOAT_EQ(p.GetCurrentBuildTime01(false), 0.5f);
    EXPECT_FLOAT_EQ(p.GetCurrentBuildTime01(true), 0.5f);
    EXPECT_EQ(p.GetLevel(), 0);

    // Due, not yet asked: the share reads 0 and nothing has completed.
    now += 30 * kSecond;
    events.clear();
    EXPECT_EQ(p.GetCurrentBuildTime01(false), 0.0f);
    EXPECT_TRUE(events.empty());
    // Unlike the share, this query completes a due upgrade: it raises the three completion events
    // and returns 0.
    EXPECT_EQ(p.GetCurrentBuildTime(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"upgrade", "change", "change"}));
    EXPECT_EQ(p.GetLevel(), 1);
    EXPECT_FALSE(p.UpgradeActive());
}

TEST_F(BuildingProgressTest, AnUpgradeThatRanOutWhileTheGameWasClosedCompletesOnTheFirstLoad) {
    auto data = Make(3, {60, 600});
    BuildingProgress::Of(data).UpgradeShop();
    // A new run: the progress is read back from the save store.
    NewRun();
    now += 61 * kSecond;
    BuildingProgress& again = BuildingProgress::Of(data);
    int upgrades = 0;
    again.OnUpgrade.Add([&upgrades] { ++upgrades; });
    // The handler has to be added before this call: Load finds the 60 s over after 61 s and
    // completes the upgrade within it, once.
    again.Load();
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(again.GetLevel(), 1);
    EXPECT_FALSE(again.UpgradeActive());
}

// Entry n - 1 holds the time to reach level n, so level 2 reads entry 1, 20 s. Levels below 1 use
// entry 0, and a level past the list, such as 4 with three entries, gives 0.
TEST_F(BuildingProgressTest, BuildTimesByLevel) {
    auto data = Make(4, {10, 20, 30});
    BuildingProgress& p = BuildingProgress::Of(data);
    struct Case {
        int level;
        int seconds;
    };
    for (const Case c : {Case{-1, 10}, Case{0, 10}, Case{1, 10}, Case{2, 20}, Case{3, 30},
                         Case{4, 0}, Case{9, 0}}) {
        EXPECT_EQ(p.GetBuildTimeMax(c.level), c.seconds) << "level " << c.level;
    }
    EXPECT_EQ(BuildingProgress::Of(Make(3, {})).GetBuildTimeMax(1), 0);
}

// Two levels are numbered 0 and 1, so the first upgrade already reaches the last. Another one
// still runs its 60 s and raises its events but leaves the level at 1.
TEST_F(BuildingProgressTest, TheLastLevelsTimerRunsWithoutALevelChange) {
    auto data = Make(2, {60});
    BuildingProgress& p = BuildingProgress::Of(data);
    p.UpgradeShop();
    now += 60 * kSecond;
    p.CheckUpgrade(false);
    ASSERT_EQ(p.GetLevel(), 1);
    std::vector<std::string> events;
    Journal(p, events);
    p.UpgradeShop();  // the target is the last level again; its build time is entry 0
    EXPECT_TRUE(p.UpgradeActive());
    EXPECT_EQ(p.GetCurrentBuildTime(), 60 * kSecond);
    now += 60 * kSecond;
    p.CheckUpgrade(false);
    EXPECT_EQ(p.GetLevel(), 1);
    EXPECT_FALSE(p.UpgradeActive());
    EXPECT_EQ(events.front(), "started");
    EXPECT_EQ(events[events.size() - 3], "upgrade");
}

TEST_F(BuildingProgressTest, TheRecordIsSavedAsXmlText) {
    auto data = Make(3, {60});
    BuildingProgress::Of(data).UpgradeShop();
    // The whole text is compared, so spacing and attribute order count. UpgradeTime is the tick at
    // which the upgrade began, equal to kStart; the end, 60 s later, is not what is stored.
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
        "<MenuSaveData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
        "  <Level>0</Level>\n"
        "  <NextUpgradeLevel>1</NextUpgradeLevel>\n"
        "  <UpgradeTime>638000000000000000</UpgradeTime>\n"
        "</MenuSaveData>";
    EXPECT_EQ(SecurePlayerPrefs::GetString("TestBuilding", ""), expected);
}

TEST_F(BuildingProgressTest, AnUnreadableRecordReadsAsANewBuilding) {
    for (const char* stored : {"", "not xml", "<MenuSaveData><Level>x</Level></MenuSaveData>"}) {
        // Forgets the progress of the pass before, so that Of reads the text set on the next line.
        NewRun();
        SecurePlayerPrefs::SetString("TestBuilding", stored);
        BuildingProgress& p = BuildingProgress::Of(Make(3, {60}));
        EXPECT_EQ(p.GetLevel(), 0) << stored;
        EXPECT_FALSE(p.UpgradeActive()) << stored;
    }
}

class AmmoTab : public Quorvale::Hub::MenuTab {};
class SpecialAmmoTab : public AmmoTab {};

TEST_F(BuildingProgressTest, LevelsAndTabs) {
    // With no levels the share is 0, not a division by zero, and both lookups give null.
    auto none = Make(0, {});
    EXPECT_EQ(none->GetMaxLevel(), 0);
    EXPECT_EQ(BuildingProgress::Of(none).GetLevel01(), 0.0f);
    EXPECT_EQ(BuildingProgress::Of(none).GetCurrentShopUpgrade(), nullptr);
    EXPECT_EQ(none->GetMenuTab<AmmoTab>(0), nullptr);

    auto data = Make(3, {});
    auto tab = std::make_shared<AmmoTab>();
    data->ShopUpgrades[0]->MenuTabs = {tab};
    data->ShopUpgrades[1]->MenuTabs = {std::make_shared<SpecialAmmoTab>()};
    data->ShopUpgrades[2]->MenuTabs = {std::make_shared<AmmoTab>()};
    // An index below 0 is taken as level 0.
    EXPECT_EQ(data->GetMenuTab<AmmoTab>(-3), tab);
    EXPECT_EQ(data->GetMenuTab<AmmoTab>(1), nullptr) << "a subclass does not count";
    EXPECT_TRUE(data->GetMenuTabs<AmmoTab>().empty()) << "one level lacks the tab";
    data->ShopUpgrades[1]->MenuTabs.push_back(std::make_shared<AmmoTab>());
    // The match on level 1 stands behind the subclass tab, so a level's whole list is searched.
    // The result has one tab per level, or none at all if a level lacks it.
    EXPECT_EQ(data->GetMenuTabs<AmmoTab>().size(), 3u);

    BuildingProgress& p = BuildingProgress::Of(data);
    p.UpgradeShop();
    // The highest of three levels is 2, so level 1 gives 1 / 2.
    EXPECT_FLOAT_EQ(p.GetLevel01(), 0.5f);
    EXPECT_EQ(p.GetCurrentShopUpgrade(), data->ShopUpgrades[1]);
}

TEST_F(BuildingProgressTest, ACountdownWhoseEndHasPassed) {
    // The arguments are the end in ticks and the full length in hours. An end 1 s ago is held at 0
    // instead of going negative; 3600 s left of 2 hours gives 0.5 on the test clock.
    Quorvale::Hub::TimeInfo past(now - kSecond, 2.0);
    past.UpdateTime();
    EXPECT_EQ(past.RemainingTime(), 0);
    EXPECT_EQ(past.NormalizedTime(), 0.0);
    EXPECT_EQ(past.NormalizedTimeInvert(), 1.0);
    Quorvale::Hub::TimeInfo running(now + 3600 * kSecond, 2.0);
    running.UpdateTime();
    EXPECT_DOUBLE_EQ(running.NormalizedTime(), 0.5);
}

}  // namespace
}  // namespace hub_test::building_progress_test
