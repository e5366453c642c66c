#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace Quorvale::SocialPlatforms::UI {

// The games service's achievements or leaderboards screen as the game shows it where the
// service draws no screens of its own: one row per achievement the service holds, with how far
// it is, or one row per leaderboard with the player's rank and score. A global menu
// (kMenuId); its close button closes it.
class GamesServiceScreen : public engine::Behaviour {
public:
    enum class Kind : int { Achievements = 0, Leaderboards = 1 };
    static constexpr const char* kMenuId = "GamesServiceScreen";

    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Transform> Rows;
    engine::Template Row;  // a text
    // The leaderboards the leaderboards screen lists, by the service's ids.
    std::vector<std::string> Leaderboards;

    // Asks the menus' social platform to show its screen of `kind`; where the games service
    // draws none, opens this screen over the current menu.
    static void Open(Kind kind);

    void Show(Kind kind);

protected:
    void OnDisable() override;

private:
    void AddRow(const std::string& text);
    void ClearRows();
};

}  // namespace Quorvale::SocialPlatforms::UI
