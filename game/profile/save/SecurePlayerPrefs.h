#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/serial/NrbfCodec.h"

// The game's key-value save store. Every saved value lives in typed dictionaries of one record,
// written whole into the local save file and mirrored key by key into the cloud copy while the
// player is signed in. After every cloud load the store reconciles the two sides (the longer
// play time wins), runs the save migration and re-grants purchases made while signed out.
// Everything runs on the main loop.
class SecurePlayerPrefs {
public:
    struct SaveData {
        SALTREIGN_MEMBERWISE
        double TimePlayed = -1;      // seconds the local side counts
        engine::DateTime TimeStart;  // local time of the last local save
        int SaveVersion = 0;         // 0 until stamped
        std::string SocialID;        // the user id the data belongs to
        engine::serial::Dictionary<std::string, int> IntValues;
        engine::serial::Dictionary<std::string, float> FloatValues;
        engine::serial::Dictionary<std::string, std::string> StringValues;
        engine::serial::Dictionary<std::string, std::int64_t> LongValues;
        engine::serial::Dictionary<std::string, engine::serial::Boxed> ObjectValues;
        std::vector<std::string> OfflinePurchases;  // products bought while signed out
        SALTREIGN_RECORD("SecurePlayerPrefs+SaveData", TimePlayed, TimeStart, SaveVersion, SocialID,
                         IntValues, FloatValues, StringValues, LongValues, ObjectValues,
                         OfflinePurchases)
    };

    // While one is held, the store's saves wait; when the last one held goes, the changes made
    // meanwhile reach the file in a single save. A payment and the record that it was paid
    // are made under one, so that a game killed between them keeps both or neither.
    class OneWrite {
    public:
        OneWrite();
        ~OneWrite();
        OneWrite(const OneWrite&) = delete;
        OneWrite& operator=(const OneWrite&) = delete;
    };

    static constexpr int CurrentSaveVersion = 1;
    static constexpr const char* kFileName = "nuclearlaunchcodes.sav";

    // The folder of the local file (the app's external files folder) and the file itself.
    static std::string EXTERNAL_DATA_PATH();
    static std::string SaveFilePath();
    // Where the local file of another account is kept while this one plays: the save file's
    // name with the account's id in it.
    static std::string AccountFilePath(const std::string& socialId);

    // Raised when the store's values were (re)loaded or reconciled.
    static engine::Event<> OnDataLoaded;
    // Raised when all save data was deleted for a new game.
    static engine::Event<> OnDeleteAllSaveData;

    static void Init();
    static void Load(bool forceLoad);

    static int GetInt(const std::string& key, int defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    // The stored object graph; none when there is none or it names a class outside the
    // registered record types.
    static engine::serial::Boxed GetObject(const std::string& key);
    template <typename T>
    static std::shared_ptr<T> GetObject(const std::string& key) {
        auto graph = GetObject(key);
        return graph ? engine::serial::Unbox<T>(graph) : nullptr;
    }

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void SetLong(const std::string& key, std::int64_t value);
    static void SetObject(const std::string& key, engine::serial::Boxed value);
    template <typename T>
    static void SetObject(const std::string& key, const T& value) {
        SetObject(key, engine::serial::Box(value));
    }
    static void SetIntLocal(const std::string& key, int value);
    static void SetFloatLocal(const std::string& key, float value);
    static void SetStringLocal(const std::string& key, const std::string& value);
    static void SetLongLocal(const std::string& key, std::int64_t value);
    static void SetObjectLocal(const std::string& key, engine::serial::Boxed value);

    static void SetPurchase(const std::string& ID);
    static void DeleteKey(const std::string& key);
    static void DeleteAll(bool newgame);

    static void Save();
    static void LocalSave();

    static std::shared_ptr<SaveData> GetSaveData();
    static int GetCurrentVersion();
    static void SetCurrentVersion(int version);
    static void ForceSetSocialID();
    static void OverrideCurrentSaveData(const std::string& name,
                                        std::function<void(bool)> dataLoaded);

    // Steps of the reconciliation, the takeover, the wipe and the sign-out.
    static void CloudDataLoaded();
    static void DatasLoaded();
    static void SaveLocalDataToCloud();
    static void SaveCloudDataToLocal();
    static void RestoreOfflinePurchases();
    static void OverrideLocalSave(bool success, std::function<void(bool)> dataLoaded);
    static void DeleteLocal(bool newGame);
    static void LogOut();

    // Whether a save request waits for the cloud write in flight.
    static bool SavePending();
    // Drops all state and listeners (tests).
    static void ResetForTests();
    // Called after each write of the local file (tests: a kill loop stops the game there);
    // none to stop calling. Outlives ResetForTests. While one is set, a save waits for the
    // file writer, so that the observer sees each write in place.
    static void SetWriteObserverForTests(std::function<void()> observer);

private:
    static std::shared_ptr<SaveData> saveData();
    static void ReadLocalFile();
    static bool HeldRecordOfAnotherAccount();
    static void EnsureHeldRecordIsThisAccounts();
    static std::shared_ptr<SaveData> ReadRecord(const std::string& path, std::string& error);
    static bool SwapAccountFiles(const std::string& owner, const std::string& userId);
    static void CopyCloudOnlyKeysToLocal();
    static bool WriteRecord(const SaveData& record, const char* errorPrefix);
    static void HandRecordToWriter(const SaveData& record, const char* errorPrefix);
    static bool KeepUnreadableFileAside();
    static void RunPendingSave();
};
