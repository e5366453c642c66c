#include "game/net/match/ScoreScreen.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkAccount.h"
#include "game/net/match/NetworkEventManager.h"

namespace Tindrel::Networking {

void ScoreScreen::OnOpen() {
    NetworkEventManager::RequestNetworkScores(
        [this](std::vector<NetworkScores>& cached) {
            for (const auto& score : cached) AddScore(score);
        },
        true);
    Show();
}

void ScoreScreen::Respawn() {
    NetworkEventManager::NetworkPlayerRequestRespawn();
}

void ScoreScreen::AddScore(const NetworkScores& score) {
    for (auto& s : scores) {
        if (s.PlayerID == score.PlayerID) {
            s = score;
            Show();
            return;
        }
    }
    scores.push_back(score);
    Show();
}

void ScoreScreen::OnScoresUpdate(const ServerMessageData& data) {
    const int count = data.GetInt(1).value_or(0);
    for (int i = 0; i < count; ++i) {
        const unsigned k = 2 + 5 * static_cast<unsigned>(i);
        const std::string id = data.GetString(k).value_or("");
        for (auto& s : scores) {
            if (s.PlayerID != id) continue;
            s.Kills = data.GetInt(k + 1).value_or(0);
            s.Deaths = data.GetInt(k + 2).value_or(0);
            s.Steals = data.GetInt(k + 3).value_or(0);
            s.Assists = data.GetInt(k + 4).value_or(0);
        }
    }
    Show();
}

void ScoreScreen::OnRoundEnded(const ServerMessageData& data) {
    auto* handler = NetworkGameHandler::UnSafeInstance();
    const std::string self = handler ? handler->LocalPlayersID() : std::string();
    const int count = data.GetInt(1).value_or(0);
    for (int i = 0; i < count; ++i) {
        const unsigned k = 2 + 3 * static_cast<unsigned>(i);
        const std::string id = data.GetString(k).value_or("");
        const int change = data.GetInt(k + 1).value_or(0);
        for (auto& s : scores) {
            if (s.PlayerID != id) continue;
            s.RankChange = change;
            s.Placement = data.GetInt(k + 2).value_or(-1);
        }
        if (!self.empty() && id == self && NetworkAccount::Instance().Elo >= 0) {
            NetworkAccount::Instance().Elo += change;
            NetworkAccount::Instance().OnChanged.Invoke();
        }
    }
    Show();
}

void ScoreScreen::Show() {
    engine::Text* rows = Rows.Get();
    if (!rows) return;
    std::string text;
    for (const auto& s : scores) {
        text += s.DisplayName + "   " + std::to_string(s.Kills) + " / " + std::to_string(s.Deaths);
        if (s.Placement > 0) text += "   #" + std::to_string(s.Placement);
        text += "\n";
    }
    rows->SetText(text);
}

void ScoreScreen::OnEnable() {
    NetworkEventManager::OnAddNetworkScore.Add(this, &ScoreScreen::AddScore);
    MessageHandler::SubscribeToServerMessages(MessageConstants::SCORESUPDATE, this,
                                              &ScoreScreen::OnScoresUpdate);
    MessageHandler::SubscribeToServerMessages(MessageConstants::ENDTIMER, this,
                                              &ScoreScreen::OnRoundEnded);
}

void ScoreScreen::OnDisable() {
    NetworkEventManager::OnAddNetworkScore.Remove(this, &ScoreScreen::AddScore);
    MessageHandler::UnsubscribeFromServerMessages(MessageConstants::SCORESUPDATE, this,
                                                  &ScoreScreen::OnScoresUpdate);
    MessageHandler::UnsubscribeFromServerMessages(MessageConstants::ENDTIMER, this,
                                                  &ScoreScreen::OnRoundEnded);
}

}  // namespace Tindrel::Networking
