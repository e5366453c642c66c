/*
 * Keeps a player's sign-in, saved games, achievements, scores and statistics in files under the
 * data folder. Requests with an answer look up a scripted outcome, work out their result, and pass
 * a closure to the service context, which delivers it after the configured delay. Saved games go
 * through a nested client that reads the owner's current user and configuration on each call.
 * There an open hands out an id that reads and commits must present, and a successful commit
 * retires it. Authenticate must have answered with success before the other requests give real
 * data.
 */
#include "platform/playgames/LocalPlayGamesPlatform.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/core/AtomicFile.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace platform::playgames {
namespace {

constexpr char kMagic[] = "SRSAVE1\n";
// sizeof counts the terminating zero, so one is taken off: seven characters and the newline make 8
// bytes.
constexpr std::size_t kMagicSize = sizeof(kMagic) - 1;
// The longest play time a slot may state (ten thousand years): the game turns it into ticks.
constexpr std::int64_t kMaxPlayedMs = 10'000LL * 366 * 24 * 3600 * 1000;

// One slot file: magic, metadata length (4 bytes, little-endian), metadata JSON, then data.
std::string EncodeSlot(const SavedGameMetadata& meta, const Bytes& data) {
    // The slot's name and open state are not stored: the name is the file's own name, and being
    // open lasts only as long as this process.
    nlohmann::json m = {{"description", meta.Description},
                        {"played_ms", meta.TotalTimePlayed.count()},
                        {"modified", meta.LastModifiedTimestamp}};
    std::string json = engine::DumpJsonText(m);
    std::string out(kMagic, kMagicSize);
    auto n = static_cast<std::uint32_t>(json.size());
    // Written byte by byte so the layout does not depend on the machine: a length of 300 (0x12C)
    // becomes 2C 01 00 00.
    for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xff);
    out += json;
    // The data has no length of its own; it runs to the end of the file.
    out.append(reinterpret_cast<const char*>(data.data()), data.size());
    return out;
}

// Returns false for a file that fails a check, and changes meta and data only after the last check
// has passed. Filename, IsOpen and openId are left for the caller to fill. Pass null for data when
// only the metadata is wanted.
bool DecodeSlot(const std::string& file, SavedGameMetadata& meta, Bytes* data) {
    // The size test also covers the length bytes read below and keeps the later subtraction from
    // wrapping.
    if (file.size() < kMagicSize + 4 || file.compare(0, kMagicSize, kMagic) != 0) return false;
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i) {
        // Through unsigned char first, because a plain char may be signed and a byte such as 0xF0
        // would then set all the higher bits of n.
        n |= static_cast<std::uint32_t>(static_cast<unsigned char>(file[kMagicSize + i]))
             << (8 * i);
    }
    std::size_t start = kMagicSize + 4;
    // A 20-byte file has 8 bytes after the 12-byte header: a length of 8 is accepted and leaves
    // empty data, a length of 9 is refused.
    if (n > file.size() - start) return false;
    auto parsed = engine::ParseJsonText(std::string_view(file).substr(start, n));
    if (!parsed || !parsed->is_object()) return false;
    const nlohmann::json& m = *parsed;
    static const auto shape = nlohmann::json::parse(
        R"({"description": "string", "played_ms": "long", "modified": "long"})");
    // Types are tested before the reads below, since value() throws when a key holds the wrong
    // type.
    if (!JsonFile::ShapeProblem(m, shape).empty()) return false;
    const auto played = m.value("played_ms", std::int64_t{0});
    // A play time out of range makes the whole slot count as damaged; it is not clamped.
    if (played < 0 || played > kMaxPlayedMs) return false;
    meta.Description = m.value("description", std::string());
    meta.TotalTimePlayed = std::chrono::milliseconds(played);
    meta.LastModifiedTimestamp = m.value("modified", std::int64_t{0});
    if (data != nullptr)
        data->assign(file.begin() + static_cast<std::ptrdiff_t>(start + n), file.end());
    return true;
}

const nlohmann::json& PlayerShape() {
    static const auto shape =
        nlohmann::json::parse(R"({"last_played": "long", "sessions": "int"})");
    return shape;
}

// The outer key is the achievement id, as ReportProgress writes it.
const nlohmann::json& AchievementsShape() {
    static const auto shape = nlohmann::json::parse(
        R"({"*": {"percent": "number", "completed": "boolean", "date": "long"}})");
    return shape;
}

// Two levels of free keys: leaderboard id, then user id, each pair holding that player's single
// kept score.
const nlohmann::json& LeaderboardsShape() {
    static const auto shape =
        nlohmann::json::parse(R"({"*": {"*": {"value": "long", "date": "long"}}})");
    return shape;
}

// Reads the outcome without testing it, so call this only once outcome && outcome->fail holds. A
// scripted status of -1 gives TimeoutError; 0 means none was given and yields the plain status.
SavedGameRequestStatus FailStatus(const std::optional<Outcome>& o, SavedGameRequestStatus plain) {
    return o->status != 0 ? static_cast<SavedGameRequestStatus>(o->status) : plain;
}

}  // namespace

const char* ToString(SavedGameRequestStatus status) {
    switch (status) {
        case SavedGameRequestStatus::Success:
            return "Success";
        case SavedGameRequestStatus::TimeoutError:
            return "TimeoutError";
        case SavedGameRequestStatus::InternalError:
            return "InternalError";
        case SavedGameRequestStatus::AuthenticationError:
            return "AuthenticationError";
        case SavedGameRequestStatus::BadInputError:
            return "BadInputError";
    }
    // Reached by numbers outside the enum, which FailStatus can produce from a script, for example
    // 7.
    return "Unknown";
}

// The name becomes part of a file path. Without slashes or a leading dot it stays a single name
// inside the account's folder, so ".." and "a/b" are refused. 100 characters pass, 101 do not.
bool LocalPlayGamesPlatform::IsValidSlotName(const std::string& name) {
    if (name.empty() || name.size() > 100 || name[0] == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-' || c == '.';
    });
}

// Works on the owner's live state, so a sign-out or account switch takes effect on the next call.
// Results are settled when a call is made, and only their delivery is delayed.
class LocalPlayGamesPlatform::SavedGames : public ISavedGameClient {
public:
    explicit SavedGames(LocalPlayGamesPlatform& owner) : owner_(owner) {}

    void OpenWithAutomaticConflictResolution(
        const std::string& filename, DataSource, ConflictResolutionStrategy,
        std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)> cb) override {
        auto outcome = owner_.context_.Scripted("playgames.Open");
        SavedGameMetadata meta;
        meta.Filename = filename;
        SavedGameRequestStatus status = Check(filename);
        // A scripted failure replaces only a success, so a signed-out player or a bad name still
        // gets its own status.
        if (status == SavedGameRequestStatus::Success && outcome && outcome->fail) {
            status = FailStatus(outcome, SavedGameRequestStatus::InternalError);
        }
        if (status == SavedGameRequestStatus::Success) {
            const auto path = Path(owner_.user_.id, filename);
            std::string readError;
            const auto file = engine::ReadWholeFile(path, &readError);
            // ReadWholeFile has three results here: contents, an error text, or neither. Neither
            // means there is no file, and the slot opens as new with blank metadata.
            if (file || !readError.empty()) {  // there, readable or not
                if (!file || !DecodeSlot(*file, meta, nullptr)) {
                    engine::Log::Error("Saved games: slot " + filename + " is damaged");
                    // Kept aside, the slot opens as a new one, so that the next commit
                    // succeeds without destroying what was there.
                    std::string error;
                    if (auto kept = engine::MoveFileAside(path, ".bad", &error)) {
                        engine::Log::Error("Saved games: the damaged slot was kept as " +
                                           kept->string() + "; it opens as a new slot");
                        // The new slot starts from blank metadata, so the name has to be put back.
                        meta = SavedGameMetadata{};
                        meta.Filename = filename;
                    } else {
                        engine::Log::Error(
                            "Saved games: the damaged slot could not be moved "
                            "aside (" +
                            error + "); it stays unopened");
                        // Opening anyway would let the next commit overwrite the damaged file that
                        // could not be moved.
                        status = SavedGameRequestStatus::InternalError;
                    }
                }
            }
        }
        if (status == SavedGameRequestStatus::Success) {
            meta.IsOpen = true;
            // Counting starts at 1, so the default openId of 0 never matches an entry. Opening a
            // slot twice gives two ids, each valid until its own commit.
            meta.openId = ++lastOpenId_;
            // Remembers who opened it, because the user may change before the read or commit
            // comes. A new slot gets no file here; the first commit writes it.
            open_[meta.openId] = owner_.user_.id;
        } else {
            meta = SavedGameMetadata{};
        }
        Reply(outcome, [cb = std::move(cb), status, meta] {
            if (cb) cb(status, meta);
        });
    }

    void ReadBinaryData(const SavedGameMetadata& metadata,
                        std::function<void(SavedGameRequestStatus, const Bytes&)> cb) override {
        auto outcome = owner_.context_.Scripted("playgames.Read");
        Bytes data;
        SavedGameRequestStatus status = CheckOpen(metadata);
        if (status == SavedGameRequestStatus::Success && outcome && outcome->fail) {
            status = FailStatus(outcome, SavedGameRequestStatus::InternalError);
        }
        if (status == SavedGameRequestStatus::Success) {
            std::string readError;
            // The data is read from disk on each call, not kept from the open, so it shows the
            // latest commit to that name.
            const auto file =
                engine::ReadWholeFile(Path(owner_.user_.id, metadata.Filename), &readError);
            if (file || !readError.empty()) {
                // The caller already holds the metadata from the open, so the decoded copy is
                // dropped.
                SavedGameMetadata ignored;
                if (!file || !DecodeSlot(*file, ignored, &data)) {
                    engine::Log::Error("Saved games: slot " + metadata.Filename + " is damaged");
                    status = SavedGameRequestStatus::InternalError;
                    data.clear();
                }
            }  // an uncommitted new slot reads as empty data
        }
        Reply(outcome, [cb = std::move(cb), status, data = std::move(data)] {
            if (cb) cb(status, data);
        });
    }

    void CommitUpdate(
        const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update, const Bytes& data,
        std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)> cb) override {
        auto outcome = owner_.context_.Scripted("playgames.Commit");
        // Starts as a copy of the caller's metadata, so a play time or description absent from the
        // update keeps the value it had there.
        SavedGameMetadata written = metadata;
        SavedGameRequestStatus status = CheckOpen(metadata);
        if (status == SavedGameRequestStatus::Success && outcome && outcome->fail) {
            status = FailStatus(outcome, SavedGameRequestStatus::InternalError);
        }
        if (status == SavedGameRequestStatus::Success) {
            if (update.playedTime) written.TotalTimePlayed = *update.playedTime;
            if (update.description) written.Description = *update.description;
            written.LastModifiedTimestamp = owner_.context_.NowUnixMs();
            // The metadata handed back is closed: another read or commit needs a new open.
            written.IsOpen = false;
            written.openId = 0;
            std::string error;
            if (!engine::WriteFileAtomically(Path(owner_.user_.id, metadata.Filename),
                                             EncodeSlot(written, data), &error)) {
                engine::Log::Error("Saved games: cannot write slot " + metadata.Filename + ": " +
                                   error);
                status = SavedGameRequestStatus::InternalError;
            } else {
                // Retired only after the write succeeded. After a failed write or a scripted
                // failure the id remains open, and the caller can commit again with the same
                // metadata.
                open_.erase(metadata.openId);
            }
        }
        if (status != SavedGameRequestStatus::Success) written = SavedGameMetadata{};
        Reply(outcome, [cb = std::move(cb), status, written] {
            if (cb) cb(status, written);
        });
    }

    void FetchAllSavedGames(
        DataSource,
        std::function<void(SavedGameRequestStatus, const std::vector<SavedGameMetadata>&)> cb)
        override {
        auto outcome = owner_.context_.Scripted("playgames.Fetch");
        std::vector<SavedGameMetadata> list;
        // Does not go through Check, so listing needs a signed-in player but neither a slot name
        // nor saved games enabled in the configuration.
        SavedGameRequestStatus status = owner_.user_.authenticated
                                            ? SavedGameRequestStatus::Success
                                            : SavedGameRequestStatus::AuthenticationError;
        if (status == SavedGameRequestStatus::Success && outcome && outcome->fail) {
            status = FailStatus(outcome, SavedGameRequestStatus::InternalError);
        }
        if (status == SavedGameRequestStatus::Success) {
            std::error_code ec;
            for (const auto& entry :
                 std::filesystem::directory_iterator(Folder(owner_.user_.id), ec)) {
                if (entry.path().extension() != ".sav") continue;
                SavedGameMetadata meta;
                // stem() removes only the last extension, so a slot named "a.b" in "a.b.sav" keeps
                // its full name.
                meta.Filename = entry.path().stem().string();
                auto file = engine::ReadWholeFile(entry.path());
                if (!file || !DecodeSlot(*file, meta, nullptr)) {
                    engine::Log::Error("Saved games: skipping damaged slot " + meta.Filename);
                    continue;
                }
                list.push_back(meta);
            }
            // Directory order is unspecified; sorting by name gives callers a repeatable list.
            std::sort(list.begin(), list.end(),
                      [](const auto& a, const auto& b) { return a.Filename < b.Filename; });
        }
        Reply(outcome, [cb = std::move(cb), status, list = std::move(list)] {
            if (cb) cb(status, list);
        });
    }

    void Delete(const SavedGameMetadata& metadata) override {
        if (Check(metadata.Filename) != SavedGameRequestStatus::Success) return;
        // Only the account that opened the saved game deletes it.
        auto opener = open_.find(metadata.openId);
        // Metadata marked open must still have its entry, so a copy kept from before the commit
        // deletes nothing. Closed metadata, as a listing or a commit returns it, skips this test
        // and names a slot of the current account.
        if (metadata.IsOpen && (opener == open_.end() || opener->second != owner_.user_.id)) return;
        std::error_code ec;
        std::filesystem::remove(Path(owner_.user_.id, metadata.Filename), ec);
        open_.erase(metadata.openId);
    }

    // Saved games of the flat layout of before (one set for everyone) become the first
    // account's.
    void AdoptSharedSlots(const std::string& user) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(SharedFolder(), ec)) {
            // The account folders lie in this same shared folder; the regular-file test passes
            // over them.
            if (!entry.is_regular_file(ec) || entry.path().extension() != ".sav") continue;
            const auto target = Folder(user) / entry.path().filename();
            std::filesystem::create_directories(target.parent_path(), ec);
            // A slot the account already has wins. The shared file then stays where it is and is
            // looked at again on the next start.
            if (std::filesystem::exists(target, ec)) continue;
            std::filesystem::rename(entry.path(), target, ec);
            if (ec) engine::Log::Error("Saved games: could not move " + entry.path().string());
        }
    }

private:
    // The order decides which answer a caller sees: a signed-out player gets AuthenticationError
    // even when the name is bad too.
    SavedGameRequestStatus Check(const std::string& name) const {
        if (!owner_.user_.authenticated) return SavedGameRequestStatus::AuthenticationError;
        if (!owner_.config_.enableSavedGames) {
            engine::Log::Error("Saved games: not enabled in the configuration");
            return SavedGameRequestStatus::InternalError;
        }
        if (!IsValidSlotName(name)) {
            engine::Log::Warning("Saved games: refused slot name \"" + name + "\"");
            return SavedGameRequestStatus::BadInputError;
        }
        return SavedGameRequestStatus::Success;
    }
    // Adds to Check that the metadata belongs to a live open of the current account. Signing out
    // does not clear open_, so when the same account signs in again its open metadata works once
    // more.
    SavedGameRequestStatus CheckOpen(const SavedGameMetadata& meta) const {
        auto status = Check(meta.Filename);
        if (status != SavedGameRequestStatus::Success) return status;
        auto opener = open_.find(meta.openId);
        if (!meta.IsOpen || opener == open_.end()) return SavedGameRequestStatus::BadInputError;
        // Opened by an account that has since signed out.
        if (opener->second != owner_.user_.id) return SavedGameRequestStatus::AuthenticationError;
        return SavedGameRequestStatus::Success;
    }
    std::filesystem::path SharedFolder() const {
        // The "x" only gives parent_path() something to remove; the result is the cloud folder
        // itself.
        return owner_.context_.DataPath("cloud/x").parent_path();
    }
    // Each account has its own saved games: <data>/cloud/<account id>/.
    std::filesystem::path Folder(const std::string& user) const {
        // An account id is not held to the slot name rules, so it goes through FileNamePart before
        // it names a folder.
        return SharedFolder() / engine::Paths::FileNamePart(user);
    }
    std::filesystem::path Path(const std::string& user, const std::string& name) const {
        std::error_code ec;
        // The folder is made on every path lookup, so a commit for a new account finds it in
        // place. An error is not reported here.
        std::filesystem::create_directories(Folder(user), ec);
        return Folder(user) / (name + ".sav");
    }
    void Reply(const std::optional<Outcome>& outcome, std::function<void()> answer) {
        owner_.context_.Answer(outcome, owner_.Delay(), std::move(answer));
    }

    LocalPlayGamesPlatform& owner_;
    std::map<std::uint64_t, std::string> open_;  // open saved games and who opened them
    std::uint64_t lastOpenId_ = 0;
};

LocalPlayGamesPlatform::LocalPlayGamesPlatform(ServiceContext context)
    : context_(std::move(context)), savedGames_(std::make_unique<SavedGames>(*this)) {
    user_.id = context_.settings.GetString("platform.playgames.user_id", "local-player");
    user_.userName = context_.settings.GetString("platform.playgames.user_name", "Captain");
    user_.imageUrl = context_.settings.GetString("platform.playgames.user_image_url");
    // Must follow the reading of user_.id, which names the folder the slots move into. It needs no
    // sign-in.
    savedGames_->AdoptSharedSlots(user_.id);
}

// Leaves the player signed out, so Authenticate has to run again for the new id. Saved games
// opened by the previous account are then refused by CheckOpen.
void LocalPlayGamesPlatform::SwitchAccount(const std::string& id, const std::string& userName) {
    user_.authenticated = false;
    user_.id = id;
    user_.userName = userName;
}

// Defined here, where SavedGames is a complete type, as the unique_ptr that holds it needs for its
// deletion.
LocalPlayGamesPlatform::~LocalPlayGamesPlatform() = default;

std::chrono::milliseconds LocalPlayGamesPlatform::Delay() const {
    return std::chrono::milliseconds(context_.settings.GetInt("platform.playgames.delay_ms", 0));
}

void LocalPlayGamesPlatform::InitializeInstance(const PlayGamesClientConfiguration& config) {
    config_ = config;
}

void LocalPlayGamesPlatform::Activate() {
    engine::Log::Debug("Play games: activated");
}

void LocalPlayGamesPlatform::Authenticate(bool silent, std::function<void(bool)> callback) {
    auto outcome = context_.Scripted("playgames.Authenticate");
    // A scripted outcome overrides the setting in both directions; the setting decides only when
    // there is none.
    bool ok = outcome ? !outcome->fail
                      : context_.settings.GetBool("platform.playgames.sign_in_succeeds", true);
    // The sign-in state changes when the answer runs, not when the call is made, so
    // IsAuthenticated() keeps its old value through the delay.
    context_.Answer(outcome, Delay(), [this, ok, callback = std::move(callback)] {
        user_.authenticated = ok;
        if (ok) {
            auto path = context_.DataPath("playgames/player.json");
            auto doc = JsonFile::Read(path, nlohmann::json::object(), PlayerShape());
            std::int64_t now = context_.NowUnixMs();
            std::int64_t last = doc.value("last_played", std::int64_t{-1});
            // Worked out before last_played is overwritten below. The division is on integers and
            // counts whole days: 36 hours is 129600000 ms and gives 1. Without a stored time the
            // result is -1, unknown.
            stats_.daysSinceLastPlayed =
                last < 0 ? -1.0f : static_cast<float>((now - last) / 86400000);
            // Counts successful sign-ins, this one included, so the first gives 1.
            stats_.numberOfSessions = doc.value("sessions", 0) + 1;
            stats_.spendPercentile = static_cast<float>(
                context_.settings.GetDouble("platform.playgames.spend_percentile", -1.0));
            doc["last_played"] = now;
            doc["sessions"] = stats_.numberOfSessions;
            JsonFile::Write(path, doc);
        }
        if (callback) callback(ok);
    });
}

void LocalPlayGamesPlatform::SignOut() {
    // Only the flag is dropped. The id and name stay, so the next Authenticate signs in the same
    // account.
    user_.authenticated = false;
}
LocalUser LocalPlayGamesPlatform::localUser() const {
    return user_;
}
bool LocalPlayGamesPlatform::IsAuthenticated() const {
    return user_.authenticated;
}
std::string LocalPlayGamesPlatform::GetUserImageUrl() const {
    return user_.authenticated ? user_.imageUrl : std::string();
}
ISavedGameClient& LocalPlayGamesPlatform::SavedGame() {
    return *savedGames_;
}

void LocalPlayGamesPlatform::ReportProgress(const std::string& achievementId, double progress,
                                            std::function<void(bool)> callback) {
    auto outcome = context_.Scripted("playgames.ReportProgress");
    bool ok = user_.authenticated && !(outcome && outcome->fail);
    if (ok) {
        auto path = context_.DataPath("playgames/achievements.json");
        auto doc = JsonFile::Read(path, nlohmann::json::object(), AchievementsShape());
        auto& a = doc[achievementId];
        // operator[] adds a null value for an id not seen before; it must be an object before
        // value() can read from it.
        if (!a.is_object()) a = nlohmann::json::object();
        // Progress never goes down: with 60 stored, a report of 40 keeps 60. A report of 150 is
        // cut to 100 and marks the achievement completed.
        double percent = std::max(a.value("percent", 0.0), std::clamp(progress, 0.0, 100.0));
        a = {{"percent", percent}, {"completed", percent >= 100.0}, {"date", context_.NowUnixMs()}};
        ok = JsonFile::Write(path, doc);
    }
    context_.Answer(outcome, Delay(), [callback = std::move(callback), ok] {
        if (callback) callback(ok);
    });
}

void LocalPlayGamesPlatform::LoadAchievements(
    std::function<void(const std::vector<Achievement>&)> cb) {
    auto outcome = context_.Scripted("playgames.LoadAchievements");
    std::vector<Achievement> list;
    // Signed out or failed, the list stays empty. The callback carries no status, so it cannot
    // tell this from a player without achievements.
    if (user_.authenticated && !(outcome && outcome->fail)) {
        auto doc = JsonFile::Read(context_.DataPath("playgames/achievements.json"),
                                  nlohmann::json::object(), AchievementsShape());
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            if (!it.value().is_object()) continue;
            list.push_back({it.key(), it.value().value("percent", 0.0),
                            it.value().value("completed", false), it.value().value("date", 0LL)});
        }
    }
    context_.Answer(outcome, Delay(), [cb = std::move(cb), list = std::move(list)] {
        if (cb) cb(list);
    });
}

void LocalPlayGamesPlatform::ShowAchievementsUI() {
    engine::Log::Info("Play games: achievements screen");
}
void LocalPlayGamesPlatform::ShowLeaderboardUI() {
    engine::Log::Info("Play games: leaderboards screen");
}

void LocalPlayGamesPlatform::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                         std::function<void(bool)> callback) {
    auto outcome = context_.Scripted("playgames.ReportScore");
    bool ok = user_.authenticated && !leaderboardId.empty() && !(outcome && outcome->fail);
    if (ok) {
        auto path = context_.DataPath("playgames/leaderboards.json");
        auto doc = JsonFile::Read(path, nlohmann::json::object(), LeaderboardsShape());
        // Missing levels are created on the way, so a first score on a new leaderboard arrives
        // here as null and is filled in below.
        auto& entry = doc[leaderboardId][user_.id];
        // With 500 stored, a report of 300 changes nothing yet still answers true when the write
        // succeeds; an equal 500 renews the date. An entry without a value falls back to the new
        // score and is replaced.
        if (!entry.is_object() || entry.value("value", score) <= score) {
            entry = {{"value", score}, {"date", context_.NowUnixMs()}};  // the best score stays
        }
        ok = JsonFile::Write(path, doc);
    }
    context_.Answer(outcome, Delay(), [callback = std::move(callback), ok] {
        if (callback) callback(ok);
    });
}

void LocalPlayGamesPlatform::LoadScores(const std::string& leaderboardId, LeaderboardStart start,
                                        int rowCount, LeaderboardCollection, LeaderboardTimeSpan,
                                        std::function<void(const LeaderboardScoreData&)> cb) {
    auto outcome = context_.Scripted("playgames.LoadScores");
    LeaderboardScoreData data;
    data.id = leaderboardId;
    if (!user_.authenticated) {
        data.status = ResponseStatus::NotAuthorized;
    } else if (outcome && outcome->fail) {
        data.status = outcome->status != 0 ? static_cast<ResponseStatus>(outcome->status)
                                           : ResponseStatus::InternalError;
    } else {
        data.status = ResponseStatus::Success;
        auto board = JsonFile::Read(context_.DataPath("playgames/leaderboards.json"),
                                    nlohmann::json::object(), LeaderboardsShape())
                         .value(leaderboardId, nlohmann::json::object());
        std::vector<LeaderboardScore> all;
        for (auto it = board.begin(); it != board.end(); ++it) {
            if (!it.value().is_object()) continue;
            all.push_back({it.key(), it.value().value("value", std::int64_t{0}), 0,
                           it.value().value("date", std::int64_t{0})});
        }
        // Equal scores keep the order of their user ids and still get ranks of their own: 90, 90,
        // 70 become 1, 2, 3.
        std::stable_sort(all.begin(), all.end(),
                         [](const auto& a, const auto& b) { return a.value > b.value; });
        // One past the end stands for a player without a score; playerScore then keeps rank 0.
        std::size_t mine = all.size();
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i].rank = static_cast<std::int64_t>(i + 1);
            if (all[i].userId == user_.id) mine = i;
        }
        data.approximateCount = static_cast<std::int64_t>(all.size());
        data.playerScore.userId = user_.id;
        if (mine < all.size()) data.playerScore = all[mine];
        // A negative count becomes 0 before the cast, which would otherwise turn it into a huge
        // number.
        std::size_t rows = static_cast<std::size_t>(std::max(rowCount, 0));
        std::size_t first = 0;
        if (start == LeaderboardStart::PlayerCentered && mine < all.size()) {
            // With 5 rows and the player at index 7, the page starts at 5 and shows ranks 6 to 10.
            // At index 1 it starts at 0, since the unsigned subtraction would wrap. Near the end
            // the page is not moved back: index 9 of 10 gives three rows.
            first = mine >= rows / 2 ? mine - rows / 2 : 0;
        }
        for (std::size_t i = first; i < all.size() && data.scores.size() < rows; ++i) {
            data.scores.push_back(all[i]);
        }
    }
    context_.Answer(outcome, Delay(), [cb = std::move(cb), data = std::move(data)] {
        if (cb) cb(data);
    });
}

void LocalPlayGamesPlatform::GetPlayerStats(
    std::function<void(ResponseStatus, const PlayerStats&)> cb) {
    auto outcome = context_.Scripted("playgames.PlayerStats");
    ResponseStatus status = ResponseStatus::Success;
    if (!user_.authenticated) status = ResponseStatus::NotAuthorized;
    // Tested last, so here a scripted failure also replaces NotAuthorized.
    if (outcome && outcome->fail) {
        status = outcome->status != 0 ? static_cast<ResponseStatus>(outcome->status)
                                      : ResponseStatus::InternalError;
    }
    // These are the figures from the last successful sign-in; nothing is read from disk here. A
    // status other than plain Success, SuccessWithStale included, comes with default statistics.
    PlayerStats stats = status == ResponseStatus::Success ? stats_ : PlayerStats{};
    context_.Answer(outcome, Delay(), [cb = std::move(cb), status, stats] {
        if (cb) cb(status, stats);
    });
}

}  // namespace platform::playgames
