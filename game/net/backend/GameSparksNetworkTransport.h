#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/net/library/ITransport.h"
#include "game/net/library/ITransportListener.h"
#include "game/net/library/NetworkReader.h"
#include "platform/gamesparks/IGameSparks.h"

namespace Tindrel::Networking {

class GameSparksNetworkPlayer;

// The transport over the game backend: sign-in, matchmaking, the match's real-time session
// (peer messages as op-code-1 bytes, the match server's keyed values), friend invitations to
// private matches, the display name, and the clan, clan-battle, chat and player-search requests.
// Outcomes go to the listener (the match handler) and to NetworkEvents.
//
// Everything the backend answers or pushes is outside input. A pushed message or packet that
// lacks what it needs (a match without participants or ids, a peer id that is not a positive
// number, a script message without its payload) is logged and raises nothing.
//
// Sign-in: Device sends the display name; Register logs in with the identifier as user name and
// a random secret of this installation as password (registering once when the log-in fails for
// another reason than a time-out); Facebook connects with the identifier as token. The display
// name is the preference "GameSparks_PlayerDisplayName", drawn once as "Player#" and five digits
// when it is missing; a sign-in's answer and a rename set it to the backend's name of the player.
// Matchmaking goes out only when the backend is ready and the player has a user id.
class GameSparksNetworkTransport : public ITransport {
public:
    // The platform social interface's signed-in local user, when there is one.
    struct SocialUser {
        std::string userName;
        std::string id;
    };

    static constexpr const char* MatchMakingRoomPrefix = "MATCH_";
    static constexpr std::uint32_t PrivateMatchSkill = 0;
    static constexpr const char* PlayerDisplayNameKey = "GameSparks_PlayerDisplayName";
    // The name the backend knows the player by, as its sign-in answered or a rename set it (the
    // one the match, the chat and the clans show); `fallback` before any.
    static std::string KnownDisplayName(const std::string& fallback = "");
    static constexpr const char* MatchShortCodeKey = "MatchShortCode";
    static constexpr const char* MatchGroupIdKey = "MatchGroupId";
    // The preference that keeps this installation's sign-in secret.
    static constexpr const char* InstallSecretKey = "GameSparks_InstallSecret";

    static constexpr const char* GlobalChatTeamKey = "GLOBAL_CHAT";
    static constexpr const char* ClanTeamKey = "CLAN";
    static constexpr const char* ClanCreateEventKey = "CLAN_CREATE";
    static constexpr const char* ClanDropEventKey = "CLAN_DROP";
    static constexpr const char* ClanJoinEventKey = "CLAN_JOIN";
    static constexpr const char* ClanLeaveEventKey = "CLAN_LEAVE";
    static constexpr const char* ClanApplicationApproveEventKey = "CLAN_APPLICATION_APPROVE";
    static constexpr const char* ClanApplicationRejectEventKey = "CLAN_APPLICATION_REJECT";
    static constexpr const char* ClanSearchEventKey = "CLAN_SEARCH";
    static constexpr const char* ClanInfoEventKey = "CLAN_INFO";
    static constexpr const char* ClanInviteEventKey = "CLAN_INVITE";
    static constexpr const char* ClanKickMemberEventKey = "CLAN_KICK_MEMBER";
    static constexpr const char* ClanInvitationListEventKey = "CLAN_INVITATION_LIST";
    static constexpr const char* ClanInvitationAcceptEventKey = "CLAN_INVITATION_ACCEPT";
    static constexpr const char* ClanInvitationDeclineEventKey = "CLAN_INVITATION_DECLINE";
    static constexpr const char* ClanBattleInvitationCreateEventKey =
        "CLANBATTLE_INVITATION_CREATE";
    static constexpr const char* ClanBattleInvitationCancelEventKey =
        "CLANBATTLE_INVITATION_CANCEL";
    static constexpr const char* ClanBattleInvitationAcceptEventKey =
        "CLANBATTLE_INVITATION_ACCEPT";
    static constexpr const char* ClanBattleInvitationRejectEventKey =
        "CLANBATTLE_INVITATION_REJECT";
    static constexpr const char* ClanBattleInvitationListEventKey = "CLANBATTLE_INVITATION_LIST";
    static constexpr const char* ClanBattleJoinEventKey = "CLANBATTLE_JOIN";
    static constexpr const char* ClanBattleRequestScoreKey = "GET_CLAN_BATTLE_INFO";
    static constexpr const char* SearchPlayersEventKey = "SEARCH_PLAYERS";

    explicit GameSparksNetworkTransport(std::shared_ptr<platform::gamesparks::IGameSparks> backend,
                                        ITransportListener* listener = nullptr);
    ~GameSparksNetworkTransport() override;
    GameSparksNetworkTransport(const GameSparksNetworkTransport&) = delete;
    GameSparksNetworkTransport& operator=(const GameSparksNetworkTransport&) = delete;

    // A new transport over the backend.
    static std::unique_ptr<GameSparksNetworkTransport> Realtime(
        std::shared_ptr<platform::gamesparks::IGameSparks> backend);

    // ITransport
    void CreateWithInvitationScreen(std::uint32_t minOpponents, std::uint32_t maxOppponents,
                                    std::uint32_t variant) override;
    void CreateQuickGame(std::uint32_t minOpponents, std::uint32_t maxOpponents,
                         std::uint32_t variant, std::uint32_t skillLevel) override;
    void CreateQuickGame(const std::string& match, std::uint32_t skillLevel) override;
    void InvitePlayerToPrivateMatch(const std::vector<std::string>& players,
                                    std::uint32_t variant) override;
    void AcceptFromInbox() override;
    void AcceptInvitation(const std::string& invitationId) override;
    void SendMessageToAll(bool isReliable, std::span<const std::uint8_t> data) override;
    void SendMessageToPeer(int peerId, bool isReliable,
                           std::span<const std::uint8_t> data) override;
    void LeaveRoom() override;
    bool IsReady() override { return _gameSparkReady; }
    std::shared_ptr<NetworkPlayer> GetSelf() override;
    std::shared_ptr<NetworkPlayer> GetParticipant(const std::string& participantId) override;
    std::vector<std::shared_ptr<NetworkPlayer>> GetConnectedParticipants() override;
    void Init(ITransportListener* listener) override;
    void Authorize(bool silent, std::function<void(bool)> mAuthCallback, const std::string& uid,
                   AuthType authType) override;
    void HasInvitations(std::function<void(bool)> callback) override;
    GenericDelegate<std::string>& onLogEvent() override { return onLogEvent_; }
    void SetOnLogEvent(const GenericDelegate<std::string>& value) override { onLogEvent_ = value; }
    bool IsAuthorized() override { return _isAuthorized; }

    void SendGlobalChatMessage(const std::string& message) override;
    void SendClanChatMessage(const std::string& message) override;
    void RequestLastGlobalChatMessages(int entryCount) override;
    void RequestLastClanChatMessages(int entryCount) override;
    void ChangeDisplayName(const std::string& newName) override;

    void ClanCreate(const std::string& name) override;
    void ClanDrop() override;
    void ClanJoin(const std::string& clanId) override;
    void ClanLeave() override;
    void ClanApplicationApprove(const std::string& applicationId) override;
    void ClanApplicationReject(const std::string& applicationId) override;
    void ClanSearch(const std::string& name) override;
    void ClanInfo(const std::string& clanId) override;
    void ClanInvite(const std::string& inviteeId) override;
    void ClanKickMember(const std::string& memberId) override;
    void ClanInvitationList(const std::string& clanId, const std::string& inviteeId) override;
    void ClanInvitationAccept(const std::string& invitationId) override;
    void ClanInvitationDecline(const std::string& invitationId) override;
    void ClanBattleInvitationCreate(const std::string& inviteeClanId) override;
    void ClanBattleInvitationCancel() override;
    void ClanBattleInvitationAccept(const std::string& invitationId) override;
    void ClanBattleInvitationReject(const std::string& invitationId) override;
    void ClanBattleInvitationList() override;
    void ClanBattleJoin(const std::string& invitationId) override;
    void ClanBattleRequestScore() override;
    void SearchPlayers(const std::string& displayName) override;

    ITransportListener* TransportListener() const { return _listener; }
    platform::gamesparks::IGameSparks& Backend() const { return *backend_; }
    // The backend user ids of the connected participants; the second without the local player.
    std::vector<std::string> GetConnectedParticipantGlobalIds() const;
    std::vector<std::string> GetConnectedOpponentGlobalIds() const;
    // Stands in for the connected participants' ids in GetConnectedOpponentGlobalIds (tests of
    // the profile's score report, which need no session).
    void SetConnectedOpponentGlobalIds(std::vector<std::string> ids) {
        opponentsOverride_ = std::move(ids);
    }
    void SendMatchInvitationToFriends(const std::vector<std::string>& friendIds,
                                      const std::string& matchShortCode);
    // "Network GameSparks: " + message, to the log (while IsLogDebug) and the log subscribers.
    void Log(const std::string& message);

    // What the transport asks of the profile's social platform: its signed-in local user, and
    // renaming that user after a name change (false when the platform in use is not the
    // backend's). Unset: no signed-in user, and a rename reports the wrong platform.
    void SetSocialUserSource(std::function<std::optional<SocialUser>()> source) {
        socialUser_ = std::move(source);
    }
    void SetSocialRename(std::function<bool(const std::string&)> rename) {
        socialRename_ = std::move(rename);
    }

    bool IsLogDebug = true;
    bool _gameSparkReady = false;
    ITransportListener* _listener = nullptr;
    bool _isAuthorized = false;
    std::vector<std::uint8_t> _buffer;
    NetworkReader _netReader;
    std::string _globalUserId;
    std::shared_ptr<GameSparksNetworkPlayer> _selfPlayer;
    std::map<std::string, std::shared_ptr<GameSparksNetworkPlayer>> _matchedPlayers;
    std::map<std::string, std::shared_ptr<GameSparksNetworkPlayer>> _connectedPlayers;
    std::optional<platform::gamesparks::GSData> _lastFriendMessage;
    std::function<void(bool)> onAuthorizedExternalCallback;
    bool lookingForMatch = false;
    bool matchFound = false;
    bool roomConnected = false;  // the session reported ready, and has not been lost or left

private:
    using GSData = platform::gamesparks::GSData;
    using GSResponse = platform::gamesparks::GSResponse;
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    void OnAvailability(bool available);
    void ReportOutcome(AuthType type, bool success);
    void RegisterThenLogin(const std::string& displayName, const std::string& identifier);
    std::string DisplayName();
    std::string InstallSecret();
    // Keeps the backend's name of the player as the display name preference (an empty one
    // changes nothing).
    static void KeepDisplayName(const std::string& name);
    // Matchmaking once the backend is ready and the player has a user id.
    void QuickGame(std::uint32_t skillLevel, const std::string& shortCode,
                   const std::string& waiting);
    void Matchmaking(std::int64_t skill, const std::string& shortCode, const std::string& group,
                     std::function<void(const GSResponse&)> reply);

    void OnMatchFound(const GSData& message);
    void OnMatchUpdated(const GSData& message);
    void OnMatchNotFound(const GSData& message);
    void OnFriendMessage(const GSData& message);
    void OnTeamChatMessage(const GSData& message);
    void OnScriptMessage(const GSData& message);
    // Adds the participants not yet known; false (nothing added) when the list is ill-formed.
    bool AddMatchedParticipants(const GSData& message);
    static bool ParticipantsValid(const GSData& message);

    // The session's readiness: ready connects the room; not ready fails a room still
    // connecting, and ends one that was connected (the server or the connection is lost).
    void OnReady(bool ready);
    void OnPlayerConnected(int peerId);
    void OnPlayerDisconnected(int peerId);
    void OnPacket(const platform::gamesparks::RTPacket& packet);

    void ClanEventCommon(const std::string& eventKey, const Attributes& attributes,
                         std::function<void(const GSResponse&)> successHandler);
    void RequestChat(int entryCount, const std::string& teamId, const std::string& errorLine,
                     bool clan);

    std::shared_ptr<platform::gamesparks::IGameSparks> backend_;
    GenericDelegate<std::string> onLogEvent_;
    std::vector<int> messageListeners_;
    std::optional<std::vector<std::string>> opponentsOverride_;
    std::function<std::optional<SocialUser>()> socialUser_;
    std::function<bool(const std::string&)> socialRename_;
    // Replies that arrive after the transport is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Tindrel::Networking
