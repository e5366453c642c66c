/*
 * Checks filtering by level, the on/off switch, stack traces and level names, reading the results
 * back through a LogCapture created before the messages.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace engine::log_test {

TEST(Log, LevelsSwitchAndCapture) {
    LogCapture log;
    Log::SetMinLevel(LogLevel::Info);
    Log::Debug("dropped");
    Log::Warning("kept");
    Log::SetEnabled(false);
    Log::Error("silenced");
    // The switch and level belong to Log as a whole, so both are set back for later tests.
    Log::SetEnabled(true);
    Log::SetMinLevel(LogLevel::Debug);
    EXPECT_FALSE(log.Contains("dropped"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "kept"));
    EXPECT_FALSE(log.Contains("silenced"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(Log, StackTraceModeAppendsFrames) {
    LogCapture log;
    Log::SetStackTraceMode(LogLevel::Error, StackTraceMode::Full);
    Log::Error("with stack");
    Log::SetStackTraceMode(LogLevel::Error, StackTraceMode::None);
    // The mode applies when a message is logged: this one stays bare while the first keeps its
    // frames.
    Log::Error("plain");
    auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_NE(entries[0].message.find("\n  at "), std::string::npos);
    EXPECT_EQ(entries[1].message, "plain");
}

TEST(Log, ParseLevel) {
    LogLevel l{};
    EXPECT_TRUE(Log::ParseLevel("Warning", l));
    EXPECT_EQ(l, LogLevel::Warning);
    EXPECT_FALSE(Log::ParseLevel("loud", l));
}

}  // namespace engine::log_test
