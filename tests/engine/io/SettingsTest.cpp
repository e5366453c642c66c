/*
 * Checks how Settings lays user values over shipped defaults, what it does with damaged input and
 * how it keeps secrets out of text. Most tests pass both layers as strings to FromText; those
 * about files write them to a temp folder and use LoadFrom. Values are then read by dotted key,
 * with a default for keys that are missing or of the wrong type. A LogCapture made before the
 * settings are loaded collects the messages, because bad input is reported through the log while
 * loading goes on. The last test loads the settings the project ships.
 */
#include "engine/io/Settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include <filesystem>
#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/testing/TempFolder.h"
#include "tests/support/SourceDir.h"

namespace engine::settings_test {
namespace {

// Holds a value of each kind the getters read, nested at different depths, and two secrets whose
// texts are searched for later.
constexpr const char* kDefaults = R"({
  "mail": {"smtp": {"host": "127.0.0.1", "port": 587, "password": "hunter22", "require_tls": true}},
  "relay": {"port": 25012, "match_name": "myMatch"},
  "platform": {"gamesparks": {"api_secret": "s3cr3t-value"}},
  "network": {"time_servers": ["a", "b"]}
})";

TEST(SettingsTest, UserFileOverridesKeyByKey) {
    // The user text names one key deep inside a section and one that the defaults lack. The first
    // replaces only that value, the second is added.
    auto s = Settings::FromText(kDefaults, R"({"mail": {"smtp": {"port": 2525}}, "extra": 1})");
    EXPECT_EQ(s.GetInt("mail.smtp.port", 0), 2525);
    EXPECT_EQ(s.GetString("mail.smtp.host"), "127.0.0.1");  // sibling kept
    EXPECT_TRUE(s.GetBool("mail.smtp.require_tls", false));
    EXPECT_EQ(s.GetInt("relay.port", 0), 25012);
    EXPECT_EQ(s.GetInt("extra", 0), 1);
    EXPECT_EQ(s.GetStringList("network.time_servers"), (std::vector<std::string>{"a", "b"}));
}

TEST(SettingsTest, MissingOrWrongTypedKeysGiveTheDefault) {
    LogCapture log;
    auto s = Settings::FromText(kDefaults);
    // Besides a plain hit, the cases cover a missing key, a text, a whole section, a path that
    // goes on below a number, and an empty key. All but the hit give the fallback 7.
    struct Case {
        const char* key;
        std::int64_t expected;
    } cases[] = {{"relay.port", 25012}, {"relay.nothing", 7},     {"relay.match_name", 7},
                 {"relay", 7},          {"relay.port.deeper", 7}, {"", 7}};
    for (const auto& c : cases) EXPECT_EQ(s.GetInt(c.key, 7), c.expected) << c.key;
    EXPECT_EQ(s.GetString("relay.port", "x"), "x");
    EXPECT_FALSE(s.GetBool("relay.match_name", false));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"relay.match_name\" is not a whole number"));
}

TEST(SettingsTest, DamagedUserFileIsLoggedAndDefaultsServe) {
    const TempFolder dir("settings");
    {
        // The unnamed stream is destroyed at the end of the statement, so the file is written and
        // closed before it is loaded.
        std::ofstream(dir / "defaults.json") << kDefaults;
        std::ofstream(dir / "user.json") << R"({"relay": {"port": 1)";  // cut short
    }
    LogCapture log;
    auto s = Settings::LoadFrom(dir / "defaults.json", dir / "user.json");
    // The cut-off text did name port 1, but no part of a file that fails to parse is used.
    EXPECT_EQ(s.GetInt("relay.port", 0), 25012);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "user settings file"));
    // A user file that is valid JSON but not an object is refused the same way.
    std::ofstream(dir / "user.json") << "[1, 2]";
    auto s2 = Settings::LoadFrom(dir / "defaults.json", dir / "user.json");
    EXPECT_EQ(s2.GetInt("relay.port", 0), 25012);
}

// A user file past the size a file the game reads may hold is not read at all, valid as it is.
TEST(SettingsTest, AnOversizedUserFileIsRefusedAndDefaultsServe) {
    const TempFolder dir("settings");
    {
        std::ofstream(dir / "defaults.json") << kDefaults;
        // This stream has a name and lives until the closing brace; the block makes sure that
        // everything is on disk before LoadFrom reads it.
        std::ofstream user(dir / "user.json");
        user << R"({"relay": {"port": 1}})";
        // Spaces after the object keep the JSON valid, so the size is the only reason to refuse
        // it: the object's 22 characters put the file 22 bytes over the limit.
        user << std::string(kMaxReadFileBytes, ' ');
    }
    LogCapture log;
    auto s = Settings::LoadFrom(dir / "defaults.json", dir / "user.json");
    EXPECT_EQ(s.GetInt("relay.port", 0), 25012);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the user settings file is not read"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the most a file the game reads may hold"));
}

// A user value of another kind where the shipped settings hold a section leaves the section
// as shipped (and says so); the user's other values still apply.
TEST(SettingsTest, AUserValueInPlaceOfASectionIsLoggedAndTheSectionKept) {
    LogCapture log;
    // Three kinds of clash: a number and an array where the defaults have sections, and a list
    // where they have a list.
    auto s = Settings::FromText(
        kDefaults, R"({"mail": {"smtp": 5}, "relay": [1], "network": {"time_servers": ["c"]}})");
    EXPECT_EQ(s.GetString("mail.smtp.host"), "127.0.0.1");
    EXPECT_EQ(s.GetInt("mail.smtp.port", 0), 587);
    EXPECT_EQ(s.GetInt("relay.port", 0), 25012);
    // A list is replaced as a whole, not joined: the result is "c" alone, without the shipped "a"
    // and "b".
    EXPECT_EQ(s.GetStringList("network.time_servers"), (std::vector<std::string>{"c"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"mail.smtp\" number, not a section"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"relay\" array, not a section"));
    // Exactly two, one for each section kept; replacing a list with a list is normal and gives no
    // warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

// Copies (every service is built with one) read the one parsed document; changing a copy
// changes only that copy.
TEST(SettingsTest, CopiesShareTheValuesUntilOneIsChanged) {
    const auto s = Settings::FromText(kDefaults);
    Settings copy = s;
    EXPECT_TRUE(copy.SharesValuesWith(s));
    // The counterpart to the copy: settings made on their own share nothing until they are
    // assigned.
    Settings assigned;
    EXPECT_FALSE(assigned.SharesValuesWith(s));
    assigned = copy;
    EXPECT_TRUE(assigned.SharesValuesWith(s));
    // Set must give the copy a document of its own before changing it. Writing into the shared one
    // would also change s and assigned, which still read 25012 below.
    copy.Set("relay.port", 1);
    EXPECT_FALSE(copy.SharesValuesWith(s));
    EXPECT_EQ(copy.GetInt("relay.port", 0), 1);
    EXPECT_EQ(s.GetInt("relay.port", 0), 25012);
    EXPECT_EQ(assigned.GetInt("relay.port", 0), 25012);
}

TEST(SettingsTest, DeepNestingIsDamageAndEachMessageSaysWhatIsUsed) {
    // Each bracket is closed again, so the text is well formed and only its depth, 100000 arrays,
    // can get it refused.
    const std::string deep = "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    {
        LogCapture log;
        auto s = Settings::FromText(kDefaults, deep);
        EXPECT_EQ(s.GetInt("relay.port", 0), 25012);
        // The user text is dropped as a whole, so even its top-level key is absent and reads as
        // null.
        EXPECT_TRUE(s.GetJson("a").is_null());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "nesting deeper than"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "using the shipped defaults"));
        // The message must not quote the input, which would put thousands of brackets in the log.
        EXPECT_FALSE(log.Contains("[[["));
    }
    // Damaged shipped settings leave none to use, and say so.
    LogCapture log;
    // Here the shipped text is the broken one. The user's layer still applies, so "extra" is found
    // while the relay port falls back to the 7 passed in.
    auto s = Settings::FromText(R"({"relay": )", R"({"extra": 1})");
    EXPECT_EQ(s.GetInt("relay.port", 7), 7);
    EXPECT_EQ(s.GetInt("extra", 0), 1);
    EXPECT_FALSE(log.Contains("using the shipped defaults"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "running without shipped settings"));
}

TEST(SettingsTest, SecretsAreNeverShownInDumpsOrLogs) {
    LogCapture log;
    auto s = Settings::FromText(kDefaults);
    EXPECT_EQ(s.GetSecret("mail.smtp.password").Reveal(), "hunter22");
    s.GetInt("mail.smtp.password", 0);  // a wrong-typed read logs the key, not the value
    // Streaming a secret is a separate way out from Dump, so it is caught and searched as well.
    std::ostringstream printed;
    printed << s.GetSecret("platform.gamesparks.api_secret");
    std::string dump = s.Dump();
    // Puts the dump into the captured log too, next to the message from the wrong-typed read.
    Log::Info(dump);
    for (const std::string& text : {dump, log.All(), printed.str()}) {
        EXPECT_EQ(text.find("hunter22"), std::string::npos) << text;
        EXPECT_EQ(text.find("s3cr3t-value"), std::string::npos) << text;
    }
    EXPECT_NE(dump.find("<redacted>"), std::string::npos);
    // Without this check a dump that hid everything, or was empty, would pass the searches above.
    EXPECT_NE(dump.find("127.0.0.1"), std::string::npos);  // non-secrets still shown
}

TEST(SettingsTest, SecretKeyNames) {
    // The last part of the key decides, and its ending counts: "messaging_token" is a secret.
    // "d.ApiKey" shows that the spelling without an underscore is caught too.
    for (const char* key :
         {"mail.smtp.password", "a.api_secret", "b.messaging_token", "c.api_key", "d.ApiKey"}) {
        EXPECT_TRUE(Settings::IsSecretKey(key)) << key;
    }
    // Near misses: "keys" is not a key ending, and in "a.token_count" the word stands at the
    // front.
    for (const char* key : {"mail.smtp.host", "relay.port", "keys", "a.token_count"}) {
        EXPECT_FALSE(Settings::IsSecretKey(key)) << key;
    }
}

// Collects every text value with its dotted key.
void Texts(const nlohmann::json& node, const std::string& key,
           std::vector<std::pair<std::string, std::string>>& out) {
    // Walks the tree depth first and joins names with dots. Array elements keep the key of their
    // array, so a list of two servers gives two entries under "network.time_servers". Numbers,
    // booleans and nulls are passed over.
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            Texts(it.value(), key.empty() ? it.key() : key + "." + it.key(), out);
        }
    } else if (node.is_array()) {
        for (const auto& e : node) Texts(e, key, out);
    } else if (node.is_string()) {
        out.emplace_back(key, node.get<std::string>());
    }
}

TEST(SettingsTest, ShippedDefaultsPointEveryNetworkTargetAtLoopback) {
    Paths::SetContentDir(std::filesystem::path(test_support::SourceDir()) / "content");
    const TempFolder dir("settings-shipped");
    // Points the data folder at a temp folder, so that settings saved on the developer's machine
    // cannot change the result.
    Paths::SetDataDir(dir.path());
    LogCapture log;
    auto s = Settings::Load();
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.All();
    std::vector<std::pair<std::string, std::string>> texts;
    Texts(s.GetJson("network"), "network", texts);
    Texts(s.GetJson("mail"), "mail", texts);
    Texts(s.GetJson("houseads"), "houseads", texts);
    Texts(s.GetJson("links"), "links", texts);
    Texts(s.GetJson("relay"), "relay", texts);
    Texts(s.GetJson("platform"), "platform", texts);
    std::regex url(R"(^[a-z]+://([^/:]+))");
    int targets = 0;
    for (const auto& [key, value] : texts) {
        if (key.ends_with("_marker")) continue;  // a text the probe page holds, not a target
        std::smatch m;
        std::string host;
        if (std::regex_search(value, m, url)) {
            // A URL is recognised by its value. A bare host name looks like any other text, so the
            // branch below goes by the key instead; texts that fit neither are skipped.
            host = m[1];
        } else if (key.ends_with("host") || key.find("time_servers") != std::string::npos) {
            host = value;
        } else {
            continue;
        }
        ++targets;
        EXPECT_TRUE(host == "127.0.0.1" || host == "localhost") << key << " = " << value;
    }
    // Guards against passing on nothing: if the sections were missing or renamed, the loop would
    // check no host at all.
    EXPECT_GT(targets, 10);
    EXPECT_TRUE(s.GetSecret("mail.smtp.password").Empty());
    EXPECT_TRUE(s.GetSecret("platform.gamesparks.api_secret").Empty());
}

}  // namespace
}  // namespace engine::settings_test
