#include "SaveFixture.h"

#include "engine/io/Settings.h"
#include "game/profile/save/AndroidCloudSaving.h"
#include "platform/common/Dispatcher.h"
#include "platform/common/Script.h"
#include "platform/common/ServiceContext.h"
#include "platform/playgames/LocalPlayGamesPlatform.h"
#include "tests/support/SourceDir.h"

namespace save_test::saved_games_test {
namespace {

using Quorvale::Cloud::AndroidCloudSaving;

// Signed in through the platform's local game service.
class GamesDevice : public SaveDevice {
public:
    GamesDevice(const bool& signedIn, const std::string& userId, const std::string& deviceId)
        : SaveDevice(signedIn, userId, deviceId) {}
    bool IsSignedIn() override { return signedIn_ && games->IsAuthenticated(); }
    std::string UserId() override { return games->localUser().id; }
};

// The cloud copy over the saved-games adapter over the platform's local saved games.
class SavedGamesTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        engine::Paths::SetContentDir(std::filesystem::path(test_support::SourceDir()) / "content");
        dispatcher_ = std::make_shared<platform::ManualDispatcher>();
        script_ = std::make_shared<platform::Script>();
        platform::ServiceContext context;
        context.settings = engine::Settings::Load();
        context.dispatcher = dispatcher_;
        context.script = script_;
        context.nowUnixMs = [] { return std::int64_t{1'700'000'000'000}; };
        games_ = std::make_shared<platform::playgames::LocalPlayGamesPlatform>(context);
        games_->InitializeInstance({.enableSavedGames = true});
        games_->Authenticate(true, [](bool) {});
        Step(0);
        ASSERT_TRUE(games_->IsAuthenticated());
        RebootOnService();
    }
    // The device signed in to the platform's saved games, once the platform is there.
    void InstallServices() override {
        SaveTest::InstallServices();
        if (!games_) return;
        auto device = std::make_unique<GamesDevice>(signedIn_, userId_, deviceId_);
        device->games = games_;
        device_ = device.get();
        providers::Provider<IDevice>::Install(std::move(device));
    }
    void TearDown() override {
        providers::ResetAll();
        games_.reset();
        engine::MainThreadQueue::Clear();
        SaveTest::TearDown();
    }
    void RebootOnService() {
        Reboot();
        adapter_ = std::make_shared<AndroidCloudSaving>();
        CloudDatabase::Instance()->cd = adapter_;
    }
    // `ms` of time on both clocks: the service's answers and real-time delayed calls.
    void Step(int ms) {
        dispatcher_->Advance(std::chrono::milliseconds(ms));
        engine::Time::BeginFrame(static_cast<float>(ms) / 1000.0f);
        engine::DelayedCalls::Run();
        engine::MainThreadQueue::RunPending();
    }
    void Settle() {
        for (int i = 0; i < 10; ++i) Step(100);
    }

    std::shared_ptr<platform::ManualDispatcher> dispatcher_;
    std::shared_ptr<platform::Script> script_;
    std::shared_ptr<platform::playgames::LocalPlayGamesPlatform> games_;
    std::shared_ptr<AndroidCloudSaving> adapter_;
};

TEST_F(SavedGamesTest, ASavedGameRoundTripsThroughTheService) {
    SecurePlayerPrefs::Load(false);
    Settle();
    ASSERT_TRUE(CloudDatabase::HasLoaded());  // a new record: nothing was saved yet
    Step(5000);
    SecurePlayerPrefs::SetInt("Gold", 321);
    SecurePlayerPrefs::SetString("Ship", "Brig ⚓");
    SecurePlayerPrefs::SetObject("Meta", SaveMeta{"dev", "model", nullptr, {}, {}, 4});
    SecurePlayerPrefs::Save();
    Settle();
    ASSERT_FALSE(CloudDatabase::IsSaving());
    EXPECT_TRUE(CloudDatabase::Instance()->savedSuccess);

    // Another device: no local file, the saved game comes back from the service.
    RemoveLocalFolder();
    RebootOnService();
    SecurePlayerPrefs::Load(false);
    Settle();
    EXPECT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), 321);
    EXPECT_EQ(SecurePlayerPrefs::GetString("Ship", ""), "Brig ⚓");
    auto meta = SecurePlayerPrefs::GetObject<SaveMeta>("Meta");
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->SaveVersion, 4);
    EXPECT_EQ(CloudDatabase::GetSaveData()->DeviceIdentifier, "device-A");
    EXPECT_EQ(CloudDatabase::GetSaveData()->UserId, games_->localUser().id);

    std::vector<SaveMeta> listed;
    CloudDatabase::GetAvailableSaves([&](const std::vector<SaveMeta>& saves) { listed = saves; });
    Settle();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].NameOrEmpty(), CloudDatabase::kSaveName);
    EXPECT_EQ(listed[0].DeviceModelName, "Test Phone");
    EXPECT_EQ(listed[0].DeviceID, "device-A");
    EXPECT_NEAR(listed[0].TotalPlayedTime.TotalSeconds(), 5.0, 1.5);
}

TEST_F(SavedGamesTest, AnotherAccountNeverGetsTheHeldRecord) {
    using std::chrono::milliseconds;
    // What keeps the sign-in's cloud load from starting at once.
    struct Case {
        const char* name;
        std::function<void()> busy;
    };
    const Case cases[] = {
        {"a write in flight",
         [this] {
             script_->Push("playgames.Open", {.delay = milliseconds(5000)});
             SecurePlayerPrefs::Save();
             ASSERT_TRUE(CloudDatabase::IsSaving());
         }},
        {"a load under 10 s old",
         [this] {
             script_->Push("playgames.Open", {.delay = milliseconds(5000)});
             SecurePlayerPrefs::Load(true);
         }},
        {"a wipe running",
         [this] {
             script_->Push("playgames.Fetch", {.delay = milliseconds(5000)});
             SecurePlayerPrefs::DeleteAll(true);
             ASSERT_TRUE(CloudDatabase::IsWiping());
         }},
    };
    auto signInAs = [this](const std::string& account) {
        games_->SwitchAccount(account, "Captain");
        games_->Authenticate(true, [](bool) {});
        Step(0);
    };
    auto writeGame = [&](const std::string& account, int gold, double seconds) {
        signInAs(account);
        auto record = std::make_shared<SaveInfo>(CloudRecord(seconds));
        record->SaveVersion = 1;
        record->Savedata.Set("Gold", IntEntry(gold));
        bool ok = false;
        adapter_->Save(CloudDatabase::kSaveName, record, [&](bool r) { ok = r; });
        Settle();
        ASSERT_TRUE(ok);
    };
    auto goldOfGame = [&](const std::string& account) {
        signInAs(account);
        int gold = -1;
        adapter_->Load(CloudDatabase::kSaveName, [&](std::shared_ptr<SaveInfo> r, auto) {
            if (r && r->Savedata.Find("Gold"))
                std::memcpy(&gold, r->Savedata.Find("Gold")->value.data(), 4);
        });
        Settle();
        return gold;
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::WaitForFileWrites();
        std::filesystem::remove_all(dataDir_.path());
        writeGame("account-B", 5, 100);
        writeGame("account-A", 111, 200);
        RebootOnService();
        SecurePlayerPrefs::Load(false);
        Settle();
        ASSERT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), 111);
        SecurePlayerPrefs::SetInt("Gold", 112);  // A plays on
        c.busy();

        // A signs out; B signs in, and the rebuilt place reads and saves its values at once.
        games_->SwitchAccount("account-B", "Second");
        SecurePlayerPrefs::LogOut();
        games_->Authenticate(true, [](bool) {});
        Step(0);
        SecurePlayerPrefs::Load(true);
        const int read = SecurePlayerPrefs::GetInt("Gold", 0);
        EXPECT_NE(read, 111);
        EXPECT_NE(read, 112);
        SecurePlayerPrefs::SetInt("Gold", read);
        SecurePlayerPrefs::Save();

        for (int i = 0; i < 8; ++i) Step(1000);
        Settle();
        EXPECT_EQ(CloudDatabase::RecordUser(), "account-B");
        EXPECT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), 5);
        SecurePlayerPrefs::Save();
        Settle();
        EXPECT_EQ(goldOfGame("account-B"), 5);
        const int goldOfA = goldOfGame("account-A");
        EXPECT_TRUE(goldOfA == 111 || goldOfA == 112) << goldOfA;
    }
}

TEST_F(SavedGamesTest, EachWriteIsAnsweredByItsOwnCommit) {
    using std::chrono::milliseconds;
    // The first write's open is slow and its commit fails; the second write goes through.
    script_->Push("playgames.Open", {.delay = milliseconds(10000)});
    script_->Push("playgames.Commit", {});
    script_->Push("playgames.Commit", {.fail = true});
    struct Write {
        const char* name;
        std::vector<bool> early;  // answers once the second write is through
        std::vector<bool> late;   // answers once the first one is through as well
    };
    const Write writes[] = {{"slow, failing", {}, {false}}, {"quick", {true}, {true}}};
    std::vector<bool> answers[2];
    for (int i = 0; i < 2; ++i)
        adapter_->Save("slot", std::make_shared<SaveInfo>(CloudRecord(i)),
                       [&answers, i](bool ok) { answers[i].push_back(ok); });
    Settle();
    for (int i = 0; i < 2; ++i) EXPECT_EQ(answers[i], writes[i].early) << writes[i].name;
    Step(10000);
    Settle();
    for (int i = 0; i < 2; ++i) EXPECT_EQ(answers[i], writes[i].late) << writes[i].name;
}

TEST_F(SavedGamesTest, ATimeoutAnswersOnlyItsOwnLoad) {
    bool saved = false;
    adapter_->Save("slot", std::make_shared<SaveInfo>(CloudRecord(77)),
                   [&](bool ok) { saved = ok; });
    Settle();
    ASSERT_TRUE(saved);

    // The service never answers the first open; the second open answers after 15 s.
    script_->Push("playgames.Open", {.never = true});
    script_->Push("playgames.Open", {.delay = std::chrono::milliseconds(15000)});
    int firstAnswers = 0, secondAnswers = 0;
    std::shared_ptr<SaveInfo> second;
    adapter_->Load("slot", [&](std::shared_ptr<SaveInfo>, auto) { ++firstAnswers; });
    Step(20000);
    adapter_->Load("slot", [&](std::shared_ptr<SaveInfo> r, auto) {
        ++secondAnswers;
        second = r;
    });
    Step(10500);  // 30 s after the first load: its limit must not answer the second load
    EXPECT_EQ(secondAnswers, 0);
    Step(5000);  // the second open answers 15 s after it was asked
    Step(0);
    Step(40000);                 // and nothing answers it again later
    EXPECT_EQ(firstAnswers, 0);  // replaced by the second load
    ASSERT_EQ(secondAnswers, 1);
    ASSERT_TRUE(second);
    EXPECT_DOUBLE_EQ(second->TotalTimePlayed.TotalSeconds(), 77);
}

TEST_F(SavedGamesTest, ALoadWithoutAnAnswerEndsAfterThirtySeconds) {
    engine::LogCapture log;
    script_->Push("playgames.Open", {.never = true});
    bool answered = false;
    std::shared_ptr<SaveInfo> got = std::make_shared<SaveInfo>();
    adapter_->Load("slot", [&](std::shared_ptr<SaveInfo> r, auto) {
        answered = true;
        got = r;
    });
    Step(29000);
    EXPECT_FALSE(answered);
    Step(1500);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(got);
    EXPECT_TRUE(log.Contains("Saved game loaded with status: TimeoutError"));
}

TEST_F(SavedGamesTest, DataThatIsNotARecordLoadsAsNone) {
    bool saved = false;
    adapter_->Save("slot", std::make_shared<SaveInfo>(CloudRecord(3)),
                   [&](bool ok) { saved = ok; });
    Settle();
    ASSERT_TRUE(saved);
    // Overwrite the slot's data with something else through the service itself.
    platform::playgames::SavedGameMetadata opened;
    games_->SavedGame().OpenWithAutomaticConflictResolution(
        "slot", platform::playgames::DataSource::ReadCacheOrNetwork,
        platform::playgames::ConflictResolutionStrategy::UseLongestPlaytime,
        [&](platform::playgames::SavedGameRequestStatus,
            const platform::playgames::SavedGameMetadata& m) { opened = m; });
    Settle();
    games_->SavedGame().CommitUpdate(opened, {}, Bytes{1, 2, 3}, nullptr);
    Settle();

    bool answered = false;
    std::shared_ptr<SaveInfo> got = std::make_shared<SaveInfo>();
    adapter_->Load("slot", [&](std::shared_ptr<SaveInfo> r, auto) {
        answered = true;
        got = r;
    });
    Settle();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(got);
}

// Three runs over the service on the game's own dispatcher. The first quits: its save reaches
// the saved game before the run ends. The second is killed while its cloud write waits: its
// local file holds the newer data and the longer play time, counted on the clock the cloud
// counts on, so the third run keeps it.
TEST_F(SavedGamesTest, TheQuitSaveReachesTheSavedGameAndAKilledRunIsNotUndone) {
    auto loop = std::make_shared<platform::MainLoopDispatcher>();
    platform::ServiceContext context;
    context.settings = engine::Settings::Load();
    context.dispatcher = loop;
    context.nowUnixMs = [] { return std::int64_t{1'700'000'000'000}; };
    games_ = std::make_shared<platform::playgames::LocalPlayGamesPlatform>(context);
    games_->InitializeInstance({.enableSavedGames = true});
    games_->Authenticate(true, [](bool) {});
    loop->RunDueWork(std::chrono::seconds(2));
    ASSERT_TRUE(games_->IsAuthenticated());
    auto frame = [&](float seconds) {
        engine::Time::BeginFrame(seconds);
        engine::DelayedCalls::Run();
        loop->RunDueWork(std::chrono::seconds(2));
    };
    auto start = [&] {
        RebootOnService();
        SecurePlayerPrefs::Load(false);
        for (int i = 0; i < 5; ++i) frame(0.2f);
        ASSERT_TRUE(CloudDatabase::IsRecordCurrent());
    };
    const std::int64_t big = (1LL << 40) + 7;

    start();
    SecurePlayerPrefs::SetInt("Gold", 10);
    SecurePlayerPrefs::SetLong("Big", big);
    frame(20.0f);  // twenty seconds of play
    SecurePlayerPrefs::Save();
    loop->RunDueWork(std::chrono::seconds(2));  // the quit
    EXPECT_FALSE(CloudDatabase::IsSaving());

    // Another device: only the saved game tells what the first run played.
    RemoveLocalFolder();
    start();
    EXPECT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), 10);
    auto data = SecurePlayerPrefs::GetSaveData();
    ASSERT_TRUE(data->LongValues.Find("Big"));
    EXPECT_EQ(*data->LongValues.Find("Big"), big);
    EXPECT_FALSE(data->IntValues.ContainsKey("Big")) << "a long has no int twin";
    SecurePlayerPrefs::SetInt("Gold", 20);
    frame(20.0f);
    SecurePlayerPrefs::Save();  // the local file is written; the run dies before the answers
    engine::MainThreadQueue::Clear();

    start();
    EXPECT_EQ(SecurePlayerPrefs::GetInt("Gold", 0), 20);
    EXPECT_GT(SecurePlayerPrefs::GetSaveData()->TimePlayed, 39.0);
}

}  // namespace
}  // namespace save_test::saved_games_test
