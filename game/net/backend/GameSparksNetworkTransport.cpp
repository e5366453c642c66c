/*
 * Signs the player in to the GameSparks backend, finds a match there and carries the match's
 * realtime traffic to one ITransportListener. Init subscribes to backend messages, Authorize
 * obtains _globalUserId, and Matchmaking opens the way for OnMatchFound, which configures the
 * session and connects; the session's handlers then drive OnReady, OnPlayerConnected,
 * OnPlayerDisconnected and OnPacket. Two maps hold the roster: _matchedPlayers by global user id
 * as the backend announced them, _connectedPlayers by peer id as text once they are in the room,
 * both sharing the same player objects. The flags lookingForMatch, matchFound and roomConnected
 * mark how far a match has come. Callbacks that touch the transport first test a weak pointer to
 * alive_, since an answer can arrive after the transport is gone.
 */
#include "game/net/backend/GameSparksNetworkTransport.h"

#include <algorithm>
#include <regex>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/net/backend/GameSparksNetworkPlayer.h"
#include "game/net/library/NetworkEvents.h"
#include "platform/common/ServiceContext.h"

namespace Tindrel::Networking {
namespace gs = platform::gamesparks;

namespace {

const char* Bool(bool value) {
    return value ? "True" : "False";
}

// A peer id of the session: a positive number that fits a peer message's id prefix.
bool ValidPeerId(std::int64_t id) {
    // Both ends are part of the rule: 1 and 1000000 pass, 0 and 1000001 do not. Zero also stands
    // in for a peerId that can't be read, so such a value is refused.
    return id > 0 && id <= 1000000;
}

}  // namespace

GameSparksNetworkTransport::GameSparksNetworkTransport(std::shared_ptr<gs::IGameSparks> backend,
                                                       ITransportListener* listener)
    : _listener(listener), backend_(std::move(backend)) {}

// Takes back what Init registered with the backend, which is shared and can outlive the transport.
// Answers to requests still under way can't be withdrawn this way; they are stopped by their weak
// pointers, which expire when alive_ is destroyed with the other members.
GameSparksNetworkTransport::~GameSparksNetworkTransport() {
    *alive_ = false;
    if (!backend_) return;
    backend_->RemoveAvailabilityListener(this);
    for (int id : messageListeners_) backend_->RemoveMessageListener(id);
}

std::unique_ptr<GameSparksNetworkTransport> GameSparksNetworkTransport::Realtime(
    std::shared_ptr<gs::IGameSparks> backend) {
    // No listener is given here; it arrives with Init, and the handlers check _listener for null
    // before using it.
    return std::make_unique<GameSparksNetworkTransport>(std::move(backend));
}

// The text goes to the engine log only in debug mode, but to the subscribers of onLogEvent_ in
// either case.
void GameSparksNetworkTransport::Log(const std::string& message) {
    const std::string text = "Network GameSparks: " + message;
    if (IsLogDebug) engine::Log::Info(text);
    if (!onLogEvent_.Empty()) onLogEvent_.Invoke(text);
}

// May be called again to change the listener: a later call replaces _listener and leaves the
// subscriptions as they are, so no message is handled twice. The listener is set before
// subscribing, so a handler that runs during the registration already finds it.
void GameSparksNetworkTransport::Init(ITransportListener* listener) {
    _listener = listener;
    if (!messageListeners_.empty()) return;  // subscribed once and for good
    std::weak_ptr<bool> alive = alive_;
    // Wraps a member handler so that it runs only while the transport exists. The raw this is used
    // only after alive.lock() has succeeded; the test is whether the pointer has expired, not the
    // value of the bool.
    auto guard = [this, alive](void (GameSparksNetworkTransport::*handler)(const GSData&)) {
        return [this, alive, handler](const GSData& message) {
            if (alive.lock()) (this->*handler)(message);
        };
    };
    backend_->AddAvailabilityListener(this, [this, alive](bool available) {
        if (alive.lock()) OnAvailability(available);
    });
    // The returned ids are kept for the destructor, and a non-empty list is also the sign that
    // Init has already subscribed. A new message type needs its id stored here too, or its
    // listener would stay registered.
    messageListeners_.push_back(backend_->AddMessageListener(
        "MatchNotFoundMessage", guard(&GameSparksNetworkTransport::OnMatchNotFound)));
    messageListeners_.push_back(backend_->AddMessageListener(
        "MatchUpdatedMessage", guard(&GameSparksNetworkTransport::OnMatchUpdated)));
    messageListeners_.push_back(backend_->AddMessageListener(
        "MatchFoundMessage", guard(&GameSparksNetworkTransport::OnMatchFound)));
    messageListeners_.push_back(backend_->AddMessageListener(
        "FriendMessage", guard(&GameSparksNetworkTransport::OnFriendMessage)));
    messageListeners_.push_back(backend_->AddMessageListener(
        "TeamChatMessage", guard(&GameSparksNetworkTransport::OnTeamChatMessage)));
    messageListeners_.push_back(backend_->AddMessageListener(
        "ScriptMessage", guard(&GameSparksNetworkTransport::OnScriptMessage)));
}

void GameSparksNetworkTransport::OnAvailability(bool available) {
    // Readiness is reported once. Loss of availability is ignored and _gameSparkReady stays set,
    // so a later reconnection doesn't call OnNetworkAvailable again.
    if (!available || _gameSparkReady) return;
    _gameSparkReady = true;
    if (_listener) _listener->OnNetworkAvailable();
}

// ---- sign-in ----

std::string GameSparksNetworkTransport::DisplayName() {
    // Makes a name on first use, such as "Player#48213", and saves it at once, so later calls and
    // later runs return the same name instead of drawing a new one.
    std::string name = engine::PlayerPrefs::GetString(PlayerDisplayNameKey, "");
    if (name.empty()) {
        name = "Player#" + std::to_string(engine::Random::Range(11111, 99999));
        engine::PlayerPrefs::SetString(PlayerDisplayNameKey, name);
        engine::PlayerPrefs::Save();
    }
    return name;
}

// Unlike DisplayName, this neither makes nor stores a name; with nothing saved the caller gets the
// fallback back.
std::string GameSparksNetworkTransport::KnownDisplayName(const std::string& fallback) {
    const std::string name = engine::PlayerPrefs::GetString(PlayerDisplayNameKey, "");
    return name.empty() ? fallback : name;
}

void GameSparksNetworkTransport::KeepDisplayName(const std::string& name) {
    // An empty name from a reply must not wipe the saved one, and an unchanged name needs no write
    // to the preferences.
    if (name.empty() || name == engine::PlayerPrefs::GetString(PlayerDisplayNameKey, "")) return;
    engine::PlayerPrefs::SetString(PlayerDisplayNameKey, name);
    engine::PlayerPrefs::Save();
}

std::string GameSparksNetworkTransport::InstallSecret() {
    std::string secret = engine::PlayerPrefs::GetString(InstallSecretKey, "");
    // A missing secret reads as empty and so falls under this limit as well. The value serves as
    // the account's password in RegisterThenLogin: once it is replaced, a login to an account
    // registered with the former value is no longer possible.
    if (secret.size() < 32) {
        secret = platform::UniqueHex(48);
        engine::PlayerPrefs::SetString(InstallSecretKey, secret);
        engine::PlayerPrefs::Save();
    }
    return secret;
}

// The external callback hears both success and failure, the listener only success. The callback is
// kept after the call, and the next Authorize that sends a request replaces it.
void GameSparksNetworkTransport::ReportOutcome(AuthType type, bool success) {
    if (onAuthorizedExternalCallback) onAuthorizedExternalCallback(success);
    if (success && _listener) _listener->OnAuthenticated(type, true);
}

void GameSparksNetworkTransport::Authorize(bool silent, std::function<void(bool)> mAuthCallback,
                                           const std::string& uid, AuthType authType) {
    // A signed-in player gets an immediate yes and no request is sent. Facebook is excepted,
    // because that request connects the Facebook account even when a session is already
    // authorized.
    if (_isAuthorized && authType != AuthType::Facebook) {
        if (mAuthCallback) mAuthCallback(true);
        return;
    }
    // The callback is not run on this path, so a caller has to wait for OnNetworkAvailable before
    // signing in.
    if (!_gameSparkReady) {
        engine::Log::Info("GameSparksNetworkTransport: Not available yet");
        return;
    }
    // There is one slot for the callback: a second Authorize before the first answer takes it
    // over, and both answers then go to the newer callback.
    onAuthorizedExternalCallback = std::move(mAuthCallback);

    std::string displayName;
    std::string identifier;
    // A social user, if there is one, supplies both name and identifier; otherwise the saved name
    // and the device's id are used. The device request passes on only the name, the Facebook
    // request only the identifier, and registration both.
    auto social = socialUser_ ? socialUser_() : std::nullopt;
    if (social) {
        displayName = social->userName;
        identifier = social->id;
    } else {
        displayName = DisplayName();
        identifier = backend_->DeviceID();
    }
    engine::Log::Info("Authenticating as user [" + displayName + "]");

    std::weak_ptr<bool> alive = alive_;
    // The answer of a device or social sign-in.
    auto answer = [this, alive](AuthType type) {
        return [this, alive, type](const GSResponse& reply) {
            if (!alive.lock()) return;
            if (reply.HasErrors()) {
                if (type == AuthType::Facebook) {
                    engine::Log::Error(
                        "GameSparksNetworkTransport: Failed to Authorize with "
                        "FacebookConnectRequest. Reason: " +
                        reply.Errors().JSON());
                } else {
                    engine::Log::Info(
                        "Failed to Authorize with DeviceAuthenticationRequest. "
                        "Reason: " +
                        reply.Errors().JSON());
                }
                ReportOutcome(type, false);
                return;
            }
            // The user id is stored before the outcome is reported, because a listener may start a
            // match from OnAuthenticated and QuickGame refuses to run with an empty _globalUserId.
            _globalUserId = reply.UserId();
            KeepDisplayName(reply.DisplayName());
            if (IsLogDebug) {
                const std::string line =
                    "Authorization successful. UserId: [" + _globalUserId + "]";
                if (type == AuthType::Facebook) {
                    Log(line);
                } else {
                    engine::Log::Info(line);
                }
            }
            ReportOutcome(type, true);
            _isAuthorized = true;
        };
    };
    switch (authType) {
        case AuthType::Device:
            backend_->Send(gs::DeviceAuthenticationRequest(displayName), answer(AuthType::Device));
            break;
        case AuthType::Facebook:
            backend_->Send(gs::FacebookConnectRequest(identifier, false, true, true),
                           answer(AuthType::Facebook));
            break;
        case AuthType::Register:
            RegisterThenLogin(displayName, identifier);
            break;
    }
}

// Tries the login first and registers only when that fails, so a returning installation goes
// through one request and a new one through two. Both requests must carry the same identifier and
// secret, otherwise the next login would not find the account just registered.
void GameSparksNetworkTransport::RegisterThenLogin(const std::string& displayName,
                                                   const std::string& identifier) {
    // The password is this installation's own secret, never the identifier others can learn.
    const std::string secret = InstallSecret();
    std::weak_ptr<bool> alive = alive_;
    backend_->Send(gs::AuthenticationRequest(identifier, secret), [this, alive, displayName,
                                                                   identifier, secret](
                                                                      const GSResponse& reply) {
        if (!alive.lock()) return;
        if (!reply.HasErrors()) {
            _globalUserId = reply.UserId();
            KeepDisplayName(reply.DisplayName());
            if (IsLogDebug) {
                engine::Log::Info("Authentication Successful. UserId: [" + _globalUserId +
                                  "], displayName: [" + reply.DisplayName() + "]");
            }
            ReportOutcome(AuthType::Register, true);
            _isAuthorized = true;
            return;
        }
        const std::string errors = reply.Errors().JSON();
        engine::Log::Info("Failed to Authenticate with AuthenticationRequest. Reason: " + errors +
                          " Attempting Registration");
        // A timeout says nothing about whether the account exists, so it ends the attempt here.
        // Any other error leads to a registration, whose own failure is then the one reported.
        if (reply.Errors().GetString("error").value_or("") == "timeout") {
            ReportOutcome(AuthType::Register, false);
            NetworkEvents::AuthenticationFailure(errors);
            return;
        }
        backend_->Send(
            gs::RegistrationRequest(displayName, identifier, secret),
            [this, alive](const GSResponse& registration) {
                if (!alive.lock()) return;
                if (registration.HasErrors()) {
                    const std::string why = registration.Errors().JSON();
                    engine::Log::Info("failed to Register with RegistrationRequest. Reason: " +
                                      why);
                    ReportOutcome(AuthType::Register, false);
                    NetworkEvents::RegistrationFailure(why);
                    return;
                }
                _globalUserId = registration.UserId();
                KeepDisplayName(registration.DisplayName());
                if (IsLogDebug) {
                    engine::Log::Info("Registration Successful. UserId: [" + _globalUserId + "]");
                }
                ReportOutcome(AuthType::Register, true);
                _isAuthorized = true;
            });
    });
}

// The new name is saved locally only after the backend has accepted it, so a refused change leaves
// the old name in place. The social platform's copy is updated last, through socialRename_.
void GameSparksNetworkTransport::ChangeDisplayName(const std::string& newName) {
    std::weak_ptr<bool> alive = alive_;
    backend_->Send(
        gs::ChangeUserDetailsRequest(newName), [this, alive, newName](const GSResponse& reply) {
            if (!alive.lock()) return;
            if (reply.HasErrors()) {
                engine::Log::Error("GameSparksNetworkTransport: Error setting display name: " +
                                   reply.Errors().JSON());
                return;
            }
            KeepDisplayName(newName);
            if (socialRename_ && socialRename_(newName)) {
                Log("Setting display name to: " + newName);
            } else {
                engine::Log::Error(
                    "GameSparksTransport: Error wrong Social platform in use, it needs to be "
                    "GameSparksSocialPlatform !");
            }
        });
}

// ---- matchmaking ----

void GameSparksNetworkTransport::Matchmaking(std::int64_t skill, const std::string& shortCode,
                                             const std::string& group,
                                             std::function<void(const GSResponse&)> reply) {
    // Set before the request goes out: OnMatchFound drops messages while this is false, and the
    // match may be announced before the reply to the request arrives.
    lookingForMatch = true;
    std::weak_ptr<bool> alive = alive_;
    backend_->Send(gs::MatchmakingRequest(skill, shortCode, group),
                   [alive, reply = std::move(reply)](const GSResponse& answer) {
                       // The caller's reply is dropped once the transport is gone, so replies
                       // passed in need no such check for running at all.
                       if (alive.lock()) reply(answer);
                   });
}

void GameSparksNetworkTransport::QuickGame(std::uint32_t skillLevel, const std::string& shortCode,
                                           const std::string& waiting) {
    // The user id is empty until a sign-in has succeeded, so this refuses both a backend that is
    // not ready and a player who is not signed in. The refusal is only logged; no failure event is
    // raised.
    if (!_gameSparkReady || _globalUserId.empty()) {
        engine::Log::Info(std::string("Not initialized yet, gamesparks ready: ") +
                          Bool(_gameSparkReady) + ", and globalUserId: " + _globalUserId);
        return;
    }
    // The reply only confirms that the search has started. The match itself comes later through
    // OnMatchFound, or its failure through OnMatchNotFound. The lambda captures no this, as it
    // needs nothing from the transport.
    Matchmaking(skillLevel, shortCode, "", [skillLevel, waiting](const GSResponse& reply) {
        if (reply.HasErrors()) {
            engine::Log::Info("MatchMaking failed. Reason: " + reply.Errors().JSON());
            NetworkEvents::MatchMakingFailure(reply.Errors().JSON());
            return;
        }
        engine::Log::Info("Waiting for MatchMaking... Skill:  " + std::to_string(skillLevel) +
                          waiting);
    });
}

void GameSparksNetworkTransport::CreateQuickGame(std::uint32_t minOpponents,
                                                 std::uint32_t maxOpponents, std::uint32_t variant,
                                                 std::uint32_t skillLevel) {
    // The variant becomes part of the match's short code: variant 3 asks for the prefix followed
    // by "3", so players meet only within the same variant.
    QuickGame(skillLevel, MatchMakingRoomPrefix + std::to_string(variant),
              " Variant: " + std::to_string(variant));
}

void GameSparksNetworkTransport::CreateQuickGame(const std::string& match,
                                                 std::uint32_t skillLevel) {
    QuickGame(skillLevel, match, " Match: " + match);
}

void GameSparksNetworkTransport::InvitePlayerToPrivateMatch(const std::vector<std::string>& players,
                                                            std::uint32_t variant) {
    const std::string code = MatchMakingRoomPrefix + std::to_string(variant);
    // The inviter's own user id is the match group, which keeps strangers with the same short code
    // out. The receiving side relies on it too: OnFriendMessage accepts an invitation only if its
    // group equals its sender.
    const std::string group = _globalUserId;
    std::weak_ptr<bool> alive = alive_;
    Matchmaking(PrivateMatchSkill, code, group,
                [this, alive, players, code, group](const GSResponse& reply) {
                    if (reply.HasErrors()) {
                        engine::Log::Info("Failed to request match: " + reply.JSON());
                        return;
                    }
                    engine::Log::Info("Private match request: Short code: " + code +
                                      " Group: " + group + " Skill: 0");
                    // Invitations go out only after the inviter's own request was accepted, so
                    // friends are not called to a match nobody is waiting in.
                    if (alive.lock()) SendMatchInvitationToFriends(players, code);
                });
}

void GameSparksNetworkTransport::SendMatchInvitationToFriends(
    const std::vector<std::string>& friendIds, const std::string& matchShortCode) {
    // The two keys written here are the ones OnFriendMessage checks and AcceptInvitation reads; a
    // change to the format has to be made in all three places.
    const nlohmann::json message = {{MatchShortCodeKey, matchShortCode},
                                    {MatchGroupIdKey, _globalUserId}};
    backend_->Send(
        gs::SendFriendMessageRequest(friendIds, engine::DumpJsonText(message)),
        [](const GSResponse& reply) {
            engine::Log::Info((reply.HasErrors() ? "Failed to send friend message: "
                                                 : "Friend message successfully sent: ") +
                              reply.JSON());
        });
}

void GameSparksNetworkTransport::OnFriendMessage(const GSData& message) {
    const std::string from = message.GetString("from").value_or("");
    // The readable name is optional and falls back to the id. It is used for the log and the
    // listener only; the check below compares the id.
    const std::string who = message.GetString("who").value_or(from);
    engine::Log::Info("Friend message received from: " + who);
    // Only an invitation to the sender's own private match of a known kind is kept: a short code
    // "MATCH_" and digits, whose group is the sender's own user id.
    nlohmann::json parsed =
        nlohmann::json::parse(message.GetString("message").value_or(""), nullptr, false);
    const GSData body(parsed.is_object() ? parsed : nlohmann::json::object());
    const std::string code = body.GetString(MatchShortCodeKey).value_or("");
    const std::string group = body.GetString(MatchGroupIdKey).value_or("");
    // Compiled once, on first use. regex_match needs the whole text to fit: "MATCH_12" passes,
    // "MATCH_" and "MATCH_12x" do not. With at most nine digits, a variant of 1000000000 or more
    // is not accepted as an invitation.
    static const std::regex kCode("MATCH_[0-9]{1,9}");
    SALTREIGN_CONSTANT_STATIC(kCode);
    // The test for an empty sender is needed by itself: without it, a message lacking both sender
    // and group would compare as equal.
    if (from.empty() || group != from || !std::regex_match(code, kCode)) {
        engine::Log::Warning(
            "GameSparksNetworkTransport: dropped a friend message that is no "
            "invitation of its sender");
        return;
    }
    // One invitation is kept, and a newer valid one replaces it. It is stored before the listener
    // is told, so AcceptInvitation may be called from within OnInvitation.
    _lastFriendMessage = body;
    if (_listener) _listener->OnInvitation(who);
}

// Joins the invitation kept last by OnFriendMessage and does nothing if there is none. Code and
// group were checked before being stored, and sending both unchanged is what brings this player
// into the inviter's match.
void GameSparksNetworkTransport::AcceptInvitation(const std::string& invitationId) {
    if (!_lastFriendMessage) return;
    const std::string code = _lastFriendMessage->GetString(MatchShortCodeKey).value_or("");
    const std::string group = _lastFriendMessage->GetString(MatchGroupIdKey).value_or("");
    Matchmaking(0, code, group, [code, group](const GSResponse& reply) {
        if (reply.HasErrors()) {
            engine::Log::Info("Failed to request match: " + reply.JSON());
            return;
        }
        engine::Log::Info("Successfully accepted invitation: Short code: " + code +
                          " Group: " + group + " Skill: 0");
    });
}

void GameSparksNetworkTransport::CreateWithInvitationScreen(std::uint32_t, std::uint32_t,
                                                            std::uint32_t) {
    // These three operations have no counterpart in this transport and throw instead of doing
    // nothing, so a caller must not offer them here.
    throw NotImplementedError("GameSparksNetworkTransport has no invitation screen");
}
void GameSparksNetworkTransport::AcceptFromInbox() {
    throw NotImplementedError("GameSparksNetworkTransport has no inbox");
}
void GameSparksNetworkTransport::HasInvitations(std::function<void(bool)>) {
    throw NotImplementedError("GameSparksNetworkTransport keeps no invitations");
}

// ---- the found match ----

bool GameSparksNetworkTransport::ParticipantsValid(const GSData& message) {
    // A message without a participant list counts as valid. One bad entry refuses the whole
    // message, so a roster is not taken over in part. A missing peerId is allowed, but one that is
    // present must be in range.
    for (const auto& p : message.GetGSDataList("participants").value_or(std::vector<GSData>{})) {
        if (p.GetString("id").value_or("").empty() ||
            (p.ContainsKey("peerId") && !ValidPeerId(p.GetLong("peerId").value_or(0)))) {
            engine::Log::Warning(
                "GameSparksNetworkTransport: dropped a match message with an "
                "ill-formed participant");
            return false;
        }
    }
    return true;
}

bool GameSparksNetworkTransport::AddMatchedParticipants(const GSData& message) {
    // Checked before the first entry is added, so a refused message leaves the roster unchanged.
    // The dereference of the id in the loop relies on this check too.
    if (!ParticipantsValid(message)) return false;
    auto participants = message.GetGSDataList("participants");
    if (!participants) return true;
    for (const auto& p : *participants) {
        const std::string id = *p.GetString("id");
        // A known player keeps the existing object, which _connectedPlayers may share; replacing
        // it would leave the two maps with different records for one person.
        if (_matchedPlayers.contains(id)) continue;
        // Without a peer id the text stays empty. It can't equal the number of a connecting peer,
        // so OnPlayerConnected won't match this player.
        auto peer = p.GetLong("peerId");
        auto player = std::make_shared<GameSparksNetworkPlayer>(
            id, peer ? std::to_string(*peer) : std::string(), id == _globalUserId,
            p.GetGSData("scriptData").value_or(GSData()), p.GetString("displayName").value_or(""));
        _matchedPlayers[id] = player;
        if (!_selfPlayer && id == _globalUserId) _selfPlayer = player;
        if (IsLogDebug) {
            engine::Log::Info("Added MatchMaking Participant: [" + player->Print() + "]");
        }
    }
    return true;
}

void GameSparksNetworkTransport::OnMatchFound(const GSData& message) {
    // The message carries the session's access token: only its ids are logged.
    const std::string matchId = message.GetString("matchId").value_or("");
    auto participants = message.GetGSDataList("participants");
    std::string ids;
    for (const auto& p : participants.value_or(std::vector<GSData>{})) {
        ids += (ids.empty() ? "" : ", ") + p.GetString("id").value_or("?");
    }
    engine::Log::Info("Match Found, configure callbacks: match [" + matchId + "], participants [" +
                      ids + "]");
    // Takes one match per search: a repeated message, or one that arrives after LeaveRoom has
    // cleared the flags, must not reconfigure a session already in use.
    if (matchFound || !lookingForMatch) {
        engine::Log::Info(std::string("OnMatchFound received, but matchFound is: ") +
                          Bool(matchFound) + " and lookingForMatch is: " + Bool(lookingForMatch));
        return;
    }
    gs::IRTSession* session = backend_->RealtimeSession();
    if (matchId.empty() || !participants || participants->empty() || !session) {
        engine::Log::Warning(
            "GameSparksNetworkTransport: dropped a match-found message without "
            "a match, its participants or a session");
        return;
    }
    // Tested before Configure although AddMatchedParticipants tests again, because at this point
    // neither the session nor the roster has been touched.
    if (!ParticipantsValid(message)) return;  // the transport goes on looking
    std::weak_ptr<bool> alive = alive_;
    gs::IRTSession::Handlers handlers;
    handlers.onPlayerConnect = [this, alive](int peer) {
        if (alive.lock()) OnPlayerConnected(peer);
    };
    handlers.onPlayerDisconnect = [this, alive](int peer) {
        if (alive.lock()) OnPlayerDisconnected(peer);
    };
    handlers.onReady = [this, alive](bool ready) {
        if (alive.lock()) OnReady(ready);
    };
    handlers.onPacket = [this, alive](const gs::RTPacket& packet) {
        if (alive.lock()) OnPacket(packet);
    };
    // If the session refuses the configuration, nothing has changed yet: matchFound stays false
    // and a later message can still be accepted.
    if (!session->Configure(message, std::move(handlers))) return;
    matchFound = true;
    // The roster of the previous match goes before the new one is added. Otherwise
    // AddMatchedParticipants would skip a returning opponent as known and keep the peer id from
    // the old match.
    _matchedPlayers.clear();
    _connectedPlayers.clear();
    engine::Log::Info("Adding Participants: " + std::to_string(participants->size()));
    AddMatchedParticipants(message);
    engine::Log::Info("Connecting to the room");
    // Connect comes last, because its handlers can report peers right away and OnPlayerConnected
    // looks them up in _matchedPlayers.
    session->Connect();
}

void GameSparksNetworkTransport::OnMatchUpdated(const GSData& message) {
    engine::Log::Info("Match Updated: match [" + message.GetString("matchId").value_or("") + "]");
    // Additions come before removals, so an id named in both lists ends up removed. A refused
    // participant list also skips the removals.
    if (!AddMatchedParticipants(message)) return;
    auto removed = message.GetStringList("removedPlayers");
    if (!removed) {
        engine::Log::Info("GameSparksNetworkTransport: Removed players list == null");
        return;
    }
    for (const auto& id : *removed) {
        if (id.empty()) {
            engine::Log::Info("GameSparksNetworkTransport: Removed player id is null !");
            continue;
        }
        // Only the announced roster shrinks here. A player who is in the room stays in
        // _connectedPlayers until the session reports the disconnect.
        _matchedPlayers.erase(id);
    }
}

void GameSparksNetworkTransport::OnMatchNotFound(const GSData& message) {
    engine::Log::Info("MatchNotFoundMessage: " + message.JSON());
    if (_listener) _listener->OnRoomConnected(false);
    NetworkEvents::MatchMakingFailure("Unable to find a valid match");
}

void GameSparksNetworkTransport::OnReady(bool ready) {
    engine::Log::Info(std::string("I'm Ready and Connected: ") + Bool(ready));
    if (!ready) {
        // The flags are read and cleared in one step, before the listener is called. A second
        // report of false therefore finds both down and tells the listener nothing.
        const bool wasConnected = std::exchange(roomConnected, false);
        const bool wasJoining = std::exchange(matchFound, false);
        _connectedPlayers.clear();
        if (!_listener) return;
        // Losing a room that was entered is reported as leaving it; failing before it was entered
        // is reported as a failed connection. While in a room both flags are set, so this case has
        // to be tested first.
        if (wasConnected) {
            engine::Log::Warning("GameSparksNetworkTransport: the match's session is lost");
            _listener->OnLeftRoom();
        } else if (wasJoining) {
            _listener->OnRoomConnected(false);
        }
        return;
    }
    roomConnected = true;
    gs::IRTSession* session = backend_->RealtimeSession();
    // The own player is entered first, so OnPlayerConnected treats the own peer id as known if the
    // session lists it, and the listener gets no connect report for it.
    if (_selfPlayer) _connectedPlayers[_selfPlayer->PeerId()] = _selfPlayer;
    const auto peers = session ? session->ActivePeers() : std::vector<int>{};
    engine::Log::Info("All connected peers: " + std::to_string(peers.size()));
    for (int peer : peers) OnPlayerConnected(peer);
    // Sent after the peers present have been entered, so the listener finds the connected players
    // filled in when it asks for them.
    if (_listener) _listener->OnRoomConnected(true);
}

void GameSparksNetworkTransport::OnPlayerConnected(int peerId) {
    // Peers reach this both from the session's handler and from the loop in OnReady. The test for
    // a known id below keeps a player from being announced by both.
    if (!ValidPeerId(peerId)) return;
    const std::string text = std::to_string(peerId);
    if (_connectedPlayers.contains(text)) return;
    engine::Log::Info("Player Connected: [" + text + "]");
    // _matchedPlayers is keyed by global user id, so a peer id needs a search. A peer that matches
    // nobody is still reported to the listener but not stored, and is missing from the key list.
    for (const auto& [id, player] : _matchedPlayers) {
        if (player->PeerId() == text) {
            _connectedPlayers[text] = player;
            engine::Log::Info("Player: [" + player->Print() + "] connected to the room");
            break;
        }
    }
    if (!_listener) return;
    _listener->OnPeerConnected(text);
    // The listener gets the newcomer and then the full set. With the own peer 1 in the room and
    // peer 2 joining, it hears "2" and then a list holding "1" and "2".
    std::vector<std::string> keys;
    for (const auto& [key, player] : _connectedPlayers) keys.push_back(key);
    _listener->OnPeersConnected(keys);
}

void GameSparksNetworkTransport::OnPlayerDisconnected(int peerId) {
    const std::string text = std::to_string(peerId);
    engine::Log::Info("Player Disconnected: [" + text + "]");
    // This copy keeps the player alive after both maps have dropped it, as the listener still
    // receives the object. For a peer that was not stored it stays null, and the listener is
    // called with that null.
    std::shared_ptr<GameSparksNetworkPlayer> player;
    if (auto it = _connectedPlayers.find(text); it != _connectedPlayers.end()) {
        player = it->second;
        _matchedPlayers.erase(player->GlobalUserId());
        engine::Log::Info("Player: [" + player->Print() + "] has left the room");
        _connectedPlayers.erase(it);
    }
    if (!_listener) return;
    _listener->OnPeerDisconnected(text);
    // The conversion to the base pointer selects the overload that takes a player; the call before
    // it passes the peer id as text.
    _listener->OnPeerDisconnected(std::shared_ptr<NetworkPlayer>(player));
    std::vector<std::string> keys;
    for (const auto& [key, p] : _connectedPlayers) keys.push_back(key);
    _listener->OnPeersDisconnected(keys);
}

void GameSparksNetworkTransport::OnPacket(const gs::RTPacket& packet) {
    // A negative sender is refused for either kind of packet. Sender 0 passes only without a
    // stream; a byte message must come from a valid peer, so 0 with a stream is dropped.
    if (packet.Sender < 0 || (packet.Stream && !ValidPeerId(packet.Sender))) {
        engine::Log::Warning("GameSparksNetworkTransport: dropped a packet of sender " +
                             std::to_string(packet.Sender));
        return;
    }
    if (!_listener) return;
    const std::string sender = std::to_string(packet.Sender);
    if (packet.Stream) {
        // The bytes are copied into a member because the reader works on them beyond this line.
        // Buffer and reader are reused for the next packet, so the listener must finish reading,
        // or copy, before it returns.
        _buffer = *packet.Stream;
        _netReader.SetData(_buffer, 0);
        _listener->OnRealTimeMessageReceived(true, sender, _netReader);
    } else {
        _listener->OnRealTimeMessageReceived(true, sender, packet);
    }
}

void GameSparksNetworkTransport::SendMessageToPeer(int peerId, bool isReliable,
                                                   std::span<const std::uint8_t> data) {
    gs::IRTSession* session = backend_->RealtimeSession();
    // Without a session the message is dropped silently, so sending before a match or after its
    // end is harmless to the caller but reaches nobody.
    if (!session) return;
    const int result = session->SendBytes(
        1, isReliable ? gs::DeliveryIntent::Reliable : gs::DeliveryIntent::UnreliableSequenced,
        data, {peerId});
    engine::Log::Info("Send Bytes resp: " + std::to_string(result));
}

void GameSparksNetworkTransport::SendMessageToAll(bool isReliable,
                                                  std::span<const std::uint8_t> data) {
    gs::IRTSession* session = backend_->RealtimeSession();
    if (!session) return;
    // The empty target list addresses the whole room, where SendMessageToPeer names a single peer.
    session->SendBytes(
        1, isReliable ? gs::DeliveryIntent::Reliable : gs::DeliveryIntent::UnreliableSequenced,
        data, {});
}

void GameSparksNetworkTransport::LeaveRoom() {
    if (gs::IRTSession* session = backend_->RealtimeSession()) session->Disconnect();
    roomConnected = false;
    // The listener is told while _selfPlayer is still set, so GetSelf still answers inside
    // OnLeftRoom. The player maps are not emptied here; the next accepted match does that.
    if (_listener) _listener->OnLeftRoom();
    _selfPlayer.reset();
    matchFound = false;
    lookingForMatch = false;
}

std::shared_ptr<NetworkPlayer> GameSparksNetworkTransport::GetSelf() {
    // Null until a match has named the own user among its participants, and again after LeaveRoom.
    return _selfPlayer;
}

std::shared_ptr<NetworkPlayer> GameSparksNetworkTransport::GetParticipant(
    const std::string& participantId) {
    // The key is the peer id as text, not the global user id. A player who was announced but has
    // not connected is still returned through the slower search below; null means that neither map
    // knows the id.
    if (auto it = _connectedPlayers.find(participantId); it != _connectedPlayers.end()) {
        return it->second;
    }
    engine::Log::Error("Participant with PeerId [" + participantId + "] not found");
    for (const auto& [id, player] : _matchedPlayers) {
        if (player->PeerId() == participantId) {
            engine::Log::Error("Participant found, but not connected yet");
            return player;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<NetworkPlayer>> GameSparksNetworkTransport::GetConnectedParticipants() {
    std::vector<std::shared_ptr<NetworkPlayer>> out;
    // The own player is included, since OnReady enters it along with the others.
    for (const auto& [key, player] : _connectedPlayers) out.push_back(player);
    return out;
}

std::vector<std::string> GameSparksNetworkTransport::GetConnectedParticipantGlobalIds() const {
    std::vector<std::string> out;
    for (const auto& [key, player] : _connectedPlayers) out.push_back(player->GlobalUserId());
    return out;
}

std::vector<std::string> GameSparksNetworkTransport::GetConnectedOpponentGlobalIds() const {
    // An override, when set, is returned as it stands, even if empty, and the room's players are
    // not looked at. Otherwise the own user is left out by comparing global ids.
    if (opponentsOverride_) return *opponentsOverride_;
    std::vector<std::string> out;
    for (const auto& [key, player] : _connectedPlayers) {
        if (player->GlobalUserId() != _globalUserId) out.push_back(player->GlobalUserId());
    }
    return out;
}

}  // namespace Tindrel::Networking
