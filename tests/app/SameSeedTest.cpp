#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/core/testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Every file under `root`, by its path relative to it, with its bytes.
std::map<std::string, std::string> Files(const fs::path& root) {
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        out[fs::relative(entry.path(), root).string()] =
            std::string((std::istreambuf_iterator<char>(in)), {});
    }
    return out;
}

int RunGame(const fs::path& dataDir, const fs::path& output) {
    const std::string command = std::string("\"") + SALTREIGN_GAME_EXE +
                                "\" --headless --frames 450 --seed 11 --log-level error"
                                " --data-dir \"" +
                                dataDir.string() + "\" > \"" + output.string() + "\" 2>&1";
    return std::system(command.c_str());
}

// Two runs of the built game with the same seed and frame count, each in a fresh data folder,
// write the same files with the same bytes.
TEST(SameSeedTest, TwoRunsWithTheSameSeedAndFramesWriteTheSameBytes) {
    engine::TempFolder scratch{"same-seed"};
    const fs::path first = scratch.path() / "first";
    const fs::path second = scratch.path() / "second";
    ASSERT_EQ(RunGame(first, scratch.path() / "first.log"), 0);
    ASSERT_EQ(RunGame(second, scratch.path() / "second.log"), 0);
    const auto a = Files(first);
    const auto b = Files(second);
    ASSERT_FALSE(a.empty());
    for (const auto& [name, bytes] : a) {
        auto other = b.find(name);
        if (other == b.end()) {
            ADD_FAILURE() << name << " is written by the first run only";
            continue;
        }
        EXPECT_TRUE(other->second == bytes) << name << " differs between the runs";
    }
    for (const auto& [name, bytes] : b) {
        EXPECT_TRUE(a.count(name)) << name << " is written by the second run only";
    }
}

}  // namespace
