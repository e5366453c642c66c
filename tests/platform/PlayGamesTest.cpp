/*
 * Drives LocalPlayGamesPlatform through its callbacks and compares the answers with the files it
 * leaves in the fixture's data folder. The fixture's helpers turn callback requests into plain
 * calls: a helper sends one request, runs Frame() so the answer arrives, and returns what the
 * callback stored. Sign-in comes before saved-game requests, and a slot is opened before it is
 * read or committed, since the metadata from Open is the handle for both. Tests that need a
 * restart put a new platform object over the same context_, so what survives must have come from
 * disk. Damage is staged by writing files directly, and service failures by pushing an answer onto
 * script_.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "engine/core/AtomicFile.h"
#include "platform/playgames/LocalPlayGamesPlatform.h"
#include "tests/platform/PlatformFixture.h"

namespace platform::playgames::play_games_test {
namespace {

using Status = SavedGameRequestStatus;

// The service starts signed out with saved games enabled. Tests call SignIn() themselves, so that
// the signed-out answers can be tested too.
class PlayGamesTest : public testing_support::PlatformTest {
protected:
    void SetUp() override {
        // The base fixture goes first because the service is built from its context_.
        PlatformTest::SetUp();
        games_ = std::make_unique<LocalPlayGamesPlatform>(context_);
        games_->InitializeInstance({.enableSavedGames = true});
    }
    // Where the signed-in account keeps the saved game `name`.
    std::filesystem::path SlotPath(const std::string& name) const {
        // The folder follows whoever is signed in at the time of the call, so this is called after
        // SignIn(). For an id of "u1" and the name "slot" it gives cloud/u1/slot.sav.
        return dataDir_ / "cloud" / games_->localUser().id / (name + ".sav");
    }
    // A failed ASSERT in a helper ends the helper alone: the failure is recorded, but the calling
    // test carries on.
    void SignIn() {
        bool ok = false;
        games_->Authenticate(true, [&](bool s) { ok = s; });
        Frame();
        ASSERT_TRUE(ok);
    }
    // The result starts as InternalError, so a request that got no answer cannot pass for a
    // success. The callback writes to a local by reference, which means the answer has to come
    // within the Frame() below, while that local still exists.
    std::pair<Status, SavedGameMetadata> Open(const std::string& name) {
        std::pair<Status, SavedGameMetadata> out{Status::InternalError, {}};
        games_->SavedGame().OpenWithAutomaticConflictResolution(
            name, DataSource::ReadCacheOrNetwork, ConflictResolutionStrategy::UseLongestPlaytime,
            [&](Status s, const SavedGameMetadata& m) {
                out = {s, m};
            });
        Frame();
        return out;
    }
    // Takes the metadata that Open returned; metadata built by hand with the right name is
    // answered with BadInputError.
    std::pair<Status, Bytes> Read(const SavedGameMetadata& meta) {
        std::pair<Status, Bytes> out{Status::InternalError, {}};
        games_->SavedGame().ReadBinaryData(meta, [&](Status s, const Bytes& b) { out = {s, b}; });
        Frame();
        return out;
    }
    // Returns the status and drops the metadata in the answer. A successful commit also closes
    // `meta`, so a test that wants to go on with the slot has to open it again.
    Status Commit(const SavedGameMetadata& meta, const Bytes& data, int playedMs,
                  const std::string& description) {
        Status out = Status::InternalError;
        auto update = SavedGameMetadataUpdate::Builder()
                          .WithUpdatedPlayedTime(std::chrono::milliseconds(playedMs))
                          .WithUpdatedDescription(description)
                          .Build();
        games_->SavedGame().CommitUpdate(meta, update, data,
                                         [&](Status s, const SavedGameMetadata&) { out = s; });
        Frame();
        return out;
    }
    // The status is checked inside the callback, which leaves callers with just the list to
    // compare.
    std::vector<SavedGameMetadata> List() {
        std::vector<SavedGameMetadata> out;
        games_->SavedGame().FetchAllSavedGames(
            DataSource::ReadCacheOrNetwork, [&](Status s, const std::vector<SavedGameMetadata>& l) {
                EXPECT_EQ(s, Status::Success);
                out = l;
            });
        Frame();
        return out;
    }

    // Held by pointer so that a test can replace it with a new instance, as a restart of the game
    // would.
    std::unique_ptr<LocalPlayGamesPlatform> games_;
};

TEST_F(PlayGamesTest, CommitRoundTripsThroughTheCloudFolder) {
    SignIn();
    auto [status, meta] = Open("hullmarksaltreign");
    ASSERT_EQ(status, Status::Success);
    // Zero bytes inside and at the end, and 255, show that the data is kept as raw bytes: handling
    // it as a C string would stop at the first byte.
    Bytes data{0, 1, 2, 255, 'S', 'R', 0};
    ASSERT_EQ(Commit(meta, data, 90'000, "<SaveMeta/>"), Status::Success);
    EXPECT_TRUE(std::filesystem::exists(SlotPath("hullmarksaltreign")));

    // A fresh service over the same folder reads it back.
    games_ = std::make_unique<LocalPlayGamesPlatform>(context_);
    games_->InitializeInstance({.enableSavedGames = true});
    // A new instance starts signed out, whatever the one before it did.
    SignIn();
    auto [status2, meta2] = Open("hullmarksaltreign");
    ASSERT_EQ(status2, Status::Success);
    EXPECT_EQ(meta2.Description, "<SaveMeta/>");
    EXPECT_EQ(meta2.TotalTimePlayed, std::chrono::milliseconds(90'000));
    // The stamp comes from the fixture's now_ and not from the machine's clock, so it can be
    // compared exactly.
    EXPECT_EQ(meta2.LastModifiedTimestamp, now_);
    // The extra parentheses keep the commas of the braced pair from splitting the macro's
    // arguments.
    EXPECT_EQ(Read(meta2), (std::pair<Status, Bytes>{Status::Success, data}));
    auto list = List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Filename, "hullmarksaltreign");

    // Delete gives no answer here, so its effect is read from the next listing.
    games_->SavedGame().Delete(list[0]);
    EXPECT_TRUE(List().empty());
}

TEST_F(PlayGamesTest, MissingSlotOpensEmptyAndIsNotListed) {
    SignIn();
    // Opening a name that has no file succeeds, with no bytes to read. Opening alone must not
    // create a slot, or the listing below would hold one entry.
    auto [status, meta] = Open("3f2a-device-id");
    EXPECT_EQ(status, Status::Success);
    EXPECT_EQ(Read(meta), (std::pair<Status, Bytes>{Status::Success, {}}));
    EXPECT_TRUE(List().empty());
}

TEST_F(PlayGamesTest, RequestsThatCannotBeServedAnswerTheirStatus) {
    // Signed out: every saved-game request is an authentication error.
    EXPECT_EQ(Open("hullmarksaltreign").first, Status::AuthenticationError);
    SignIn();
    // A name becomes part of a file path, so "../outside" would leave the account's folder and
    // "a/b" would reach into another one. The empty name, the leading dot and the space are
    // refused with the same status.
    for (const char* bad : {"../outside", "", ".hidden", "a/b", "name with space"}) {
        EXPECT_EQ(Open(bad).first, Status::BadInputError) << bad;
    }
    // Metadata that is not open (never opened, or already committed) is bad input.
    EXPECT_EQ(Read(SavedGameMetadata{.Filename = "hullmarksaltreign"}).first,
              Status::BadInputError);
    // The first commit closes the metadata, so the second is refused although the name is valid
    // and the slot exists.
    auto meta = Open("hullmarksaltreign").second;
    ASSERT_EQ(Commit(meta, {1}, 1, "d"), Status::Success);
    EXPECT_EQ(Commit(meta, {2}, 1, "d"), Status::BadInputError);
}

TEST_F(PlayGamesTest, ADamagedSlotIsKeptAsideAndOpensAsANewOne) {
    SignIn();
    // Nothing has been committed yet, so the account's folder may not exist, and an ofstream does
    // not create folders.
    std::filesystem::create_directories(SlotPath("hullmarksaltreign").parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before Open looks at it.
    std::ofstream(SlotPath("hullmarksaltreign")) << "not a save";
    auto [status, meta] = Open("hullmarksaltreign");
    ASSERT_EQ(status, Status::Success);
    EXPECT_TRUE(meta.Description.empty());
    EXPECT_EQ(Read(meta), (std::pair<Status, Bytes>{Status::Success, {}}));
    auto aside = SlotPath("hullmarksaltreign");
    // The += appends to the file name and gives hullmarksaltreign.sav.bad, where /= would name a
    // file inside a folder.
    aside += ".bad";
    std::ifstream kept(aside);
    // The {} is the end-of-stream iterator, so the whole kept file is compared.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "not a save");

    // The next save goes through, and so does every later one.
    ASSERT_EQ(Commit(meta, {7}, 1, "fresh"), Status::Success);
    // The commit closed `meta`, so a fresh handle is needed to see what was stored.
    auto reopened = Open("hullmarksaltreign").second;
    EXPECT_EQ(reopened.Description, "fresh");
    EXPECT_EQ(Read(reopened).second, (Bytes{7}));
    ASSERT_EQ(List().size(), 1u);  // the kept file is not a slot
}

// Metadata that is JSON but states a time no slot can hold, or a member of another kind, makes
// the slot damaged, and so does a file past the size a file the game reads may hold (whose
// metadata is fine): it is kept aside whole and the slot opens as a new one.
TEST_F(PlayGamesTest, ASlotWhoseMetadataOrSizeDoesNotFitIsDamaged) {
    SignIn();
    struct Case {
        const char* meta;
        std::string data;
    };
    // The times are too large for 64 bits, not whole, negative, the largest 64-bit value, and a
    // text; then come a date out of range and a description that is a number. The last case has
    // good metadata, but its data alone fills the size limit: with 8 bytes of marker, 4 of length
    // and 19 of metadata the file is 31 bytes over.
    const Case cases[] = {
        {R"({"played_ms": 1e51})", "data"},
        {R"({"played_ms": 12.5})", "data"},
        {R"({"played_ms": -5})", "data"},
        {R"({"played_ms": 9223372036854775807})", "data"},
        {R"({"played_ms": "long"})", "data"},
        {R"({"modified": 1e300})", "data"},
        {R"({"description": 3})", "data"},
        {R"({"played_ms": 5000})", std::string(engine::kMaxReadFileBytes, 'd')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meta);
        const auto path = SlotPath("hullmarksaltreign");
        // The whole folder goes, including the .bad file of the case before, which would otherwise
        // satisfy the check for a kept file.
        std::filesystem::remove_all(path.parent_path());
        std::filesystem::create_directories(path.parent_path());
        // Builds a slot file by hand: the marker line, the length of the metadata in four bytes,
        // the metadata, then the data.
        std::string file = "SRSAVE1\n";
        const auto n = static_cast<std::uint32_t>(std::strlen(c.meta));
        // The length is written lowest byte first: 19 bytes of metadata give 0x13, 0, 0, 0.
        for (int i = 0; i < 4; ++i) file += static_cast<char>((n >> (8 * i)) & 0xff);
        file += c.meta;
        file += c.data;
        // Binary mode keeps the newline of the marker as one byte on platforms that would
        // otherwise translate it.
        std::ofstream(path, std::ios::binary) << file;
        // The listing is asked for before Open, so the damaged file must be left out of it without
        // having been opened.
        EXPECT_TRUE(List().empty());
        auto [status, opened] = Open("hullmarksaltreign");
        ASSERT_EQ(status, Status::Success);
        EXPECT_EQ(opened.TotalTimePlayed.count(), 0);
        EXPECT_EQ(Read(opened).second, Bytes{});
        auto aside = path;
        aside += ".bad";
        ASSERT_TRUE(std::filesystem::exists(aside));
        // Equal sizes show that the file was kept with its marker and length, not just its data.
        EXPECT_EQ(std::filesystem::file_size(aside), file.size());
    }
}

TEST_F(PlayGamesTest, DamagedAchievementAndLeaderboardFilesAreKeptAsideAndStartAfresh) {
    SignIn();
    for (const char* name : {"achievements.json", "leaderboards.json"}) {
        // Cut-off JSON. The files are written after SignIn() because the playgames folder must
        // exist by then and the test does not make it.
        std::ofstream(dataDir_ / "playgames" / name) << "{\"ach\": ";
    }
    bool reported = false;
    // Reporting progress and a score makes the service use both damaged stores, one request for
    // each.
    games_->ReportProgress("ach", 100.0, [&](bool ok) { reported = ok; });
    games_->ReportScore(12, "board", nullptr);
    Frame();
    EXPECT_TRUE(reported);
    for (const char* name : {"achievements.json", "leaderboards.json"}) {
        SCOPED_TRACE(name);
        std::ifstream kept(dataDir_ / "playgames" / (std::string(name) + ".bad"));
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "{\"ach\": ");
    }
    std::vector<Achievement> achievements;
    games_->LoadAchievements([&](const std::vector<Achievement>& a) { achievements = a; });
    Frame();
    // The damaged text named "ach" as well, yet the single entry here is the one just reported,
    // completed because it stands at 100 percent.
    ASSERT_EQ(achievements.size(), 1u);
    EXPECT_TRUE(achievements[0].completed);
}

TEST_F(PlayGamesTest, FailedCommitKeepsThePreviousSave) {
    SignIn();
    ASSERT_EQ(Commit(Open("slot").second, {1, 2, 3}, 10, "first"), Status::Success);
    // Pushed after the first commit has gone through, so the scripted failure meets the second
    // one. Its status of -1 reaches the caller as TimeoutError.
    script_->Push("playgames.Commit", {.fail = true, .status = -1});
    EXPECT_EQ(Commit(Open("slot").second, {9, 9}, 20, "second"), Status::TimeoutError);
    auto meta = Open("slot").second;
    EXPECT_EQ(meta.Description, "first");
    EXPECT_EQ(Read(meta).second, (Bytes{1, 2, 3}));
    // No temporary file is left beside the slot.
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(SlotPath("slot").parent_path())) {
        (void)e;
        ++files;
    }
    // The files are counted rather than looked up by name, so a leftover under whatever name would
    // make it two.
    EXPECT_EQ(files, 1);
}

TEST_F(PlayGamesTest, EachAccountHasItsOwnSavedGames) {
    // Each step signs in as an account and checks what it finds before writing its own data.
    struct Step {
        const char* account;
        Bytes found;  // what the account reads back (empty: a new slot)
        std::size_t listed;
        Bytes write;
    };
    // The accounts take turns. In the first round both find nothing and write, and in the second
    // each must find its own bytes and one listed slot, although both use the same slot name.
    const Step steps[] = {
        {"local-player", {}, 0, {1}},
        {"second/account", {}, 0, {2, 2}},
        {"local-player", {1}, 1, {}},
        {"second/account", {2, 2}, 1, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.account);
        // Switching signs the player out, so each step has to sign in again before it asks for
        // anything.
        games_->SwitchAccount(step.account, "Captain");
        EXPECT_FALSE(games_->IsAuthenticated());
        SignIn();
        EXPECT_EQ(games_->localUser().id, step.account);
        auto [status, meta] = Open("hullmarksaltreign");
        ASSERT_EQ(status, Status::Success);
        // Counted before this step commits, so it shows what earlier steps left for the account.
        EXPECT_EQ(List().size(), step.listed);
        // An empty `write` marks a step that reads. In the writing steps the listed count of 0 is
        // what shows the slot to be new.
        if (step.write.empty()) {
            EXPECT_EQ(Read(meta).second, step.found);
        } else {
            EXPECT_EQ(Commit(meta, step.write, 1, "d"), Status::Success);
        }
    }
    // What one account opened, another cannot read, write or delete.
    auto opened = Open("hullmarksaltreign").second;
    // The last step left second/account signed in, so `opened` belongs to that account when the
    // player changes here.
    games_->SwitchAccount("local-player", "Captain");
    SignIn();
    EXPECT_EQ(Read(opened).first, Status::AuthenticationError);
    EXPECT_EQ(Commit(opened, {9}, 1, "d"), Status::AuthenticationError);
    // Delete reports no status, so the test goes back to the owner below and reads the slot to
    // show that it survived.
    games_->SavedGame().Delete(opened);
    games_->SwitchAccount("second/account", "Captain");
    SignIn();
    EXPECT_EQ(Read(Open("hullmarksaltreign").second).second, (Bytes{2, 2}));
}

TEST_F(PlayGamesTest, SavedGamesOfTheSharedLayoutBecomeTheFirstAccounts) {
    SignIn();
    Bytes data{7, 7};
    ASSERT_EQ(Commit(Open("hullmarksaltreign").second, data, 1, "d"), Status::Success);
    const auto slot = SlotPath("hullmarksaltreign");
    // Makes the shared layout by moving a real slot out of its account folder, so its contents are
    // valid and only its place differs.
    std::filesystem::rename(slot, dataDir_ / "cloud" / "hullmarksaltreign.sav");

    games_ = std::make_unique<LocalPlayGamesPlatform>(context_);
    games_->InitializeInstance({.enableSavedGames = true});
    SignIn();
    EXPECT_EQ(Read(Open("hullmarksaltreign").second).second, data);
    // The slot is moved, not copied: nothing stays behind in the shared folder.
    EXPECT_FALSE(std::filesystem::exists(dataDir_ / "cloud" / "hullmarksaltreign.sav"));
}

TEST_F(PlayGamesTest, ScoresAchievementsAndStats) {
    bool reported = false;
    games_->ReportScore(5, "board", [&](bool ok) { reported = ok; });
    Frame();
    EXPECT_FALSE(reported);  // signed out
    SignIn();
    // The best score comes in the middle, so keeping the first or the last one would not give 55.
    for (std::int64_t s : {40, 55, 30}) games_->ReportScore(s, "board", nullptr);
    games_->ReportProgress("ach", 100.0, [&](bool ok) { reported = ok; });
    Frame();
    EXPECT_TRUE(reported);
    LeaderboardScoreData data;
    games_->LoadScores("board", LeaderboardStart::PlayerCentered, 100,
                       LeaderboardCollection::Public, LeaderboardTimeSpan::AllTime,
                       [&](const LeaderboardScoreData& d) { data = d; });
    std::vector<Achievement> achievements;
    games_->LoadAchievements([&](const std::vector<Achievement>& a) { achievements = a; });
    Frame();
    ASSERT_TRUE(data.Valid());
    EXPECT_EQ(data.playerScore.value, 55);  // the best score is kept
    EXPECT_EQ(data.playerScore.rank, 1);
    ASSERT_EQ(achievements.size(), 1u);
    EXPECT_TRUE(achievements[0].completed);

    // Two days later, a new session knows when the player last played.
    now_ += 2 * 86'400'000LL + 5000;
    games_ = std::make_unique<LocalPlayGamesPlatform>(context_);
    SignIn();
    ResponseStatus status = ResponseStatus::InternalError;
    PlayerStats stats;
    games_->GetPlayerStats([&](ResponseStatus s, const PlayerStats& p) {
        status = s;
        stats = p;
    });
    Frame();
    EXPECT_EQ(status, ResponseStatus::Success);
    EXPECT_FLOAT_EQ(stats.daysSinceLastPlayed, 2.0f);
}

}  // namespace
}  // namespace platform::playgames::play_games_test
