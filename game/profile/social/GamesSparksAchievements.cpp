/*
 * Talks to the backend about achievements: it forwards earned-achievement pushes to the
 * transport's listener, logs events as progress, and loads the player's achievements and the
 * game's descriptions. Each request is answered later through a callback that first checks a weak
 * copy of alive_ and does nothing once this object is gone. Only the gained list is kept between
 * calls.
 */
#include "game/profile/social/GamesSparksAchievements.h"

#include "engine/core/Log.h"

using platform::gamesparks::GSData;
using platform::gamesparks::GSResponse;

GamesSparksAchievements::GamesSparksAchievements(platform::gamesparks::IGameSparks& backend,
                                                 ITransportListener* listener)
    : backend_(backend), _listener(listener) {
    // The handler captures this, and the returned id is the only means kept here to remove it
    // again.
    pushListener_ = backend_.AddMessageListener(
        "AchievementEarnedMessage",
        [this](const GSData& message) { OnAchievementUnlocked(message); });
    LoadAchievements(nullptr);
}

GamesSparksAchievements::~GamesSparksAchievements() {
    // The push handler has no alive_ check, unlike the request callbacks, so without this removal
    // a later push would call into a destroyed object.
    backend_.RemoveMessageListener(pushListener_);
}

void GamesSparksAchievements::OnAchievementUnlocked(const GSData& message) {
    if (!_listener) return;
    // Fields missing from the message go out as empty strings. The gained list is not touched
    // here; a newly earned achievement enters it with the next successful LoadAchievements.
    _listener->OnAchievementUnlocked(message.GetString("achievementShortCode").value_or(""),
                                     message.GetString("achievementName").value_or(""),
                                     message.GetString("summary").value_or(""));
}

void GamesSparksAchievements::ReportProgress(const std::string& eventId, double,
                                             std::function<void(bool)> callback) {
    auto request = platform::gamesparks::LogEventRequest();
    request.SetEventKey(eventId);
    std::weak_ptr<int> alive = alive_;
    backend_.Send(request, [alive, callback = std::move(callback)](const GSResponse& answer) {
        // No member is used below, but the check still decides what the caller sees: once this
        // object is gone, the callback is not called with either result.
        if (alive.expired()) return;
        if (answer.HasErrors()) {
            engine::Log::Error("GameSparksAchievementsManager: " + answer.JSON());
            if (callback) callback(false);
            return;
        }
        if (callback) callback(true);
    });
}

void GamesSparksAchievements::LoadAchievements(
    std::function<void(const std::vector<IAchievement>&)> callback) {
    std::weak_ptr<int> alive = alive_;
    backend_.Send(platform::gamesparks::AccountDetailsRequest(), [this, alive,
                                                                  callback = std::move(callback)](
                                                                     const GSResponse& answer) {
        if (alive.expired()) return;
        if (answer.HasErrors()) {
            engine::Log::Error("GameSparksAchievementsManager: " + answer.Errors().JSON());
            return;
        }
        // Cleared only after a good answer and then rebuilt, so repeated loads do not add the same
        // achievement twice.
        _playerGainedAchievements.clear();
        for (const auto& code :
             answer.BaseData().GetStringList("achievements").value_or(std::vector<std::string>())) {
            IAchievement achievement;
            achievement.id = code;
            achievement.percentCompleted = ACHIEVEMENT_COMPLETED;
            achievement.completed = true;
            _playerGainedAchievements.push_back(achievement);
        }
        // The callback gets a reference to the member list itself, so it has to copy what it wants
        // to keep past the next load.
        if (callback) callback(_playerGainedAchievements);
    });
}

void GamesSparksAchievements::LoadAchievementDescriptions(
    std::function<void(const std::vector<IAchievementDescription>&)> callback) {
    std::weak_ptr<int> alive = alive_;
    backend_.Send(
        platform::gamesparks::ListAchievementsRequest(),
        [alive, callback = std::move(callback)](const GSResponse& answer) {
            if (alive.expired()) return;
            if (answer.HasErrors()) {
                engine::Log::Error("GameSparksAchievementsManager: " + answer.Errors().JSON());
                return;
            }
            // Built anew for each answer and gone when this lambda ends, so the callback has to
            // copy what it needs.
            std::vector<IAchievementDescription> descriptions;
            for (const GSData& a :
                 answer.BaseData().GetGSDataList("achievements").value_or(std::vector<GSData>())) {
                IAchievementDescription d;
                d.id = a.GetString("shortCode").value_or("");
                d.title = a.GetString("name").value_or("");
                d.achievedDescription = a.GetString("description").value_or("");
                // Only one text is read per achievement, so it serves both the earned and the
                // unearned state.
                d.unachievedDescription = d.achievedDescription;
                d.points = 0;
                d.hidden = a.GetBoolean("earned").value_or(false);
                descriptions.push_back(std::move(d));
            }
            if (callback) callback(descriptions);
        });
}
