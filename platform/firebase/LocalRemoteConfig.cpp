/*
 * Keeps remote settings as text in three maps: defaults, fetched and active. A fetch fills only
 * the fetched map, ActivateFetched moves it into the active one and saves it, and GetValue looks
 * in active before defaults. Values become typed only when a ConfigValue is read. One mutex guards
 * the maps and the fetch information; the methods that take it must not call each other while
 * holding it, as it is not recursive.
 */
#include "platform/firebase/LocalRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace platform::firebase {
namespace {

// Gives text that ConfigValue can parse back: true becomes "true", 12 becomes "12", null becomes
// empty, and a string is kept without quotes. Arrays and objects stay as JSON text.
std::string AsText(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_number() || v.is_null()) return v.is_null() ? "" : v.dump();
    return engine::DumpJsonText(v);
}

std::map<std::string, std::string> FlatObject(const nlohmann::json& doc) {
    std::map<std::string, std::string> out;
    for (auto it = doc.begin(); it != doc.end(); ++it) out[it.key()] = AsText(it.value());
    return out;
}

}  // namespace

std::optional<std::int64_t> ConfigValue::LongValue() const {
    std::int64_t v = 0;
    const char* end = text_.data() + text_.size();
    auto r = std::from_chars(text_.data(), end, v);
    // The whole text must be one number in range: "12" gives 12, while "12.5", " 12" and an empty
    // text give nothing.
    if (r.ec != std::errc() || r.ptr != end || text_.empty()) return std::nullopt;
    return v;
}

std::optional<double> ConfigValue::DoubleValue() const {
    double v = 0;
    const char* end = text_.data() + text_.size();
    auto r = std::from_chars(text_.data(), end, v);
    if (r.ec != std::errc() || r.ptr != end || text_.empty()) return std::nullopt;
    return v;
}

// Ignores case but does not trim: "TRUE" is true, " true" gives nothing. Empty text counts as
// false, so an unknown key reads as false here, though LongValue and DoubleValue give nothing for
// it.
std::optional<bool> ConfigValue::BooleanValue() const {
    std::string lower;
    for (char c : text_) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* t : {"1", "true", "t", "yes", "y", "on"}) {
        if (lower == t) return true;
    }
    for (const char* f : {"0", "false", "f", "no", "n", "off", ""}) {
        if (lower == f) return false;
    }
    return std::nullopt;
}

// Starting from the values activated last lets GetValue return remote values before any fetch in
// this run.
LocalRemoteConfig::LocalRemoteConfig(ServiceContext context) : context_(std::move(context)) {
    active_ = FlatObject(JsonFile::Read(context_.DataPath("firebase/remote_config_active.json")));
}

void LocalRemoteConfig::SetDefaults(const std::map<std::string, DefaultValue>& defaults) {
    std::lock_guard lock(mutex_);
    // Each call replaces the whole set, so a default missing from the new map is gone.
    defaults_.clear();
    for (const auto& [key, value] : defaults) {
        // The key is captured by an explicit reference because a C++17 lambda cannot capture a
        // structured binding directly.
        std::visit(
            [&, &key = key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    defaults_[key] = v;
                } else if constexpr (std::is_same_v<T, bool>) {
                    defaults_[key] = v ? "true" : "false";
                } else {
                    defaults_[key] = engine::DumpJsonText(nlohmann::json(v));
                }
            },
            value);
    }
}

// Takes no lock, since FetchAsync calls it with mutex_ held. The override is applied second:
// shipped a=1, b=2 with override b=3 gives a=1, b=3.
std::map<std::string, std::string> LocalRemoteConfig::ReadServer() const {
    auto file = context_.settings.GetString("platform.firebase.remote_config_server_file",
                                            "settings/remote_config.json");
    auto values = FlatObject(JsonFile::ReadShipped(engine::Paths::ContentDir() / file));
    for (auto& [k, v] :
         FlatObject(JsonFile::Read(context_.DataPath("remote_config_override.json")))) {
        values[k] = v;
    }
    return values;
}

void LocalRemoteConfig::FetchAsync(std::chrono::seconds,
                                   std::function<void(const FetchResult&)> completed) {
    auto outcome = context_.Scripted("firebase.FetchAsync");
    {
        std::lock_guard lock(mutex_);
        // Set at once, before the delay, so a script that never answers leaves the status at
        // Pending.
        info_.lastFetchStatus = LastFetchStatus::Pending;
    }
    auto delay = std::chrono::milliseconds(
        context_.settings.GetInt("platform.firebase.fetch_delay_ms", 100));
    context_.Answer(outcome, delay, [this, outcome, completed = std::move(completed)] {
        FetchResult result;
        {
            std::lock_guard lock(mutex_);
            if (outcome && outcome->fail) {
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = outcome->status == 1 ? FetchFailureReason::Throttled
                                                                    : FetchFailureReason::Error;
                // The throttle ends 3600000 ms, one hour, after the failure.
                if (outcome->status == 1) info_.throttledEndTime = context_.NowUnixMs() + 3600000;
                result.faulted = outcome->text != "cancelled";
                result.cancelled = outcome->text == "cancelled";
            } else {
                // Replaces an earlier fetch that was not activated. A failed fetch leaves fetched_
                // alone, so the earlier values can still be activated.
                fetched_ = ReadServer();
                info_.lastFetchStatus = LastFetchStatus::Success;
                info_.fetchTime = context_.NowUnixMs();
            }
        }
        // Called after the lock is released, so the callback can call ActivateFetched or GetValue,
        // which lock the same mutex.
        if (completed) completed(result);
    });
}

bool LocalRemoteConfig::ActivateFetched() {
    std::lock_guard lock(mutex_);
    if (!fetched_) return false;
    active_ = std::move(*fetched_);
    // Moving the map out leaves the optional set, so it has to be reset; otherwise a second call
    // would activate an emptied map instead of returning false.
    fetched_.reset();
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [k, v] : active_) doc[k] = v;
    JsonFile::Write(context_.DataPath("firebase/remote_config_active.json"), doc);
    return true;
}

ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    // An active value wins even when its text is empty; the default serves only keys that are
    // absent from active_.
    if (auto it = active_.find(key); it != active_.end()) {
        return {it->second, ValueSource::RemoteValue};
    }
    if (auto it = defaults_.find(key); it != defaults_.end()) {
        return {it->second, ValueSource::DefaultValue};
    }
    return {};
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
    std::lock_guard lock(mutex_);
    // The set lists a key found in both maps once and returns the keys sorted.
    std::set<std::string> keys;
    for (const auto& [k, v] : defaults_) keys.insert(k);
    for (const auto& [k, v] : active_) keys.insert(k);
    return {keys.begin(), keys.end()};
}

ConfigInfo LocalRemoteConfig::Info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

}  // namespace platform::firebase
