/*
 * Leads the player from platform sign-in to backend authorisation and passes match searches to the
 * game handler. HandleLogin picks a login state from the sign-in and the stored refusal;
 * SwitchLoginState acts on it by opening the request menu or by starting Authorize behind a
 * loading screen. The results come back as events, which close that screen and clear `processing`.
 * The subscriptions last from OnEnable to OnDisable, so a disabled menu hears none of them.
 */
#include "game/net/lobby/NetworkMenuHandler.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/net/library/NetworkEvents.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/social/SocialManager.h"

namespace Tindrel::Networking {
namespace {

const char* Name(LoginState state) {
    switch (state) {
        case LoginState::None:
            return "None";
        case LoginState::NotLoggedIn:
            return "NotLoggedIn";
        case LoginState::Declined:
            return "Declined";
        case LoginState::LoggedIn:
            return "LoggedIn";
    }
    // Reached only by a value outside the enumerators, which a cast from int could produce.
    return "None";
}

}  // namespace

NetworkGameHandler* NetworkMenuHandler::Handler() {
    NetworkGameHandler* handler = NetworkGameHandler::UnSafeInstance();
    // A non-null pointer can still name a destroyed engine object, so liveness is tested here and
    // callers need only check for null.
    return handler && engine::IsAlive(handler) ? handler : nullptr;
}

void NetworkMenuHandler::Open(const std::string& id, bool closeParent) {
    if (id.empty()) return;
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->OpenMenu(id, closeParent, true);
}

void NetworkMenuHandler::Close(const std::string& id) {
    if (id.empty()) return;
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseMenu(id);
}

void NetworkMenuHandler::StartMatchMaking(std::uint32_t maxOponents, std::uint32_t skillLevel,
                                          std::uint32_t variant) {
    NetworkGameHandler* handler = Handler();
    if (processing || !handler) return;
    // Set before the call, so that a failure event raised while CreateQuickGame is still running
    // can clear it; set afterwards, the flag would stay true and block later searches. Without a
    // handler the method returns earlier and the flag stays false.
    processing = true;
    handler->CreateQuickGame(maxOponents, skillLevel, variant);
}

void NetworkMenuHandler::StartMatchMaking(const std::string& match, std::uint32_t skillLevel) {
    NetworkGameHandler* handler = Handler();
    if (processing || !handler) return;
    processing = true;
    handler->CreateQuickGame(match, skillLevel);
}

void NetworkMenuHandler::CancelMatchMaking() {
    if (NetworkGameHandler* handler = Handler()) handler->CleanUp();
}

void NetworkMenuHandler::SignOut() {
    // Only the match search is ended; the login state and the platform session are not touched
    // here.
    CancelMatchMaking();
}

bool NetworkMenuHandler::Login() {
    if (Quorvale::SocialPlatforms::SocialManager::Authenticated()) return true;
    Quorvale::SocialPlatforms::SocialManager::SignIn(false);
    // False means not signed in yet, even though a sign-in has just been requested. Its outcome
    // arrives through OnSocialManagerAuthenticated.
    return false;
}

void NetworkMenuHandler::HandleLogin() {
    NetworkGameHandler* handler = Handler();
    if (!handler || handler->IsAuthorized()) return;
    // The sign-in is checked before the stored refusal, so a player who once declined but is
    // signed in now still gets LoggedIn.
    if (Quorvale::SocialPlatforms::SocialManager::Authenticated()) {
        SwitchLoginState(LoginState::LoggedIn);
    } else if (engine::PlayerPrefs::GetInt(DeclinedPreference, 0) == 1) {
        SwitchLoginState(LoginState::Declined);
    } else {
        SwitchLoginState(LoginState::NotLoggedIn);
    }
}

void NetworkMenuHandler::OnSocialManagerAuthenticated(bool state) {
    // A failed sign-in changes nothing: an open request menu stays open, and the player can try
    // again or decline.
    if (!state) return;
    SwitchLoginState(LoginState::LoggedIn);
    Close(LoginRequestMenu);
}

void NetworkMenuHandler::DeclineLogin() {
    // Stored in the preferences so that HandleLogin goes straight to Declined next time instead of
    // asking again.
    engine::PlayerPrefs::SetInt(DeclinedPreference, 1);
    engine::PlayerPrefs::Save();
    SwitchLoginState(LoginState::Declined);
    Close(LoginRequestMenu);
}

// The parameter type is qualified because inside the class plain LoginState names the data member.
// Before `::` the lookup ignores data members, so LoginState::Declined still finds the enum.
void NetworkMenuHandler::SwitchLoginState(Tindrel::Networking::LoginState state) {
    engine::Log::Info(std::string("NetworkMenuHandler: Login state is now: ") + Name(state));
    NetworkGameHandler* handler = Handler();
    if (state == LoginState::NotLoggedIn) {
        // Declined takes the same path as LoggedIn below: refusing the platform sign-in still
        // authorises with the backend. If the handler is gone or already authorised, only the
        // state is recorded.
        Open(LoginRequestMenu);
    } else if ((state == LoginState::Declined || state == LoginState::LoggedIn) && handler &&
               !handler->IsAuthorized()) {
        Open(AuthenticatingLoadingScreen, false);
        handler->Authorize(true, nullptr, "", AuthType::Register);
    }
    // Assigned last, so code run from within Open or Authorize still sees the previous state.
    LoginState = state;
}

void NetworkMenuHandler::OnNetworkGameStateChanged(GameState state) {
    switch (state) {
        case GameState::Spectator:
        case GameState::Playing:
        case GameState::Finished:
        case GameState::SetupFailed:
        case GameState::Aborted:
            // Playing clears the flag as well. States not listed here, such as those of a search
            // still under way, leave it alone.
            processing = false;
            break;
        default:
            break;
    }
}

void NetworkMenuHandler::OnBackendAuthenticated() {
    Close(AuthenticatingLoadingScreen);
}

void NetworkMenuHandler::OnEnable() {
    NetworkGameHandler::OnStateChanged.Add(this,
                                           [this](GameState s) { OnNetworkGameStateChanged(s); });
    Quorvale::SocialPlatforms::SocialManager::OnAuthenticated.Add(
        this, [this](bool ok) { OnSocialManagerAuthenticated(ok); });
    // Both arguments are ignored, so the loading screen closes whichever result the event reports.
    NetworkEvents::OnAuthenticated.Add(this, [this](AuthType, bool) { OnBackendAuthenticated(); });
    // A failed search (refused, or no match found) ends the search.
    NetworkEvents::OnMatchMakingFailure.Add(this,
                                            [this](const std::string&) { processing = false; });
}

void NetworkMenuHandler::OnDisable() {
    // The callbacks capture `this`, so each subscription made in OnEnable needs its removal here;
    // one left behind could run on a destroyed menu.
    NetworkGameHandler::OnStateChanged.RemoveAll(this);
    Quorvale::SocialPlatforms::SocialManager::OnAuthenticated.RemoveAll(this);
    NetworkEvents::OnAuthenticated.RemoveAll(this);
    NetworkEvents::OnMatchMakingFailure.RemoveAll(this);
}

}  // namespace Tindrel::Networking
