// Sequences of failures, account switches and devices that must keep the player's progress.
#include "SaveFixture.h"

#include "game/profile/save/OverridedSaveDataInfo.h"

namespace save_test::save_sequences_test {
namespace {

using Quorvale::Cloud::CloudLoadStatus;
using Quorvale::Cloud::OverridedSaveDataInfo;

SaveInfo RealGame(int gold) {
    SaveInfo game;
    game.TotalTimePlayed = engine::TimeSpan::FromSeconds(5000);
    game.DeviceIdentifier = "device-A";
    game.SaveVersion = 1;
    DataInfo entry;
    entry.DataType = DataType::Int;
    entry.value.resize(4);
    std::memcpy(entry.value.data(), &gold, 4);
    game.Savedata.Set("Gold", entry);
    return game;
}

// ---- a failed cloud load ----

TEST_F(SaveTest, AFailedCloudLoadNeverOverwritesTheSavedGame) {
    struct Case {
        const char* name;
        const char* slot;  // where the saved game is
        std::deque<CloudLoadStatus> outcomes;
        bool garbage;  // the saved game's bytes do not decode
        bool retryFindsIt;
    };
    const Case cases[] = {
        {"the open times out", CloudDatabase::kSaveName, {CloudLoadStatus::Failed}, false, true},
        {"the read fails", CloudDatabase::kSaveName, {CloudLoadStatus::Failed}, false, true},
        {"the data does not decode", CloudDatabase::kSaveName, {}, true, false},
        {"the device's saved game fails",
         "device-A",
         {CloudLoadStatus::Found, CloudLoadStatus::Failed},
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveLocalFolder();  // a fresh device
        cloud_->games.clear();
        if (c.garbage)
            cloud_->games[c.slot] = Bytes{0x00, 0x01, 0x02, 0x03};
        else
            PutCloudGame(RealGame(777), c.slot);
        const Bytes saved = cloud_->games[c.slot];
        Reboot();
        cloud_->loadFailures = c.outcomes;

        LoadSignedIn();
        EXPECT_FALSE(CloudDatabase::HasLoaded());
        EXPECT_EQ(dataLoaded_, 1);  // the game goes on with the local data
        SecurePlayerPrefs::SetInt("Gold", 5);
        SecurePlayerPrefs::Save();
        EXPECT_TRUE(cloud_->pendingSaves.empty());
        EXPECT_EQ(cloud_->games[c.slot], saved);

        // Tried again later.
        Frame(CloudDatabase::kLoadRetrySeconds + 1.0f);
        while (cloud_->AnswerLoad()) Frame(0.2f);
        Frame(0.2f);
        while (cloud_->AnswerLoad()) Frame(0.2f);
        EXPECT_EQ(CloudDatabase::HasLoaded(), c.retryFindsIt);
        if (c.retryFindsIt) {
            EXPECT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), 777);
        }
        SecurePlayerPrefs::Save();
        while (cloud_->AnswerSave(true)) {
        }
        if (!c.retryFindsIt) {
            EXPECT_EQ(cloud_->games[c.slot], saved);
        }
        auto stored = engine::serial::FromNrbf<SaveInfo>(cloud_->games[c.slot]);
        if (c.retryFindsIt) {
            ASSERT_TRUE(stored);
            EXPECT_EQ(stored->Savedata.Find("Gold")->value, IntEntry(777).value);
        }
    }
}

// ---- a cloud write without an answer ----

TEST_F(SaveTest, AnUnansweredCloudWriteTimesOutAndItsLateAnswerIsIgnored) {
    struct Case {
        const char* name;
        bool signInLoad;  // what comes after: a sign-in load, or another save
    };
    for (const Case& c : {Case{"a later save", false}, Case{"a sign-in load", true}}) {
        SCOPED_TRACE(c.name);
        cloud_->games.clear();
        PutCloudGame(CloudRecord(0));
        Reboot();
        LoadSignedIn();
        std::vector<bool> results;
        CloudDatabase::Save([&](bool ok) { results.push_back(ok); });
        ASSERT_EQ(cloud_->pendingSaves.size(), 1u);

        Frame(CloudDatabase::kWriteTimeoutSeconds + 1.0f);
        EXPECT_FALSE(CloudDatabase::IsSaving());
        EXPECT_EQ(results, std::vector<bool>{false});

        if (c.signInLoad) {
            const auto loads = cloud_->loads.size();
            SecurePlayerPrefs::Load(true);
            EXPECT_EQ(cloud_->loads.size(), loads + 1);
            // The late answer changes nothing.
            cloud_->AnswerSave(true);
            EXPECT_EQ(results, std::vector<bool>{false});
            EXPECT_TRUE(CloudDatabase::IsRecordPending());
        } else {
            SecurePlayerPrefs::SetInt("Gold", 9);
            SecurePlayerPrefs::Save();
            ASSERT_EQ(cloud_->pendingSaves.size(), 2u);
            // The late answer of the first write does not end the second one.
            cloud_->AnswerSave(true);
            EXPECT_TRUE(CloudDatabase::IsSaving());
            EXPECT_EQ(results, std::vector<bool>{false});
            cloud_->AnswerSave(true);
            EXPECT_FALSE(CloudDatabase::IsSaving());
            auto stored =
                engine::serial::FromNrbf<SaveInfo>(cloud_->games[CloudDatabase::kSaveName]);
            EXPECT_EQ(stored->Savedata.Find("Gold")->value, IntEntry(9).value);
        }
    }
}

// ---- the new-game wipe ----

TEST_F(SaveTest, ANewGameIsNeverReplacedByTheOldSavedGame) {
    struct Case {
        const char* name;
        bool listingFails;
        bool answerListing;
        bool answerDeletions;
    };
    const Case cases[] = {
        {"a deletion is never answered", false, true, false},
        {"the listing is never answered", false, false, false},
        {"the listing fails", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveLocalFolder();
        cloud_->games.clear();
        PutCloudGame(RealGame(123456));
        Reboot();
        cloud_->failListings = c.listingFails;
        LoadSignedIn();
        ASSERT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), 123456);

        SecurePlayerPrefs::DeleteAll(true);
        SecurePlayerPrefs::SetInt("Gold", 1);  // the new game begins
        if (c.answerListing) cloud_->AnswerListing();
        if (c.answerDeletions) {
            while (cloud_->AnswerDelete()) {
            }
        }
        for (int i = 0; i < 3 && CloudDatabase::IsWiping(); ++i)
            Frame(CloudDatabase::kWipeStepTimeoutSeconds + 1.0f);
        EXPECT_FALSE(CloudDatabase::IsWiping());
        while (cloud_->AnswerLoad()) Frame(0.2f);
        Frame(0.2f);
        while (cloud_->AnswerLoad()) Frame(0.2f);

        EXPECT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), 1);
        SecurePlayerPrefs::Save();
        ASSERT_TRUE(cloud_->AnswerSave(true));
        auto stored = engine::serial::FromNrbf<SaveInfo>(cloud_->games[CloudDatabase::kSaveName]);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->Savedata.Find("Gold")->value, IntEntry(1).value);
        // The late answers of the wipe change nothing.
        while (cloud_->AnswerListing() || cloud_->AnswerDelete()) {
        }
        EXPECT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), 1);
    }
}

// ---- play time ----

TEST_F(SaveTest, OnlyTimePlayedCountsAsLocalPlayTime) {
    struct Case {
        const char* name;
        bool signedIn;
        double cloud;   // the saved game's play time (signed in)
        double before;  // the play time the run starts from
    };
    const Case cases[] = {
        {"signed out", false, 0, 100},
        {"signed in, the saved game wins", true, 1000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveLocalFolder();
        cloud_->games.clear();
        signedIn_ = c.signedIn;
        SecurePlayerPrefs::SaveData file;
        file.TimePlayed = 100;
        file.TimeStart = now_.AddDays(-30);  // the last save, a month ago
        file.SaveVersion = 1;
        file.SocialID = userId_;
        file.IntValues.Set("IsConvertedTo2018", 1);
        WriteLocalFile(file);
        SaveInfo game = CloudRecord(c.cloud);
        game.SaveVersion = 1;
        PutCloudGame(game);
        Reboot();

        if (c.signedIn)
            LoadSignedIn();
        else
            SecurePlayerPrefs::Load(false);
        now_ = now_.AddSeconds(10);
        engine::Time::BeginFrame(10.0f);  // ten seconds of play
        SecurePlayerPrefs::LocalSave();

        // The run's time, the load included, and nothing of the month before.
        EXPECT_NEAR(FileRecord()->TimePlayed,
                    c.before + engine::Time::realtimeSinceStartupAsDouble(), 1e-4);
        EXPECT_GE(FileRecord()->TimePlayed, c.before + 10);
    }
    signedIn_ = true;
}

// ---- keys only the saved game holds ----

TEST_F(SaveTest, KeysOnlyTheSavedGameHoldsSurviveASignOutAndALocalWin) {
    SecurePlayerPrefs::SaveData file;
    file.TimePlayed = 500;
    file.SaveVersion = 1;
    file.SocialID = userId_;
    file.IntValues.Set("IsConvertedTo2018", 1);
    file.IntValues.Set("Gold", 10);
    WriteLocalFile(file);
    // The saved game has keys of every kind that this device never wrote.
    auto entry = [](DataType tag, Bytes bytes) {
        DataInfo info;
        info.DataType = tag;
        info.value = std::move(bytes);
        return info;
    };
    const float speed = 2.5f;
    Bytes speedBytes(4);
    std::memcpy(speedBytes.data(), &speed, 4);
    const std::int64_t big = (1LL << 40) + 1;
    Bytes bigBytes(8);
    std::memcpy(bigBytes.data(), &big, 8);
    SaveMeta meta;
    meta.SaveVersion = 6;
    SaveInfo game = CloudRecord(200);
    game.SaveVersion = 1;
    game.Savedata.Set("Ship", IntEntry(3));
    game.Savedata.Set("Speed", entry(DataType::Float, speedBytes));
    game.Savedata.Set("Name", entry(DataType::String, Bytes{'A', 'h', 'o', 'y'}));
    game.Savedata.Set("Big", entry(DataType::Int, bigBytes));
    game.Savedata.Set("Meta", entry(DataType::Object,
                                    engine::serial::nrbf::WriteNrbf(engine::serial::Box(meta))));
    game.Savedata.Set("Flag", entry(DataType::Boolean, Bytes{1}));
    PutCloudGame(game);
    Reboot();
    LoadSignedIn();  // the local side (500 s) wins over the saved game (200 s)
    ASSERT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), 10);

    signedIn_ = false;
    SecurePlayerPrefs::LogOut();
    struct Read {
        const char* key;
        bool ok;
    };
    auto object = SecurePlayerPrefs::GetObject<SaveMeta>("Meta");
    const std::int64_t* wide = SecurePlayerPrefs::GetSaveData()->LongValues.Find("Big");
    const Read reads[] = {
        {"Ship", SecurePlayerPrefs::GetInt("Ship", 0) == 3},
        {"Speed", SecurePlayerPrefs::GetFloat("Speed", 0) == speed},
        {"Name", SecurePlayerPrefs::GetString("Name", "") == "Ahoy"},
        {"Big", wide && *wide == big},
        {"Meta", object && object->SaveVersion == 6},
        {"Flag", SecurePlayerPrefs::GetInt("Flag", 0) == 1},
        {"Gold", SecurePlayerPrefs::GetInt("Gold", 0) == 10},
    };
    for (const Read& read : reads) EXPECT_TRUE(read.ok) << read.key;

    // The profile writes back what it read; the next local win keeps the saved game's values.
    SecurePlayerPrefs::SetInt("Ship", SecurePlayerPrefs::GetInt("Ship", 0));
    SecurePlayerPrefs::LocalSave();
    signedIn_ = true;
    Reboot();
    LoadSignedIn();
    SecurePlayerPrefs::Save();
    ASSERT_TRUE(cloud_->AnswerSave(true));
    auto stored = engine::serial::FromNrbf<SaveInfo>(cloud_->games[CloudDatabase::kSaveName]);
    EXPECT_EQ(stored->Savedata.Find("Ship")->value, IntEntry(3).value);
    EXPECT_EQ(stored->Savedata.Find("Name")->value, (Bytes{'A', 'h', 'o', 'y'}));
}

// ---- the economy's conversion across devices ----

// Each copy says for itself whether it was converted to the current economy (times 20); the
// record that wins the reconciliation is converted if it never was, and never twice.
TEST_F(SaveTest, TheWinningRecordIsConvertedExactlyOnceWhateverTheOtherCopySays) {
    struct Copy {
        bool converted;
        double seconds;  // play time
        int hard;        // its HardCurrency
    };
    struct Case {
        const char* name;
        Copy local;
        Copy cloud;
        int hard;  // after the start, and after the next one
    };
    const Case cases[] = {
        {"unconverted local wins over converted cloud",
         {false, 90000, 100},
         {true, 5000, 3000},
         2000},
        {"converted cloud wins over unconverted local",
         {false, 1000, 100},
         {true, 5000, 3000},
         3000},
        {"converted local wins over unconverted cloud",
         {true, 90000, 2500},
         {false, 5000, 150},
         2500},
        {"unconverted cloud wins over converted local",
         {true, 1000, 2500},
         {false, 5000, 150},
         3000},
        {"both converted, local wins", {true, 90000, 2500}, {true, 5000, 3000}, 2500},
        {"both converted, cloud wins", {true, 1000, 2500}, {true, 5000, 3000}, 3000},
        {"both unconverted, local wins", {false, 90000, 100}, {false, 5000, 150}, 2000},
        {"both unconverted, cloud wins", {false, 1000, 100}, {false, 5000, 150}, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveLocalFolder();
        cloud_->games.clear();
        SecurePlayerPrefs::SaveData file;
        file.TimePlayed = c.local.seconds;
        file.SaveVersion = c.local.converted ? 1 : 0;
        file.SocialID = userId_;
        if (c.local.converted) file.IntValues.Set(MigrationManager::kConvertedKey, 1);
        file.IntValues.Set("HardCurrency", c.local.hard);
        WriteLocalFile(file);
        SaveInfo game = CloudRecord(c.cloud.seconds);
        game.SaveVersion = c.cloud.converted ? 1 : 0;
        if (c.cloud.converted) game.Savedata.Set(MigrationManager::kConvertedKey, IntEntry(1));
        game.Savedata.Set("HardCurrency", IntEntry(c.cloud.hard));
        PutCloudGame(game);

        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start == 0 ? "the first start" : "the next start");
            Reboot();
            LoadSignedIn();
            EXPECT_EQ(SecurePlayerPrefs::GetInt("HardCurrency", 0), c.hard);
            EXPECT_EQ(SecurePlayerPrefs::GetInt(MigrationManager::kConvertedKey, 0), 1);
            EXPECT_EQ(SecurePlayerPrefs::GetCurrentVersion(),
                      SecurePlayerPrefs::CurrentSaveVersion);
            SecurePlayerPrefs::Save();
            while (cloud_->AnswerSave(true)) {
            }
        }
        auto stored = engine::serial::FromNrbf<SaveInfo>(cloud_->games[CloudDatabase::kSaveName]);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->Savedata.Find("HardCurrency")->value, IntEntry(c.hard).value);
        EXPECT_EQ(*FileRecord()->IntValues.Find("HardCurrency"), c.hard);
    }
}

// A new captain on a new account: the new record is converted on the start, before the
// sign-in, and saved; the cloud, once signed in, holds no game and makes a new one, and its load
// converts nothing again.
TEST_F(SaveTest, ANewCaptainsRecordIsConvertedOnceWhenTheCloudHoldsNoGame) {
    RemoveLocalFolder();
    cloud_->games.clear();
    signedIn_ = false;
    Reboot();
    LoadSignedIn();
    EXPECT_EQ(SecurePlayerPrefs::GetInt("HardCurrency", 0), 150 * 20);
    SecurePlayerPrefs::Save();
    signedIn_ = true;
    SecurePlayerPrefs::Load(true);
    while (cloud_->AnswerLoad()) Frame(0.2f);
    Frame(0.2f);
    while (cloud_->AnswerLoad()) Frame(0.2f);
    ASSERT_TRUE(CloudDatabase::HasLoaded());
    EXPECT_EQ(SecurePlayerPrefs::GetInt("HardCurrency", 0), 150 * 20);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("IAPCurrency", 0), 5 * 20);
}

// ---- another account's local file ----

TEST_F(SaveTest, AnotherAccountsFileIsKeptAsideAndTheSignedInAccountDecides) {
    struct Case {
        const char* name;
        bool ownFileKept;  // this account's file was kept aside while the other one played
        int gold;          // what this account reads
    };
    const Case cases[] = {
        {"no file of this account", false, 99},
        {"this account's file was kept aside", true, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveLocalFolder();
        cloud_->games.clear();
        SecurePlayerPrefs::SaveData other;
        other.TimePlayed = 90000;  // far longer than this account's saved game
        other.SaveVersion = 1;
        other.SocialID = "someone/else";
        other.IntValues.Set("IsConvertedTo2018", 1);
        other.IntValues.Set("Gold", 3);
        WriteLocalFile(other);
        const Bytes otherBytes = ReadBytes(SavePath());
        if (c.ownFileKept) {
            SecurePlayerPrefs::SaveData own = other;
            own.SocialID = userId_;
            own.TimePlayed = 8000;
            own.IntValues.Set("Gold", 42);
            WriteBytes(SecurePlayerPrefs::AccountFilePath(userId_), engine::serial::ToNrbf(own));
        }
        SaveInfo game = CloudRecord(5000);
        game.SaveVersion = 1;
        game.Savedata.Set("Gold", IntEntry(99));
        PutCloudGame(game);
        Reboot();
        engine::LogCapture log;

        LoadSignedIn();

        EXPECT_TRUE(log.Contains("Mismatching social IDs detecting when loading local save!"));
        EXPECT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), c.gold);
        EXPECT_EQ(ReadBytes(SecurePlayerPrefs::AccountFilePath("someone/else")), otherBytes);
        SecurePlayerPrefs::Save();
        ASSERT_TRUE(cloud_->AnswerSave(true));
        auto stored = engine::serial::FromNrbf<SaveInfo>(cloud_->games[CloudDatabase::kSaveName]);
        EXPECT_EQ(stored->Savedata.Find("Gold")->value, IntEntry(c.gold).value);
        EXPECT_EQ(FileRecord()->SocialID, userId_);
        EXPECT_FALSE(std::filesystem::exists(SecurePlayerPrefs::AccountFilePath(userId_)));
    }
}

// The boot reads the store before the silent sign-in has answered; the load after the sign-in
// finds a record held. When that record is another account's, it is set aside under its
// owner's name as in a signed-in read, whether the signed-in account's saved game is found or
// the device's fallback stamps the record.
TEST_F(SaveTest, ARecordReadBeforeTheSignInIsCheckedAgainstTheSignedInAccount) {
    struct Case {
        const char* name;
        bool savedGame;  // the signed-in account has a saved game
        int gold;        // what this account reads
    };
    const Case cases[] = {{"the account's saved game", true, 99}, {"no saved game", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveLocalFolder();
        cloud_->games.clear();
        SecurePlayerPrefs::SaveData other;
        other.TimePlayed = 90000;
        other.SaveVersion = 1;
        other.SocialID = "someone/else";
        other.IntValues.Set("IsConvertedTo2018", 1);
        other.IntValues.Set("Gold", 3);
        WriteLocalFile(other);
        if (c.savedGame) {
            SaveInfo game = CloudRecord(5000);
            game.SaveVersion = 1;
            game.Savedata.Set("Gold", IntEntry(99));
            PutCloudGame(game);
        }
        signedIn_ = false;
        Reboot();
        // The boot order: a read while signed out, then the sign-in, then the load.
        ASSERT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), 3);
        signedIn_ = true;
        LoadSignedIn();

        EXPECT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), c.gold);
        auto kept = engine::serial::FromNrbf<SecurePlayerPrefs::SaveData>(
            ReadBytes(SecurePlayerPrefs::AccountFilePath("someone/else")));
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->SocialID, "someone/else");
        EXPECT_EQ(*kept->IntValues.Find("Gold"), 3);
        SecurePlayerPrefs::Save();
        cloud_->AnswerSave(true);
        EXPECT_EQ(FileRecord()->SocialID, userId_);
        EXPECT_EQ(FileRecord()->IntValues.Find("Gold") ? *FileRecord()->IntValues.Find("Gold") : 0,
                  c.gold);
        // Stamping the record with the signed-in id never takes another account's record.
        EXPECT_EQ(SecurePlayerPrefs::GetSaveData()->SocialID, userId_);
    }
}

// ---- the takeover register ----

TEST_F(SaveTest, TheTakeoverRegisterComparesTheStoredTimeWithNow) {
    OverridedSaveDataInfo info;
    info.AddOverridedSaveData("minute-ago");
    now_ = now_.AddMinutes(1);
    info.AddOverridedSaveData("now");
    struct Case {
        const char* name;
        double wait;
        bool can;
    };
    const Case cases[] = {
        {"minute-ago", 5, false},  {"minute-ago", -5, true},
        {"minute-ago", -1, false},  // exactly one minute back is not more than -1
        {"now", -0.5, true},       {"missing", -100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.wait));
        engine::DateTime when = now_;
        EXPECT_EQ(info.CanOverrideSaveData(c.name, when, c.wait), c.can);
        EXPECT_EQ(when, c.can ? *info.overridedSaveData.Find(c.name) : engine::DateTime());
    }

    // Clean drops the entries whose stored time is more than the wait time ahead of now.
    info.Clean(-0.5);
    EXPECT_TRUE(info.overridedSaveData.ContainsKey("minute-ago"));
    EXPECT_FALSE(info.overridedSaveData.ContainsKey("now"));
    info.AddOverridedSaveData("minute-ago");  // replaced by now
    info.Clean(-0.5);
    EXPECT_TRUE(info.overridedSaveData.empty());

    // It is kept as a record like the others.
    info.AddOverridedSaveData("slot");
    auto back = engine::serial::FromNrbf<OverridedSaveDataInfo>(engine::serial::ToNrbf(info));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back->overridedSaveData.Find("slot"), now_);
}

}  // namespace
}  // namespace save_test::save_sequences_test
