#include "engine/core/AtomicFile.h"
#include "engine/core/testing/TempFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    TempFolder dir_{"atomic"};
};

TEST_F(AtomicFileTest, ReplacesTheFileWhole) {
    const auto file = dir_ / "save.dat";
    ASSERT_TRUE(WriteFileAtomically(file, std::string("first\0bytes", 11)));
    EXPECT_EQ(Read(file), std::string("first\0bytes", 11));
    ASSERT_TRUE(WriteFileAtomically(file, "second"));
    EXPECT_EQ(Read(file), "second");
    ASSERT_TRUE(WriteFileAtomically(file, ""));
    EXPECT_EQ(Read(file), "");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "save.dat.tmp"));
}

TEST_F(AtomicFileTest, FailuresLeaveTheOldFileAndNoTemporary) {
    const auto file = dir_ / "save.dat";
    ASSERT_TRUE(WriteFileAtomically(file, "old"));

    // The temporary file cannot be made.
    std::filesystem::create_directory(dir_ / "save.dat.tmp");
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(file, "new", &error));
    EXPECT_NE(error.find("save.dat.tmp"), std::string::npos);
    EXPECT_EQ(Read(file), "old");
    std::filesystem::remove(dir_ / "save.dat.tmp");

    // The rename fails: the target is a non-empty folder.
    const auto folder = dir_ / "taken";
    std::filesystem::create_directories(folder / "inside");
    EXPECT_FALSE(WriteFileAtomically(folder, "new", &error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "taken.tmp"));

    // The folder cannot be made: a file stands in its place.
    EXPECT_FALSE(WriteFileAtomically(file / "f", "x", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
}

TEST_F(AtomicFileTest, CreatesAMissingFolder) {
    ASSERT_TRUE(WriteFileAtomically(dir_ / "a" / "b" / "f.txt", "x"));
    EXPECT_EQ(Read(dir_ / "a" / "b" / "f.txt"), "x");
}

TEST_F(AtomicFileTest, ReadsBackWhatWasWrittenAndNothingForAMissingFile) {
    const std::string bytes("head\0tail\xff", 10);
    ASSERT_TRUE(WriteFileAtomically(dir_ / "blob.bin", bytes));
    EXPECT_EQ(ReadWholeFile(dir_ / "blob.bin"), bytes);
    EXPECT_EQ(ReadWholeFile(dir_ / "absent.bin"), std::nullopt);
}

}  // namespace
}  // namespace engine
