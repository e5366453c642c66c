#include "game/net/match/ScoreScreen.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/net/DivisionsData.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkAccount.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/net/match/NetworkRewardManager.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/profile/account/Account.h"

namespace Tindrel::Networking {
namespace {

// The back key does nothing on the final page.
constexpr int kFinalPageBackKey = 6;

std::shared_ptr<Quorvale::Divisions::DivisionsData> Divisions() {
    Database* db = Database::UnSafeInstance();
    return db ? db->DivisionsData : nullptr;
}

std::string Signed(int change) {
    return (change < 0 ? "" : "+") + std::to_string(change);
}

}  // namespace

void SortScores::NetworkSort(std::vector<NetworkScores>& scores) {
    std::sort(scores.begin(), scores.end(), [](const NetworkScores& a, const NetworkScores& b) {
        if (a.Kills != b.Kills) return a.Kills > b.Kills;
        return a.Deaths < b.Deaths;
    });
}

void ScoreScreen::ResetForTests() {
    CurrentRank = 0;
    CurrentPlacement = 0;
}

void ScoreScreen::OnOpen() {
    NetworkEventManager::RequestNetworkScores(
        [this](std::vector<NetworkScores>& cached) {
            for (const auto& score : cached) AddScore(score);
        },
        true);
    if (std::exchange(changedData, false)) SortScores::NetworkSort(scores);
    auto* handler = NetworkGameHandler::UnSafeInstance();
    if (handler && handler->gameState() == NetworkGameHandler::GameState::Finished &&
        !backKeyLocked_) {
        if (auto* keys = EscapeHandler::Instance()) {
            keys->Register(
                kFinalPageBackKey, [] {}, this);
            backKeyLocked_ = true;
        }
    }
    Show();
}

void ScoreScreen::Respawn() {
    NetworkEventManager::NetworkPlayerRequestRespawn();
}

void ScoreScreen::AddScore(const NetworkScores& score) {
    changedData = true;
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

void ScoreScreen::OnRemoveScore(const std::string& id) {
    std::erase_if(scores, [&](const NetworkScores& s) { return s.PlayerID == id; });
    changedData = true;
    Show();
}

void ScoreScreen::OnRequestScore(const std::string& id,
                                 const std::function<void(NetworkScores)>& callback) {
    for (const auto& s : scores) {
        if (s.PlayerID != id) continue;
        if (callback) callback(s);
        return;
    }
    engine::Log::Error("Could not find Score");
}

void ScoreScreen::OnPlayerLeft(const std::string& id, NetworkPlayerShip*) {
    if (std::find(leavers.begin(), leavers.end(), id) == leavers.end()) leavers.push_back(id);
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
    changedData = true;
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
        const int placement = data.GetInt(k + 2).value_or(0);
        auto record = std::find_if(scores.begin(), scores.end(),
                                   [&](const NetworkScores& s) { return s.PlayerID == id; });
        if (record == scores.end() && id != self) {
            engine::Log::Info("Score screen: a result for " + id + ", who is not in the match");
            continue;
        }
        if (std::abs(change) > MaxRatingChange) {
            engine::Log::Warning("Score screen: ignored a rating change of " +
                                 std::to_string(change) + " for " + id);
            continue;
        }
        if (!self.empty() && id == self && !std::exchange(resultApplied_, true))
            CheckNewRank(change, placement);
        if (record != scores.end()) {
            record->RankChange = change;
            record->Placement = placement;
            record->Elo += change;
        }
    }
    changedData = true;
    Show();
}

void ScoreScreen::OnRestart(const ServerMessageData&) {
    for (auto& s : scores) s.RankChange = -500;
    resultApplied_ = false;
    if (std::exchange(backKeyLocked_, false)) {
        if (auto* keys = EscapeHandler::UnSafeInstance())
            keys->UnRegister(kFinalPageBackKey, this, true);
    }
    changedData = true;
    Show();
}

void ScoreScreen::CheckNewRank(int eloChange, int placement) {
    using Quorvale::Divisions::DivisionsTierData;
    using Quorvale::Divisions::DivisionsTierEntry;
    NetworkAccount& account = NetworkAccount::Instance();
    const int old = std::max(account.Elo, 0);
    const int now = old + eloChange;
    account.Elo = now;
    const auto table = Divisions();
    if (table && now != 0 && eloChange != 0) {
        const DivisionsTierData* division = nullptr;
        const DivisionsTierEntry* tier = nullptr;
        if (eloChange > 0 && table->CheckNewTier(old, now, division, tier) && tier) {
            ShowRankPanel(tier->TitleAppendix, "Multiplayer/NewRank");
            account.CurrentDivision = tier->Index;
            account.HighestDivision = std::max(account.HighestDivision, tier->Index);
        } else if (eloChange < 0 && table->CheckLoseTier(old, now, division, tier) && tier) {
            ShowRankPanel(tier->TitleAppendix, "Multiplayer/LoseRank");
            account.CurrentDivision = tier->Index;
        }
    }
    const DivisionsTierEntry* before = table ? table->GetCurrentTier(old) : nullptr;
    const int tierIndex =
        std::clamp(before ? before->Index : 0, 0, NetworkRewardManager::Tiers - 1);
    const int place = std::clamp(placement, 0, NetworkRewardManager::Placements - 1);
    const int gold = NetworkRewardManager::GetGoldReward(tierIndex, place);
    if (auto* text = GoldAmount.Get())
        text->SetText("+ " + Quorvale::Utility::UtilityFunctions::AbbreviateMoney(gold));
    if (Account* profile = Account::UnSafeInstance())
        profile->HardCurrencyProperty.AddCurrency(gold);
    CurrentRank = tierIndex;
    CurrentPlacement = place;
    account.NetworkAccountChanged();
}

void ScoreScreen::ShowRankPanel(const std::string& titleAppendix, const std::string& textKey) {
    if (auto* text = RankText.Get())
        text->SetText(engine::LocalizationManager::GetTranslation("Multiplayer/Tier") +
                      titleAppendix);
    if (auto* text = RankDescription.Get())
        text->SetText(engine::LocalizationManager::GetTranslation(textKey));
    if (auto* panel = NewRankContainer.Get()) panel->SetActive(true);
}

void ScoreScreen::Show() {
    engine::Text* rows = Rows.Get();
    if (!rows) return;
    std::string text;
    for (const auto& s : scores) {
        text += s.DisplayName + "   " + std::to_string(s.Kills) + " / " + std::to_string(s.Deaths);
        if (s.Placement >= 0) text += "   #" + std::to_string(s.Placement + 1);
        // A cleared change (-500) leaves the row showing the change it showed last.
        if (s.RankChange != -500) shownChanges_[s.PlayerID] = s.RankChange;
        if (auto it = shownChanges_.find(s.PlayerID); it != shownChanges_.end())
            text += "   " + Signed(it->second);
        if (std::find(leavers.begin(), leavers.end(), s.PlayerID) != leavers.end())
            text += "   (left)";
        text += "\n";
    }
    rows->SetSupportRichText(false);  // player names are plain text
    rows->SetText(text);
}

void ScoreScreen::OnEnable() {
    NetworkEventManager::OnAddNetworkScore.Add(this, &ScoreScreen::AddScore);
    NetworkEventManager::OnRemoveNetworkScore.Add(this, &ScoreScreen::OnRemoveScore);
    NetworkEventManager::OnRequestNetworkScore.Add(this, &ScoreScreen::OnRequestScore);
    NetworkEventManager::OnNetworkPlayerLeft.Add(this, &ScoreScreen::OnPlayerLeft);
    MessageHandler::SubscribeToServerMessages(MessageConstants::SCORESUPDATE, this,
                                              &ScoreScreen::OnScoresUpdate);
    MessageHandler::SubscribeToServerMessages(MessageConstants::ENDTIMER, this,
                                              &ScoreScreen::OnRoundEnded);
    MessageHandler::SubscribeToServerMessages(MessageConstants::RESTARTGAME, this,
                                              &ScoreScreen::OnRestart);
}

void ScoreScreen::OnDisable() {
    NetworkEventManager::OnAddNetworkScore.Remove(this, &ScoreScreen::AddScore);
    NetworkEventManager::OnRemoveNetworkScore.Remove(this, &ScoreScreen::OnRemoveScore);
    NetworkEventManager::OnRequestNetworkScore.Remove(this, &ScoreScreen::OnRequestScore);
    NetworkEventManager::OnNetworkPlayerLeft.Remove(this, &ScoreScreen::OnPlayerLeft);
    MessageHandler::UnsubscribeFromServerMessages(MessageConstants::SCORESUPDATE, this,
                                                  &ScoreScreen::OnScoresUpdate);
    MessageHandler::UnsubscribeFromServerMessages(MessageConstants::ENDTIMER, this,
                                                  &ScoreScreen::OnRoundEnded);
    MessageHandler::UnsubscribeFromServerMessages(MessageConstants::RESTARTGAME, this,
                                                  &ScoreScreen::OnRestart);
    if (std::exchange(backKeyLocked_, false)) {
        if (auto* keys = EscapeHandler::UnSafeInstance())
            keys->UnRegister(kFinalPageBackKey, this, true);
    }
}

}  // namespace Tindrel::Networking
