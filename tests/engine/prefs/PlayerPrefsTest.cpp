/*
 * Checks that preferences survive a restart through prefs.json, and what happens when that file is
 * damaged, too large, partly unreadable or cannot be written. Each test works in its own temporary
 * data folder. A test saves values or writes the file by hand, and StartAgain drops what is in
 * memory. The next read then loads the file, so a log capture has to exist before that read.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/StaticState.h"
#include "engine/core/testing/FileSizeLimit.h"
#include "engine/core/testing/TempFolder.h"

namespace engine::player_prefs_test {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test its own empty data folder.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = Paths::DataDir();
        Paths::SetDataDir(dir_.path());
    }
    void TearDown() override { Paths::SetDataDir(previous_); }
    std::filesystem::path File() const { return dir_ / "prefs.json"; }
    // The program starts again over the same data folder: nothing it held in memory is left,
    // and the preferences come from the file.
    void StartAgain() {
        // The folder is set after the reset, so the next load looks in dir_ whatever the reset did
        // to the path. Values not yet saved are lost here.
        StaticState::ResetAll();
        Paths::SetDataDir(dir_.path());
    }

    TempFolder dir_{"prefs"};
    std::filesystem::path previous_;
};

TEST_F(PlayerPrefsTest, ValuesSurviveTheFile) {
    EXPECT_EQ(PlayerPrefs::FilePath(), File());
    // The values strain the format in different ways: 0.35f must come back exactly equal, NaN has
    // no JSON number, and the name holds quotes and a newline that need escaping.
    PlayerPrefs::SetInt("CanShowAd", 1);
    PlayerPrefs::SetFloat("Volume", 0.35f);
    PlayerPrefs::SetFloat("Odd", std::nanf(""));
    PlayerPrefs::SetString("Name", "Ada \"the\" Brave\n");
    PlayerPrefs::SetString("Empty", "");
    ASSERT_TRUE(PlayerPrefs::Save());

    StartAgain();
    EXPECT_EQ(PlayerPrefs::GetInt("CanShowAd"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.35f);
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("Odd")));
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ada \"the\" Brave\n");
    EXPECT_TRUE(PlayerPrefs::HasKey("Empty"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Missing"));
    EXPECT_EQ(PlayerPrefs::GetInt("Missing", 7), 7);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "prefs.json.tmp"));

    PlayerPrefs::DeleteKey("Volume");
    PlayerPrefs::Save();
    StartAgain();
    EXPECT_FALSE(PlayerPrefs::HasKey("Volume"));
    EXPECT_TRUE(PlayerPrefs::HasKey("Name"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    StartAgain();
    EXPECT_FALSE(PlayerPrefs::HasKey("Name"));
}

TEST_F(PlayerPrefsTest, AValueReadAsAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetInt("Level", 3);
    PlayerPrefs::SetFloat("Speed", 2.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Level", 7.5f), 7.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Level", "none"), "none");
    // The stored type decides, not the value: 2.0 would fit an int, yet the caller's default comes
    // back.
    EXPECT_EQ(PlayerPrefs::GetInt("Speed", -1), -1);
    // Still so after the file: a float of 2 does not come back as an int.
    PlayerPrefs::Save();
    StartAgain();
    EXPECT_EQ(PlayerPrefs::GetInt("Speed", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Speed"), 2.0f);
    // Setting another type replaces the value.
    PlayerPrefs::SetString("Level", "three");
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetString("Level"), "three");
}

TEST_F(PlayerPrefsTest, DamagedFileReadsEmptyAndIsKeptAside) {
    // Three kinds of damage: text that is not JSON, JSON whose top level is an array, and an
    // object whose "ints" is a number instead of a group of entries.
    const std::string damaged[] = {"{not json", "[1, 2]", R"({"ints": 5})"};
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        StartAgain();
        std::ofstream(File()) << damaged[i];
        LogCapture log;
        EXPECT_EQ(PlayerPrefs::GetInt("Gold", -1), -1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.json is damaged"));
        EXPECT_FALSE(std::filesystem::exists(File()));
        // Files set aside in earlier rounds stay, so the names count up: prefs.json.bad, then
        // prefs.json.bad.1, then prefs.json.bad.2.
        auto aside = dir_ / (i == 0 ? "prefs.json.bad" : "prefs.json.bad." + std::to_string(i));
        EXPECT_EQ(ReadAll(aside), damaged[i]);
        PlayerPrefs::SetInt("Gold", 5);
        ASSERT_TRUE(PlayerPrefs::Save());
        EXPECT_EQ(ReadAll(aside), damaged[i]);  // the new file went elsewhere
    }
}

// A file past the size a file the game reads may hold is refused unread, valid as it is, and
// kept aside whole.
TEST_F(PlayerPrefsTest, AnOversizedFileIsRefusedAndKeptAside) {
    // Trailing spaces are legal JSON, so size is the only ground for refusal. Were the file
    // parsed, Gold would be 7 instead of the default -1.
    const std::string text = R"({"ints": {"Gold": 7}})" + std::string(kMaxReadFileBytes, ' ');
    std::ofstream(File(), std::ios::binary) << text;
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("Gold", -1), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.json is damaged"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the most a file the game reads may hold"));
    EXPECT_EQ(std::filesystem::file_size(dir_ / "prefs.json.bad"), text.size());
}

TEST_F(PlayerPrefsTest, UnreadableEntriesAreLeftOutAndTheRestKept) {
    // Here b is a string, c has a fraction and d exceeds 2147483647, the largest 32-bit int; g and
    // t have the wrong type for their groups. Each is dropped alone, without its neighbours.
    std::ofstream(File()) << R"({"ints": {"a": 1, "b": "two", "c": 1.5, "d": 99999999999},
        "floats": {"f": 0.5, "g": true}, "strings": {"s": "x", "t": 3}})";
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "x");
    for (const char* key : {"b", "c", "d", "g", "t"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"b\""));
}

TEST_F(PlayerPrefsTest, AFileWithUnreadableEntriesIsCopiedAsideBeforeTheNextSave) {
    // Both files are valid JSON with a number out of range: 99999999999 for an int, and 1e39 for a
    // float, whose largest value is about 3.4e38.
    const std::string cases[] = {
        R"({"ints": {"a": 1, "big": 99999999999}})",
        R"({"ints": {"a": 1}, "floats": {"huge": 1e39}})",
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i]);
        StartAgain();
        std::ofstream(File(), std::ios::trunc) << cases[i];
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
        PlayerPrefs::SetInt("a", 2);
        // The new file is written from the entries in memory, which lack the unreadable one. The
        // copy set aside must therefore hold the text as it was before this save.
        ASSERT_TRUE(PlayerPrefs::Save());
        auto aside = dir_ / (i == 0 ? "prefs.json.bad" : "prefs.json.bad." + std::to_string(i));
        EXPECT_EQ(ReadAll(aside), cases[i]);
        StartAgain();
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    }
    // A whole file is not copied.
    StartAgain();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "prefs.json.bad.2"));
}

TEST_F(PlayerPrefsTest, DeepOrBrokenFilesAreDamagedAndTheLogQuotesNoneOfTheirBytes) {
    // The brackets balance, so depth is what a parser must cope with: recursion without a limit
    // could exhaust the stack on 100000 levels.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string cases[] = {deep, R"({"ints": {"x": SECRET-LOOKING-BYTES})"};
    for (const std::string& text : cases) {
        StartAgain();
        std::ofstream(File(), std::ios::trunc) << text;
        LogCapture log;
        EXPECT_EQ(PlayerPrefs::GetInt("x", -1), -1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.json is damaged"));
        EXPECT_FALSE(log.Contains("[[[["));
        EXPECT_FALSE(log.Contains("SECRET"));
        EXPECT_FALSE(std::filesystem::exists(File()));
    }
}

TEST_F(PlayerPrefsTest, AFailedSaveLeavesTheOldFileWhole) {
    PlayerPrefs::SetInt("Gold", 10);
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string before = ReadAll(File());

    // The write fails half way (the disk is full).
    PlayerPrefs::SetInt("Gold", 20);
    LogCapture log;
    {
        // The limit ends with this block, so the save further down can succeed.
        const FileSizeLimit full(8);
        EXPECT_FALSE(PlayerPrefs::Save());
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PlayerPrefs: cannot save"));
    EXPECT_EQ(ReadAll(File()), before);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 20);  // kept in memory
    // One entry means that only prefs.json is there and the failed attempt left no partial file
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1);

    // No value is set in between: a failed save must keep the change marked as unsaved, or this
    // call would have nothing to write.
    ASSERT_TRUE(PlayerPrefs::Save());  // still pending, written now
    StartAgain();
    EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 20);
}

}  // namespace
}  // namespace engine::player_prefs_test
