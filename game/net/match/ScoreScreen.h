#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/net/match/NetworkScores.h"
#include "game/ships/core/ServerMessageData.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Quorvale::Divisions {
struct DivisionsTierData;
struct DivisionsTierEntry;
}  // namespace Quorvale::Divisions

namespace Quorvale::UI {
class MenuManager;
class UISwitchMenu;
}  // namespace Quorvale::UI

namespace Tindrel::Networking {

class NetworkPlayerShip;

// The order of the score rows: more kills first, then fewer deaths.
struct SortScores {
    static void NetworkSort(std::vector<NetworkScores>& scores);
};

// One player's row on the score screen: name, flag, kills, assists, deaths, the rating the
// player had when the row first appeared with the division's icon, the rating change of the
// round and a marker while the player's ship is spectating or sunk.
class ScoreEntry : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> StatusIcon;  // shown while spectating or dead
    engine::Ref<engine::Image> PlayerLogo;       // the player's flag
    engine::Ref<engine::Text> DisplayName, Kills, Assists, Deaths;
    engine::Ref<engine::Image> RankIcon;
    engine::Ref<engine::Text> RankText;  // the rating at the row's first fill
    engine::Ref<engine::Text> RankChange;
    engine::Ref<engine::GameObject> RankIconObject, RankChangeObject;
    engine::Ref<engine::CanvasGroup> Group;  // faded when the player leaves
    bool rankSet = false;
    engine::Ref<NetworkPlayerShip> player;  // the ship whose life state the row follows
    bool subscribed = false;

    // The faded row of a player who left.
    static constexpr float DisconnectedAlpha = 0.3f;

    void SetValues(const NetworkScores& score);
    void PlayerDisconnected();
    void ReceivePlayer(NetworkPlayerShip* ship);
    void OnPlayerStateChanged(PlayerState state);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnDestroy() override;

private:
    void StopFollowing();
};

// The match's score screen (on the page of the menu "ScoreScreen") and the keeper of every
// player's score record during the match: it takes the records the match handler collected, adds
// later joiners, applies the server's score updates, answers the other widgets' lookups of a
// record and, at the end of a round, applies the server's result: each player's rating change
// and placement, and for the local player once per round the new rating, the division move and
// the gold of the placement. It shows one row per player under `Container` (after one leading
// header child) and, each time it is shown, the page of the match state: 0 in play, 2 while
// spectating, 3 after the end.
class ScoreScreen : public engine::Behaviour {
public:
    engine::Template EntryTemplate;  // one row, with a ScoreEntry
    engine::Ref<engine::RectTransform> Container;
    std::map<std::string, engine::Ref<ScoreEntry>> scoreObjects;  // player id -> row
    engine::Ref<Quorvale::UI::UISwitchMenu> switchMenu;           // from the same object when unset
    // The promotion or demotion panel and the gold line of the local result.
    engine::Ref<engine::GameObject> NewRankContainer;
    engine::Ref<engine::Image> RankIcon;
    engine::Ref<engine::Text> RankDescription, RankText, GoldAmount;
    std::vector<NetworkScores> playerScores;  // in display order after a sort
    bool changedData = false;

    // The pages of the switch menu.
    static constexpr int PlayingPage = 0;
    static constexpr int SpectatorPage = 2;
    static constexpr int FinalPage = 3;
    // The back key does nothing on the final page.
    static constexpr int BackKeyPriority = 6;

    // The local player's tier before the last applied result and its placement there; read by
    // the treasure screen's chest roll. Kept from one match to the next.
    static int CurrentRank;
    static int CurrentPlacement;
    // How many local results have been applied: the treasure screen rolls once for each.
    static int ResultsApplied;
    static void ResetForTests();

    // The largest rating change the rating rules allow in one match (32 shared among the
    // opponents, each worth less than its share).
    static constexpr int MaxRatingChange = 32;

    // The respawn control.
    void Respawn();
    // Opens the screen on the spectators' page, with the respawn control.
    static void OpenSpectatorPage(Quorvale::UI::MenuManager& menus);
    // Where the result's screens (the victory sequence's chest, claimed, opened or none) lead:
    // `menu` while the round is over, the next round once it has started.
    static void LeaveResult(const std::string& menu, bool saveInHistory);
    // Into the next round: the podium gives way to the game camera and the controls, the
    // match's menus close, and a sunk captain gets the spectators' page.
    static void BackToTheRound();
    void AddScore(const NetworkScores& score);
    // SCORESUPDATE: count at key 1, then five keys per player from key 2 (id, kills, deaths,
    // steals, assists).
    void OnScoresUpdate(const ServerMessageData& data);
    // ENDTIMER: count at key 1, then per player from key 2 the id, the rating change and the
    // placement. Entries of unknown players and changes beyond the rating rules are ignored;
    // the local result is applied once until the next restart.
    void OnRoundEnded(const ServerMessageData& data);
    // RESTARTGAME: the rating changes are cleared and the next round's result may be applied; a
    // captain on the final page goes back to the round.
    void OnRestart(const ServerMessageData& data);
    // The local player's result: the new rating, a division move, the gold of the placement.
    void CheckNewRank(int eloChange, int placement);
    void SetRankChangeUI(const Quorvale::Divisions::DivisionsTierData* division,
                         const Quorvale::Divisions::DivisionsTierEntry& tier,
                         const std::string& text);
    // The division icon and tier id of a record's division index.
    static void SetRank(NetworkScores& item);
    // The rows follow the records: one per record in their order, reused by player id; rows of
    // dropped records go.
    void OnScoresUpdated();
    bool ResultApplied() const { return resultApplied_; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnRemoveScore(const std::string& id);
    void OnRequestScore(const std::string& id, const std::function<void(NetworkScores)>& callback);
    void OnPlayerLeft(const std::string& id, NetworkPlayerShip* ship);
    void ReleaseBackKey();
    bool resultApplied_ = false;  // the local result of this round was applied
    bool backKeyLocked_ = false;
    bool subscribed_ = false;
};

}  // namespace Tindrel::Networking
