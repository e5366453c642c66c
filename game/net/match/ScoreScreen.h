#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/net/match/NetworkScores.h"
#include "game/ships/core/ServerMessageData.h"

namespace engine {
class Text;
}

namespace Tindrel::Networking {

// The match's score screen (menu "ScoreScreen"), in the least form the match needs: the list of
// players with their scores, the respawn control and the rating change at the end of a round
// (its pages and rows come with the end of a match: scores and the score screen, the victory
// screen, rewards and treasure, and so do the division moves after the rating change, over the
// division table in game/net/DivisionsData.h).
class ScoreScreen : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Rows;  // one line per player
    std::vector<NetworkScores> scores;

    // The menu has opened: it takes the cached score records.
    void OnOpen();
    // The respawn control.
    void Respawn();
    void AddScore(const NetworkScores& score);
    // SCORESUPDATE: count at key 1, then five keys per player from key 2 (id, kills, deaths,
    // steals, assists).
    void OnScoresUpdate(const ServerMessageData& data);
    // ENDTIMER: count at key 1, then per player from key 2 the id, the rating change and the
    // placement; the local player's change is added to the account's rating.
    void OnRoundEnded(const ServerMessageData& data);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
};

}  // namespace Tindrel::Networking
