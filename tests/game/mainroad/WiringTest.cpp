// The assembled game as it boots: every interface the code declares has a provider installed,
// and the operations that still answer from their stubs are exactly the checked-in list of what
// is not built yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "game/foundation/core/Providers.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/support/SourceDir.h"

namespace wiring_test {
namespace {

namespace fs = std::filesystem;

// Every provider interface declared in the game's folders: a header that lists its operations
// for the wiring check names itself in `kName` on a line of its own.
std::vector<std::string> DeclaredInterfaces() {
    const std::regex name(
        R"re(^\s*static constexpr std::string_view kName\s*=\s*"([A-Za-z0-9_]+)")re");
    std::set<std::string> found;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(test_support::SourceDir()) / "game")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::vector<std::string> names;
        bool listsOperations = false;
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (std::regex_search(line, match, name)) names.push_back(match[1].str());
            if (line.find("SALTREIGN_UNBUILT(out") != std::string::npos &&
                line.find("//") == std::string::npos)
                listsOperations = true;
        }
        if (listsOperations) found.insert(names.begin(), names.end());
    }
    return {found.begin(), found.end()};
}

std::vector<std::string> CheckedInNotBuiltYet() {
    std::ifstream in(fs::path(test_support::SourceDir()) / "tests/game/mainroad/NotBuiltYet.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

class WiringTest : public ::testing::Test {
protected:
    ~WiringTest() override { mainroad::TearDownRun(); }

    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::TempFolder dataDir{"wiring"};
};

TEST_F(WiringTest, EveryInterfaceHasAProviderAndOnlyTheListedOperationsAnswerFromStubs) {
    mainroad::PrepareRun(dataDir.path(), 17);
    EXPECT_EQ(providers::InstalledInterfaces(), DeclaredInterfaces())
        << "every interface is installed by InstallProviders (game/startup)";
    const std::vector<std::string> listed = CheckedInNotBuiltYet();
    ASSERT_TRUE(std::is_sorted(listed.begin(), listed.end())) << "NotBuiltYet.txt is sorted";
    EXPECT_EQ(providers::UnbuiltOperations(), listed)
        << "a provider that overrides an operation takes its line out of NotBuiltYet.txt; an "
           "operation the game should have and lacks is a fault";
}

}  // namespace
}  // namespace wiring_test
