#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/testing/FileSizeLimit.h"
#include "engine/core/testing/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace engine::atomic_file_test {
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

    // The temporary file cannot be made (no file can be made in /proc), or fills the disk.
    std::string error;
    EXPECT_FALSE(WriteFileAtomically("/proc/self/save.dat", "new", &error));
    EXPECT_NE(error.find("cannot create /proc/self/save.dat."), std::string::npos);
    {
        const FileSizeLimit full(4);
        EXPECT_FALSE(WriteFileAtomically(file, "longer than four", &error));
    }
    EXPECT_NE(error.find("cannot write"), std::string::npos);
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1);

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

// A file up to the limit is read whole; one past it is refused unread, with the reason given
// and logged, and so is one that states no size and never ends; a missing file is no error.
TEST_F(AtomicFileTest, AFilePastTheReadLimitIsRefused) {
    struct Case {
        const char* name;
        std::size_t size;
        bool read;
    };
    const Case cases[] = {
        {"at the limit", kMaxReadFileBytes, true},
        {"one byte past it", kMaxReadFileBytes + 1, false},
        {"far past it", std::size_t{200} << 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir_ / "big.bin";
        std::ofstream{file};                         // empty
        std::filesystem::resize_file(file, c.size);  // sparse: no disk space taken
        LogCapture log;
        std::string error = "stale";
        const auto bytes = ReadWholeFile(file, &error);
        EXPECT_EQ(bytes.has_value(), c.read);
        if (c.read) {
            EXPECT_EQ(bytes->size(), c.size);
            EXPECT_EQ(error, "");
        } else {
            EXPECT_NE(error.find("the most a file the game reads may hold"), std::string::npos);
            EXPECT_TRUE(log.Contains(LogLevel::Error, "big.bin holds more than"));
        }
    }
    std::string error;
    EXPECT_EQ(ReadWholeFile("/dev/zero", &error), std::nullopt);
    EXPECT_NE(error.find("the most a file the game reads may hold"), std::string::npos) << error;
    error = "stale";
    EXPECT_EQ(ReadWholeFile(dir_ / "absent.bin", &error), std::nullopt);
    EXPECT_EQ(error, "");
}

TEST_F(AtomicFileTest, EachWriteHasATemporaryFileOfItsOwn) {
    // Another writer's temporary file under the plain name is neither cut nor taken over.
    const auto file = dir_ / "save.dat";
    std::ofstream(dir_ / "save.dat.tmp") << "another writer, half way";
    ASSERT_TRUE(WriteFileAtomically(file, "mine"));
    EXPECT_EQ(Read(file), "mine");
    EXPECT_EQ(Read(dir_ / "save.dat.tmp"), "another writer, half way");

    // Two writers at once: every write lands whole, and the last one stands.
    std::filesystem::remove(dir_ / "save.dat.tmp");
    const std::string a(200000, 'a');
    const std::string b(300000, 'b');
    auto writer = [&](const std::string& bytes, int& failures) {
        for (int i = 0; i < 40; ++i) {
            if (!WriteFileAtomically(file, bytes)) ++failures;
        }
    };
    int failuresA = 0;
    int failuresB = 0;
    std::set<std::string> seen;
    {
        std::jthread first(writer, std::cref(a), std::ref(failuresA));
        std::jthread second(writer, std::cref(b), std::ref(failuresB));
        for (int i = 0; i < 40; ++i) {
            if (auto now = ReadWholeFile(file))
                seen.insert(now->substr(0, 1) + std::to_string(now->size()));
        }
    }
    EXPECT_EQ(failuresA, 0);
    EXPECT_EQ(failuresB, 0);
    for (const std::string& s : seen) {
        EXPECT_TRUE(s == "m4" || s == "a200000" || s == "b300000") << s;
    }
    const std::string last = Read(file);
    EXPECT_TRUE(last == a || last == b);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1);
}

TEST_F(AtomicFileTest, TemporariesLeftByProcessesNoLongerRunningAreRemoved) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);  // a process that has ended
    const auto file = dir_ / "save.dat";
    struct Case {
        std::string name;
        bool kept;
    };
    const Case cases[] = {
        {"save.dat." + std::to_string(child) + "-3.tmp", false},
        {"save.dat." + std::to_string(::getpid()) + "-999999.tmp", true},  // this process
        {"save.dat.1-2.tmp", true},                                        // a running one
        {"save.dat.tmp", true},                                            // not of that form
        {"other.dat." + std::to_string(child) + "-3.tmp", true},           // another file's
    };
    for (const Case& c : cases) std::ofstream(dir_ / c.name) << "half";
    ASSERT_TRUE(WriteFileAtomically(file, "whole"));
    for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(dir_ / c.name), c.kept) << c.name;
}

TEST_F(AtomicFileTest, KeepsAFileAsideUnderAFreeName) {
    const auto file = dir_ / "store.json";
    std::ofstream(file) << "first";
    const auto copied = CopyFileAside(file, ".bad");
    ASSERT_TRUE(copied);
    EXPECT_EQ(*copied, dir_ / "store.json.bad");
    EXPECT_EQ(Read(file), "first");  // a copy leaves the file in place

    std::ofstream(file, std::ios::trunc) << "second";
    const auto moved = MoveFileAside(file, ".bad");
    ASSERT_TRUE(moved);
    EXPECT_EQ(*moved, dir_ / "store.json.bad.1");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(Read(*copied), "first");
    EXPECT_EQ(Read(*moved), "second");

    std::string error;
    EXPECT_FALSE(MoveFileAside(dir_ / "absent.json", ".bad", &error));
    EXPECT_FALSE(error.empty());
}

// A save of some size that tells whether it is whole: its number, a body of a letter that
// the number picks and an end mark.
std::string NumberedSave(int n) {
    return "save " + std::to_string(n) + ":" +
           std::string(200000, static_cast<char>('a' + n % 26)) + ":end";
}
// The number of a whole NumberedSave, or -1.
int WholeSaveNumber(const std::string& text) {
    const auto colon = text.find(':');
    if (text.rfind("save ", 0) != 0 || colon == std::string::npos) return -1;
    const int n = std::atoi(text.substr(5, colon - 5).c_str());
    return text == NumberedSave(n) ? n : -1;
}

TEST_F(AtomicFileTest, TheWriterWritesTheNewestSaveWholeAndReadersSeeOnlyWholeOnes) {
    const auto file = dir_ / "save.dat";
    ASSERT_TRUE(WriteFileAtomically(file, NumberedSave(0)));
    // Another thread looks at the file all along, as a second look at the folder would.
    std::atomic<bool> done{false};
    std::atomic<int> seen{0};
    std::atomic<int> broken{0};
    std::thread reader([&] {
        while (!done.load()) {
            if (WholeSaveNumber(Read(file)) < 0) ++broken;
            ++seen;
        }
    });
    // The writes start once the reader is looking (on a busy machine it may start late).
    while (seen.load() == 0) std::this_thread::yield();
    for (int n = 1; n <= 40; ++n) WriteFileInBackground(file, NumberedSave(n));
    WaitForFileWrites();
    done = true;
    reader.join();
    EXPECT_EQ(broken.load(), 0) << "a reader saw a save that was not whole";
    EXPECT_EQ(WholeSaveNumber(Read(file)), 40) << "the newest save is the one kept";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1)
        << "no temporary file stays";
}

TEST_F(AtomicFileTest, TheProcessReadsAndWritesAfterItsOwnWaitingSave) {
    const auto file = dir_ / "save.dat";
    WriteFileInBackground(file, NumberedSave(1));
    // A read of the file waits for the save handed over; a direct write lands after it.
    EXPECT_EQ(WholeSaveNumber(ReadWholeFile(file).value_or("")), 1);
    WriteFileInBackground(file, NumberedSave(2));
    ASSERT_TRUE(WriteFileAtomically(file, NumberedSave(3)));
    WaitForFileWrites();
    EXPECT_EQ(WholeSaveNumber(Read(file)), 3);
}

TEST_F(AtomicFileTest, AFailedBackgroundWriteReportsAndLeavesNothing) {
    std::string reported;
    std::mutex m;
    WriteFileInBackground("/proc/self/save.dat", "x", [&](const std::string& error) {
        std::lock_guard lock(m);
        reported = error;
    });
    WaitForFileWrites();
    std::lock_guard lock(m);
    EXPECT_NE(reported.find("cannot create /proc/self/save.dat."), std::string::npos) << reported;
}

// A game killed at any moment while its writer saves, again and again, leaves the last whole
// save: the kill comes after a different number of saves in each round.
TEST_F(AtomicFileTest, AKillWhileTheWriterSavesLeavesAWholeSave) {
    const auto file = dir_ / "save.dat";
    ASSERT_TRUE(WriteFileAtomically(file, NumberedSave(0)));
    for (int round = 0; round < 6; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            for (int n = 1; n <= 4000; ++n) {
                WriteFileInBackground(file, NumberedSave(n));
                // Word to the parent once `round` saves have been handed over.
                if (n == round + 1 && ::write(ready[1], "r", 1) != 1) ::_exit(2);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            WaitForFileWrites();
            ::_exit(0);
        }
        ::close(ready[1]);
        char c = 0;
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(round * 3));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        EXPECT_GE(WholeSaveNumber(Read(file)), 0) << "round " << round;
    }
}

}  // namespace
}  // namespace engine::atomic_file_test
