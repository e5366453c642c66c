#pragma once

// Namespace platform::playgames: the platform game service (sign-in, the local user, saved
// games, achievements, leaderboards and player statistics). Every answer arrives on the main
// loop.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::playgames {

// Saved-game answers.
enum class SavedGameRequestStatus : int {
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4,
};
const char* ToString(SavedGameRequestStatus status);

enum class DataSource : int { ReadCacheOrNetwork = 0, ReadNetworkOnly = 1 };
// How a conflict between two copies is settled. This store keeps one copy per name, so no
// conflict ever arises and both strategies open the same slot.
enum class ConflictResolutionStrategy : int { UseLongestPlaytime = 0, UseManual = 3 };

struct SavedGameMetadata {
    std::string Filename{};
    std::string Description{};
    std::chrono::milliseconds TotalTimePlayed{0};
    std::int64_t LastModifiedTimestamp = 0;  // Unix milliseconds
    bool IsOpen = false;                     // opened and not committed since
    std::uint64_t openId = 0;                // which open this is (internal)
};

struct SavedGameMetadataUpdate {
    std::optional<std::chrono::milliseconds> playedTime;
    std::optional<std::string> description;

    class Builder;
};

class SavedGameMetadataUpdate::Builder {
public:
    Builder& WithUpdatedPlayedTime(std::chrono::milliseconds t) {
        update_.playedTime = t;
        return *this;
    }
    Builder& WithUpdatedDescription(std::string d) {
        update_.description = std::move(d);
        return *this;
    }
    SavedGameMetadataUpdate Build() const { return update_; }

private:
    SavedGameMetadataUpdate update_;
};

using Bytes = std::vector<std::uint8_t>;

// The saved games of the signed-in player. Names are 1 to 100 characters of letters, digits,
// '_', '-' and '.' (not starting with '.'); any other name answers BadInputError.
class ISavedGameClient {
public:
    virtual ~ISavedGameClient() = default;
    // Opens (and, when missing, creates) the saved game `filename`. A new slot reads as empty
    // data until its first commit; it is listed only once committed.
    virtual void OpenWithAutomaticConflictResolution(
        const std::string& filename, DataSource source, ConflictResolutionStrategy strategy,
        std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)> callback) = 0;
    // Needs metadata from an open that has not been committed yet (else BadInputError).
    virtual void ReadBinaryData(const SavedGameMetadata& metadata,
                                std::function<void(SavedGameRequestStatus, const Bytes&)> cb) = 0;
    // Writes data and metadata as one file, whole or not at all; closes the open metadata.
    virtual void CommitUpdate(
        const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update, const Bytes& data,
        std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)> callback) = 0;
    virtual void FetchAllSavedGames(
        DataSource source,
        std::function<void(SavedGameRequestStatus, const std::vector<SavedGameMetadata>&)> cb) = 0;
    // Deletes without an answer, as the service does.
    virtual void Delete(const SavedGameMetadata& metadata) = 0;
};

struct LocalUser {
    std::string id;
    std::string userName;
    std::string imageUrl;  // the picture address; empty when there is none
    bool authenticated = false;
};

struct Achievement {
    std::string id;
    double percentCompleted = 0.0;
    bool completed = false;
    std::int64_t lastReportedDate = 0;  // Unix milliseconds
};

enum class LeaderboardStart : int { TopScores = 1, PlayerCentered = 2 };
enum class LeaderboardCollection : int { Public = 1, Social = 2 };
enum class LeaderboardTimeSpan : int { Daily = 1, Weekly = 2, AllTime = 3 };
// Status codes of the leaderboard and statistics answers (the service's common codes).
enum class ResponseStatus : int {
    SuccessWithStale = -1,  // success, from the cache
    Success = 0,
    NotAuthorized = 4,
    InternalError = 8,
    Timeout = 15,
};

struct LeaderboardScore {
    std::string userId;
    std::int64_t value = 0;
    std::int64_t rank = 0;  // 1 = best; 0 when the player has no score
    std::int64_t date = 0;
};

struct LeaderboardScoreData {
    std::string id;
    ResponseStatus status = ResponseStatus::InternalError;
    bool Valid() const {
        return status == ResponseStatus::Success || status == ResponseStatus::SuccessWithStale;
    }
    LeaderboardScore playerScore;
    std::vector<LeaderboardScore> scores;
    std::int64_t approximateCount = 0;
};

struct PlayerStats {
    float daysSinceLastPlayed = -1.0f;  // -1 when unknown
    int numberOfSessions = 0;
    float spendPercentile = -1.0f;  // 0 .. 1 among all players; -1 when unknown
    bool HasDaysSinceLastPlayed() const { return daysSinceLastPlayed >= 0.0f; }
};

struct PlayGamesClientConfiguration {
    bool enableSavedGames = false;
};

class IPlayGamesPlatform {
public:
    virtual ~IPlayGamesPlatform() = default;

    virtual void InitializeInstance(const PlayGamesClientConfiguration& config) = 0;
    // Makes this the platform social interface (the game keeps track of the choice).
    virtual void Activate() = 0;
    // Signs the player in; `silent` asks without a prompt. Answer: success.
    virtual void Authenticate(bool silent, std::function<void(bool success)> callback) = 0;
    virtual void SignOut() = 0;
    virtual LocalUser localUser() const = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string GetUserImageUrl() const = 0;

    // Needs saved games enabled in the configuration; answers AuthenticationError signed out.
    virtual ISavedGameClient& SavedGame() = 0;

    virtual void ReportProgress(const std::string& achievementId, double progress,
                                std::function<void(bool)> callback) = 0;
    virtual void LoadAchievements(std::function<void(const std::vector<Achievement>&)> cb) = 0;
    virtual void ShowAchievementsUI() = 0;

    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId,
                             std::function<void(bool)> callback) = 0;
    virtual void LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                            LeaderboardCollection collection, LeaderboardTimeSpan timeSpan,
                            std::function<void(const LeaderboardScoreData&)> callback) = 0;
    virtual void ShowLeaderboardUI() = 0;
    // Whether the service draws its achievements and leaderboards screens over the game; a
    // service that does not leaves showing them to the game.
    virtual bool DrawsOwnScreens() const { return true; }

    virtual void GetPlayerStats(std::function<void(ResponseStatus, const PlayerStats&)> cb) = 0;
};

}  // namespace platform::playgames
