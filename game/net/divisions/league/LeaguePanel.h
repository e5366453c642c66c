#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/net/library/AuthType.h"

namespace engine {
class Text;
}

namespace Tindrel::Networking {

// The player's league and rank on the backend's match leaderboard ("League: <name>",
// "Rank: <value>"), refreshed at every sign-in and whenever a player left the match. A score that
// is not the backend's leaves both texts as they are.
class LeaguePanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _leagueText, _skillText;

    void UpdateSkillAndLeagueText();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tindrel::Networking
