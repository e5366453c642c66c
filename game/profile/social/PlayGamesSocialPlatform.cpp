/*
 * Adapts the phone's games service to the game's social interface. Each operation is either handed
 * to the service, with replies converted into the game's own score and achievement types, or
 * answered at once with nothing where this platform gives no data (users, friends, achievement
 * descriptions). The user and leaderboard objects call the service themselves and receive replies
 * later through callbacks, so both carry a small lifetime token that a reply checks before
 * touching them. The platform holds one local user for its whole life, while every leaderboard is
 * a fresh object.
 */
#include "game/profile/social/PlayGamesSocialPlatform.h"

namespace pg = platform::playgames;

namespace {

// One millisecond is 10,000 ticks, so a tick is 100 ns: 1,500 ms adds 15,000,000 ticks to the
// epoch, which is 1.5 s after it.
engine::DateTime FromUnixMs(std::int64_t ms) {
    return engine::DateTime(engine::DateTime::UnixEpochTicks + ms * 10'000);
}

// The board id comes from the caller and is stamped on the score, so a score can be traced back to
// its board on its own.
std::shared_ptr<IScore> ToScore(const pg::LeaderboardScore& s, const std::string& board) {
    auto score = std::make_shared<IScore>();
    score->leaderboardID = board;
    score->value = s.value;
    score->userID = s.userId;
    score->rank = static_cast<int>(s.rank);
    score->date = FromUnixMs(s.date);
    return score;
}

// The signed-in player of the games service; reads its state from the service.
class PlayGamesLocalUser : public ILocalUser {
public:
    explicit PlayGamesLocalUser(pg::IPlayGamesPlatform& games) : games_(games) {}
    void Authenticate(std::function<void(bool)> callback) override {
        // The reply can arrive after this user is gone. The weak token tells the two cases apart:
        // Refresh touches members and is skipped then, while the caller's callback runs either
        // way.
        std::weak_ptr<int> alive = alive_;
        games_.Authenticate(false, [this, alive, callback = std::move(callback)](bool ok) {
            // Refresh comes before the callback so that the caller already sees the new id, name
            // and state.
            if (!alive.expired()) Refresh();
            if (callback) callback(ok);
        });
    }
    void Authenticate(std::function<void(bool, const std::string&)> callback) override {
        // Wraps the callback for the plain overload; the message is the same for success and
        // failure, so only the flag tells them apart.
        Authenticate([callback = std::move(callback)](bool ok) {
            if (callback) callback(ok, "");
        });
    }
    // Answers false before returning, without asking the service; friends() stays empty to match.
    void LoadFriends(std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    std::vector<std::shared_ptr<IUserProfile>> friends() const override { return {}; }
    // Asks the service each time, whereas id, userName and state are copies from the last Refresh
    // and can lag behind it.
    bool authenticated() const override { return games_.IsAuthenticated(); }
    void Refresh() {
        auto user = games_.localUser();
        id = user.id;
        userName = user.userName;
        state = user.authenticated ? UserState::Online : UserState::Offline;
    }

private:
    pg::IPlayGamesPlatform& games_;
    // Held by this object alone, so weak copies taken by pending replies expire when the object is
    // destroyed.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class PlayGamesLeaderboard : public ILeaderboard {
public:
    explicit PlayGamesLeaderboard(pg::IPlayGamesPlatform& games) : games_(games) {}
    void SetUserFilter(const std::vector<std::string>&) override {}
    void LoadScores(std::function<void(bool)> callback) override {
        loading_ = true;
        // The first row only selects the kind of page: from = 1 asks for the top scores, from = 11
        // for rows around the player. Only range.count is passed on as a number.
        auto start = range.from <= 1 ? pg::LeaderboardStart::TopScores
                                     : pg::LeaderboardStart::PlayerCentered;
        auto collection = userScope == UserScope::FriendsOnly ? pg::LeaderboardCollection::Social
                                                              : pg::LeaderboardCollection::Public;
        std::weak_ptr<int> alive = alive_;
        games_.LoadScores(
            id, start, range.count, collection, pg::LeaderboardTimeSpan::AllTime,
            [this, alive, callback = std::move(callback)](const pg::LeaderboardScoreData& d) {
                // A board dropped before its reply gets no callback at all, so whoever needs the
                // answer has to keep the board alive.
                if (alive.expired()) return;
                loading_ = false;
                // A reply that is not valid leaves the scores of the previous load in place;
                // loading_ is already cleared by then, so the board can be asked again.
                if (d.Valid()) {
                    local_ = ToScore(d.playerScore, id);
                    // Emptied first so that a repeated load replaces the rows instead of appending
                    // to them.
                    scores_.clear();
                    for (const auto& s : d.scores) scores_.push_back(ToScore(s, id));
                    maxRange_ = static_cast<std::uint32_t>(d.approximateCount);
                }
                if (callback) callback(d.Valid());
            });
    }
    bool loading() const override { return loading_; }
    std::shared_ptr<IScore> localUserScore() const override { return local_; }
    std::uint32_t maxRange() const override { return maxRange_; }
    std::vector<std::shared_ptr<IScore>> scores() const override { return scores_; }

private:
    pg::IPlayGamesPlatform& games_;
    bool loading_ = false;
    // Starts as a blank score, so localUserScore() gives an object even before the first load.
    std::shared_ptr<IScore> local_ = std::make_shared<IScore>();
    std::uint32_t maxRange_ = 0;
    std::vector<std::shared_ptr<IScore>> scores_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace

PlayGamesSocialPlatform::PlayGamesSocialPlatform(pg::IPlayGamesPlatform& games)
    : games_(games), localUser_(std::make_shared<PlayGamesLocalUser>(games)) {
    // Copies the service's present state, so a player who is already signed in shows as online
    // without a new sign-in. The cast holds because the initializer has just made exactly this
    // type.
    static_cast<PlayGamesLocalUser&>(*localUser_).Refresh();
}

void PlayGamesSocialPlatform::LoadUsers(
    const std::vector<std::string>&,
    std::function<void(const std::vector<std::shared_ptr<IUserProfile>>&)> callback) {
    if (callback) callback({});
}

void PlayGamesSocialPlatform::ReportProgress(const std::string& achievementID, double progress,
                                             std::function<void(bool)> callback) {
    games_.ReportProgress(achievementID, progress, std::move(callback));
}

void PlayGamesSocialPlatform::LoadAchievementDescriptions(
    std::function<void(const std::vector<IAchievementDescription>&)> callback) {
    if (callback) callback({});
}

void PlayGamesSocialPlatform::LoadAchievements(
    std::function<void(const std::vector<IAchievement>&)> callback) {
    games_.LoadAchievements(
        [callback = std::move(callback)](const std::vector<pg::Achievement>& list) {
            std::vector<IAchievement> out;
            for (const auto& a : list) {
                IAchievement achievement;
                achievement.id = a.id;
                achievement.percentCompleted = a.percentCompleted;
                achievement.completed = a.completed;
                achievement.lastReportedDate = FromUnixMs(a.lastReportedDate);
                out.push_back(achievement);
            }
            if (callback) callback(out);
        });
}

std::shared_ptr<IAchievement> PlayGamesSocialPlatform::CreateAchievement() {
    return std::make_shared<IAchievement>();
}

void PlayGamesSocialPlatform::ReportScore(std::int64_t score, const std::string& board,
                                          std::function<void(bool)> callback) {
    games_.ReportScore(score, board, std::move(callback));
}

void PlayGamesSocialPlatform::LoadScores(
    const std::string& leaderboardID,
    std::function<void(const std::vector<std::shared_ptr<IScore>>&)> callback) {
    auto board = std::make_shared<PlayGamesLeaderboard>(games_);
    board->id = leaderboardID;
    // The callback holds the board itself. Without that the only owner would vanish when this
    // method returns, the token would expire and the reply would be dropped.
    board->LoadScores([board, callback = std::move(callback)](bool) {
        // The success flag is not passed on: the board is new, so a failed load gives an empty
        // list.
        if (callback) callback(board->scores());
    });
}

std::shared_ptr<ILeaderboard> PlayGamesSocialPlatform::CreateLeaderboard() {
    return std::make_shared<PlayGamesLeaderboard>(games_);
}

// A null user stands for the platform's own local user, here and in the other calls that take a
// user.
void PlayGamesSocialPlatform::Authenticate(const std::shared_ptr<ILocalUser>& user,
                                           std::function<void(bool)> callback) {
    (user ? user : localUser_)->Authenticate(std::move(callback));
}

void PlayGamesSocialPlatform::Authenticate(const std::shared_ptr<ILocalUser>& user,
                                           std::function<void(bool, const std::string&)> callback) {
    (user ? user : localUser_)->Authenticate(std::move(callback));
}

void PlayGamesSocialPlatform::LoadFriends(const std::shared_ptr<ILocalUser>& user,
                                          std::function<void(bool)> callback) {
    (user ? user : localUser_)->LoadFriends(std::move(callback));
}

void PlayGamesSocialPlatform::LoadScores(const std::shared_ptr<ILeaderboard>& board,
                                         std::function<void(bool)> callback) {
    // With no board to ask, the caller still gets its answer, false, before this returns.
    if (!board) {
        if (callback) callback(false);
        return;
    }
    board->LoadScores(std::move(callback));
}

bool PlayGamesSocialPlatform::GetLoading(const std::shared_ptr<ILeaderboard>& board) {
    return board && board->loading();
}
