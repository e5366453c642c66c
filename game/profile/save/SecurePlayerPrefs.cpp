#include "game/profile/save/SecurePlayerPrefs.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/StaticAreas.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/api/IShop.h"
#include "game/profile/IDevice.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/CloudDatabase.h"
#include "game/profile/save/MigrationManager.h"
#include "game/profile/save/SaveHelpers.h"
#include "game/profile/save/SaveState.h"
#include "game/profile/save/SaveTypes.h"
#include "game/profile/social/SocialManager.h"

using engine::Log;
using Quorvale::Cloud::CloudDatabase;
using Quorvale::Cloud::DataType;
using save_detail::BoolText;
using save_detail::NumberText;

engine::Event<> SecurePlayerPrefs::OnDataLoaded;
engine::Event<> SecurePlayerPrefs::OnDeleteAllSaveData;
SALTREIGN_RESET_STATIC_IN(Events, SecurePlayerPrefs::OnDataLoaded,
                          SecurePlayerPrefs::ResetForTests());
SALTREIGN_RESET_STATIC_IN(Events, SecurePlayerPrefs::OnDeleteAllSaveData,
                          SecurePlayerPrefs::ResetForTests());
// The store's next run, before what reads from it once a run (the same area) starts again.
SALTREIGN_RESTART_WITH_IN(Events, "save store", SecurePlayerPrefs::ResetForTests());

namespace {

save_detail::StoreState& St() {
    return save_detail::State().store;
}

// The owner key of the store's own listeners.
const int kListenerKey = 0;

// The cloud record wins reads only while it is the record writes reach: after a sign-out
// the local values are the current ones, and so they are while a load (after a sign-in) is
// bringing in the record that replaces the held one, or while the held record is another
// account's.
bool CloudReadable() {
    return CloudDatabase::IsRecordCurrent();
}

}  // namespace

std::string SecurePlayerPrefs::EXTERNAL_DATA_PATH() {
    return engine::Paths::FilesDir().string();
}

std::string SecurePlayerPrefs::SaveFilePath() {
    return (engine::Paths::FilesDir() / kFileName).string();
}

std::string SecurePlayerPrefs::AccountFilePath(const std::string& socialId) {
    const std::filesystem::path name(kFileName);
    return (engine::Paths::FilesDir() /
            (name.stem().string() + "." + engine::Paths::FileNamePart(socialId) +
             name.extension().string()))
        .string();
}

void SecurePlayerPrefs::Init() {
    RegisterSaveTypes();
    CloudDatabase::OnDataLoaded.Add(&kListenerKey, [] { CloudDataLoaded(); });
    // Every sign-out rewrites the store for the signed-out player (once, however often the
    // store is set up).
    Quorvale::SocialPlatforms::SocialManager::OnLogOut.RemoveAll(&kListenerKey);
    Quorvale::SocialPlatforms::SocialManager::OnLogOut.Add(&kListenerKey, [] { LogOut(); });
}

std::shared_ptr<SecurePlayerPrefs::SaveData> SecurePlayerPrefs::saveData() {
    if (!St().sd) Load(false);
    if (!St().sd) Log::Error("Something went horribly wrong when loading save data");
    return St().sd;
}

std::shared_ptr<SecurePlayerPrefs::SaveData> SecurePlayerPrefs::GetSaveData() {
    return saveData();
}

bool SecurePlayerPrefs::HeldRecordOfAnotherAccount() {
    return St().sd && providers::Provider<IDevice>::Get().IsSignedIn() &&
           !St().sd->SocialID.empty() &&
           St().sd->SocialID != providers::Provider<IDevice>::Get().UserId();
}

void SecurePlayerPrefs::EnsureHeldRecordIsThisAccounts() {
    if (St().loading || !HeldRecordOfAnotherAccount()) return;
    // Read before the sign-in, the record is another account's: it goes back to its file as
    // it is (with what was played signed out), and the file read sets it aside under its
    // owner's name and reads this account's own.
    Log::Info("The held save record belongs to another account; reading the local save again");
    if (!WriteRecord(*St().sd, "SAVE DATA ERROR: ")) {
        // The held record could not be kept: this account starts on a new record, and the
        // file stays its owner's.
        St().sd = std::make_shared<SaveData>();
        St().sd->SocialID = providers::Provider<IDevice>::Get().UserId();
        return;
    }
    St().loading = true;
    ReadLocalFile();
    St().loading = false;
}

void SecurePlayerPrefs::Load(bool forceLoad) {
    Log::Info("Database Load called from SecurePlayerPrefs");
    CloudDatabase::Load();
    if (St().loading) return;
    EnsureHeldRecordIsThisAccounts();
    if (forceLoad || !St().sd) {
        St().loading = true;
        ReadLocalFile();
    }
    Log::Info("=================== On Local Data Loaded ====================");
    St().loading = false;
}

void SecurePlayerPrefs::ReadLocalFile() {
    // The file as the last save left it, not as the writer may still leave it.
    engine::WaitForFileWrites();
    const bool signedIn = providers::Provider<IDevice>::Get().IsSignedIn();
    const std::string userId = providers::Provider<IDevice>::Get().UserId();
    const std::filesystem::path path = SaveFilePath();
    std::error_code ec;
    if (signedIn && !userId.empty() && !std::filesystem::exists(path, ec) &&
        std::filesystem::exists(AccountFilePath(userId), ec)) {
        // This account's own file, kept aside while another account played, comes back.
        std::filesystem::rename(AccountFilePath(userId), path, ec);
        if (ec) Log::Error("The local save of this account could not be restored: " + ec.message());
    }
    if (!std::filesystem::exists(path, ec)) {
        St().sd = std::make_shared<SaveData>();
        Log::Info("Local load failed, setting social ID");
        if (signedIn) St().sd->SocialID = userId;
        return;
    }

    std::string error;
    std::shared_ptr<SaveData> record = ReadRecord(path.string(), error);
    if (!record) {
        Log::Error("Ulvo: LOAD SAVE DATA ERROR, deleting save: " + error);
        KeepUnreadableFileAside();
        St().sd = std::make_shared<SaveData>();
        if (signedIn) St().sd->SocialID = userId;
        return;
    }

    Log::Info("Loading local save file");
    Log::Info(std::string("User authenticated: ") + BoolText(signedIn));
    Log::Info("User id: " + userId);
    Log::Info("save file id: " + record->SocialID);
    Log::Info("Ulvo: loaded local playtime: " + NumberText(record->TimePlayed));
    if (signedIn && !record->SocialID.empty() && record->SocialID != userId) {
        Log::Info("Mismatching social IDs detecting when loading local save!");
        Log::Info("Ulvo: trying to delete local save");
        // The other account's progress is kept under its own name; this account plays on its
        // own file (when one was kept) or a new record, and its saved game decides.
        if (SwapAccountFiles(record->SocialID, userId)) {
            ReadLocalFile();
            return;
        }
    }
    St().sd = record;
}

std::shared_ptr<SecurePlayerPrefs::SaveData> SecurePlayerPrefs::ReadRecord(const std::string& path,
                                                                           std::string& error) {
    const std::optional<std::string> file = engine::ReadWholeFile(path, &error);
    if (!file) {
        if (error.empty()) error = "the save file could not be read";
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes(file->begin(), file->end());
    // The graph is read whatever classes it names: objects of classes this build does not
    // know stay inert data (GetObject answers none for them).
    auto graph = engine::serial::nrbf::ReadNrbf(bytes);
    if (!graph.Ok()) {
        error = graph.error;
        return nullptr;
    }
    if (!graph.root) {
        error = "the save file holds no record";
        return nullptr;
    }
    int failedMembers = 0;
    auto record = engine::serial::Unbox<SaveData>(graph.root, &error, &failedMembers);
    if (record && failedMembers > 0) {
        // The members that did not convert are at their defaults; the next save would write
        // those over the file, so a copy of it as it is stays beside it.
        std::string copyError;
        if (auto kept = engine::CopyFileAside(path, ".damaged", &copyError)) {
            Log::Warning(std::to_string(failedMembers) +
                         " member(s) of the save file did not convert and start at their "
                         "defaults; the file as it was is kept as " +
                         kept->string());
        } else {
            Log::Error("The partly unreadable save file could not be copied aside: " + copyError +
                       "; it is not overwritten");
            error = "it is partly unreadable and could not be copied aside";
            return nullptr;
        }
    }
    return record;
}

bool SecurePlayerPrefs::SwapAccountFiles(const std::string& owner, const std::string& userId) {
    engine::WaitForFileWrites();
    const std::filesystem::path path = SaveFilePath();
    std::error_code ec;
    std::filesystem::path aside = AccountFilePath(owner);
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
        aside = AccountFilePath(owner);
        aside += "." + std::to_string(n);
    }
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        Log::Error("The local save of another account could not be kept aside: " + ec.message());
        return false;
    }
    Log::Info("The local save of another account was kept as " + aside.string());
    const auto mine = AccountFilePath(userId);
    if (std::filesystem::exists(mine, ec)) {
        std::filesystem::rename(mine, path, ec);
        if (ec) {
            Log::Error("The local save of this account could not be restored: " + ec.message());
            // Read no other file: this account starts on a new record, its own stays aside.
            return false;
        }
    }
    return true;
}

bool SecurePlayerPrefs::KeepUnreadableFileAside() {
    engine::WaitForFileWrites();
    const std::filesystem::path path = SaveFilePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        St().unreadableFileInPlace = false;
        return true;
    }
    std::string error;
    const auto aside = engine::MoveFileAside(path, ".unreadable", &error);
    if (!aside) {
        St().unreadableFileInPlace = true;
        Log::Error("The unreadable save file could not be moved aside: " + error);
        return false;
    }
    St().unreadableFileInPlace = false;
    Log::Warning("The unreadable save file was kept as " + aside->string());
    return true;
}

namespace {
std::function<void()>& WriteObserver() {
    static std::function<void()> observer;
    SALTREIGN_RESET_LOCAL(observer, observer = nullptr);
    return observer;
}
}  // namespace

void SecurePlayerPrefs::SetWriteObserverForTests(std::function<void()> observer) {
    WriteObserver() = std::move(observer);
}

bool SecurePlayerPrefs::WriteRecord(const SaveData& record, const char* errorPrefix) {
    // An unreadable file that could not be moved aside yet is never overwritten.
    if (St().unreadableFileInPlace && !KeepUnreadableFileAside()) {
        Log::Error(std::string(errorPrefix) + "the unreadable save file is still in place");
        return false;
    }
    try {
        auto bytes = engine::serial::ToNrbf(record);
        std::error_code ec;
        std::filesystem::create_directories(EXTERNAL_DATA_PATH(), ec);
        std::string error;
        if (!engine::WriteFileAtomically(
                SaveFilePath(),
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                &error)) {
            Log::Error(std::string(errorPrefix) + error);
            return false;
        }
        if (WriteObserver()) WriteObserver()();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string(errorPrefix) + e.what());
        return false;
    }
}

// The save of the running game: the record's bytes are made here and written by the file
// writer, so that the frame never waits on the disk. A failed write is logged by the writer.
void SecurePlayerPrefs::HandRecordToWriter(const SaveData& record, const char* errorPrefix) {
    if (St().unreadableFileInPlace && !KeepUnreadableFileAside()) {
        Log::Error(std::string(errorPrefix) + "the unreadable save file is still in place");
        return;
    }
    try {
        const auto bytes = engine::serial::ToNrbf(record);
        engine::WriteFileInBackground(
            SaveFilePath(), std::string(bytes.begin(), bytes.end()),
            [prefix = std::string(errorPrefix)](const std::string& error) {
                Log::Error(prefix + error);
            });
    } catch (const std::exception& e) {
        Log::Error(std::string(errorPrefix) + e.what());
        return;
    }
    if (WriteObserver()) {
        engine::WaitForFileWrites();
        WriteObserver()();
    }
}

// ---- getters and setters ----

int SecurePlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    int candidate = defaultValue;
    if (auto data = saveData()) data->IntValues.TryGetValue(key, candidate);
    return CloudReadable() ? CloudDatabase::GetInt(key, candidate, false) : candidate;
}

float SecurePlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    float candidate = defaultValue;
    if (auto data = saveData()) data->FloatValues.TryGetValue(key, candidate);
    return CloudReadable() ? CloudDatabase::GetFloat(key, candidate) : candidate;
}

std::string SecurePlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::string candidate = defaultValue;
    if (auto data = saveData()) data->StringValues.TryGetValue(key, candidate);
    return CloudReadable() ? CloudDatabase::GetString(key, candidate) : candidate;
}

engine::serial::Boxed SecurePlayerPrefs::GetObject(const std::string& key) {
    engine::serial::Boxed candidate;
    if (auto data = saveData()) data->ObjectValues.TryGetValue(key, candidate);
    if (candidate) {
        std::string unknown;
        if (!save_detail::NamesOnlyKnownClasses(candidate, &unknown)) {
            Log::Warning("Saved object \"" + key + "\" is of an unknown class \"" + unknown +
                         "\"; it reads as none");
            candidate = nullptr;
        }
    }
    if (CloudReadable()) {
        if (auto cloud = CloudDatabase::GetObject(key)) return cloud;
    }
    return candidate;
}

void SecurePlayerPrefs::SetIntLocal(const std::string& key, int value) {
    if (auto data = saveData()) data->IntValues.Set(key, value);
}
void SecurePlayerPrefs::SetFloatLocal(const std::string& key, float value) {
    if (auto data = saveData()) data->FloatValues.Set(key, value);
}
void SecurePlayerPrefs::SetStringLocal(const std::string& key, const std::string& value) {
    if (auto data = saveData()) data->StringValues.Set(key, value);
}
void SecurePlayerPrefs::SetLongLocal(const std::string& key, std::int64_t value) {
    if (auto data = saveData()) data->LongValues.Set(key, value);
}
void SecurePlayerPrefs::SetObjectLocal(const std::string& key, engine::serial::Boxed value) {
    if (auto data = saveData()) data->ObjectValues.Set(key, std::move(value));
}

void SecurePlayerPrefs::SetInt(const std::string& key, int value) {
    SetIntLocal(key, value);
    if (CloudReadable()) CloudDatabase::SetInt(key, value);
}
void SecurePlayerPrefs::SetFloat(const std::string& key, float value) {
    SetFloatLocal(key, value);
    if (CloudReadable()) CloudDatabase::SetFloat(key, value);
}
void SecurePlayerPrefs::SetString(const std::string& key, const std::string& value) {
    SetStringLocal(key, value);
    if (CloudReadable()) CloudDatabase::SetString(key, value);
}
void SecurePlayerPrefs::SetLong(const std::string& key, std::int64_t value) {
    SetLongLocal(key, value);
    if (CloudReadable()) CloudDatabase::SetLong(key, value);
}
void SecurePlayerPrefs::SetObject(const std::string& key, engine::serial::Boxed value) {
    SetObjectLocal(key, value);
    if (CloudReadable()) CloudDatabase::SetObject(key, value);
}

void SecurePlayerPrefs::SetPurchase(const std::string& ID) {
    if (providers::Provider<IDevice>::Get().IsSignedIn()) return;
    if (auto data = saveData()) data->OfflinePurchases.push_back(ID);
    Log::Info("Cloud Saving offline, logging purchase event: " + ID);
}

void SecurePlayerPrefs::DeleteKey(const std::string& key) {
    if (auto data = saveData()) {
        data->IntValues.Remove(key);
        data->FloatValues.Remove(key);
        data->StringValues.Remove(key);
    }
    CloudDatabase::DeleteKey(key);
}

// ---- versions and ids ----

int SecurePlayerPrefs::GetCurrentVersion() {
    int local = St().sd ? St().sd->SaveVersion : 0;
    return CloudDatabase::GetCurrentVersion(local);
}

void SecurePlayerPrefs::SetCurrentVersion(int version) {
    CloudDatabase::SetCurrentVersion(version);
    if (auto data = saveData()) data->SaveVersion = version;
}

void SecurePlayerPrefs::ForceSetSocialID() {
    Log::Info("Force set social ID");
    if (!saveData()) return;
    EnsureHeldRecordIsThisAccounts();  // another account's record is never stamped
    if (auto data = saveData()) data->SocialID = providers::Provider<IDevice>::Get().UserId();
}

// ---- the save chain ----

bool SecurePlayerPrefs::SavePending() {
    return St().savePending;
}

SecurePlayerPrefs::OneWrite::OneWrite() {
    ++St().heldWrites;
}

SecurePlayerPrefs::OneWrite::~OneWrite() {
    if (--St().heldWrites > 0 || !St().writeHeld) return;
    St().writeHeld = false;
    Save();
}

void SecurePlayerPrefs::Save() {
    if (St().heldWrites > 0) {
        St().writeHeld = true;
        return;
    }
    if (CloudDatabase::IsSaving() || St().saving) {
        // The cloud request is kept for when the write in flight has been answered, so that
        // the saved game also ends with the newest values.
        if (!St().savePending) {
            St().savePending = true;
            CloudDatabase::WhenWriteAnswered(RunPendingSave);
        }
    } else {
        CloudDatabase::Save([](bool) { LocalSave(); });
    }
    // A cloud write in flight may never be answered in this run (the app quits or is killed
    // while it waits, or the service hangs): the file takes this moment's values now and is
    // written again once the write has been answered.
    if (CloudDatabase::IsSaving() && !St().saving) LocalSave();
}

void SecurePlayerPrefs::RunPendingSave() {
    if (!St().savePending) return;
    St().savePending = false;
    Save();
}

void SecurePlayerPrefs::LocalSave() {
    if (St().heldWrites > 0) {
        St().writeHeld = true;
        return;
    }
    if (!saveData()) return;
    EnsureHeldRecordIsThisAccounts();
    auto data = saveData();
    if (!data) return;
    data->SaveVersion = CurrentSaveVersion;
    const double before = data->TimePlayed;
    // The time played since the last save of this run (since the start for the first), on the
    // cloud copy's clock: the time the game was not running is not play time, and the local
    // and cloud totals stay comparable.
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    const double added = std::max(0.0, now - St().lastLocalSaveTime);
    St().lastLocalSaveTime = now;
    data->TimePlayed += added;
    if (data->TimeStart == engine::DateTime::MinValue()) {
        Log::Info("Ulvo: Adding playtime local time played from " + NumberText(before) + " : " +
                  NumberText(added));
    } else {
        Log::Info("Ulvo: playtime local time played from " + NumberText(before) + " : " +
                  NumberText(added));
    }
    data->TimeStart = engine::DateTime::Now();
    if (providers::Provider<IDevice>::Get().IsSignedIn())
        data->SocialID = providers::Provider<IDevice>::Get().UserId();
    St().saving = true;
    HandRecordToWriter(*data, "SAVE DATA ERROR: ");
    St().saving = false;
}

// ---- reconciliation ----

void SecurePlayerPrefs::CloudDataLoaded() {
    DatasLoaded();
}

void SecurePlayerPrefs::DatasLoaded() {
    auto data = saveData();
    const double local = data ? data->TimePlayed : -1.0;
    const double cloud = CloudDatabase::GetTimePlayedInSeconds();
    Log::Info("Local time played: " + NumberText(local));
    Log::Info("Cloud time played: " + NumberText(cloud));
    bool restore = false;
    if (!providers::Provider<IDevice>::Get().IsSignedIn()) {
        MigrationManager::ProcessMigration();
    } else if (CloudDatabase::IsRecordCurrent()) {
        if (local > cloud) {
            Log::Info("Ulvo: Saving local data to cloud");
            // Keys only the saved game holds become local too, so that they read right after
            // a sign-out and are never pushed back over the saved game as defaults.
            CopyCloudOnlyKeysToLocal();
            // The saved game's conversion marker is not the local record's: a local record
            // that was never converted is converted below.
            if (data && !data->IntValues.ContainsKey(MigrationManager::kConvertedKey))
                CloudDatabase::DeleteKey(MigrationManager::kConvertedKey);
            SaveLocalDataToCloud();
        } else {
            SaveCloudDataToLocal();
            if (data) {
                // Nor is the local marker the saved game's, which has replaced the local values;
                // a new saved game holds no values yet, and the local ones stay as converted.
                const auto record = CloudDatabase::GetSaveData();
                if (record && !record->Savedata.empty() &&
                    !record->Savedata.ContainsKey(MigrationManager::kConvertedKey))
                    data->IntValues.Remove(MigrationManager::kConvertedKey);
                // Play time counts on from the cloud's total (LocalSave).
                data->TimePlayed = cloud;
                restore = !data->OfflinePurchases.empty();
            }
        }
        MigrationManager::ProcessMigration();
    }
    OnDataLoaded.Invoke();
    if (restore) RestoreOfflinePurchases();
}

void SecurePlayerPrefs::SaveLocalDataToCloud() {
    Log::Info("Saving local to Cloud!");
    auto data = saveData();
    if (!data) return;
    for (const auto& [key, value] : data->IntValues) CloudDatabase::SetInt(key, value);
    for (const auto& [key, value] : data->FloatValues) CloudDatabase::SetFloat(key, value);
    for (const auto& [key, value] : data->StringValues) CloudDatabase::SetString(key, value);
    for (const auto& [key, value] : data->LongValues) CloudDatabase::SetLong(key, value);
    for (const auto& [key, value] : data->ObjectValues) CloudDatabase::SetObject(key, value);
    CloudDatabase::SetTimePlayed(data->TimePlayed);
    CloudDatabase::SetCurrentVersion(data->SaveVersion);
    CloudDatabase::Save();
}

void SecurePlayerPrefs::CopyCloudOnlyKeysToLocal() {
    auto record = CloudDatabase::GetSaveData();
    auto data = saveData();
    if (!record || !data) return;
    for (const auto& [key, info] : record->Savedata) {
        if (key == MigrationManager::kConvertedKey) continue;  // the saved game's own
        switch (info.DataType) {
            case DataType::Int:
                if (info.value.size() >= 8) {
                    if (!data->LongValues.ContainsKey(key))
                        data->LongValues.Set(key, CloudDatabase::GetLong(key, 0));
                } else if (!data->IntValues.ContainsKey(key)) {
                    data->IntValues.Set(key, CloudDatabase::GetInt(key, 0));
                }
                break;
            case DataType::Boolean:
                if (!data->IntValues.ContainsKey(key))
                    data->IntValues.Set(key, CloudDatabase::GetBool(key, false) ? 1 : 0);
                break;
            case DataType::Float:
                if (!data->FloatValues.ContainsKey(key))
                    data->FloatValues.Set(key, CloudDatabase::GetFloat(key, 0.0f));
                break;
            case DataType::String:
                if (!data->StringValues.ContainsKey(key))
                    data->StringValues.Set(key, CloudDatabase::GetString(key, std::string()));
                break;
            case DataType::Object:
                if (!data->ObjectValues.ContainsKey(key)) {
                    if (auto object = CloudDatabase::GetObject(key))
                        data->ObjectValues.Set(key, std::move(object));
                }
                break;
            default:
                break;  // byte arrays have no local form
        }
    }
}

void SecurePlayerPrefs::SaveCloudDataToLocal() {
    CloudDatabase::SaveCloudDataToLocal();
}

void SecurePlayerPrefs::RestoreOfflinePurchases() {
    Log::Info("Unsaved purchases detected!");
    auto data = saveData();
    if (!data) return;
    const auto ids = data->OfflinePurchases;
    for (const auto& id : ids) {
        Log::Info("Fetching product with id: " + id);
        providers::Provider<IShop>::Get().GrantProduct(id);
    }
    data->OfflinePurchases.clear();
    // The whole profile is saved when there is one (which saves the store).
    if (Account* account = Account::UnSafeInstance())
        account->Save();
    else
        Save();
}

// ---- takeover, wipe and sign-out ----

void SecurePlayerPrefs::OverrideCurrentSaveData(const std::string& name,
                                                std::function<void(bool)> dataLoaded) {
    CloudDatabase::OverrideCurrentSaveData(
        name, [dataLoaded](bool success) { OverrideLocalSave(success, dataLoaded); });
}

void SecurePlayerPrefs::OverrideLocalSave(bool success, std::function<void(bool)> dataLoaded) {
    auto record = CloudDatabase::GetSaveData();
    if (success && record) {
        Log::Info("Overriding local save!");
        if (auto data = saveData(); data && !data->OfflinePurchases.empty())
            RestoreOfflinePurchases();
        for (const auto& [key, info] : record->Savedata) {
            switch (info.DataType) {
                case DataType::Object:
                    SetObjectLocal(key, CloudDatabase::GetObject(key));
                    break;
                case DataType::Float:
                    SetFloatLocal(key, CloudDatabase::GetFloat(key, 0.0f));
                    break;
                case DataType::Int:
                    SetIntLocal(key, CloudDatabase::GetInt(key, 0));
                    break;
                case DataType::String:
                    SetStringLocal(key, CloudDatabase::GetString(key, std::string()));
                    break;
                default:
                    break;  // Boolean and ByteArray entries have no local form here
            }
        }
        if (auto data = saveData()) data->SocialID = providers::Provider<IDevice>::Get().UserId();
    } else {
        Log::Info("Cloud data has not been loaded, whiping local save");
        DeleteLocal(false);
        if (providers::Provider<IDevice>::Get().IsSignedIn()) {
            if (auto data = saveData())
                data->SocialID = providers::Provider<IDevice>::Get().UserId();
        }
        LoadInScenes::Instance()->LoadCurrentScene();
    }
    if (dataLoaded) dataLoaded(success);
}

void SecurePlayerPrefs::DeleteLocal(bool newGame) {
    Log::Info("Ulvo: Tried to delete local data...");
    if (!newGame) return;
    St().sd = nullptr;
    WriteRecord(SaveData{}, "Delete SAVE DATA ERROR: ");
}

void SecurePlayerPrefs::DeleteAll(bool newgame) {
    DeleteLocal(newgame);
    // The cloud copy holds back its next load until the deletions have been answered, so the
    // load that follows the wipe cannot bring the deleted saved game back.
    if (newgame) CloudDatabase::DeleteGameData();
    OnDeleteAllSaveData.Invoke();
    OnDataLoaded.Invoke();
}

void SecurePlayerPrefs::LogOut() {
    const bool held = CloudDatabase::HasLoaded();
    Log::Info(std::string("On log out, Cloud data has loaded: ") + BoolText(held));
    if (!held) return;
    const std::string main = CloudDatabase::GetMainDeviceIdentifier();
    const std::string device = providers::Provider<IDevice>::Get().DeviceIdentifier();
    Log::Info("Main Identifier is: " + save_detail::LoggedIdentifier(main));
    Log::Info("Device Identifier is: " + save_detail::LoggedIdentifier(device));
    if (main == device) return;
    Log::Info("Ulvo: Device ID does not match main identifier, whiping local save");
    DeleteLocal(false);
    if (providers::Provider<IDevice>::Get().IsSignedIn()) {
        if (auto data = saveData()) data->SocialID = providers::Provider<IDevice>::Get().UserId();
    }
    LocalSave();
    LoadInScenes::Instance()->LoadCurrentScene();
    OnDataLoaded.Invoke();
}

void SecurePlayerPrefs::ResetForTests() {
    CloudDatabase::OnDataLoaded.RemoveAll(&kListenerKey);
    Quorvale::SocialPlatforms::SocialManager::OnLogOut.RemoveAll(&kListenerKey);
    OnDataLoaded.Clear();
    OnDeleteAllSaveData.Clear();
    save_detail::ResetStoreState();
}
