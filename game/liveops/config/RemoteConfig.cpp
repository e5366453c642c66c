/*
 * Keeps the game's remote settings, from saved defaults through a fetch to the getters. Two stores
 * work side by side: configData_ holds whole numbers that are given to the service as defaults,
 * and remoteData_ holds the last known text of each key with its cheat mark; Save writes both to
 * the secure preferences. Ini loads them, Start passes the defaults on and begins the fetch, and a
 * successful fetch activates the new values, copies them into both stores and marks the
 * configuration initialised. Callers either read through the typed getters, wait for a key with
 * CheckKeyEnabled, or subscribe to every pass with AddFetch.
 */
#include "game/liveops/config/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/foundation/core/SerializableDictionary.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/profile/save/CloudDatabase.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "platform/firebase/IRemoteConfig.h"
#include "platform/services/PlatformServices.h"

namespace Quorvale::RemoteConfig {

decltype(RemoteConfig::initialized_) RemoteConfig::initialized_ = false;
// Registers the statics for reset while this file's statics are being set up. Only addresses and
// sizes are taken, so it does not matter that several of them are defined further down. Each entry
// runs the same full reset, because the fields depend on one another and clearing one alone would
// leave them out of step.
const bool RemoteConfig::staticResets_ = [] {
    engine::StaticState::Add(&initialized_, sizeof(initialized_),
                             [] { RemoteConfig::ResetForTests(); });
    engine::StaticState::Add(&loaded_, sizeof(loaded_), [] { RemoteConfig::ResetForTests(); });
    engine::StaticState::Add(&onCheckKeyEnabled_, sizeof(onCheckKeyEnabled_),
                             [] { RemoteConfig::ResetForTests(); });
    engine::StaticState::Add(&onFetch_, sizeof(onFetch_), [] { RemoteConfig::ResetForTests(); });
    engine::StaticState::Add(&configData_, sizeof(configData_),
                             [] { RemoteConfig::ResetForTests(); });
    engine::StaticState::Add(&remoteData_, sizeof(remoteData_),
                             [] { RemoteConfig::ResetForTests(); });
    engine::StaticState::Add(&preInitializedRequests_, sizeof(preInitializedRequests_),
                             [] { RemoteConfig::ResetForTests(); });
    engine::StaticState::Add(&service_, sizeof(service_), [] { RemoteConfig::ResetForTests(); });
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();
decltype(RemoteConfig::loaded_) RemoteConfig::loaded_ = false;
decltype(RemoteConfig::onCheckKeyEnabled_) RemoteConfig::onCheckKeyEnabled_;
decltype(RemoteConfig::onFetch_) RemoteConfig::onFetch_;
decltype(RemoteConfig::configData_) RemoteConfig::configData_;
decltype(RemoteConfig::remoteData_) RemoteConfig::remoteData_;
decltype(RemoteConfig::preInitializedRequests_) RemoteConfig::preInitializedRequests_;
decltype(RemoteConfig::service_) RemoteConfig::service_;

using engine::Log;
using platform::firebase::FetchFailureReason;
using platform::firebase::LastFetchStatus;

namespace {

constexpr const char* kSavedDataKey = "RemoteConfigSavedData";
constexpr const char* kAllKeysKey = "RemoteConfigAllKeys";
// The service's own default cache expiry.
constexpr std::chrono::seconds kDefaultCacheExpiration{12 * 60 * 60};
// The owner key of the service's save-store listener.
const int kCloudListenerKey = 0;

// Accepts a text only if all of it is one number that fits T. "12" passes; "12a", " 12", "1.5" and
// an empty text fail, as does a number too large for the type. After a failure `out` may still
// have been written ("12a" leaves 12), so callers use it only when the answer is true.
template <typename T>
bool ParseWhole(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out);
    return !text.empty() && r.ec == std::errc() && r.ptr == end;
}

bool ParseReal(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    // from_chars ignores the locale, so the decimal point is read the same on every device.
    auto r = std::from_chars(text.data(), end, out);
    return !text.empty() && r.ec == std::errc() && r.ptr == end;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string FloatText(float value) {
    char buf[32];
    // Nine significant digits are enough for a float to come back unchanged when the text is
    // parsed again.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
    return buf;
}

}  // namespace

// The known keys with their built-in numbers. OnFetched walks this list, so only these keys can
// answer CheckKeyEnabled; a key outside it gets an entry in remoteData_ once a getter asks for it
// or a cheat sets it.
const std::vector<RemoteConfig::KeyDefault>& RemoteConfig::Keys() {
    static const std::vector<KeyDefault> keys = {
        {"houseads", 0},
        {"Old_fullscreen_offers_active", 0},
        {"interstitial_ads_enabled", 1},
        {"fullscreen_offer_cooldown", 600},
        {"gdpr", 1},
        {"GetSocialEnabled", 1},
        {"halloween_enabled", 0},
        {"blackfriday", 0},
        {"cybermonday", 0},
        {"christmas", 0},
        {"easter", 0},
        {"After_a_battle_WON", 0},
        {"After_a_battle_LOST", 0},
        {"After_3_sessions_STARTUP", 0},
        {"HUB_returning_from_worldmap", 0},
        {"Velmora_Offer", 0},
        {"ShowSubscriptionOffer", 0},
        {"ShowSubscriptionIcon", 0},
        {"dynamic_difficulty_modifier", 0},
        {"LegendaryShipEvent", 0},
        {"LegendaryShipEventSeason", 0},
        {"Velmora_Release", 1},
        {"Free_Gems_Limit", 5},
        {"Free_Spins_Limit", 10},
        {"EnableMultiplayer", 0},
    };
    SALTREIGN_CONSTANT_STATIC(keys);
    return keys;
}

void RemoteConfig::SetService(std::shared_ptr<platform::firebase::IRemoteConfig> service) {
    service_ = std::move(service);
}

platform::firebase::IRemoteConfig& RemoteConfig::Service() {
    if (!service_) service_ = platform::PlatformServices::Shared().remoteConfig;
    return *service_;
}

void RemoteConfig::ResetForTests() {
    // The listener is found again by the address of kCloudListenerKey, the same one Ini registers
    // with.
    Quorvale::Cloud::CloudDatabase::OnDataLoaded.RemoveAll(&kCloudListenerKey);
    initialized_ = false;
    loaded_ = false;
    onCheckKeyEnabled_.clear();
    onFetch_.Clear();
    configData_ = {};
    remoteData_.clear();
    preInitializedRequests_.clear();
    service_.reset();
    SetUnSafeInstance(nullptr);
}

void RemoteConfig::Ini() {
    // The stores are read now and again whenever the cloud save delivers data, since that may
    // replace the preferences Load reads.
    Quorvale::Cloud::CloudDatabase::OnDataLoaded.Add(&kCloudListenerKey, [] { Load(); });
    Load();
}

void RemoteConfig::OnDestroy() {
    Quorvale::Cloud::CloudDatabase::OnDataLoaded.RemoveAll(&kCloudListenerKey);
    Singleton<RemoteConfig>::OnDestroy();
}

void RemoteConfig::EmptyDefaults() {
    configData_ = {};
    for (const KeyDefault& k : Keys()) configData_.Set(k.key, k.value);
}

// Reads both stores. Numbers that are absent or unreadable fall back to the built-in list, while a
// text list that does not read leaves remoteData_ as it was.
void RemoteConfig::Load() {
    Quorvale::Tools::SerializableDictionary<std::string, std::int64_t> defaults;
    const std::string xml = SecurePlayerPrefs::GetString(kSavedDataKey, "");
    if (!xml.empty() && defaults.FromXmlDocument(xml)) {
        configData_ = defaults;
    } else {
        if (!xml.empty())
            Log::Warning("~Remote config~ saved defaults do not read; using built-in");
        EmptyDefaults();
    }

    const std::string json = SecurePlayerPrefs::GetString(kAllKeysKey, "");
    if (auto list = Quorvale::Serialize::SerializeToString::JsonDeserializeFromString<
            std::vector<RemoteConfigData>>(json)) {
        remoteData_ = *list;
    }

    // Seasonal switches never carry over from an earlier run.
    for (const char* key :
         {"halloween_enabled", "blackfriday", "cybermonday", "christmas", "Velmora_Offer"}) {
        // Zeroed after the saved numbers are in, otherwise these would overwrite the zeros; Start
        // then gives the zeros to the service as defaults.
        configData_.Set(key, 0);
    }
    loaded_ = true;
}

void RemoteConfig::Save() {
    Quorvale::Tools::SerializableDictionary<std::string, std::int64_t> defaults;
    for (const auto& [key, value] : configData_) defaults.Set(key, value);
    SecurePlayerPrefs::SetString(kSavedDataKey, defaults.ToXmlDocument());
    SecurePlayerPrefs::SetString(
        kAllKeysKey, Quorvale::Serialize::SerializeToString::JsonSerializeToString(remoteData_));
}

void RemoteConfig::Start() {
    // Ini has normally loaded already; this covers a Start without it, which would otherwise give
    // the service an empty set of defaults.
    if (!loaded_) Load();
    std::map<std::string, platform::firebase::DefaultValue> defaults;
    for (const auto& [key, value] : configData_) defaults[key] = value;
    // The defaults must be in place before OnFetched below, which reads each key back through the
    // service.
    Service().SetDefaults(defaults);
    Service().FetchAsync(kDefaultCacheExpiration,
                         [](const platform::firebase::FetchResult& r) { FetchComplete(r); });
    // A first pass with the values at hand, so that callers get answers before the fetch ends.
    // With false, the numbers in configData_ are left alone.
    OnFetched(false);
    SendCallbacks();
}

// Rebuilds the list of answering keys from the service's current values, then refreshes the stored
// texts. With `save` the numbers are copied into configData_ too and become the defaults of the
// next run.
void RemoteConfig::OnFetched(bool save) {
    onCheckKeyEnabled_.clear();
    for (const KeyDefault& k : Keys()) {
        auto number = Service().GetValue(k.key).LongValue();
        // A value that is not a whole number gives no answer and leaves the saved default
        // untouched.
        if (!number) continue;
        // Below 1 counts as off, and the key is left out of the list. With the built-in values
        // "gdpr" (1) answers with 1 and "fullscreen_offer_cooldown" (600) with 600, while "easter"
        // (0) does not answer at all.
        if (*number < 1) {
            Log::Info(std::string("~Remote config~ not registering: ") + k.key);
        } else {
            onCheckKeyEnabled_.emplace_back(k.key, *number);
            Log::Info(std::string("~Remote config~ registering: ") + k.key);
        }
        // Reached for numbers below 1 as well, so a switch turned off remotely is also remembered
        // as off.
        if (save) configData_.Set(k.key, *number);
    }

    // Starts true when the numbers were copied, because the text comparison below would not notice
    // a change in configData_.
    bool changed = save;
    for (const KeyDefault& k : Keys()) {
        const std::string text = Service().GetValue(k.key).StringValue();
        if (RemoteConfigData* entry = Find(k.key)) {
            if (entry->Value != text) changed = true;
            entry->Value = text;
        } else {
            remoteData_.push_back({k.key, text, false});
            changed = true;
        }
    }
    if (changed) Save();
}

// The result passed in only chooses the first log line; what happens next depends on the status
// the service itself reports. Pending and Failure return without marking the configuration
// initialised, so callers keep the stored or default values and waiting requests stay in place.
void RemoteConfig::FetchComplete(const platform::firebase::FetchResult& result) {
    if (result.cancelled) {
        Log::Info("Remote Config: Fetch canceled.");
    } else if (result.faulted) {
        Log::Info("Remote Config: Fetch encountered an error.");
    } else {
        Log::Info("Remote Config: Fetch completed successfully!");
    }
    const auto info = Service().Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Pending:
            Log::Info("Remote Config: Latest Fetch call still pending.");
            return;
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
                // The throttle's end is counted from the Unix epoch, and the factor 10,000 turns
                // it into ticks: 1,500 becomes 15,000,000.
                const auto end = engine::DateTime(
                    engine::DateTime::UnixEpochTicks + info.throttledEndTime * 10'000,
                    engine::DateTimeKind::Utc);
                Log::Info("Remote Config: Fetch throttled until " + end.ToString());
            } else if (info.lastFetchFailureReason == FetchFailureReason::Error) {
                Log::Info("Remote Config: Fetch failed for unknown reason");
            }
            return;
        case LastFetchStatus::Success:
            // The order matters: activation makes the fetched values visible to GetValue,
            // OnFetched copies them, and only then do the callbacks run, so they see the new
            // values.
            Service().ActivateFetched();
            Log::Info("Remote Config: Remote data loaded and ready");
            OnFetched(true);
            InitializeComplete();
            return;
    }
}

void RemoteConfig::InitializeComplete() {
    initialized_ = true;
    SendCallbacks();
}

void RemoteConfig::SendCallbacks() {
    // Works on a copy because a callback may call CheckKeyEnabled, which can grow the list during
    // the loop. The requests are not removed, so one made before Start can be answered in Start's
    // pass and again after a successful fetch.
    auto waiting = preInitializedRequests_;
    for (const WaitingRequest& request : waiting) Answer(request.key, request.callback);
    onFetch_.Invoke();
}

// Calls back with the key's number if the key is in the answering list. A key that is off or
// unknown brings no call, so a caller must treat silence as "not enabled". The list is copied in
// case a callback changes it.
void RemoteConfig::Answer(const std::string& key,
                          const std::shared_ptr<engine::Delegate<void(std::int64_t)>>& callback) {
    auto answerers = onCheckKeyEnabled_;
    for (const auto& [answerKey, number] : answerers) {
        if (answerKey == key) callback->Invoke(number);
    }
}

void RemoteConfig::CheckKeyEnabled(const std::string& key, KeyCallback callback,
                                   const engine::Object* owner) {
    if (!callback) return;
    auto handler = std::make_shared<engine::Delegate<void(std::int64_t)>>();
    handler->Add(owner, std::move(callback));
    if (!initialized_) {
        // At most one request per key waits for later passes. Whether it was queued or not, the
        // request is also answered at once below if the key is already in the list.
        const bool waits =
            std::any_of(preInitializedRequests_.begin(), preInitializedRequests_.end(),
                        [&](const WaitingRequest& r) { return r.key == key; });
        if (!waits) preInitializedRequests_.push_back({key, handler});
    }
    Answer(key, handler);
}

void RemoteConfig::AddFetch(const engine::Object* owner, FetchCallBack onFetch) {
    if (!onFetch) return;
    // A subscriber that comes after initialisation would have missed that pass, so it is called
    // right away; an earlier one waits for the next pass.
    if (initialized_) onFetch();
    onFetch_.Add(owner, std::move(onFetch));
}

// The pointer leads into a vector: adding an entry can move the elements, so it must not be kept
// across a push_back.
RemoteConfigData* RemoteConfig::Find(const std::string& key) {
    auto it = std::find_if(remoteData_.begin(), remoteData_.end(),
                           [&](const RemoteConfigData& d) { return d.Key == key; });
    return it == remoteData_.end() ? nullptr : &*it;
}

// The one read path behind the typed getters. A key without an entry gets one holding the default.
// Once initialised, the service's text replaces the stored one, except for a cheated key, which
// keeps its value. Before that the stored text is returned as it is. The caller receives a copy,
// so later changes to the list do not reach it.
RemoteConfigData RemoteConfig::GetRemoteConfigData(const std::string& key,
                                                   const std::string& defaultValue) {
    bool isNew = false;
    RemoteConfigData* entry = Find(key);
    if (!entry) {
        remoteData_.push_back({key, defaultValue, false});
        entry = &remoteData_.back();
        isNew = true;
    }
    if (initialized_ && !entry->Cheat) {
        const std::string text = Service().GetValue(key).StringValue();
        const bool changed = text != entry->Value;
        entry->Value = text;
        RemoteConfigData copy = *entry;
        // The preferences are written only for a new key or a changed text, so repeated reads of a
        // steady value cost no save.
        if (isNew || changed) Save();
        return copy;
    }
    RemoteConfigData copy = *entry;
    if (isNew) Save();
    return copy;
}

std::string RemoteConfig::GetString(const std::string& key, const std::string& defaultValue) {
    return GetRemoteConfigData(key, defaultValue).Value;
}

// The default is used twice: as the text of a new entry, and as the answer when the text is not an
// int. With a default of 5, "12" gives 12, while "abc" and "3000000000", which overflows a 32-bit
// int, give 5.
int RemoteConfig::GetInt(const std::string& key, int defaultValue) {
    int value = 0;
    return ParseWhole(GetRemoteConfigData(key, std::to_string(defaultValue)).Value, value)
               ? value
               : defaultValue;
}

std::int64_t RemoteConfig::GetLong(const std::string& key, std::int64_t defaultValue) {
    std::int64_t value = 0;
    return ParseWhole(GetRemoteConfigData(key, std::to_string(defaultValue)).Value, value)
               ? value
               : defaultValue;
}

float RemoteConfig::GetFloat(const std::string& key, float defaultValue) {
    float value = 0;
    return ParseReal(GetRemoteConfigData(key, FloatText(defaultValue)).Value, value) ? value
                                                                                     : defaultValue;
}

// Words count in any letter case. Among numbers only 1 is true, so "1" gives true and "0" or "2"
// false; this is stricter than CheckKeyEnabled, which answers for any number from 1 up. Other
// text, such as "yes", gives the default.
bool RemoteConfig::GetBool(const std::string& key, bool defaultValue) {
    const std::string text = GetRemoteConfigData(key, defaultValue ? "True" : "False").Value;
    const std::string word = Lower(text);
    if (word == "true") return true;
    if (word == "false") return false;
    std::int32_t number = 0;
    if (ParseWhole(text, number)) return number == 1;
    return defaultValue;
}

void RemoteConfig::SetKeyCheat(const std::string& id, const std::string& value) {
    std::int64_t number = 0;
    // Only a whole number can go into the numeric store; the text entry below takes any value.
    if (ParseWhole(value, number)) configData_.Set(id, number);
    if (RemoteConfigData* entry = Find(id)) {
        entry->Value = value;
        // The mark makes GetRemoteConfigData return this value instead of asking the service.
        entry->Cheat = true;
    } else {
        remoteData_.push_back({id, value, true});
    }
    // Subscribers run at once, so objects such as HolidayObjects show the new value without
    // another fetch. The list behind CheckKeyEnabled is not rebuilt here.
    onFetch_.Invoke();
}

}  // namespace Quorvale::RemoteConfig
