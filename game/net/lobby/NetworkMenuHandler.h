#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/net/library/AuthType.h"
#include "game/net/library/NetworkGameHandler.h"

namespace Tindrel::Networking {

enum class LoginState : int { None = 0, NotLoggedIn = 1, Declined = 2, LoggedIn = 3 };

// The base of the match menus: the platform sign-in state, the backend's authorisation and the
// guard against starting matchmaking twice. `processing` is set when a search starts and
// cleared when the match reaches Spectator or ends (Finished, SetupFailed, Aborted), and when
// matchmaking fails, so that a failed search never blocks the next one.
class NetworkMenuHandler : public engine::Behaviour {
public:
    using GameState = NetworkGameHandler::GameState;

    bool processing = false;
    Tindrel::Networking::LoginState LoginState = Tindrel::Networking::LoginState::None;
    std::string LoginRequestMenu;
    std::string AuthenticatingLoadingScreen;

    static constexpr const char* DeclinedPreference = "NetworkDeclinedGGS";

    void StartMatchMaking(std::uint32_t maxOponents, std::uint32_t skillLevel,
                          std::uint32_t variant);
    void StartMatchMaking(const std::string& match, std::uint32_t skillLevel);
    void CancelMatchMaking();
    void SignOut();

    virtual void OnNetworkGameStateChanged(GameState state);
    virtual bool Login();
    virtual void OnStatusUpdated(const std::string& status) {}
    virtual void HandleLogin();
    virtual void OnSocialManagerAuthenticated(bool state);
    virtual void DeclineLogin();
    virtual void SwitchLoginState(Tindrel::Networking::LoginState state);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Opens a menu (closing its parent, saved in the history); nothing for an empty id.
    static void Open(const std::string& id, bool closeParent = true);
    static void Close(const std::string& id);
    static NetworkGameHandler* Handler();

private:
    void OnBackendAuthenticated();
};

}  // namespace Tindrel::Networking
