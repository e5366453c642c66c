#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Severity of a log line, lowest first.
enum class LogLevel : std::uint8_t { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// How much of the call stack a log line of one level carries.
enum class StackTraceMode : std::uint8_t { None, Full };

const char* ToString(LogLevel level);

// The process-wide log. Thread-safe: workers may log. Lines go to every sink; the default sink
// writes to stderr and can be switched off (tests replace it with a capture).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view message)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // The game's global "logging enabled" switch: when off, nothing is written anywhere.
    static void SetEnabled(bool enabled);
    static bool Enabled();

    // Lines below this level are dropped.
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();

    static void SetStackTraceMode(LogLevel level, StackTraceMode mode);
    static StackTraceMode GetStackTraceMode(LogLevel level);

    // Sinks receive the message text (with the stack appended when the level asks for it).
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static void SetStderrEnabled(bool enabled);

    // Parses "debug", "info", "warning" or "error" (case-insensitive).
    static bool ParseLevel(std::string_view text, LogLevel& out);
};

// Collects log lines while alive. For tests: `LogCapture log; ...; EXPECT_TRUE(log.Contains("x"));`
class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    explicit LogCapture(bool silenceStderr = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Entry> Entries() const;
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    // Every message joined by newlines: handy for checking that a secret never appears.
    std::string All() const;
    void Clear();

private:
    struct Captured;  // the lines and their lock (Log.cpp)
    std::unique_ptr<Captured> captured_;
    int sinkId_ = 0;
    bool restoreStderr_ = false;
};

}  // namespace engine
