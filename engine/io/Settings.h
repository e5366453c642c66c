#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/io/Secret.h"

namespace engine {

// The game's settings: every host, port, account and switch. The shipped defaults are
// <content>/settings/settings.json; the player's <data>/settings.json overrides them key by
// key (objects merge, any other value replaces; a user value of another kind than a shipped
// section is logged and the section kept). Keys are dotted paths into the JSON objects:
// "mail.smtp.port". A missing key or a value of the wrong type gives the caller's default (the
// wrong type is logged once per key). A damaged user file is logged and ignored.
//
// Secrets (passwords, backend keys) are read with GetSecret and never logged: Dump() and the
// log lines of this class print "<redacted>" for every key whose last part ends in "password",
// "secret", "token", "_key" or "apikey", and for every key read through GetSecret.
class Settings {
public:
    Settings();

    // Shipped defaults from Paths::ContentDir(), overridden by the user file in Paths::DataDir().
    static Settings Load();
    static Settings LoadFrom(const std::filesystem::path& defaultsFile,
                             const std::filesystem::path& userFile);
    // For tests: the same rules over texts. An empty user text means no user file.
    static Settings FromText(std::string_view defaultsText, std::string_view userText = {});

    // The process-wide settings, loaded with Load() on first use. SetShared replaces them (the
    // host after parsing its command line, tests with their own values). Main thread only.
    static const Settings& Shared();
    static void SetShared(Settings settings);
    // Drops the process-wide settings: the next Shared() loads them again (from the data folder
    // of that moment).
    static void ForgetShared();

    bool Has(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    std::int64_t GetInt(std::string_view key, std::int64_t defaultValue = 0) const;
    double GetDouble(std::string_view key, double defaultValue = 0.0) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    std::vector<std::string> GetStringList(std::string_view key,
                                           std::vector<std::string> defaultValue = {}) const;
    // A whole object or any other value as JSON (null when missing).
    nlohmann::json GetJson(std::string_view key) const;
    // A secret; empty when missing. Nothing in the code carries a built-in value for it.
    Secret GetSecret(std::string_view key) const;

    // Sets one value (creating the objects on the path). For the host and for tests.
    void Set(std::string_view key, nlohmann::json value);

    // Whether both read one document: copies share the parsed values (however large) until
    // one of them is changed with Set.
    bool SharesValuesWith(const Settings& other) const;

    // The merged settings as JSON text with every secret replaced by "<redacted>".
    std::string Dump() const;

    static bool IsSecretKey(std::string_view key);

    Settings(const Settings& other);
    Settings& operator=(const Settings& other);
    Settings(Settings&&) noexcept;
    Settings& operator=(Settings&&) noexcept;
    ~Settings();

private:
    const nlohmann::json* Find(std::string_view key) const;
    void WarnType(std::string_view key, const char* expected) const;

    std::shared_ptr<nlohmann::json> data_;
    mutable std::set<std::string> secretKeys_;
    mutable std::unique_ptr<std::mutex> mutex_;
    mutable std::set<std::string> warned_;
};

}  // namespace engine
