/*
 * Sends each message that passes the filters to stderr and to the registered sinks, and offers
 * LogCapture, a sink that records messages for later queries. Settings and sinks live in one
 * shared LogState: the switches are atomics read without a lock, while the sink list and its ids
 * are guarded by the mutex. Write copies the sinks under that mutex and calls them after releasing
 * it.
 */
#include "engine/core/Log.h"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    std::atomic<bool> enabled{true};
    std::atomic<bool> stderrEnabled{true};
    std::atomic<int> minLevel{static_cast<int>(LogLevel::Debug)};
    // Indexed by the number of the LogLevel, so a further level needs a larger array.
    std::array<std::atomic<int>, 4> traceModes{};
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: workers may log at exit
    return *state;
}

// Lists the calling stack, one frame a line, from at most 32 frames. Gives an empty string when
// the symbols cannot be had.
std::string StackText() {
    void* frames[32];
    int count = backtrace(frames, 32);
    std::string out;
    char** symbols = backtrace_symbols(frames, count);
    if (symbols == nullptr) return out;
    // Frames 0 and 1 are normally this function and Log::Write, which tell the reader nothing.
    for (int i = 2; i < count; ++i) {
        out += "\n  at ";
        out += symbols[i];
    }
    // The symbols come as one allocated block, so only the array is freed, not the strings in it.
    std::free(symbols);
    return out;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    if (!s.enabled.load(std::memory_order_relaxed)) return;
    // Levels compare by number, so the order of the enum's values is the order of severity.
    if (static_cast<int>(level) < s.minLevel.load(std::memory_order_relaxed)) return;
    std::string text(message);
    if (static_cast<StackTraceMode>(s.traceModes[static_cast<int>(level)].load()) ==
        StackTraceMode::Full) {
        // The stack becomes part of the message, so sinks receive it too, and text searches in a
        // LogCapture can match it.
        text += StackText();
    }
    // Calling sinks from a copy, with the mutex free, lets a sink log or add and remove sinks
    // itself; under the lock that would deadlock.
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        sinks.reserve(s.sinks.size());
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    if (s.stderrEnabled.load(std::memory_order_relaxed)) {
        std::fprintf(stderr, "[%s] %s\n", ToString(level), text.c_str());
    }
    for (auto& sink : sinks) sink(level, text);
}

// Switches off everything, sinks included, while SetStderrEnabled stops only the stderr copy.
void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool Log::Enabled() {
    return State().enabled;
}
void Log::SetMinLevel(LogLevel level) {
    State().minLevel = static_cast<int>(level);
}
LogLevel Log::MinLevel() {
    return static_cast<LogLevel>(State().minLevel.load());
}

void Log::SetStackTraceMode(LogLevel level, StackTraceMode mode) {
    State().traceModes[static_cast<int>(level)] = static_cast<int>(mode);
}
StackTraceMode Log::GetStackTraceMode(LogLevel level) {
    return static_cast<StackTraceMode>(State().traceModes[static_cast<int>(level)].load());
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Ids start at 1 and are not handed out again after removal, so removing an old id cannot hit
    // a newer sink.
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& e) { return e.first == id; });
}

void Log::SetStderrEnabled(bool enabled) {
    State().stderrEnabled = enabled;
}

// Takes the full level names in any letter case: "WARNING" matches, "warn" does not. `out` is
// untouched when the result is false.
bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    std::string lower;
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (LogLevel l : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        if (lower == ToString(l)) {
            out = l;
            return true;
        }
    }
    return false;
}

// Has its own mutex because Write calls sinks without the log's lock, so several threads may add
// entries at once while another reads them.
struct LogCapture::Captured {
    std::mutex mutex;
    std::vector<Entry> entries;
};

LogCapture::LogCapture(bool silenceStderr) : captured_(std::make_unique<Captured>()) {
    // Only a capture that turned stderr off turns it on again. One nested inside a silencing
    // capture finds it already off and leaves it so when it ends.
    if (silenceStderr && State().stderrEnabled) {
        Log::SetStderrEnabled(false);
        restoreStderr_ = true;
    }
    sinkId_ = Log::AddSink([captured = captured_.get()](LogLevel level, std::string_view message) {
        std::lock_guard lock(captured->mutex);
        // The message is copied because the view points at text that belongs to the Write call.
        captured->entries.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId_);
    if (restoreStderr_) Log::SetStderrEnabled(true);
}

// Returns a copy, so the caller can walk it while other threads go on logging.
std::vector<LogCapture::Entry> LogCapture::Entries() const {
    std::lock_guard lock(captured_->mutex);
    return captured_->entries;
}

// An empty `text` matches any entry, so the result is then true as soon as something has been
// captured.
bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(captured_->mutex);
    return std::any_of(captured_->entries.begin(), captured_->entries.end(),
                       [&](const Entry& e) { return e.message.find(text) != std::string::npos; });
}

// Level and text must match in the same entry, not in two different ones.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(captured_->mutex);
    return std::any_of(captured_->entries.begin(), captured_->entries.end(), [&](const Entry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(captured_->mutex);
    return static_cast<int>(std::count_if(captured_->entries.begin(), captured_->entries.end(),
                                          [&](const Entry& e) { return e.level == level; }));
}

// Joins the messages in the order they were captured, each ended by a newline; the levels are left
// out.
std::string LogCapture::All() const {
    std::lock_guard lock(captured_->mutex);
    std::string out;
    for (const auto& e : captured_->entries) {
        out += e.message;
        out += '\n';
    }
    return out;
}

// Forgets the entries so far but stays registered, so later messages are still captured.
void LogCapture::Clear() {
    std::lock_guard lock(captured_->mutex);
    captured_->entries.clear();
}

}  // namespace engine
