#include "engine/io/Settings.h"

#include <algorithm>
#include <cctype>

#include "engine/core/AtomicFile.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {
namespace {

std::vector<std::string> SplitKey(std::string_view key) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= key.size()) {
        size_t dot = key.find('.', start);
        if (dot == std::string_view::npos) dot = key.size();
        parts.emplace_back(key.substr(start, dot - start));
        start = dot + 1;
    }
    return parts;
}

// Objects merge member by member; anything else in `over` replaces what `base` holds, except
// that a section (an object) of `base` is never replaced by a value of another kind: that is
// logged and the section kept.
void MergeInto(nlohmann::json& base, const nlohmann::json& over, const std::string& what,
               const std::string& prefix = {}) {
    for (auto it = over.begin(); it != over.end(); ++it) {
        const std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
        auto found = base.find(it.key());
        if (found != base.end() && found->is_object()) {
            if (it.value().is_object()) {
                MergeInto(*found, it.value(), what, key);
            } else {
                Log::Warning("Settings: " + what + " gives \"" + key + "\" " +
                             it.value().type_name() +
                             ", not a section of settings; keeping the shipped section");
            }
        } else {
            base[it.key()] = it.value();
        }
    }
}

// What the settings do when a text is damaged: the shipped defaults leave the game on none
// at all (every caller's own default), a damaged user file leaves the shipped defaults.
enum class Layer { Shipped, User };

nlohmann::json ParseObject(std::string_view text, const std::string& what, Layer layer) {
    if (text.empty()) return nlohmann::json::object();
    std::string problem;
    std::optional<nlohmann::json> parsed = ParseJsonText(text, &problem);
    if (parsed && !parsed->is_object()) problem = "it does not hold an object";
    if (!problem.empty()) {
        Log::Error("Settings: " + what + " is damaged: " + problem +
                   (layer == Layer::Shipped
                        ? "; running without shipped settings (every setting takes its "
                          "built-in default)"
                        : "; using the shipped defaults"));
        return nlohmann::json::object();
    }
    return std::move(*parsed);
}

void Redact(nlohmann::json& node, const std::string& prefix, const std::set<std::string>& keys) {
    if (!node.is_object()) return;
    for (auto it = node.begin(); it != node.end(); ++it) {
        std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
        if (Settings::IsSecretKey(key) || keys.count(key) > 0) {
            it.value() = Secret::kRedacted;
        } else {
            Redact(it.value(), key, keys);
        }
    }
}

std::unique_ptr<Settings> g_shared;

}  // namespace

Settings::Settings()
    : data_(std::make_shared<nlohmann::json>(nlohmann::json::object())),
      mutex_(std::make_unique<std::mutex>()) {}
Settings::Settings(const Settings& other)
    : data_(other.data_), secretKeys_(other.secretKeys_), mutex_(std::make_unique<std::mutex>()) {}
Settings& Settings::operator=(const Settings& other) {
    if (this != &other) {
        data_ = other.data_;
        secretKeys_ = other.secretKeys_;
        warned_.clear();
    }
    return *this;
}
Settings::Settings(Settings&&) noexcept = default;
Settings& Settings::operator=(Settings&&) noexcept = default;
Settings::~Settings() = default;

Settings Settings::Load() {
    return LoadFrom(Paths::ContentDir() / "settings" / "settings.json",
                    Paths::DataDir() / "settings.json");
}

Settings Settings::LoadFrom(const std::filesystem::path& defaultsFile,
                            const std::filesystem::path& userFile) {
    Settings settings;
    auto defaults = ReadWholeFile(defaultsFile);
    if (!defaults) {
        Log::Error("Settings: shipped defaults not found at " + defaultsFile.string() +
                   "; running without shipped settings");
    } else {
        *settings.data_ = ParseObject(*defaults, "shipped settings file " + defaultsFile.string(),
                                      Layer::Shipped);
    }
    std::string userError;
    if (auto user = ReadWholeFile(userFile, &userError)) {
        const std::string what = "user settings file " + userFile.string();
        MergeInto(*settings.data_, ParseObject(*user, what, Layer::User), what);
    } else if (!userError.empty()) {
        Log::Error("Settings: the user settings file is not read (" + userError +
                   "); the shipped settings apply");
    }
    return settings;
}

Settings Settings::FromText(std::string_view defaultsText, std::string_view userText) {
    Settings settings;
    *settings.data_ = ParseObject(defaultsText, "shipped settings text", Layer::Shipped);
    if (!userText.empty()) {
        MergeInto(*settings.data_, ParseObject(userText, "user settings text", Layer::User),
                  "user settings text");
    }
    return settings;
}

const Settings& Settings::Shared() {
    if (!g_shared) g_shared = std::make_unique<Settings>(Load());
    return *g_shared;
}

void Settings::SetShared(Settings settings) {
    g_shared = std::make_unique<Settings>(std::move(settings));
}

void Settings::ForgetShared() {
    g_shared.reset();
}

bool Settings::IsSecretKey(std::string_view key) {
    size_t dot = key.rfind('.');
    std::string last(dot == std::string_view::npos ? key : key.substr(dot + 1));
    std::transform(last.begin(), last.end(), last.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto endsWith = [&](std::string_view suffix) {
        return last.size() >= suffix.size() &&
               last.compare(last.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    return endsWith("password") || endsWith("secret") || endsWith("token") || endsWith("_key") ||
           endsWith("apikey");
}

bool Settings::SharesValuesWith(const Settings& other) const {
    return data_ != nullptr && data_ == other.data_;
}

const nlohmann::json* Settings::Find(std::string_view key) const {
    if (!data_) return nullptr;
    const nlohmann::json* node = data_.get();
    for (const auto& part : SplitKey(key)) {
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node;
}

void Settings::WarnType(std::string_view key, const char* expected) const {
    std::lock_guard lock(*mutex_);
    if (!warned_.insert(std::string(key)).second) return;
    Log::Warning("Settings: \"" + std::string(key) + "\" is not " + expected +
                 "; using the default");
}

bool Settings::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* v = Find(key);
    if (v == nullptr) return std::string(defaultValue);
    if (!v->is_string()) {
        WarnType(key, "a text");
        return std::string(defaultValue);
    }
    return v->get<std::string>();
}

std::int64_t Settings::GetInt(std::string_view key, std::int64_t defaultValue) const {
    const auto* v = Find(key);
    if (v == nullptr) return defaultValue;
    if (!v->is_number_integer()) {
        WarnType(key, "a whole number");
        return defaultValue;
    }
    return v->get<std::int64_t>();
}

double Settings::GetDouble(std::string_view key, double defaultValue) const {
    const auto* v = Find(key);
    if (v == nullptr) return defaultValue;
    if (!v->is_number()) {
        WarnType(key, "a number");
        return defaultValue;
    }
    return v->get<double>();
}

bool Settings::GetBool(std::string_view key, bool defaultValue) const {
    const auto* v = Find(key);
    if (v == nullptr) return defaultValue;
    if (!v->is_boolean()) {
        WarnType(key, "true or false");
        return defaultValue;
    }
    return v->get<bool>();
}

std::vector<std::string> Settings::GetStringList(std::string_view key,
                                                 std::vector<std::string> defaultValue) const {
    const auto* v = Find(key);
    if (v == nullptr) return defaultValue;
    bool ok = v->is_array() &&
              std::all_of(v->begin(), v->end(), [](const auto& e) { return e.is_string(); });
    if (!ok) {
        WarnType(key, "a list of texts");
        return defaultValue;
    }
    return v->get<std::vector<std::string>>();
}

nlohmann::json Settings::GetJson(std::string_view key) const {
    const auto* v = Find(key);
    return v == nullptr ? nlohmann::json() : *v;
}

Secret Settings::GetSecret(std::string_view key) const {
    {
        std::lock_guard lock(*mutex_);
        secretKeys_.insert(std::string(key));
    }
    const auto* v = Find(key);
    if (v == nullptr) return Secret();
    if (!v->is_string()) {
        WarnType(key, "a text");
        return Secret();
    }
    return Secret(v->get<std::string>());
}

void Settings::Set(std::string_view key, nlohmann::json value) {
    // Copies share one document until one of them is changed.
    if (!data_) {
        data_ = std::make_shared<nlohmann::json>(nlohmann::json::object());
    } else if (data_.use_count() > 1) {
        data_ = std::make_shared<nlohmann::json>(*data_);
    }
    nlohmann::json* node = data_.get();
    for (const auto& part : SplitKey(key)) {
        if (!node->is_object()) *node = nlohmann::json::object();
        node = &(*node)[part];
    }
    *node = std::move(value);
}

std::string Settings::Dump() const {
    nlohmann::json copy = data_ ? *data_ : nlohmann::json::object();
    std::set<std::string> keys;
    {
        std::lock_guard lock(*mutex_);
        keys = secretKeys_;
    }
    Redact(copy, "", keys);
    return copy.dump(2);
}

}  // namespace engine
