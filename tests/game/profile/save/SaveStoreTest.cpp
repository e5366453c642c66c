#include "SaveFixture.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "game/profile/save/AndroidCloudSaving.h"

namespace save_test::save_store_test {
namespace {

using engine::LogCapture;

SecurePlayerPrefs::SaveData LocalRecord(double timePlayed, int gold) {
    SecurePlayerPrefs::SaveData data;
    data.TimePlayed = timePlayed;
    data.TimeStart = engine::DateTime(2024, 2, 1, 10, 0, 0, engine::DateTimeKind::Local);
    data.SaveVersion = 1;
    data.SocialID = "player-1";
    data.IntValues.Set("Gold", gold);
    data.IntValues.Set("LocalOnly", 4);
    data.IntValues.Set("IsConvertedTo2018", 1);
    return data;
}

// ---- the service ----

TEST_F(SaveTest, TheCloudCopyIsSetUpOnFirstUseAndOutlivesASceneLoad) {
    // A run that has not used the service yet (the fixture's run set it up over the fake).
    engine::StaticState::ResetAll();
    InstallServices();
    CloudDatabase* db = CloudDatabase::Instance();
    ASSERT_TRUE(db->initialized);
    EXPECT_NE(dynamic_cast<Quorvale::Cloud::AndroidCloudSaving*>(db->cd.get()), nullptr);
    db->currentData = std::make_shared<SaveInfo>(CloudRecord(60));

    engine::SceneBuilders::Register("SaveTestHarbour", [](engine::Scene) {});
    engine::SceneManager::LoadScene("SaveTestHarbour");
    engine::SceneBuilders::Unregister("SaveTestHarbour");

    EXPECT_EQ(CloudDatabase::Instance(), db);
    EXPECT_DOUBLE_EQ(CloudDatabase::GetTimePlayedInSeconds(), 60);
}

// ---- reconciliation ----

struct Reconcile {
    const char* name;
    double local;
    double cloud;
    bool cloudWins;
};

TEST_F(SaveTest, TheLongerPlayTimeWinsAndTheCloudWinsTies) {
    const Reconcile cases[] = {
        {"local longer", 500, 200, false},
        {"cloud longer", 100, 900, true},
        {"tie", 300, 300, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteLocalFile(LocalRecord(c.local, 10));
        SaveInfo cloud = CloudRecord(c.cloud);
        cloud.SaveVersion = 1;
        cloud.Savedata.Set("Gold", IntEntry(99));
        cloud.Savedata.Set("CloudOnly", IntEntry(7));
        PutCloudGame(cloud);
        Reboot();

        LoadSignedIn();

        ASSERT_TRUE(CloudDatabase::HasLoaded());
        EXPECT_EQ(dataLoaded_, 1);
        auto local = SecurePlayerPrefs::GetSaveData();
        if (c.cloudWins) {
            EXPECT_EQ(*local->IntValues.Find("Gold"), 99);
            EXPECT_EQ(*local->IntValues.Find("CloudOnly"), 7);
            EXPECT_DOUBLE_EQ(local->TimePlayed, c.cloud);
        } else {
            // Local values go to the cloud record; keys only the cloud holds stay there.
            EXPECT_EQ(CloudDatabase::GetInt("Gold", -1), 10);
            EXPECT_EQ(CloudDatabase::GetInt("LocalOnly", -1), 4);
            EXPECT_EQ(CloudDatabase::GetInt("CloudOnly", -1), 7);
            EXPECT_DOUBLE_EQ(CloudDatabase::GetTimePlayedInSeconds(), c.local);
            EXPECT_EQ(*local->IntValues.Find("CloudOnly"), 7);  // copied before the local win
        }
        EXPECT_EQ(SecurePlayerPrefs::GetInt("Gold", -1), c.cloudWins ? 99 : 10);
    }
}

TEST_F(SaveTest, SignedOutTheStoreLoadsTwiceAndMigratesOnce) {
    signedIn_ = false;
    Reboot();
    LogCapture log;

    SecurePlayerPrefs::Load(false);
    EXPECT_EQ(dataLoaded_, 1);  // at once, before the file is read
    Frame(0.2f);                // the device-id retry 0.1 s later

    EXPECT_EQ(dataLoaded_, 2);
    EXPECT_FALSE(CloudDatabase::HasLoaded());
    EXPECT_TRUE(CloudDatabase::Instance()->LoadComplete());
    EXPECT_TRUE(log.Contains("Social user not authenticated, aborting Cloud load"));
    // A brand-new record is converted once, not twice.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("HardCurrency", 0), 3000);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("IAPCurrency", 0), 100);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("IsConvertedTo2018", 0), 1);
    EXPECT_EQ(SecurePlayerPrefs::GetCurrentVersion(), 1);
}

// ---- the save chain ----

TEST_F(SaveTest, ASaveDuringACloudWriteRunsWhenTheWriteIsAnswered) {
    PutCloudGame(CloudRecord(0));
    LoadSignedIn();
    SecurePlayerPrefs::SetInt("Gold", 1);

    SecurePlayerPrefs::Save();
    ASSERT_EQ(cloud_->pendingSaves.size(), 1u);
    SecurePlayerPrefs::SetInt("Gold", 2);
    SecurePlayerPrefs::Save();  // the write is in flight: remembered, not dropped
    SecurePlayerPrefs::SetInt("Gold", 3);
    SecurePlayerPrefs::Save();  // still one request waiting
    EXPECT_TRUE(SecurePlayerPrefs::SavePending());
    ASSERT_TRUE(FileRecord());  // the file never waits on the cloud
    EXPECT_EQ(*FileRecord()->IntValues.Find("Gold"), 3);

    ASSERT_TRUE(cloud_->AnswerSave(true));
    // The first write's local save took the values of this moment, and the remembered request
    // started the next cloud write.
    EXPECT_EQ(*FileRecord()->IntValues.Find("Gold"), 3);
    EXPECT_FALSE(SecurePlayerPrefs::SavePending());
    ASSERT_EQ(cloud_->pendingSaves.size(), 1u);

    SecurePlayerPrefs::SetInt("Gold", 4);
    ASSERT_TRUE(cloud_->AnswerSave(true));
    EXPECT_EQ(*FileRecord()->IntValues.Find("Gold"), 4);
    EXPECT_TRUE(cloud_->pendingSaves.empty());
    auto stored = engine::serial::FromNrbf<SaveInfo>(cloud_->games[CloudDatabase::kSaveName]);
    EXPECT_EQ(stored->Count, 2);
}

TEST_F(SaveTest, AQuitWhileACloudWriteWaitsKeepsTheSavesInTheFile) {
    PutCloudGame(CloudRecord(0));
    LoadSignedIn();
    SecurePlayerPrefs::SetInt("Gold", 1);
    SecurePlayerPrefs::Save();  // the pause: the cloud write starts
    SecurePlayerPrefs::SetInt("Gold", 2);
    SecurePlayerPrefs::Save();  // the quit hook, while that write waits
    ASSERT_EQ(cloud_->pendingSaves.size(), 1u);

    // The app ends before the service answers.
    Reboot();
    LoadSignedIn();

    EXPECT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), 2);
    SecurePlayerPrefs::Save();
    ASSERT_TRUE(cloud_->AnswerSave(true));
    auto stored = engine::serial::FromNrbf<SaveInfo>(cloud_->games[CloudDatabase::kSaveName]);
    EXPECT_EQ(CloudDatabase::GetInt("Gold", 0), 2);
    EXPECT_EQ(stored->Savedata.Find("Gold")->value, IntEntry(2).value);
}

TEST_F(SaveTest, AfterASignInTheHeldRecordIsNeitherReadNorWrittenUntilItsLoadAnswers) {
    SaveInfo cloud = CloudRecord(100);
    cloud.SaveVersion = 1;
    cloud.Savedata.Set("Gold", IntEntry(10));
    PutCloudGame(cloud);
    LoadSignedIn();
    ASSERT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), 10);
    const Bytes savedGame = cloud_->games[CloudDatabase::kSaveName];

    // Signed out, the player goes on: the values reach the file only.
    signedIn_ = false;
    SecurePlayerPrefs::LogOut();
    now_ = now_.AddSeconds(600);
    SecurePlayerPrefs::SetInt("Gold", 50);
    SecurePlayerPrefs::Save();

    // The sign-in reloads both sides and rebuilds the place, whose profile reads its values
    // and saves them while the saved game is still being read.
    signedIn_ = true;
    SecurePlayerPrefs::Load(true);
    SecurePlayerPrefs::SetInt("Gold", SecurePlayerPrefs::GetInt("Gold", 0));
    SecurePlayerPrefs::Save();

    EXPECT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), 50);
    EXPECT_TRUE(cloud_->pendingSaves.empty());  // the record of before the sign-out stays home
    EXPECT_EQ(*FileRecord()->IntValues.Find("Gold"), 50);
    while (cloud_->AnswerLoad()) Frame(0.2f);
    EXPECT_EQ(cloud_->games[CloudDatabase::kSaveName], savedGame);

    // The file has the longer play time: its values go to the cloud with the next save.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), 50);
    SecurePlayerPrefs::Save();
    ASSERT_TRUE(cloud_->AnswerSave(true));
    auto stored = engine::serial::FromNrbf<SaveInfo>(cloud_->games[CloudDatabase::kSaveName]);
    EXPECT_EQ(stored->Savedata.Find("Gold")->value, IntEntry(50).value);
}

TEST_F(SaveTest, TheCloudWriteReportsItsRealResultAndTheFileIsWrittenAllTheSame) {
    PutCloudGame(CloudRecord(0));
    LoadSignedIn();
    std::vector<bool> answers;
    CloudDatabase::DataSaved.Add([&](bool ok) { answers.push_back(ok); });

    std::vector<bool> results;
    CloudDatabase::Save([&](bool ok) { results.push_back(ok); });
    cloud_->AnswerSave(false);
    SecurePlayerPrefs::Save();
    cloud_->AnswerSave(false);

    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(answers, std::vector<bool>{false});  // one-shot
    EXPECT_FALSE(CloudDatabase::Instance()->savedSuccess);
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

TEST_F(SaveTest, SignedOutASaveWritesTheFileAtOnceWithPlayTime) {
    signedIn_ = false;
    Reboot();
    SecurePlayerPrefs::Load(false);
    Frame(2.0f);
    SecurePlayerPrefs::SetString("Name", "Ahoy");
    LogCapture log;

    SecurePlayerPrefs::Save();

    auto file = FileRecord();
    ASSERT_TRUE(file);
    EXPECT_EQ(*file->StringValues.Find("Name"), "Ahoy");
    EXPECT_EQ(file->SaveVersion, 1);
    EXPECT_EQ(file->TimeStart, now_);
    EXPECT_NEAR(file->TimePlayed, -1 + 2.0, 1e-4);  // -1 plus the real time since start
    EXPECT_TRUE(log.Contains("Ulvo: Adding playtime local time played from -1 : "));

    now_ = now_.AddSeconds(30);
    Frame(30.0f);
    SecurePlayerPrefs::Save();
    EXPECT_NEAR(FileRecord()->TimePlayed, 1.0 + 30, 1e-4);
    EXPECT_EQ(FileRecord()->TimeStart, now_);
}

// ---- the local file ----

TEST_F(SaveTest, AnUnreadableFileIsKeptAsideAndReplacedByAFreshRecord) {
    struct Case {
        const char* name;
        Bytes bytes;
        const char* error;
    };
    SaveInfo other = CloudRecord(5);
    // A save as the game writes it, then with bytes after it: junk, or enough to pass the size
    // a file the game reads may hold.
    signedIn_ = false;
    Reboot();
    SecurePlayerPrefs::SetInt("Gold", 7);
    const Bytes good = engine::serial::ToNrbf(*SecurePlayerPrefs::GetSaveData());
    auto followedBy = [&](Bytes tail) {
        Bytes bytes = good;
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    };
    const Case cases[] = {
        {"garbage", Bytes{0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0x13}, ""},
        {"another record", engine::serial::ToNrbf(other), ""},
        {"a save followed by junk", followedBy(Bytes(200, 0x5A)), "follow the stream's end"},
        {"a save past the size limit", followedBy(Bytes(engine::kMaxReadFileBytes, 0x00)),
         "the most a file the game reads may hold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveLocalFolder();
        WriteBytes(SavePath(), c.bytes);
        signedIn_ = false;
        Reboot();
        LogCapture log;

        auto data = SecurePlayerPrefs::GetSaveData();

        EXPECT_TRUE(log.Contains("Ulvo: LOAD SAVE DATA ERROR, deleting save: "));
        EXPECT_TRUE(log.Contains(c.error));
        ASSERT_TRUE(data);
        EXPECT_DOUBLE_EQ(data->TimePlayed, -1);
        EXPECT_TRUE(data->SocialID.empty());
        EXPECT_EQ(data->SaveVersion, 1);  // fresh, then migrated
        auto aside = SavePath();
        aside += ".unreadable";
        EXPECT_EQ(ReadBytes(aside), c.bytes);

        SecurePlayerPrefs::SetInt("Gold", 5);
        SecurePlayerPrefs::LocalSave();
        EXPECT_EQ(*FileRecord()->IntValues.Find("Gold"), 5);
        EXPECT_EQ(ReadBytes(aside), c.bytes);
    }
}

// A long-played profile, thousands of entries and megabytes on disk, is well within the size a
// file the game reads may hold: it is read back whole after a restart.
TEST_F(SaveTest, ALongPlayedProfileIsReadBackWhole) {
    signedIn_ = false;
    Reboot();
    const std::string journal(400, 'q');
    for (int i = 0; i < 10000; ++i) {
        SecurePlayerPrefs::SetString("Journal" + std::to_string(i), journal);
        SecurePlayerPrefs::SetInt("Sunk" + std::to_string(i), i);
    }
    SecurePlayerPrefs::LocalSave();
    ASSERT_GT(std::filesystem::file_size(SavePath()), std::uintmax_t{4} << 20);

    Reboot();
    LogCapture log;
    ASSERT_TRUE(SecurePlayerPrefs::GetSaveData());
    EXPECT_FALSE(log.Contains("LOAD SAVE DATA ERROR"));
    EXPECT_EQ(SecurePlayerPrefs::GetInt("Sunk9999", -1), 9999);
    EXPECT_EQ(SecurePlayerPrefs::GetString("Journal0", ""), journal);
}

TEST_F(SaveTest, ACrashBeforeTheRenameLeavesTheOldFileWhole) {
    signedIn_ = false;
    Reboot();
    SecurePlayerPrefs::SetInt("Gold", 7);
    SecurePlayerPrefs::LocalSave();
    const Bytes good = ReadBytes(SavePath());

    // What a crash in the middle of the next save leaves behind: a half-written temporary file
    // next to the save, never a truncated save.
    SecurePlayerPrefs::SetInt("Gold", 8);
    Bytes next = engine::serial::ToNrbf(*SecurePlayerPrefs::GetSaveData());
    next.resize(next.size() / 2);
    auto temp = SavePath();
    temp += ".tmp";
    WriteBytes(temp, next);
    Reboot();

    EXPECT_EQ(ReadBytes(SavePath()), good);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), 7);
    SecurePlayerPrefs::SetInt("Gold", 9);
    SecurePlayerPrefs::LocalSave();
    EXPECT_EQ(*FileRecord()->IntValues.Find("Gold"), 9);
}

TEST_F(SaveTest, APartlyDamagedFileKeepsACopyBeforeTheNextSaveOverwritesIt) {
    SecurePlayerPrefs::SaveData record;
    record.TimePlayed = 120;
    record.IntValues.Add("Gold", 500);
    record.StringValues.Add("Name", "Ketch");
    // One changed member: the integer values no longer read as a dictionary.
    auto graph = engine::serial::Box(record);
    for (auto& member : graph->members) {
        if (member.name == "IntValues") member.value->className = "System.Collections.Hashtable";
    }
    const Bytes damaged = engine::serial::nrbf::WriteNrbf(graph);
    WriteBytes(SavePath(), damaged);
    signedIn_ = false;
    Reboot();
    LogCapture log;

    // The other members still load; the broken one starts at its defaults.
    EXPECT_EQ(SecurePlayerPrefs::GetString("Name", ""), "Ketch");
    EXPECT_EQ(SecurePlayerPrefs::GetInt("Gold", -1), -1);
    EXPECT_TRUE(log.Contains("Deserialize error: "));

    SecurePlayerPrefs::SetInt("Gold", 1);
    SecurePlayerPrefs::LocalSave();
    EXPECT_EQ(*FileRecord()->IntValues.Find("Gold"), 1);
    auto aside = SavePath();
    aside += ".damaged";
    EXPECT_EQ(ReadBytes(aside), damaged);

    // A whole file keeps no copy.
    std::filesystem::remove(aside);
    Reboot();
    SecurePlayerPrefs::SetInt("Gold", 2);
    SecurePlayerPrefs::LocalSave();
    EXPECT_FALSE(std::filesystem::exists(aside));
}

// ---- getters, setters, tags ----

TEST_F(SaveTest, GettersPreferTheCloudValueOfTheirOwnTag) {
    auto local = LocalRecord(1, 1);
    local.IntValues.Set("Tagged", 3);
    WriteLocalFile(local);
    SaveInfo cloud = CloudRecord(100);
    cloud.SaveVersion = 1;
    DataInfo asFloat;
    asFloat.DataType = DataType::Float;
    asFloat.value = {0, 0, 0x80, 0x3F};
    cloud.Savedata.Set("Tagged", asFloat);
    DataInfo asLong;
    asLong.DataType = DataType::Int;
    asLong.value = {0x05, 0, 0, 0, 0x01, 0, 0, 0};  // 2^32 + 5
    cloud.Savedata.Set("Wide", asLong);
    PutCloudGame(cloud);
    LoadSignedIn();

    SecurePlayerPrefs::SetIntLocal("Gold", 1);
    CloudDatabase::SetInt("Gold", 2);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), 2);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("Tagged", 0), 3);  // cloud entry is a Float
    EXPECT_FLOAT_EQ(SecurePlayerPrefs::GetFloat("Tagged", 0), 1.0f);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("Wide", 0), 5);  // low 32 bits of a long
    EXPECT_EQ(CloudDatabase::GetLong("Wide", 0), (1LL << 32) + 5);
    EXPECT_EQ(CloudDatabase::GetLong("Gold", -1), -1);  // a 4-byte entry
    EXPECT_EQ(SecurePlayerPrefs::GetInt("Missing", 42), 42);

    // Text keeps characters outside ASCII; ASCII stays one byte per character.
    SecurePlayerPrefs::SetString("Captain", "Élodie ⚓");
    EXPECT_EQ(CloudDatabase::GetString("Captain", ""), "Élodie ⚓");
    SecurePlayerPrefs::SetString("Plain", "abc");
    EXPECT_EQ(CloudDatabase::GetSaveData()->Savedata.Find("Plain")->value, (Bytes{'a', 'b', 'c'}));

    // After a sign-out the local values are the ones read.
    signedIn_ = false;
    SecurePlayerPrefs::SetInt("Gold", 6);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), 6);
}

TEST_F(SaveTest, ObjectsDecodeOnlyToRegisteredRecords) {
    PutCloudGame(CloudRecord(0));
    LoadSignedIn();
    SaveMeta meta;
    meta.DeviceID = "device-A";
    meta.SaveVersion = 3;
    SecurePlayerPrefs::SetObject("Meta", meta);
    auto back = SecurePlayerPrefs::GetObject<SaveMeta>("Meta");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->SaveVersion, 3);
    EXPECT_FALSE(SecurePlayerPrefs::GetObject<SaveInfo>("Meta"));  // another record type

    // A graph naming a class the game never registered reads as none, on both sides.
    auto foreign = engine::serial::nrbf::Value::MakeClass("Evil.Payload", "Other", false);
    foreign->members.push_back(
        {"x", engine::serial::nrbf::TypeSpec::Of(engine::serial::nrbf::PrimitiveType::Int32),
         engine::serial::nrbf::Value::MakeInt32(1)});
    SecurePlayerPrefs::SetObject("Foreign", foreign);
    LogCapture log;
    EXPECT_FALSE(SecurePlayerPrefs::GetObject("Foreign"));
    EXPECT_FALSE(CloudDatabase::GetObject("Foreign"));
    EXPECT_TRUE(log.Contains("Evil.Payload"));
}

TEST_F(SaveTest, DeleteKeyLeavesLongAndObjectValues) {
    PutCloudGame(CloudRecord(0));
    LoadSignedIn();
    SecurePlayerPrefs::SetInt("K", 1);
    SecurePlayerPrefs::SetFloat("K", 2.0f);
    SecurePlayerPrefs::SetString("K", "three");
    SecurePlayerPrefs::SetLong("K", 4);
    SecurePlayerPrefs::SetObject("K", SaveMeta{});

    SecurePlayerPrefs::DeleteKey("K");

    auto data = SecurePlayerPrefs::GetSaveData();
    EXPECT_FALSE(data->IntValues.ContainsKey("K"));
    EXPECT_FALSE(data->FloatValues.ContainsKey("K"));
    EXPECT_FALSE(data->StringValues.ContainsKey("K"));
    EXPECT_EQ(*data->LongValues.Find("K"), 4);
    EXPECT_TRUE(data->ObjectValues.ContainsKey("K"));
    EXPECT_FALSE(CloudDatabase::ContainsKey("K"));
}

TEST_F(SaveTest, UnknownCloudTagsAreSkippedAndTheCopyGoesOn) {
    WriteLocalFile(LocalRecord(1, 1));
    SaveInfo cloud = CloudRecord(100);
    cloud.SaveVersion = 1;
    DataInfo bytes;
    bytes.DataType = DataType::ByteArray;
    bytes.value = {1, 2};
    DataInfo strange;
    strange.DataType = static_cast<DataType>(42);
    cloud.Savedata.Set("A", bytes);
    cloud.Savedata.Set("B", strange);
    cloud.Savedata.Set("Gold", IntEntry(55));
    PutCloudGame(cloud);
    Reboot();
    LogCapture log;

    LoadSignedIn();

    EXPECT_EQ(*SecurePlayerPrefs::GetSaveData()->IntValues.Find("Gold"), 55);
    EXPECT_TRUE(log.Contains("Cloud value \"B\" has the tag 42"));
    EXPECT_EQ(dataLoaded_, 1);
    // The load finished: writes are accepted again.
    SecurePlayerPrefs::Save();
    EXPECT_EQ(cloud_->pendingSaves.size(), 1u);
}

// ---- purchases, new game, sign-out ----

TEST_F(SaveTest, OfflinePurchasesAreRestoredOnceWhenTheCloudWins) {
    signedIn_ = false;
    Reboot();
    SecurePlayerPrefs::SetPurchase("gems_small");
    SecurePlayerPrefs::SetPurchase("no_ads");
    SecurePlayerPrefs::LocalSave();
    EXPECT_EQ(FileRecord()->OfflinePurchases, (std::vector<std::string>{"gems_small", "no_ads"}));

    signedIn_ = true;
    SaveInfo cloud = CloudRecord(1000);
    cloud.SaveVersion = 1;
    PutCloudGame(cloud);
    Reboot();
    LoadSignedIn();

    EXPECT_EQ(restored_, (std::vector<std::string>{"gems_small", "no_ads"}));
    EXPECT_TRUE(SecurePlayerPrefs::GetSaveData()->OfflinePurchases.empty());
    EXPECT_TRUE(FileRecord()->OfflinePurchases.empty());
    SecurePlayerPrefs::SetPurchase("while_signed_in");  // signed in: not recorded
    CloudDatabase::OnDataLoaded.Invoke();
    EXPECT_EQ(restored_.size(), 2u);
}

TEST_F(SaveTest, OfflinePurchasesStayWhenTheLocalSideWins) {
    signedIn_ = false;
    Reboot();
    SecurePlayerPrefs::SetPurchase("gems_small");
    SecurePlayerPrefs::GetSaveData()->TimePlayed = 5000;
    SecurePlayerPrefs::LocalSave();
    signedIn_ = true;
    PutCloudGame(CloudRecord(10));
    Reboot();
    LoadSignedIn();
    EXPECT_TRUE(restored_.empty());
    EXPECT_EQ(SecurePlayerPrefs::GetSaveData()->OfflinePurchases.size(), 1u);
}

TEST_F(SaveTest, TheNextLoadAfterANewGameWaitsForTheDeletions) {
    SaveInfo old = CloudRecord(9000);
    old.SaveVersion = 1;
    old.Savedata.Set("Gold", IntEntry(123456));
    PutCloudGame(old);
    PutCloudGame(old, "device-A");
    LoadSignedIn();
    ASSERT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), 123456);
    int wiped = 0;
    SecurePlayerPrefs::OnDeleteAllSaveData.Add(this, [&] { ++wiped; });

    SecurePlayerPrefs::DeleteAll(true);
    EXPECT_EQ(wiped, 1);
    EXPECT_TRUE(FileRecord()->IntValues.empty());
    const auto loadsBefore = cloud_->loads.size();
    // The profile reloads at once: the store reads the fresh file, the cloud load waits.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), 0);
    EXPECT_EQ(cloud_->loads.size(), loadsBefore);
    EXPECT_TRUE(CloudDatabase::IsWiping());

    ASSERT_TRUE(cloud_->AnswerListing());
    ASSERT_TRUE(cloud_->AnswerDelete());
    EXPECT_EQ(cloud_->loads.size(), loadsBefore);  // one deletion still to go
    ASSERT_TRUE(cloud_->AnswerDelete());
    EXPECT_FALSE(CloudDatabase::IsWiping());
    EXPECT_EQ(cloud_->loads.size(), loadsBefore + 1);
    while (cloud_->AnswerLoad()) Frame(0.2f);

    EXPECT_TRUE(cloud_->games.empty());
    EXPECT_NE(SecurePlayerPrefs::GetInt("Gold", 0), 123456);
}

TEST_F(SaveTest, ASignOutRewritesTheFileOnlyOnAnotherDevice) {
    struct Case {
        const char* device;
        int reloads;
    };
    for (const Case& c : {Case{"device-A", 0}, Case{"device-B", 1}}) {
        SCOPED_TRACE(c.device);
        signedIn_ = true;
        deviceId_ = c.device;
        RemoveLocalFolder();
        WriteLocalFile(LocalRecord(10, 8));
        PutCloudGame(CloudRecord(1));  // main device: device-A
        Reboot();
        LoadSignedIn();
        ForgetSceneReloads();
        const int loadsBefore = dataLoaded_;
        std::filesystem::remove(SavePath());

        signedIn_ = false;
        SecurePlayerPrefs::LogOut();

        EXPECT_EQ(SceneReloads(), c.reloads);
        EXPECT_EQ(dataLoaded_ - loadsBefore, c.reloads);
        EXPECT_EQ(std::filesystem::exists(SavePath()), c.reloads == 1);
        if (c.reloads) {
            EXPECT_EQ(*FileRecord()->IntValues.Find("Gold"), 8);
        }
    }
}

}  // namespace
}  // namespace save_test::save_store_test
