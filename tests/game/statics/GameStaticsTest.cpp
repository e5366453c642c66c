#include <gtest/gtest.h>

#include "engine/core/StaticState.h"
#include "tests/game/statics/StaticsCheck.h"
#include "tests/support/GameArchives.h"

namespace game_statics_test {
namespace {

// The folders whose statics must register their resets: the whole game.
const std::vector<std::string> kCoveredFolders = {"game"};

// Every mutable static of the game's libraries registers what puts it back as a fresh process
// has it (engine/core/StaticState.h): the test programs run those resets before each test.
TEST(GameStaticsTest, EveryMutableStaticOfTheGameRegistersItsReset) {
    std::string error;
    const statics_check::Program program = statics_check::ReadOwnProgram(error);
    ASSERT_EQ(error, "");
    std::vector<statics_check::ArchiveSymbol> symbols;
    const std::vector<test_support::GameArchive> archives = test_support::GameArchives();
    ASSERT_FALSE(archives.empty());
    for (const test_support::GameArchive& archive : archives) {
        std::vector<statics_check::ArchiveSymbol> more =
            statics_check::ReadArchive(archive.path, archive.folder, error);
        ASSERT_EQ(error, "");
        symbols.insert(symbols.end(), more.begin(), more.end());
    }
    const std::vector<statics_check::Finding> findings =
        statics_check::Unregistered(symbols, program, kCoveredFolders, [](std::uintptr_t address) {
            return engine::StaticState::Registered(reinterpret_cast<const void*>(address));
        });
    std::string report;
    for (const statics_check::Finding& finding : findings)
        report += "  " + finding.name + " (" + finding.object + ") " + finding.why + "\n";
    EXPECT_TRUE(findings.empty())
        << findings.size()
        << " static(s) register no reset: register each where it is defined "
           "(SALTREIGN_RESET_STATIC / SALTREIGN_RESET_LOCAL, or SALTREIGN_CONSTANT_STATIC for "
           "one that holds nothing to put back)\n"
        << report;
}

}  // namespace
}  // namespace game_statics_test
