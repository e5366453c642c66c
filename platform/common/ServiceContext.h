#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/Settings.h"
#include "platform/common/Dispatcher.h"
#include "platform/common/Script.h"

namespace platform {

// What every stand-in is built with: the settings, where answers go, an optional test script
// and the clock (Unix milliseconds; the engine's clock unless a test injects its own).
struct ServiceContext {
    engine::Settings settings;
    std::shared_ptr<Dispatcher> dispatcher;
    std::shared_ptr<Script> script;  // may be empty
    std::function<std::int64_t()> nowUnixMs;

    // The game's context: shared settings, the main-loop dispatcher, no script, real clock.
    static ServiceContext Default();

    std::int64_t NowUnixMs() const;
    // The scripted outcome of `operation`, if the test gave one.
    std::optional<Outcome> Scripted(const std::string& operation) const;
    // Delivers `answer` on the main loop after the outcome's delay plus `baseDelay`; nothing
    // when the outcome says "never". Off-thread outcomes run on a platform thread instead.
    void Answer(const std::optional<Outcome>& outcome, std::chrono::milliseconds baseDelay,
                std::function<void()> answer) const;
    // "<data folder>/<relative>", its folder made.
    std::filesystem::path DataPath(const std::filesystem::path& relative) const;
};

// The identifiers the stand-ins make for the run (access tokens, the servers' match ids):
// drawn from the system's random source, or, after SeedIdentifiers(seed) (a run given a seed),
// from a generator of that seed, so that the same seed makes the same identifiers. Any thread.
void SeedIdentifiers(std::optional<std::uint64_t> seed);
std::uint32_t RandomWord();
// `digits` lower-case hexadecimal digits.
std::string RandomHex(std::size_t digits);
// Identifiers kept past the run (purchase ids, device and advertising ids, player ids, salts,
// tokens and keys written to the data folder) always come from the system's random source,
// whatever the seed: a later run, seeded alike, never makes one of them again.
std::uint32_t UniqueWord();
std::string UniqueHex(std::size_t digits);

// A JSON document kept in a file of the data folder, written whole (temporary file + rename),
// caller text that is not valid UTF-8 written with replacement characters. A missing file reads
// as `fallback`; a damaged one is logged, moved aside ("<name>.bad") so that the next write
// does not destroy it, and reads as `fallback`: the store starts afresh.
//
// Damaged means: not JSON, another kind of value than `fallback`, or a member of another kind
// than its `shape` says. A shape is itself JSON: a kind name ("string", "boolean", "int" (fits
// 32 bits), "long" (fits 64 bits), "number", "object", "array", "any"); an object of member
// shapes (members it does not list may hold anything, and a "*" entry shapes every member it
// does not list); or an array of one shape for every element. Absent members are fine.
struct JsonFile {
    static nlohmann::json Read(const std::filesystem::path& path,
                               nlohmann::json fallback = nlohmann::json::object(),
                               const nlohmann::json& shape = nullptr);
    // A shipped file (content folder): a damaged one is logged and reads as `fallback`, and
    // is left where it is.
    static nlohmann::json ReadShipped(const std::filesystem::path& path,
                                      nlohmann::json fallback = nlohmann::json::object());
    static bool Write(const std::filesystem::path& path, const nlohmann::json& value);
    // What in `value` does not fit `shape` ("member \"a.b\" holds a number, not a string");
    // empty when it fits.
    static std::string ShapeProblem(const nlohmann::json& value, const nlohmann::json& shape);
};

}  // namespace platform
