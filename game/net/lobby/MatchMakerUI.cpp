/*
 * Turns network events and lobby controls into menus and requests. OnEnable subscribes to the
 * events, sees to it that a match handler exists, and then catches up by hand on what may have
 * happened before it subscribed; OnDisable takes the subscriptions back. A sign-in result, from
 * the event or from Start, leads on to the configuration check. The controls that need the match
 * handler do nothing while there is none.
 */
#include "game/net/lobby/MatchMakerUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/net/account/NetworkAccount.h"
#include "game/net/backend/GameSparksNetworkTransport.h"
#include "game/net/library/NetworkEvents.h"
#include "game/net/lobby/Shipyard.h"
#include "game/presentation/menus/MenuManager.h"
#include "platform/gamesparks/GSRequest.h"
#include "platform/gamesparks/IGameSparks.h"

namespace Tindrel::Networking {

// The maximum is taken before the cast, because a rating of -1 cast directly would become
// 4294967295.
std::uint32_t MatchMakerUI::Skill() {
    // An account whose rating is not known yet searches with skill 0.
    return static_cast<std::uint32_t>(std::max(NetworkAccount::Instance().Elo, 0));
}

void MatchMakerUI::StartMatchMaking(int variant) {
    // A negative variant becomes 0, as a negative rating does in Skill.
    NetworkMenuHandler::StartMatchMaking(MaxOpponents, Skill(),
                                         static_cast<std::uint32_t>(std::max(variant, 0)));
}

void MatchMakerUI::StartMatchMaking(const std::string& match) {
    NetworkMenuHandler::StartMatchMaking(match, Skill());
}

void MatchMakerUI::BackToMenu() {
    LoadInScenes::Instance()->LoadMenu();
}

void MatchMakerUI::Quit() {
    if (NetworkGameHandler* handler = Handler()) handler->SelfDestruct();
}

void MatchMakerUI::Authenticate() {
    if (NetworkGameHandler* handler = Handler())
        handler->Authorize(true, nullptr, "", AuthType::Register);
}

void MatchMakerUI::OnChangeDisplayName(const std::string& name) {
    if (NetworkGameHandler* handler = Handler()) handler->ChangeDisplayName(name);
}

void MatchMakerUI::OnNetworkGameStateChanged(GameState state) {
    NetworkMenuHandler::OnNetworkGameStateChanged(state);
    switch (state) {
        case GameState::None:
            OpenMenu(NoneScreen, true);
            break;
        case GameState::SettingUp:
            OpenMenu(SettingUpScreen, true);
            break;
        case GameState::LoadingGame:
            OpenMenu(LoadingGameScreen, true);
            break;
        case GameState::Playing:
            OpenMenu(PlayingScreen, true);
            break;
        case GameState::Finished:
            OpenMenu(FinishedScreen, true);
            break;
        case GameState::SetupFailed:
            OpenMenu(SetupFailedScreen, true);
            break;
        case GameState::Aborted:
            // An aborted match only takes its setting-up screen away; no other menu is opened
            // here.
            Close(SettingUpScreen);
            break;
        case GameState::Spectator:
            break;  // the match handler opens the score screen
    }
}

void MatchMakerUI::OnNetworkReady() {
    engine::Log::Info("MatchMakerUI: Network ready!");
    HandleLogin();
}

void MatchMakerUI::CheckConfig() {
    NetworkGameHandler* handler = Handler();
    auto backend = handler ? handler->Backend() : nullptr;
    if (!backend) return;
    // The answer arrives through a callback, so the screen is held by a Ref and checked there: it
    // may have been destroyed in the meantime.
    engine::Ref<MatchMakerUI> self(this);
    backend->Send(platform::gamesparks::LogEventRequest().SetEventKey("CONFIG_GETCONFIG"),
                  [self](const platform::gamesparks::GSResponse& answer) {
                      MatchMakerUI* ui = self.Get();
                      // An answer with errors leaves the menus as they are, and one without a
                      // maintenance field counts as no maintenance.
                      if (!ui || answer.HasErrors()) return;
                      const auto script = answer.ScriptData();
                      (void)script.GetString("version");
                      if (script.GetBoolean("maintenance").value_or(false))
                          ui->OpenMenu(ui->Maintenance, true);
                  });
}

void MatchMakerUI::OnAccountChanged() {
    // -1 means there is no reward to show. This runs on enable and on each account change, and any
    // other value asks for the reward screen.
    if (NetworkAccount::Instance().SeasonReward != -1) OpenMenu(SeasonRewardScreen, true);
}

void MatchMakerUI::OpenMenu(const std::string& id, bool closeParent) {
    Open(id, closeParent);
}

void MatchMakerUI::OnAuthenticated(AuthType, bool isSuccess) {
    engine::Log::Info(std::string("MatchMakerUI: Authenticated: ") +
                      (isSuccess ? "True" : "False"));
    if (isSuccess) {
        if (engine::Text* name = DisplayName.Get())
            name->SetText(GameSparksNetworkTransport::KnownDisplayName());
    }
    // The configuration is checked after a failed sign-in too, so maintenance can still be
    // announced then.
    CheckConfig();
}

void MatchMakerUI::FailureBox(const std::string& error, bool closeAuthenticating) {
    auto* menus = Quorvale::UI::MenuManager::Instance();
    if (!menus) return;
    std::vector<std::function<void()>> actions;
    if (closeAuthenticating) {
        // The action keeps its own copy of the menu id and does not capture this, so it does not
        // depend on this screen still existing when the box runs it.
        const std::string screen = AuthenticatingLoadingScreen;
        actions.push_back([screen] { Close(screen); });
    }
    menus->MessageBox(error, "Error", Quorvale::UI::MessageType::Error, std::move(actions));
}

void MatchMakerUI::OnEnable() {
    NetworkMenuHandler::OnEnable();
    NetworkEvents::OnAuthenticated.Add(this, &MatchMakerUI::OnAuthenticated);
    // A failed search closes the setting-up screen at once, before the box opens. The two sign-in
    // failures below leave closing the authenticating screen to the box's action.
    NetworkEvents::OnMatchMakingFailure.Add(this, [this](const std::string& error) {
        Close(SettingUpScreen);
        FailureBox(error, false);
    });
    NetworkEvents::OnRegistrationFailure.Add(
        this, [this](const std::string& error) { FailureBox(error, true); });
    NetworkEvents::OnAuthenticationFailure.Add(
        this, [this](const std::string& error) { FailureBox(error, true); });
    NetworkEvents::OnNetworkReady.Add(this, &MatchMakerUI::OnNetworkReady);
    // The handler is made only after the subscriptions above, so events it raises while starting
    // are heard. Instance() is the fallback when no template is bound.
    if (!Handler()) {
        if (NetworkGameManager.IsValid()) {
            engine::Object::Instantiate(NetworkGameManager);
        } else {
            NetworkGameHandler::Instance();
        }
    }
    // A handler that was already ready has raised its event before this screen subscribed, so the
    // step is run by hand.
    if (NetworkGameHandler* handler = Handler(); handler && handler->IsReady()) OnNetworkReady();
    // The lobby shipyard's confirmation, once the loadout is stored, starts the search.
    Shipyard::OnShipEquipped.Add(this, [this] { StartMatchMaking(std::string(ArenaMatch)); });
    NetworkAccount::Instance().OnChanged.Add(this, &MatchMakerUI::OnAccountChanged);
    // The reward may have been set before the subscription, so it is looked at once now.
    OnAccountChanged();
    if (NetworkGameHandler* handler = Handler(); handler && handler->IsAuthorized())
        EventManager::MultiplayerMatchCompleted();
}

// Mirrors the subscriptions of OnEnable. An event added there but not removed here would keep
// reaching a disabled screen.
void MatchMakerUI::OnDisable() {
    NetworkMenuHandler::OnDisable();
    NetworkEvents::OnAuthenticated.Remove(this, &MatchMakerUI::OnAuthenticated);
    // The failure listeners are lambdas, which cannot be named again for removal, so they are
    // removed by their owner.
    NetworkEvents::OnMatchMakingFailure.RemoveAll(this);
    NetworkEvents::OnRegistrationFailure.RemoveAll(this);
    NetworkEvents::OnAuthenticationFailure.RemoveAll(this);
    NetworkEvents::OnNetworkReady.Remove(this, &MatchMakerUI::OnNetworkReady);
    NetworkAccount::Instance().OnChanged.Remove(this, &MatchMakerUI::OnAccountChanged);
    Shipyard::OnShipEquipped.Remove(this);
}

void MatchMakerUI::Start() {
    // When the player signed in before this screen existed, no event follows, so the success path
    // is run by hand to fill in the name and check the configuration. OnAuthenticated ignores the
    // type passed here.
    if (NetworkGameHandler* handler = Handler(); handler && handler->IsAuthorized())
        OnAuthenticated(AuthType::Device, true);
}

}  // namespace Tindrel::Networking
