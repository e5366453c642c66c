#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/serial/NrbfCodec.h"
#include "game/foundation/core/Singleton.h"
#include "game/profile/save/IPlatformCloud.h"
#include "game/profile/save/SaveInfo.h"
#include "game/profile/save/SaveMeta.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace Quorvale::Cloud {

// The cloud copy of the save store: one SaveInfo record held in memory, filled key by key by
// the save store, written whole into the saved game "hullmarksaltreign" and read back at
// start-up. It keeps the record's play time, main device and save count, and lists, opens,
// takes over and deletes the player's saved games. A game-wide service; its operations are
// static and run on the main loop; `Instance()` makes the service (running `Ini`) on first use.
class CloudDatabase : public Singleton<CloudDatabase> {
public:
    static constexpr const char* kSaveName = "hullmarksaltreign";
    // How long a cloud write, and each request of the new-game wipe, may go unanswered
    // before it counts as failed; and how long after a failed load it is tried again
    // (seconds of real time).
    static constexpr float kWriteTimeoutSeconds = 30.0f;
    static constexpr float kWipeStepTimeoutSeconds = 30.0f;
    static constexpr float kLoadRetrySeconds = 30.0f;

    // Sets up a new saved-games adapter.
    void Ini() override;
    // Of remote, local and the current record, the one with the longest play time above zero
    // (the first of equal ones), else a new record. False when remote was chosen.
    virtual bool ComparePlayTimeWithLocalData(const std::shared_ptr<SaveInfo>& remote,
                                              const std::shared_ptr<SaveInfo>& local,
                                              std::shared_ptr<SaveInfo>& upToDateData);

    // The saving indicator (may be missing): shown while a cloud load or write runs.
    std::function<void(bool visible)> Saving;
    std::shared_ptr<SaveInfo> currentData;
    std::shared_ptr<IPlatformCloud> cd;
    bool savedSuccess = false;
    bool initialized = false;

    IPlatformCloud& cloudData();
    bool LoadComplete() const { return loadComplete; }

    static engine::Event<> OnDataLoaded;
    static engine::Event<> OnDataReloaded;
    // One-shot: raised with the result of the next finished cloud write, then emptied.
    static engine::Event<bool> DataSaved;

    static bool IsSaving();
    static bool HasLoaded();
    // Whether a load is running whose record will replace the one held: until it arrives the
    // held record (of before a sign-out, or of another account) is not the player's current
    // cloud data, so it is neither written to the saved game nor preferred by the store.
    static bool IsRecordPending();
    // The user the held record was loaded for (empty without a record).
    static std::string RecordUser();
    // Whether the held record is the signed-in player's current cloud data: signed in, a
    // record held for this user and no load bringing in its replacement. Values are read from
    // and written to the record, and the record to the saved game, only then.
    static bool IsRecordCurrent();
    static std::string GetMainDeviceIdentifier();

    static void Load();
    static void Save(std::function<void(bool)> Saved = nullptr);
    // Runs `action` once, after the cloud write in flight has been answered and handled.
    static void WhenWriteAnswered(std::function<void()> action);

    static void SetInt(const std::string& key, int value);
    static void SetLong(const std::string& key, std::int64_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void SetBool(const std::string& key, bool value);
    static void SetObject(const std::string& key, const engine::serial::Boxed& value);
    static void SetByteArray(const std::string& key, const std::vector<std::uint8_t>& value);

    static int GetInt(const std::string& key, int defaultValue, bool debug = false);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static bool GetBool(const std::string& key, bool defaultValue);
    static engine::serial::Boxed GetObject(const std::string& key);
    template <typename T>
    static std::shared_ptr<T> GetObject(const std::string& key) {
        auto graph = GetObject(key);
        return graph ? engine::serial::Unbox<T>(graph) : nullptr;
    }
    static std::vector<std::uint8_t> GetByteArray(const std::string& key);

    static bool ContainsKey(const std::string& key);
    static bool Clear(const std::string& key);
    static void ClearAll();
    static void DeleteKey(const std::string& key);
    static void ClearCurrentData();
    static std::shared_ptr<SaveInfo> GetSaveData();
    static int GetCurrentVersion(int fallback);
    static void SetCurrentVersion(int version);
    static double GetTimePlayedInSeconds();
    static void SetTimePlayed(double seconds);

    static void SaveCloudDataToLocal();
    static void OverrideCurrentSaveData(const std::string& name,
                                        std::function<void(bool)> dataLoaded);
    static void GetAvailableSaves(std::function<void(const std::vector<SaveMeta>&)> availableSaves);
    static void OpenSaveFile(const SaveMeta& meta,
                             std::function<void(const std::vector<std::uint8_t>&)> OnDataLoaded);
    static void DeleteGameData(std::function<void(bool)> deleted = nullptr);

    static void CheckForNewSaveData(std::function<void(const std::string&)> callBack);
    static void SaveLocalDataToSeperateSave(const SecurePlayerPrefs::SaveData& saveData);

    // Whether the deletion of the player's saved games is still running.
    static bool IsWiping();
    // Destroys the service's object and drops all static state (tests).
    static void ResetForTests();

protected:
    bool loadComplete = false;

private:
    static void SaveFileLoaded(std::uint64_t request, std::shared_ptr<SaveInfo> record,
                               CloudLoadStatus status);
    static void OldSaveFileLoaded(std::uint64_t request, std::shared_ptr<SaveInfo> record,
                                  CloudLoadStatus status);
    static void OnSaveLoaded(std::shared_ptr<SaveInfo> record, bool success);
    static void LoadFailed(CloudLoadStatus status);
    static void WriteAnswered(bool flag, const std::shared_ptr<SaveInfo>& written,
                              const std::function<void(bool)>& Saved);
    static void SetData(const std::string& key, std::vector<std::uint8_t> bytes, DataType tag);
    static const DataInfo* Find(const std::string& key, DataType tag);
    static void ShowSaving(bool visible);
    static void StartWipeStep();
    static void DeleteNext(std::shared_ptr<std::vector<std::string>> names, std::size_t index,
                           std::shared_ptr<bool> result);
    static void WipeFinished();
};

}  // namespace Quorvale::Cloud
