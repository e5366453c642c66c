/*
 * Holds one cloud record in memory, loads it from and writes it to the platform's saved games, and
 * gives typed access to its values by key. Load tries the fixed name, then the device's
 * identifier, and ends in OnSaveLoaded or LoadFailed. The setters and getters touch only the
 * record in memory; Save sends it whole. Loads, writes and the wipe share the flags of one
 * CloudState: a load waits for a running write or wipe, and a save is refused during either of the
 * other two. Answers carry request or step numbers, so that late ones are dropped.
 */
#include "game/profile/save/CloudDatabase.h"

#include <algorithm>
#include <cstring>

#include "engine/core/DateTime.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "engine/core/StaticAreas.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "game/profile/IDevice.h"
#include "game/profile/save/AndroidCloudSaving.h"
#include "game/profile/save/SaveHelpers.h"
#include "game/profile/save/SaveState.h"
#include "game/profile/save/SaveTypes.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace Quorvale::Cloud {

using engine::Log;
using save_detail::BoolText;
using save_detail::NumberText;

// Raised after failed loads too, when no record is held, so a listener has to check HasLoaded
// before it relies on values.
engine::Event<> CloudDatabase::OnDataLoaded;
// Raised only when OverrideCurrentSaveData has replaced the record, right after OnDataLoaded.
engine::Event<> CloudDatabase::OnDataReloaded;
// One-shot: WriteAnswered clears the listeners before it calls them, so each must subscribe again
// for the next write.
engine::Event<bool> CloudDatabase::DataSaved;
// A new run makes the service's object again: the one of this run goes with its listeners.
SALTREIGN_RESET_STATIC(CloudDatabase::OnDataLoaded, CloudDatabase::ResetForTests());
SALTREIGN_RESET_STATIC(CloudDatabase::OnDataReloaded, CloudDatabase::ResetForTests());
SALTREIGN_RESET_STATIC(CloudDatabase::DataSaved, CloudDatabase::ResetForTests());
SALTREIGN_RESTART_WITH("cloud copy", CloudDatabase::ResetForTests());

namespace {

save_detail::CloudState& S() {
    return save_detail::State().cloud;
}

// The signed-in user's id; empty while signed out.
std::string SignedInUser() {
    return providers::Provider<IDevice>::Get().IsSignedIn()
               ? providers::Provider<IDevice>::Get().UserId()
               : std::string();
}

// Whether the held record may be read and written for the player signed in now: never for
// another account.
bool RecordOfThisUser() {
    // While signed out the held record counts as readable; SetData refuses that case with its own
    // sign-in check.
    return !providers::Provider<IDevice>::Get().IsSignedIn() ||
           S().recordUser == providers::Provider<IDevice>::Get().UserId();
}

// Returns a reference to the instance's own pointer, so assigning to the result replaces the held
// record, as ClearCurrentData and DeleteGameData do. Without an instance it refers to a local null
// pointer, which lets callers test for a record without testing for the instance first.
std::shared_ptr<SaveInfo>& Current() {
    static std::shared_ptr<SaveInfo> none;
    SALTREIGN_RESET_LOCAL(none, none = nullptr);
    CloudDatabase* db = CloudDatabase::Instance();
    return db ? db->currentData : none;
}

// Copies the value's memory as it stands, so the stored order is that of the processor: the 32-bit
// value 258 becomes the bytes 2, 1, 0, 0.
template <typename T>
std::vector<std::uint8_t> LittleEndian(T value) {
    std::vector<std::uint8_t> bytes(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));  // the targets this game runs on are LE
    return bytes;
}

// The caller must have checked that there are at least sizeof(T) bytes, since the copy does not
// look at the length; GetInt, GetLong and GetFloat do so. Further bytes are ignored.
template <typename T>
T FromLittleEndian(const std::vector<std::uint8_t>& bytes) {
    T value{};
    std::memcpy(&value, bytes.data(), sizeof(T));
    return value;
}

}  // namespace

// ---- the service ----

void CloudDatabase::Ini() {
    // The types are registered before the service is made, because GetObject decodes registered
    // record types only.
    RegisterSaveTypes();
    cd = std::make_shared<AndroidCloudSaving>();
    // Save refuses to run until this is set. Load does not look at it, since cloudData() makes the
    // service on demand.
    initialized = true;
}

// Makes the service on first use, so a load or listing asked for before Ini still has one to go
// to.
IPlatformCloud& CloudDatabase::cloudData() {
    if (!cd) cd = std::make_shared<AndroidCloudSaving>();
    return *cd;
}

// Shows the same indicator for loads and writes. Each path that turns it on has to turn it off
// again when the answer or time-out comes.
void CloudDatabase::ShowSaving(bool visible) {
    CloudDatabase* db = Instance();
    if (db && db->Saving) db->Saving(visible);
}

bool CloudDatabase::HasLoaded() {
    return Current() != nullptr;
}

bool CloudDatabase::IsSaving() {
    return S().saving;
}

bool CloudDatabase::IsRecordPending() {
    return S().recordPending;
}

bool CloudDatabase::IsWiping() {
    return S().wipeRunning;
}

// Asks for the record first, because ClearCurrentData drops the record but leaves the stored user
// id behind.
std::string CloudDatabase::RecordUser() {
    return Current() ? S().recordUser : std::string();
}

// Stricter than HasLoaded: the player must be signed in, no load may be pending, and the record
// must be that player's. The retry after a failed load and OverrideCurrentSaveData depend on this.
bool CloudDatabase::IsRecordCurrent() {
    return providers::Provider<IDevice>::Get().IsSignedIn() && Current() && !S().recordPending &&
           S().recordUser == providers::Provider<IDevice>::Get().UserId();
}

std::string CloudDatabase::GetMainDeviceIdentifier() {
    auto& data = Current();
    return data ? data->DeviceIdentifier : std::string();
}

// ---- load ----

void CloudDatabase::Load() {
    auto& s = S();
    const std::string user = SignedInUser();
    if (s.saving) {
        // The write in flight may still carry the held record; the load runs once it has
        // been answered, so that the signed-in player's record is never skipped.
        Log::Info("Cloud load waits for the cloud write in flight");
        s.loadAfterWrite = true;
        return;
    }
    // A running load of the same player is not started again within 10 s; one started for
    // another player (or while signed out) is replaced.
    if (s.loading && s.loadUser == user && engine::Time::time() - s.loadTime < 10.0f) return;
    if (s.wipeRunning) {
        // The saved games are being deleted for a new game: loading now could read the old
        // saved game back, so the load runs once the deletions have been answered.
        Log::Info("Cloud load waits for the deletion of the saved games");
        s.loadAfterWipe = true;
        return;
    }
    // This load takes the place of the scheduled retry; left alive, the timer could start a second
    // one later.
    if (s.retryTimer) {
        engine::DelayedCalls::Kill(s.retryTimer);
        s.retryTimer = 0;
    }
    s.loading = true;
    // From here until the load is answered Save refuses, so the record held so far cannot
    // overwrite a saved game that is still being read.
    s.recordPending = true;
    s.loadUser = user;
    // Identifies this load in every later callback. If load 4 is replaced by load 5, an answer
    // carrying 4 no longer matches loadRequest and is dropped.
    const std::uint64_t request = ++s.loadRequest;
    s.loadTime = engine::Time::time();
    ShowSaving(true);
    if (providers::Provider<IDevice>::Get().DeviceIdentifier().empty()) {
        Log::Info("qv_interstitial UniqueIdentfier has not been set yet!");
        // Load can pass here many times before the identifier is known; the flag keeps the handler
        // from being added more than once. The load itself goes on without the identifier.
        if (!s.identifierHandlerAdded) {
            s.identifierHandlerAdded = true;
            providers::Provider<IDevice>::Get().AddDeviceIdentifierSetHandler(Load);
        }
    }
    if (!providers::Provider<IDevice>::Get().IsSignedIn()) {
        Log::Info("Social user not authenticated, aborting Cloud load");
        OnDataLoaded.Invoke();
        if (request != S().loadRequest) return;  // a listener started another load
    }
    Log::Info("Database Load called");
    Instance()->cloudData().Load(kSaveName,
                                 [request](std::shared_ptr<SaveInfo> record, CloudLoadStatus st) {
                                     SaveFileLoaded(request, std::move(record), st);
                                 });
}

void CloudDatabase::SaveFileLoaded(std::uint64_t request, std::shared_ptr<SaveInfo> record,
                                   CloudLoadStatus status) {
    // The number rejects answers of replaced loads; the loading flag also rejects a second answer
    // to a load that has already finished.
    if (request != S().loadRequest || !S().loading) return;  // a newer load took over
    if (status == CloudLoadStatus::Found && record) {
        Log::Info("Cloud Data found");
        SecurePlayerPrefs::GetSaveData();
        OnSaveLoaded(std::move(record), true);
        return;
    }
    // Only a definite NoData may go on to the fallback, which can end in a new empty record. A
    // read error, an undecodable save or a Found without a record goes to LoadFailed instead, so
    // that no fresh record is later written over an existing saved game.
    if (status != CloudLoadStatus::NoData) return LoadFailed(status);
    Log::Info("No save file found, trying to load save file based on device ID");
    // The load stays marked as running during this pause, with the same request number. Another
    // load may start meanwhile, which is why the check is made again inside.
    engine::DelayedCalls::CallAfterRealtime(0.1f, [request] {
        if (request != S().loadRequest || !S().loading) return;
        const std::string device = providers::Provider<IDevice>::Get().DeviceIdentifier();
        if (device.empty()) {
            // Without a device identifier there is no saved game named by it.
            OldSaveFileLoaded(request, nullptr, CloudLoadStatus::NoData);
            return;
        }
        // Second and last attempt: the saved game named by the device identifier, the name
        // SaveLocalDataToSeperateSave writes to.
        Instance()->cloudData().Load(
            device, [request](std::shared_ptr<SaveInfo> record, CloudLoadStatus st) {
                OldSaveFileLoaded(request, std::move(record), st);
            });
    });
}

void CloudDatabase::OldSaveFileLoaded(std::uint64_t request, std::shared_ptr<SaveInfo> record,
                                      CloudLoadStatus status) {
    if (request != S().loadRequest || !S().loading) return;
    // At this stage NoData is a valid end: neither name has a saved game, and OnSaveLoaded gets a
    // null record, for which it creates a new one if the player is signed in.
    if (status != CloudLoadStatus::Found && status != CloudLoadStatus::NoData)
        return LoadFailed(status);
    SecurePlayerPrefs::ForceSetSocialID();
    OnSaveLoaded(status == CloudLoadStatus::Found ? std::move(record) : nullptr, true);
}

// Common end of every load that was not a failure. It settles whose record is held, installs it
// and tells the listeners. A null record means that no saved game exists, not that reading it
// failed.
void CloudDatabase::OnSaveLoaded(std::shared_ptr<SaveInfo> record, bool success) {
    auto& s = S();
    Log::Info("Database Load executed");
    const bool signedIn = providers::Provider<IDevice>::Get().IsSignedIn();
    const std::string user = SignedInUser();
    if (signedIn && user != s.loadUser) {
        // Loaded for another player (or while signed out): not this player's saved game.
        Log::Info("The cloud load answered for another account; loading again");
        // Cleared before the call because Load may only postpone itself behind a write or wipe,
        // and would then leave this finished load marked as running.
        s.loading = false;
        ShowSaving(false);
        Load();
        return;
    }
    if (signedIn && s.wipedRecordHeld && s.wipeUser == user && Current()) {
        // A new game whose record has not reached the saved games yet: what the load found
        // is the old game the wipe was deleting, or nothing.
        Log::Info("Keeping the new game's cloud record over the loaded saved game");
        record = Current();
    } else {
        s.wipedRecordHeld = false;
    }
    // While signed out the null stays, so no record is held and Save has nothing to write.
    if (!record && signedIn) {
        Log::Info("Creating new cloud save file");
        record = SaveInfo::Create();
    }
    // Record, owner and pending flag are set before OnDataLoaded, so listeners already read the
    // new values and IsRecordCurrent answers for the new record.
    Instance()->currentData = std::move(record);
    s.recordUser = Instance()->currentData ? user : std::string();
    s.recordPending = false;
    Instance()->loadComplete = success;
    OnDataLoaded.Invoke();
    ShowSaving(false);
    // Save requires this flag, and a load that ends while signed out does not set it.
    if (signedIn) S().hasLoaded = true;
    // Cleared only after the listeners have run, so a Load they call for the same player within
    // the 10 seconds counts as a repeat and is ignored.
    S().loading = false;
    Log::Info(std::string("=================== On Cloud Data Loaded: ") + BoolText(success) +
              " and localUsers authenticated: " + BoolText(signedIn) + "  ====================");
}

// Ends a load whose result is unknown. Unlike the NoData path it creates no record: it drops the
// held one, tells the listeners and, for a signed-in player, schedules another attempt.
void CloudDatabase::LoadFailed(CloudLoadStatus status) {
    auto& s = S();
    const std::string user = SignedInUser();
    if (!user.empty() && user != s.loadUser) {
        // Failed for another player (or while signed out): load for this one.
        s.loading = false;
        ShowSaving(false);
        Load();
        return;
    }
    // After a wipe the new game's record in memory is the valid one whatever the service says, so
    // the failed read ends like a successful load and the record stays.
    if (!user.empty() && s.wipedRecordHeld && s.wipeUser == user && Current()) {
        OnSaveLoaded(Current(), true);
        return;
    }
    Log::Warning(std::string("The saved game could not be ") +
                 (status == CloudLoadStatus::Undecodable ? "decoded" : "loaded") +
                 "; no cloud record is held and the load is tried again later");
    // Whatever the saved game holds stays untouched: without a record no write reaches it.
    Instance()->currentData = nullptr;
    s.wipedRecordHeld = false;
    s.recordUser.clear();
    s.recordPending = false;
    // Remembered because a listener of OnDataLoaded may call Load. That load would then own the
    // loading flag, and clearing it or adding a retry here would disturb it.
    const std::uint64_t request = s.loadRequest;
    OnDataLoaded.Invoke();
    ShowSaving(false);
    if (request != S().loadRequest) return;  // a listener started another load
    S().loading = false;
    if (user.empty()) return;
    // The retry runs only if the same player is still signed in and no other load has brought a
    // current record in the meantime.
    S().retryTimer = engine::DelayedCalls::CallAfterRealtime(kLoadRetrySeconds, [user] {
        S().retryTimer = 0;
        if (SignedInUser() == user && !IsRecordCurrent()) Load();
    });
}

// ---- save ----

void CloudDatabase::WhenWriteAnswered(std::function<void()> action) {
    // There is one slot: a later action replaces an earlier one that has not run. It runs after
    // the next answered write, failed or timed out ones included; with no write in flight it waits
    // for one.
    S().afterWrite = std::move(action);
}

// Writes the held record under kSaveName. Each refusal calls Saved(false) before returning and
// leaves the record unchanged; once the checks are passed, the result arrives through
// WriteAnswered, from the service or from the time-out.
void CloudDatabase::Save(std::function<void(bool)> Saved) {
    auto refuse = [&Saved] {
        if (Saved) Saved(false);
    };
    auto& s = S();
    CloudDatabase* db = Instance();
    if (!db || !db->initialized) {
        Log::Error("Cloud database instance is null");
        return refuse();
    }
    if (!providers::Provider<IDevice>::Get().IsSignedIn()) {
        Log::Warning("User is not authenticated, save aborted");
        return refuse();
    }
    if (!db->currentData) {
        Log::Warning("Current data is empty, call the Load() function first?");
        return refuse();
    }
    // One write at a time, and none before a signed-in load has finished or while another one is
    // pending; otherwise a record that does not reflect the saved game could replace it.
    if (s.saving || !s.hasLoaded || s.recordPending) return refuse();
    if (s.recordUser != providers::Provider<IDevice>::Get().UserId()) {
        Log::Warning("The cloud record belongs to another account, save aborted");
        return refuse();
    }
    if (s.wipeRunning) {
        Log::Info("The saved games are being deleted, save aborted");
        return refuse();
    }

    // Set before anything is sent, because both callbacks below treat a cleared flag as a write
    // that is already over.
    s.saving = true;
    const std::uint64_t request = ++s.writeRequest;
    auto& data = *db->currentData;
    const float now = engine::Time::realtimeSinceStartup();
    // Adds the real time since the last save that got this far: with lastSaveTime at 100 and now
    // at 160, the total grows by 60 seconds. It is counted in memory at once, so a write that
    // fails loses none of it and the next one does not add it twice.
    data.TotalTimePlayed = data.TotalTimePlayed +
                           engine::TimeSpan::FromSeconds(static_cast<double>(now - s.lastSaveTime));
    data.SaveVersion = SecurePlayerPrefs::CurrentSaveVersion;
    s.lastSaveTime = now;
    const std::string device = providers::Provider<IDevice>::Get().DeviceIdentifier();
    Log::Info("Total cloud time played is now: " + NumberText(data.TotalTimePlayed.TotalSeconds()));
    Log::Info("Main Identifier is: " + save_detail::LoggedIdentifier(data.DeviceIdentifier));
    Log::Info("Current Identifier is: " + save_detail::LoggedIdentifier(device));
    // The first device to save a record becomes its main device; later saves from other devices
    // leave the identifier as it is.
    if (data.DeviceIdentifier.empty()) {
        Log::Info("Setting this device as the main device!");
        data.DeviceIdentifier = device;
    }
    // Counts attempts rather than successes, as it goes up before the answer is known.
    ++data.Count;
    ShowSaving(true);
    // A second owner of the same record, not a copy. It keeps the record alive until the answer
    // and lets WriteAnswered tell whether that record is still the held one.
    std::shared_ptr<SaveInfo> written = db->currentData;
    // The write's own time-out: an answer that never comes fails the write, and the answer of
    // a write that timed out (or of an older one) is ignored.
    s.writeTimer =
        engine::DelayedCalls::CallAfterRealtime(kWriteTimeoutSeconds, [request, written, Saved] {
            if (request != S().writeRequest || !S().saving) return;
            S().writeTimer = 0;
            Log::Warning("The cloud write was not answered in time; it counts as failed");
            WriteAnswered(false, written, Saved);
        });
    // The timer is already armed at this point, so an answer given during this very call finds it
    // and cancels it.
    db->cloudData().Save(kSaveName, written, [request, written, Saved](bool flag) {
        if (request != S().writeRequest || !S().saving) {
            Log::Info("Ignoring the late answer of an earlier cloud write");
            return;
        }
        WriteAnswered(flag, written, Saved);
    });
}

// Single end of a write, for an answer as well as a time-out. The order counts: state first, then
// DataSaved, then the caller's Saved, then a postponed load and last the waiting action.
void CloudDatabase::WriteAnswered(bool flag, const std::shared_ptr<SaveInfo>& written,
                                  const std::function<void(bool)>& Saved) {
    auto& s = S();
    // On a time-out the timer's own callback has already zeroed the id, so a timer is cancelled
    // here only when the service answered first.
    if (s.writeTimer) {
        engine::DelayedCalls::Kill(s.writeTimer);
        s.writeTimer = 0;
    }
    if (CloudDatabase* self = Instance()) {
        self->savedSuccess = flag;
        // The new game's record is in the saved game now: loads may replace it again.
        if (flag && written == self->currentData) s.wipedRecordHeld = false;
    }
    if (!DataSaved.Empty()) {
        // The copy is called after the original has been cleared, so a listener that subscribes
        // again during the call is kept for the next write instead of being wiped.
        auto once = DataSaved;
        DataSaved.Clear();
        once.Invoke(flag);
    }
    ShowSaving(false);
    // Cleared after DataSaved but before Saved: a Save called from a DataSaved listener is still
    // refused, while one called from Saved can start.
    s.saving = false;
    if (Saved) Saved(flag);
    Log::Info(std::string("===================Saved data to cloud ") + BoolText(flag) +
              "====================");
    if (S().loadAfterWrite) {
        // Reset before the call, because Saved may have started a new write; Load then sets the
        // flag again and waits for that one.
        S().loadAfterWrite = false;
        Load();
    }
    if (S().afterWrite) {
        // Taken out of the slot before it runs, so the action can register a follow-up without
        // having it erased.
        auto next = std::move(S().afterWrite);
        S().afterWrite = nullptr;
        next();
    }
}

// ---- values ----

void CloudDatabase::SetData(const std::string& key, std::vector<std::uint8_t> bytes, DataType tag) {
    // All typed setters end here. A value is dropped with only a log line if nobody is signed in,
    // no record is held or the record is another account's; nothing reaches the service until
    // Save.
    if (!providers::Provider<IDevice>::Get().IsSignedIn()) {
        Log::Info("Local user is not authenticated, aborting SetData");
        return;
    }
    auto& data = Current();
    if (!data) {
        Log::Info("Current data is null, aborting SetData");
        return;
    }
    if (!RecordOfThisUser()) {
        Log::Info("Current data belongs to another account, aborting SetData");
        return;
    }
    // Creates the entry or reuses it, so a key has one value and one tag: storing a string under a
    // key that held an int replaces the int.
    DataInfo& info = data->Savedata[key];
    info.DataType = tag;
    info.value = std::move(bytes);
}

void CloudDatabase::SetInt(const std::string& key, int value) {
    SetData(key, LittleEndian<std::int32_t>(value), DataType::Int);
}
void CloudDatabase::SetLong(const std::string& key, std::int64_t value) {
    // Shares the tag with SetInt, and the 8-byte length is what marks a long.
    SetData(key, LittleEndian<std::int64_t>(value), DataType::Int);
}
void CloudDatabase::SetFloat(const std::string& key, float value) {
    SetData(key, LittleEndian<float>(value), DataType::Float);
}
void CloudDatabase::SetString(const std::string& key, const std::string& value) {
    // UTF-8: ASCII text keeps its one byte per character, other characters survive.
    std::string text = save_detail::ValidUtf8(value);
    // Stored without a terminator; GetString takes the length from the size of the byte vector.
    SetData(key, std::vector<std::uint8_t>(text.begin(), text.end()), DataType::String);
}
void CloudDatabase::SetBool(const std::string& key, bool value) {
    SetData(key, {static_cast<std::uint8_t>(value ? 1 : 0)}, DataType::Boolean);
}
// A null object is stored as an entry with no bytes, which GetObject reads back as null. If
// serialization throws, the method returns before SetData, so the earlier value of the key stays.
void CloudDatabase::SetObject(const std::string& key, const engine::serial::Boxed& value) {
    std::vector<std::uint8_t> bytes;
    if (value) {
        try {
            bytes = engine::serial::nrbf::WriteNrbf(value);
        } catch (const std::exception& e) {
            Log::Error("Cloud object \"" + key + "\" could not be written: " + e.what());
            return;
        }
    }
    SetData(key, std::move(bytes), DataType::Object);
}
void CloudDatabase::SetByteArray(const std::string& key, const std::vector<std::uint8_t>& value) {
    SetData(key, value, DataType::ByteArray);
}

// Common lookup of the typed getters. A missing key, a different tag and a record of another
// account all give null, so the getters fall back to their default. The pointer leads into the
// record and is meant for immediate use.
const DataInfo* CloudDatabase::Find(const std::string& key, DataType tag) {
    auto& data = Current();
    if (!data || !RecordOfThisUser()) return nullptr;
    const DataInfo* info = data->Savedata.Find(key);
    return info && info->DataType == tag ? info : nullptr;
}

int CloudDatabase::GetInt(const std::string& key, int defaultValue, bool debug) {
    const DataInfo* info = Find(key, DataType::Int);
    // Accepts a long's 8 bytes as well and returns its low half: 4294967301, which is 2^32 + 5,
    // reads as 5.
    if (info && info->value.size() >= 4) {
        int value = FromLittleEndian<std::int32_t>(info->value);
        if (debug) Log::Info("Returning: " + key + " with value: " + std::to_string(value));
        return value;
    }
    if (debug)
        Log::Info("Cannot find: " + key +
                  ", setting to defaultvalue: " + std::to_string(defaultValue));
    return defaultValue;
}

std::int64_t CloudDatabase::GetLong(const std::string& key, std::int64_t defaultValue) {
    const DataInfo* info = Find(key, DataType::Int);
    // An entry written by SetInt has only 4 bytes, so it gives the default here and is not
    // widened.
    return info && info->value.size() >= 8 ? FromLittleEndian<std::int64_t>(info->value)
                                           : defaultValue;
}

float CloudDatabase::GetFloat(const std::string& key, float defaultValue) {
    const DataInfo* info = Find(key, DataType::Float);
    return info && info->value.size() >= 4 ? FromLittleEndian<float>(info->value) : defaultValue;
}

std::string CloudDatabase::GetString(const std::string& key, const std::string& defaultValue) {
    const DataInfo* info = Find(key, DataType::String);
    if (!info) return defaultValue;
    // Cleaned up on reading as well, since the bytes may come from a loaded record that SetString
    // did not write.
    return save_detail::ValidUtf8(
        std::string_view(reinterpret_cast<const char*>(info->value.data()), info->value.size()));
}

bool CloudDatabase::GetBool(const std::string& key, bool defaultValue) {
    const DataInfo* info = Find(key, DataType::Boolean);
    return info && !info->value.empty() ? info->value[0] != 0 : defaultValue;
}

engine::serial::Boxed CloudDatabase::GetObject(const std::string& key) {
    const DataInfo* info = Find(key, DataType::Object);
    if (!info || info->value.empty()) return nullptr;
    // Only the registered record types decode; anything else reads as none.
    auto read = engine::serial::ReadKnownNrbf(info->value);
    // A decoding failure leaves the entry in the record, so its bytes are still part of the next
    // write.
    if (!read.Ok()) {
        Log::Warning("Cloud object \"" + key + "\" does not decode: " + read.error);
        return nullptr;
    }
    return read.root;
}

std::vector<std::uint8_t> CloudDatabase::GetByteArray(const std::string& key) {
    const DataInfo* info = Find(key, DataType::ByteArray);
    return info ? info->value : std::vector<std::uint8_t>();
}

// Tells only that the key exists; a typed getter can still return its default if the tag differs.
bool CloudDatabase::ContainsKey(const std::string& key) {
    auto& data = Current();
    return data && data->Savedata.ContainsKey(key);
}

bool CloudDatabase::Clear(const std::string& key) {
    auto& data = Current();
    return data && data->Savedata.Remove(key);
}

void CloudDatabase::ClearAll() {
    if (auto& data = Current()) data->Savedata.Clear();
}

void CloudDatabase::DeleteKey(const std::string& key) {
    if (auto& data = Current()) data->Savedata.Remove(key);
}

void CloudDatabase::ClearCurrentData() {
    // Drops the record without touching the saved game. Save refuses until a load, a wipe or a
    // takeover puts a record in place again.
    Current() = nullptr;
}

std::shared_ptr<SaveInfo> CloudDatabase::GetSaveData() {
    // Hands out the live record, not a copy, so changes made through it go into the next write.
    return Current();
}

int CloudDatabase::GetCurrentVersion(int fallback) {
    auto& data = Current();
    return data ? data->SaveVersion : fallback;
}

void CloudDatabase::SetCurrentVersion(int version) {
    // Holds until the next Save that passes its checks, which sets the version to
    // SecurePlayerPrefs::CurrentSaveVersion.
    if (auto& data = Current()) data->SaveVersion = version;
}

double CloudDatabase::GetTimePlayedInSeconds() {
    auto& data = Current();
    // -1 stands for no record, as opposed to 0 for a record without play time.
    return data ? data->TotalTimePlayed.TotalSeconds() : -1.0;
}

void CloudDatabase::SetTimePlayed(double seconds) {
    if (auto& data = Current()) data->TotalTimePlayed = engine::TimeSpan::FromSeconds(seconds);
}

// ---- copies, takeover, listing ----

void CloudDatabase::SaveCloudDataToLocal() {
    // Copies the pointer instead of binding a reference, so the record being walked stays alive
    // even if the held one is replaced during the loop.
    auto data = Current();
    if (!data) return;
    for (const auto& [key, info] : data->Savedata) {
        switch (info.DataType) {
            case DataType::Object:
                SecurePlayerPrefs::SetObjectLocal(key, GetObject(key));
                break;
            case DataType::Float:
                SecurePlayerPrefs::SetFloatLocal(key, GetFloat(key, 0.0f));
                break;
            // A value stored with SetLong has 8 bytes and goes to the local longs; one stored with
            // SetInt has 4 and goes to the local ints.
            case DataType::Int:
                // Longs share the tag with ints and differ in length: an 8-byte entry is the
                // local long of its key, not an int of its low half.
                if (info.value.size() >= 8)
                    SecurePlayerPrefs::SetLongLocal(key, GetLong(key, 0));
                else
                    SecurePlayerPrefs::SetIntLocal(key, GetInt(key, 0));
                break;
            case DataType::String:
                SecurePlayerPrefs::SetStringLocal(key, GetString(key, std::string()));
                break;
            case DataType::Boolean:
                // Booleans are kept locally as the ints 1 and 0.
                SecurePlayerPrefs::SetIntLocal(key, GetBool(key, false) ? 1 : 0);
                break;
            default:
                // Byte arrays and unknown tags have no place in the local store; the rest of
                // the record is copied all the same.
                Log::Warning("Cloud value \"" + key + "\" has the tag " +
                             std::to_string(static_cast<int>(info.DataType)) +
                             ", which the local store does not keep; skipped");
                break;
        }
    }
    SecurePlayerPrefs::SetCurrentVersion(data->SaveVersion);
}

// Loads the saved game called name and makes it the held record. The change is in memory only; the
// next Save writes it under kSaveName. A refusal or failed load answers false and keeps the
// current record.
void CloudDatabase::OverrideCurrentSaveData(const std::string& name,
                                            std::function<void(bool)> dataLoaded) {
    // Kept alive by the callback as well, so that comparing it with Current() shows reliably
    // whether the record was replaced while the load ran.
    auto previous = Current();
    if (!previous || !IsRecordCurrent()) {
        Log::Warning("Override current save called without a cloud record");
        if (dataLoaded) dataLoaded(false);
        return;
    }
    const engine::TimeSpan total = previous->TotalTimePlayed;
    const std::string user = S().recordUser;
    Log::Info("Override current save called");
    Instance()->cloudData().Load(
        name, [previous, total, user, dataLoaded](std::shared_ptr<SaveInfo> record,
                                                  CloudLoadStatus status) {
            // Taken over only for the player who asked, in place of the record they saw.
            if (status != CloudLoadStatus::Found || !record || Current() != previous ||
                !IsRecordCurrent() || S().recordUser != user) {
                if (dataLoaded) dataLoaded(false);
                return;
            }
            record->TotalTimePlayed = total + previous->TotalTimePlayed;
            Instance()->currentData = record;
            // The player's choice ends the protection of a new game's record, so later loads may
            // replace this one.
            S().wipedRecordHeld = false;
            OnDataLoaded.Invoke();
            OnDataReloaded.Invoke();
            if (dataLoaded) dataLoaded(true);
        });
}

void CloudDatabase::GetAvailableSaves(
    std::function<void(const std::vector<SaveMeta>&)> availableSaves) {
    Log::Info("CloudDatabase: Get Available saves");
    Instance()->cloudData().GetAvailableSaves(std::move(availableSaves));
}

void CloudDatabase::OpenSaveFile(const SaveMeta& meta,
                                 std::function<void(const std::vector<std::uint8_t>&)> onLoaded) {
    Instance()->cloudData().OpenSavedGame(meta, std::move(onLoaded));
}

// Starts a new game: empties the record in memory at once, then lists the saved games and deletes
// them one after another through DeleteNext. While this runs Save refuses and Load is postponed
// until WipeFinished.
void CloudDatabase::DeleteGameData(std::function<void(bool)> deleted) {
    auto& s = S();
    auto& data = Current();
    const std::string user = SignedInUser();
    // The player's own record is emptied in place and keeps its version, play time and device
    // identifier. A missing record or one of another account is replaced by a new one, so the
    // other player's values are not touched.
    if (data && RecordOfThisUser())
        data->Savedata.Clear();
    else
        data = SaveInfo::Create();
    s.wipeUser = user;
    s.wipedRecordHeld = false;
    if (!user.empty()) {
        // The emptied record is the player's new game: until it has been written, no load
        // brings the old saved game back over it.
        s.recordUser = user;
        s.wipedRecordHeld = true;
    }
    Log::Info("Ulvo: Deleting game data...");
    auto result = std::make_shared<bool>(false);
    s.wipeRunning = true;
    // Raising the step here also cuts off a wipe that is still running: its outstanding answers
    // carry an older number and are ignored.
    StartWipeStep();
    const std::uint64_t step = s.wipeStep;
    // The saved game in use and the one named by this device go as well when the listing
    // fails or leaves them out.
    auto names = std::make_shared<std::vector<std::string>>();
    names->push_back(kSaveName);
    if (!providers::Provider<IDevice>::Get().DeviceIdentifier().empty())
        names->push_back(providers::Provider<IDevice>::Get().DeviceIdentifier());
    auto listed = [step, names, result](const std::vector<SaveMeta>& saves) {
        if (step != S().wipeStep || !S().wipeRunning) return;
        for (const SaveMeta& meta : saves) {
            Log::Info("Save found: " + save_detail::LoggedSaveName(meta.NameOrEmpty()) +
                      " for device: " + meta.DeviceModelName +
                      " with playtime: " + meta.TotalPlayedTime.ToString());
            if (std::find(names->begin(), names->end(), meta.NameOrEmpty()) == names->end())
                names->push_back(meta.NameOrEmpty());
        }
        // One deletion at a time, so that each answer belongs to its own saved game and the
        // wipe ends only when the last one has been answered (or has timed out).
        DeleteNext(names, 0, result);
    };
    // Armed before the listing is asked for, so an immediate answer can cancel it through
    // DeleteNext. On a time-out an empty list is passed on, and the names known beforehand are
    // still deleted.
    S().wipeTimer = engine::DelayedCalls::CallAfterRealtime(kWipeStepTimeoutSeconds, [listed] {
        S().wipeTimer = 0;
        Log::Warning("The list of saved games was not answered in time");
        listed({});
    });
    Instance()->cloudData().GetAvailableSaves(listed);
    if (deleted) deleted(*result);
}

// Opens the next stage of the wipe. The new number makes answers to the previous stage stale, and
// its timer is cancelled, so one stage cannot advance the wipe twice.
void CloudDatabase::StartWipeStep() {
    auto& s = S();
    ++s.wipeStep;
    if (s.wipeTimer) {
        engine::DelayedCalls::Kill(s.wipeTimer);
        s.wipeTimer = 0;
    }
}

// Deletes the name at index and calls itself with the next index from the answer or the time-out.
// A failed deletion does not stop the chain; it ends past the last name or when the account
// changes.
void CloudDatabase::DeleteNext(std::shared_ptr<std::vector<std::string>> names, std::size_t index,
                               std::shared_ptr<bool> result) {
    // Comes before the end check, so the last deletion's timer is cancelled too and cannot fire
    // after the wipe is over.
    StartWipeStep();
    if (index >= names->size()) return WipeFinished();
    if (SignedInUser() != S().wipeUser) {
        // Another account signed in meanwhile: its saved games are not this wipe's to delete.
        Log::Warning("The account changed; the deletion of the saved games stops");
        return WipeFinished();
    }
    const std::uint64_t step = S().wipeStep;
    const std::string name = (*names)[index];
    auto answered = [step, names, index, result, name](bool ok) {
        if (step != S().wipeStep || !S().wipeRunning) return;  // timed out already
        Log::Info("Deleted save data named '" + save_detail::LoggedSaveName(name) +
                  "' result: " + BoolText(ok));
        *result = ok;
        DeleteNext(names, index + 1, result);
    };
    // A missing answer counts as a failed deletion and the chain goes on, so one silent request
    // cannot block loads and saves for good.
    S().wipeTimer = engine::DelayedCalls::CallAfterRealtime(kWipeStepTimeoutSeconds, [answered] {
        S().wipeTimer = 0;
        Log::Warning("A deletion of a saved game was not answered in time");
        answered(false);
    });
    Instance()->cloudData().Delete(name, answered);
}

void CloudDatabase::WipeFinished() {
    auto& s = S();
    // Cleared before the postponed Load, which would otherwise see a running wipe and postpone
    // itself again.
    s.wipeRunning = false;
    if (s.loadAfterWipe) {
        s.loadAfterWipe = false;
        Load();
    }
}

// ---- helpers without callers in the game ----

void CloudDatabase::CheckForNewSaveData(std::function<void(const std::string&)> callBack) {
    auto found = std::make_shared<std::string>();
    auto answered = std::make_shared<bool>(false);
    Instance()->cloudData().GetAvailableSaves(
        [found, answered](const std::vector<SaveMeta>& saves) {
            auto& data = Current();
            engine::TimeSpan best = data ? data->TotalTimePlayed : engine::TimeSpan();
            // Looks for the longest play time strictly above the held record's: with 100 seconds
            // held and saves of 90, 120 and 150, the last one is found. An equal time does not
            // count as newer.
            for (const SaveMeta& meta : saves) {
                if (meta.TotalPlayedTime > best) {
                    best = meta.TotalPlayedTime;
                    *found = meta.NameOrEmpty();
                }
            }
            *answered = true;
        });
    if (*answered && !found->empty() && callBack) callBack(*found);
}

bool CloudDatabase::ComparePlayTimeWithLocalData(const std::shared_ptr<SaveInfo>& remote,
                                                 const std::shared_ptr<SaveInfo>& local,
                                                 std::shared_ptr<SaveInfo>& upToDateData) {
    // Cleared first, so the output must not be the same variable that is passed as remote or
    // local.
    upToDateData = nullptr;
    // Picks the longest play time, skipping null records and those without play time. Only a
    // strictly longer time wins, so ties go to the earlier candidate: remote 50, local 50 and
    // current 40 give remote.
    for (const auto& candidate : {remote, local, currentData}) {
        if (!candidate || candidate->TotalTimePlayed <= engine::TimeSpan()) continue;
        if (!upToDateData || candidate->TotalTimePlayed > upToDateData->TotalTimePlayed)
            upToDateData = candidate;
    }
    // The result is false only if remote was chosen. If no candidate qualifies, the output is a
    // new empty record and the result is true.
    const bool remoteChosen = upToDateData && upToDateData == remote;
    if (!upToDateData) upToDateData = SaveInfo::Create();
    return !remoteChosen;
}

// Builds a separate record from local values and writes it under the device identifier, where a
// later load looks if kSaveName has no data. It goes straight to the service, so the held record,
// the checks of Save and its time-out are not involved.
void CloudDatabase::SaveLocalDataToSeperateSave(const SecurePlayerPrefs::SaveData& saveData) {
    Log::Info("Saving local data to seperate save!");
    auto record = SaveInfo::Create();
    auto add = [&record](const std::string& key, std::vector<std::uint8_t> bytes, DataType tag) {
        // The order of the four loops matters only for a key present in more than one of the value
        // sets.
        record->Savedata.TryAdd(key, DataInfo{tag, std::move(bytes)});
    };
    for (const auto& [key, value] : saveData.IntValues)
        add(key, LittleEndian<std::int32_t>(value), DataType::Int);
    for (const auto& [key, value] : saveData.FloatValues)
        add(key, LittleEndian<float>(value), DataType::Float);
    for (const auto& [key, value] : saveData.StringValues) {
        std::string text = save_detail::ValidUtf8(value);
        add(key, std::vector<std::uint8_t>(text.begin(), text.end()), DataType::String);
    }
    // Longs get the Int tag here too, in 8 bytes, so GetLong and SaveCloudDataToLocal recognize
    // them by length.
    for (const auto& [key, value] : saveData.LongValues)
        add(key, LittleEndian<std::int64_t>(value), DataType::Int);
    record->TotalTimePlayed = engine::TimeSpan::FromSeconds(saveData.TimePlayed);
    Instance()->cloudData().Save(
        providers::Provider<IDevice>::Get().DeviceIdentifier(), record, [](bool ok) {
            Log::Info(std::string("===================Saved data to new cloud save") +
                      BoolText(ok) + "====================");
        });
}

void CloudDatabase::ResetForTests() {
    // The old object is destroyed before the instance pointer is cleared; then listeners and
    // shared state go, so no request number, flag or subscription carries over into the next run.
    if (CloudDatabase* db = UnSafeInstance(); engine::IsAlive(db)) {
        engine::Object::DestroyImmediate(db->gameObject());
    }
    SetUnSafeInstance(nullptr);
    OnDataLoaded.Clear();
    OnDataReloaded.Clear();
    DataSaved.Clear();
    save_detail::ResetCloudState();
}

}  // namespace Quorvale::Cloud
