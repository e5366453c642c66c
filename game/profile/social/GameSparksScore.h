#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/profile/social/ISocialPlatform.h"
#include "platform/gamesparks/IGameSparks.h"

// The local player's entry on the backend's match leaderboard: skill, rank and league come back
// from the backend after every reported match; the client never sends a skill value.
class GameSparksScore : public IScore {
public:
    static constexpr const char* KEY_SKILL_ATTRIBUTE = "SKILL_ATTR";
    static constexpr const char* KEY_WIN_EVENT = "WIN_MATCH_EVENT";
    static constexpr const char* KEY_LOST_EVENT = "LOSE_MATCH_EVENT";
    static constexpr const char* KEY_NEW_SKILL_LEVEL_EVENT = "NEW_SKILL_LEVEL";
    static constexpr const char* KEY_OPPONENT_IDS = "OPPONENT_IDS_ATTR";
    static constexpr const char* KEY_LEAGUE = "LEAGUE";
    static constexpr const char* KEY_LEAGUE_NAME = "LEAGUE_NAME";

    explicit GameSparksScore(platform::gamesparks::IGameSparks& backend);

    int league = 0;
    std::string leagueName;

    void ReportMatchWon(const std::vector<std::string>& opponentIds);
    void ReportMatchLost();
    // Asks the backend for the player's entry and takes it in when the answer has one.
    void SyncPlayerScore();
    void InitScoreFromGSResponse(const platform::gamesparks::GSResponse& answer);
    // Does nothing and never calls back.
    void ReportScore(std::function<void(bool)> callback) override {}

private:
    void SendResult(const char* eventKey, const std::vector<std::string>* opponentIds,
                    const std::string& errorText);

    platform::gamesparks::IGameSparks& backend_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
