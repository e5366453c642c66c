#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/net/lobby/NetworkMenuHandler.h"

namespace engine {
class Text;
}

namespace Tindrel::Networking {

// The lobby's matchmaking screen: it makes the match handler when there is none, signs the
// player in to the backend, checks the backend's configuration for maintenance, shows one menu
// per match state, starts matchmaking (at most 4 opponents, the player's Elo as skill) and
// shows failures in an error box.
class MatchMakerUI : public NetworkMenuHandler {
public:
    std::string NoneScreen, SettingUpScreen, LoadingGameScreen, PlayingScreen, FinishedScreen,
        SetupFailedScreen;
    std::string SeasonRewardScreen;
    std::string Maintenance;
    std::string UpdateRequired;  // not opened by any rule
    engine::Ref<engine::Text> DisplayName;
    engine::Template NetworkGameManager;  // the match handler's template

    static constexpr std::uint32_t MaxOpponents = 4;
    static constexpr const char* ArenaMatch = "ARENA_MATCH";

    // The lobby's controls.
    void StartMatchMaking(int variant);
    void StartMatchMaking(const std::string& match);
    void BackToMenu();
    void Quit();
    void Authenticate();
    void OnChangeDisplayName(const std::string& name);

    bool Login() override { return true; }
    void OnNetworkGameStateChanged(GameState state) override;
    void OnNetworkReady();
    void CheckConfig();
    void OnAccountChanged();
    void OpenMenu(const std::string& id, bool closeParent);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnAuthenticated(AuthType type, bool isSuccess);
    void FailureBox(const std::string& error, bool closeAuthenticating);
    static std::uint32_t Skill();
};

}  // namespace Tindrel::Networking
