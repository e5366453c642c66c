// One area's statics starting again alone: only that area's resets run, events first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticAreas.h"

namespace static_areas_test {
namespace {

// Built on the first call, so a reset can append to it whatever order the statics are initialised
// in. The vector is shared by the whole process, which is why each test clears it first.
std::vector<std::string>& Ran() {
    static std::vector<std::string> ran;
    return ran;
}

SALTREIGN_RESTART_WITH("test harbour", Ran().push_back("harbour stock"));
SALTREIGN_RESTART_WITH("test fleet", Ran().push_back("fleet"));
// Registered after "harbour stock" but expected before it: the Events group runs ahead of the
// plain resets, and registration order counts only within a group.
SALTREIGN_RESTART_WITH_IN(Events, "test harbour", Ran().push_back("harbour listeners"));
SALTREIGN_RESTART_WITH("test harbour", Ran().push_back("harbour prices"));

TEST(StaticAreasTest, AnAreaRestartsAloneItsListenersFirstThenInTheOrderOfRegistration) {
    Ran().clear();
    EXPECT_TRUE(engine::StaticAreas::Restart("test harbour"));
    EXPECT_EQ(Ran(),
              (std::vector<std::string>{"harbour listeners", "harbour stock", "harbour prices"}));

    Ran().clear();
    EXPECT_TRUE(engine::StaticAreas::Restart("test fleet"));
    EXPECT_EQ(Ran(), std::vector<std::string>{"fleet"});
}

TEST(StaticAreasTest, AnAreaNothingRegisteredIsAnErrorAndRunsNothing) {
    Ran().clear();
    engine::LogCapture log;
    // "harbor" is not "harbour": names must match exactly, and no near match is tried.
    EXPECT_FALSE(engine::StaticAreas::Restart("test harbor"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "nothing restarts with the area \"test harbor\""));
    EXPECT_TRUE(Ran().empty());
}

}  // namespace
}  // namespace static_areas_test
