#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/net/match/NetworkScores.h"
#include "game/ships/core/ServerMessageData.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Tindrel::Networking {

class NetworkPlayerShip;

// The order of the score rows: more kills first, then fewer deaths.
struct SortScores {
    static void NetworkSort(std::vector<NetworkScores>& scores);
};

// The match's score screen (menu "ScoreScreen") and the keeper of every player's score record
// during the match: it takes the records the match handler collected, adds later joiners,
// applies the server's score updates, answers the other widgets' lookups of a record and, at the
// end of a round, applies the server's result: each player's rating change and placement, and
// for the local player once per round the new rating, the division move and the gold of the
// placement. Rows are one text line per player (the faded rows of leavers show "(left)").
class ScoreScreen : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Rows;  // one line per player
    // The promotion or demotion panel and the gold line of the local result.
    engine::Ref<engine::GameObject> NewRankContainer;
    engine::Ref<engine::Text> RankDescription, RankText, GoldAmount;
    std::vector<NetworkScores> scores;
    std::vector<std::string> leavers;  // players who left the match; their rows stay
    bool changedData = false;

    // The local player's tier before the last applied result and its placement there; read by
    // the treasure screen's chest roll. Kept from one match to the next.
    static inline int CurrentRank = 0;
    static inline int CurrentPlacement = 0;
    static void ResetForTests();

    // The largest rating change the rating rules allow in one match (32 shared among the
    // opponents, each worth less than its share).
    static constexpr int MaxRatingChange = 32;

    // The menu has opened: it takes the cached score records, sorts a changed list and
    // locks the back key on the final page.
    void OnOpen();
    // The respawn control.
    void Respawn();
    void AddScore(const NetworkScores& score);
    // SCORESUPDATE: count at key 1, then five keys per player from key 2 (id, kills, deaths,
    // steals, assists).
    void OnScoresUpdate(const ServerMessageData& data);
    // ENDTIMER: count at key 1, then per player from key 2 the id, the rating change and the
    // placement. Entries of unknown players and changes beyond the rating rules are ignored;
    // the local result is applied once until the next restart.
    void OnRoundEnded(const ServerMessageData& data);
    // RESTARTGAME: the rating changes are cleared and the next round's result may be applied.
    void OnRestart(const ServerMessageData& data);
    // The local player's result: the new rating, a division move, the gold of the placement.
    void CheckNewRank(int eloChange, int placement);
    bool ResultApplied() const { return resultApplied_; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRemoveScore(const std::string& id);
    void OnRequestScore(const std::string& id, const std::function<void(NetworkScores)>& callback);
    void OnPlayerLeft(const std::string& id, NetworkPlayerShip* ship);
    void ShowRankPanel(const std::string& titleAppendix, const std::string& textKey);
    void Show();
    std::map<std::string, int> shownChanges_;  // the rating change each row shows
    bool resultApplied_ = false;               // the local result of this round was applied
    bool backKeyLocked_ = false;
};

}  // namespace Tindrel::Networking
