#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/testing/TempFolder.h"

namespace same_seed_test {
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

// The first program on PATH called `name` (empty: none).
std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    const std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return {};
}

// The identifiers a run keeps in its data folder for later runs (the advertising and device
// ids, the messaging token), read where the stand-ins keep them.
std::vector<std::string> KeptIdentifiers(const fs::path& dataDir) {
    struct Kept {
        const char* file;
        const char* member;
    };
    const Kept kept[] = {{"android/device.json", "advertising_id"},
                         {"firebase/messaging.json", "token"},
                         {"gamesparks/store.json", "deviceId"}};
    std::vector<std::string> out;
    for (const Kept& k : kept) {
        std::ifstream in(dataDir / k.file);
        const auto doc = nlohmann::json::parse(in, nullptr, false);
        const auto found = doc.is_object() ? doc.find(k.member) : doc.end();
        out.push_back(doc.is_object() && found != doc.end() && found->is_string()
                          ? found->get<std::string>()
                          : std::string());
    }
    return out;
}

// `bytes` with every one of `from` put in place of the same entry of `to`.
std::string Replaced(std::string bytes, const std::vector<std::string>& from,
                     const std::vector<std::string>& to) {
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
        if (to[i].empty()) continue;
        for (std::size_t at = bytes.find(to[i]); at != std::string::npos;
             at = bytes.find(to[i], at + from[i].size()))
            bytes.replace(at, to[i].size(), from[i]);
    }
    return bytes;
}

// One run of the built game, headless or in a window of a virtual display (`xvfb` given).
int RunGame(const fs::path& dataDir, const fs::path& output, const std::string& xvfb = {}) {
    // The virtual display's number is searched from one of this process's own, far above the
    // low numbers other tests' displays take at the same time (two searches from the same
    // number can both pick it, and the later display then fails to start).
    const std::string display = std::to_string(200 + ::getpid() % 5000);
    const std::string command =
        (xvfb.empty() ? std::string() : "\"" + xvfb + "\" -a -n " + display + " ") + "\"" +
        SALTREIGN_GAME_EXE + "\"" + (xvfb.empty() ? " --headless" : "") +
        " --frames 450 --seed 11 --log-level error --data-dir \"" + dataDir.string() + "\" > \"" +
        output.string() + "\" 2>&1";
    return std::system(command.c_str());
}

// Two runs of the built game with the same seed and frame count, each in a fresh data folder,
// write the same files with the same bytes: two headless runs, and a headless and a window run
// (the window's pace does not change what the frames do). Nobody plays the window run: its data
// folder, as the headless run's, sets the demonstration, so that its screens go on by themselves
// as the headless run's do. Only the identifiers kept for later runs differ, as they must
// whatever the seed; each run's stand in for the other's.
TEST(SameSeedTest, TwoRunsWithTheSameSeedAndFramesWriteTheSameBytes) {
    for (const bool window : {false, true}) {
        SCOPED_TRACE(window ? "headless, then in a window" : "headless twice");
        const std::string xvfb = window ? FindOnPath("xvfb-run") : std::string();
        if (window && xvfb.empty()) {
            std::cout << "xvfb-run is not installed (Debian package xvfb): the window run is "
                         "skipped\n";
            continue;
        }
        engine::TempFolder scratch{"same-seed"};
        const fs::path first = scratch.path() / "first";
        const fs::path second = scratch.path() / "second";
        for (const fs::path& folder : {first, second}) {
            fs::create_directories(folder);
            std::ofstream(folder / "settings.json")
                << R"({"demo": {"unattended_end_screen": true}})";
        }
        ASSERT_EQ(RunGame(first, scratch.path() / "first.log"), 0);
        ASSERT_EQ(RunGame(second, scratch.path() / "second.log", xvfb), 0);
        const auto a = Files(first);
        auto b = Files(second);
        ASSERT_FALSE(a.empty());
        const auto firstIds = KeptIdentifiers(first);
        const auto secondIds = KeptIdentifiers(second);
        for (std::size_t i = 0; i < firstIds.size(); ++i) {
            EXPECT_FALSE(firstIds[i].empty()) << "identifier " << i;
            EXPECT_NE(firstIds[i], secondIds[i]) << "identifier " << i << " made again";
        }
        for (auto& [name, bytes] : b) bytes = Replaced(bytes, firstIds, secondIds);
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
}

}  // namespace
}  // namespace same_seed_test
