/*
 * Runs BinarySave against real files in a temporary data folder. Saves and loads are only
 * requested by the calls; their results arrive through the callbacks while Drain keeps calling
 * Update until the state is back to None. A test therefore sets its callbacks first, makes its
 * requests, drains, and only then looks at what the callbacks recorded. The cases cover queued
 * saves, a missing file and files whose bytes cannot be accepted.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <filesystem>
#include <fstream>

#include "engine/core/Paths.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/serial/Serial.h"
#include "game/foundation/core/BinarySave.h"

namespace binary_save_test {
namespace {

using Quorvale::IO::BinarySave;
using Quorvale::IO::IOState;

struct Slot {
    int Value = 0;
    SALTREIGN_RECORD("Quorvale.Test.Slot", Value)
};

class BinarySaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::serial::RegisterType<Slot>();
        // BinarySave is given bare file names, so the data folder has to point at dir_ before a
        // test saves or loads.
        engine::Paths::SetDataDir(dir_.path());
    }

    // Runs the owner's per-frame check until the worker is idle. The disk may be slow on a
    // busy machine, so it waits on a generous deadline rather than a number of passes.
    template <typename T>
    static void Drain(BinarySave<T>& save) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (save.CurrentState() != IOState::None &&
               std::chrono::steady_clock::now() < deadline) {
            save.Update();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // ASSERT_EQ returns from Drain alone, not from the test that called it, so the caller's
        // own checks still run after a timeout.
        ASSERT_EQ(save.CurrentState(), IOState::None) << "the worker never finished";
    }
    static std::shared_ptr<Slot> Make(int v) {
        auto s = std::make_shared<Slot>();
        s->Value = v;
        return s;
    }
    engine::TempFolder dir_{"binarysave"};
};

TEST_F(BinarySaveTest, LatestQueuedSaveWinsAndEverySaveIsAnswered) {
    BinarySave<Slot> save("slot.bin");
    int saved = 0;
    save.OnSaved = [&] { ++saved; };
    // Three saves give two answers: the first is already under way, the second waits and is
    // replaced by the third. The file ends up holding 3.
    save.Save(Make(1));
    save.Save(Make(2));
    save.Save(Make(3));
    save.Save(nullptr);  // ignored
    Drain(save);
    EXPECT_EQ(saved, 2);

    std::vector<std::shared_ptr<Slot>> loaded;
    save.OnLoaded = [&](std::shared_ptr<Slot> s) { loaded.push_back(s); };
    save.Load();
    save.Load();
    Drain(save);
    ASSERT_EQ(loaded.size(), 2u);
    ASSERT_TRUE(loaded[0]);
    EXPECT_EQ(loaded[0]->Value, 3);
}

TEST_F(BinarySaveTest, MissingAndDamagedFiles) {
    for (bool createNew : {false, true}) {
        BinarySave<Slot> save("none.bin", createNew);
        int errors = 0;
        // Starts as a real slot, so a null afterwards can only have come from OnLoaded.
        std::shared_ptr<Slot> got = Make(-1);
        save.ErrorException = [&](const std::string&) { ++errors; };
        save.OnLoaded = [&](std::shared_ptr<Slot> s) { got = s; };
        save.Load();
        Drain(save);
        EXPECT_EQ(errors, 0);
        EXPECT_EQ(got != nullptr, createNew);
    }
    // A damaged file, a slot followed by bytes no stream holds, and one past the size a file
    // the game reads may hold: each gives no slot and says why.
    const std::vector<std::uint8_t> slot = engine::serial::ToNrbf(*Make(4));
    const std::string slotBytes(slot.begin(), slot.end());
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    };
    // The last case appends a full limit's worth of bytes to a whole slot, so it exceeds the limit
    // by exactly the slot's length.
    const Case cases[] = {
        {"not a save", "not a save", ""},
        {"a slot followed by junk", slotBytes + "junk", "follow the stream's end"},
        {"a slot past the size limit", slotBytes + std::string(engine::kMaxReadFileBytes, '\0'),
         "the most a file the game reads may hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before Load asks for it.
        std::ofstream(dir_ / "bad.bin", std::ios::binary) << c.bytes;
        BinarySave<Slot> bad("bad.bin");
        std::string error;
        std::shared_ptr<Slot> got = Make(-1);
        bad.ErrorException = [&](const std::string& e) { error = e; };
        bad.OnLoaded = [&](std::shared_ptr<Slot> s) { got = s; };
        bad.Load();
        Drain(bad);
        EXPECT_FALSE(got);
        EXPECT_FALSE(error.empty());
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_TRUE(bad.Delete());
        EXPECT_FALSE(std::filesystem::exists(dir_ / "bad.bin"));
    }
}

}  // namespace
}  // namespace binary_save_test
