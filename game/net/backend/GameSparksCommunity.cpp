// The clan, clan-battle, chat and player-search side of the backend transport.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/net/backend/GameSparksNetworkTransport.h"
#include "game/net/community/CommunityRecords.h"
#include "game/net/library/NetworkEvents.h"

namespace Tindrel::Networking {
namespace gs = platform::gamesparks;

namespace {

// True when `data` holds an object under every key.
bool HasObjects(const gs::GSData& data, const std::vector<const char*>& keys) {
    // An empty key list passes. The player kinds in OnScriptMessage rely on that, as they ask for
    // no nested objects. A key that is missing fails the whole check at the first miss.
    for (const char* key : keys) {
        if (!data.GetGSData(key)) return false;
    }
    return true;
}

}  // namespace

// The shared path of the clan requests: it sends one log event with string attributes, logs a
// refused answer under the event key and hands a successful one to `successHandler`. The caller
// gets no word of a failure, so a screen waiting for the matching NetworkEvents call has to cope
// with it never coming.
void GameSparksNetworkTransport::ClanEventCommon(
    const std::string& eventKey, const Attributes& attributes,
    std::function<void(const GSResponse&)> successHandler) {
    auto request = gs::LogEventRequest();
    request.SetEventKey(eventKey);
    for (const auto& [name, value] : attributes) request.SetEventAttribute(name, value);
    // The answer can arrive after the transport is gone. The callback holds just a weak reference
    // to the `alive_` flag, so a pending request does not prolong the flag's life and can tell
    // that its owner has ended.
    std::weak_ptr<bool> alive = alive_;
    // Key and handler are captured by value because the callback can outlive this call and its
    // reference parameters.
    backend_->Send(request, [alive, eventKey,
                             successHandler = std::move(successHandler)](const GSResponse& reply) {
        // Comes before everything else: with the transport gone, neither the error line nor the
        // handler runs.
        if (!alive.lock()) return;
        if (reply.HasErrors()) {
            engine::Log::Error(eventKey + " failed: " + reply.JSON());
            return;
        }
        // Commands whose answer holds nothing of interest pass nullptr, and for them a success
        // ends here silently.
        if (successHandler) successHandler(reply);
    });
}

// The event carries no clan data. A listener that needs the new clan has to ask for it, for
// example with ClanInfo.
void GameSparksNetworkTransport::ClanCreate(const std::string& name) {
    ClanEventCommon(ClanCreateEventKey, {{"name", name}},
                    [](const GSResponse&) { NetworkEvents::ClanCreated(); });
}
// A successful answer raises nothing. DroppedClan is raised by OnScriptMessage when the backend's
// "DroppedClanMessage" comes in.
void GameSparksNetworkTransport::ClanDrop() {
    ClanEventCommon(ClanDropEventKey, {}, nullptr);
}
// Success here means that the request was accepted by the backend. The JoinedClan event hangs on
// the separate "JoinedClanMessage", so don't treat the answer as membership.
void GameSparksNetworkTransport::ClanJoin(const std::string& clanId) {
    ClanEventCommon(ClanJoinEventKey, {{"clanId", clanId}}, nullptr);
}
void GameSparksNetworkTransport::ClanLeave() {
    ClanEventCommon(ClanLeaveEventKey, {}, nullptr);
}
// Takes the id of the application, not of the player who applied. The outcome is announced through
// "ClanApplicationApprovedMessage" in OnScriptMessage, as a rejection is through its own message.
void GameSparksNetworkTransport::ClanApplicationApprove(const std::string& applicationId) {
    ClanEventCommon(ClanApplicationApproveEventKey, {{"applicationId", applicationId}}, nullptr);
}
void GameSparksNetworkTransport::ClanApplicationReject(const std::string& applicationId) {
    ClanEventCommon(ClanApplicationRejectEventKey, {{"applicationId", applicationId}}, nullptr);
}
void GameSparksNetworkTransport::ClanSearch(const std::string& name) {
    ClanEventCommon(ClanSearchEventKey, {{"name", name}}, [](const GSResponse& reply) {
        NetworkEvents::List<Tindrel::Networking::ClanInfo> clans;
        // An answer without a "result" list counts as an empty one, so the event is still raised
        // and a search without hits clears the listener's list. `value_or` yields a vector of its
        // own, which the loop keeps alive after the temporary script data is gone.
        for (const auto& row :
             reply.ScriptData().GetGSDataList("result").value_or(std::vector<gs::GSData>{})) {
            clans.push_back(CommunityRecords::ClanFromObject(row));
        }
        NetworkEvents::ClanListReceived(clans);
    });
}
void GameSparksNetworkTransport::ClanInfo(const std::string& clanId) {
    ClanEventCommon(ClanInfoEventKey, {{"clanId", clanId}}, [](const GSResponse& reply) {
        // No clan id: the player has no clan.
        const auto data = reply.ScriptData();
        if (data.GetString("clanId").value_or("").empty()) {
            // Null is a real answer, "no clan", and listeners must check for it. A failed request
            // does not lead here: it is logged in ClanEventCommon and raises no event.
            NetworkEvents::ClanInfoReceived(nullptr);
            return;
        }
        NetworkEvents::ClanInfoReceived(CommunityRecords::ClanFromInfoReply(data));
    });
}
void GameSparksNetworkTransport::ClanInvite(const std::string& inviteeId) {
    ClanEventCommon(ClanInviteEventKey, {{"inviteeId", inviteeId}}, nullptr);
}
void GameSparksNetworkTransport::ClanKickMember(const std::string& memberId) {
    ClanEventCommon(ClanKickMemberEventKey, {{"memberId", memberId}}, nullptr);
}
// Both ids are sent as given, even when one is empty. What they select is decided by the backend,
// not filtered here.
void GameSparksNetworkTransport::ClanInvitationList(const std::string& clanId,
                                                    const std::string& inviteeId) {
    ClanEventCommon(ClanInvitationListEventKey, {{"clanId", clanId}, {"inviteeId", inviteeId}},
                    [](const GSResponse& reply) {
                        NetworkEvents::List<ClanMembershipInvitation> list;
                        // A missing "invitations" list is read as no invitations, and the event is
                        // raised all the same.
                        for (const auto& row : reply.ScriptData()
                                                   .GetGSDataList("invitations")
                                                   .value_or(std::vector<gs::GSData>{})) {
                            list.push_back(CommunityRecords::InvitationFromObject(row));
                        }
                        NetworkEvents::ClanInvitationListReceived(list);
                    });
}
// Takes the invitation's own id, as delivered in the list or in "InvitedToClanMessage", not a clan
// id.
void GameSparksNetworkTransport::ClanInvitationAccept(const std::string& invitationId) {
    ClanEventCommon(ClanInvitationAcceptEventKey, {{"invitationId", invitationId}}, nullptr);
}
void GameSparksNetworkTransport::ClanInvitationDecline(const std::string& invitationId) {
    ClanEventCommon(ClanInvitationDeclineEventKey, {{"invitationId", invitationId}}, nullptr);
}
// Names the clan to challenge. The later steps, accept, reject and join, work with the id of the
// resulting invitation instead.
void GameSparksNetworkTransport::ClanBattleInvitationCreate(const std::string& inviteeClanId) {
    ClanEventCommon(ClanBattleInvitationCreateEventKey, {{"inviteeClanId", inviteeClanId}},
                    nullptr);
}
// Sends no id, so the backend has to find the invitation from the signed-in player.
void GameSparksNetworkTransport::ClanBattleInvitationCancel() {
    ClanEventCommon(ClanBattleInvitationCancelEventKey, {}, nullptr);
}
void GameSparksNetworkTransport::ClanBattleInvitationAccept(const std::string& invitationId) {
    ClanEventCommon(ClanBattleInvitationAcceptEventKey, {{"invitationId", invitationId}}, nullptr);
}
void GameSparksNetworkTransport::ClanBattleInvitationReject(const std::string& invitationId) {
    ClanEventCommon(ClanBattleInvitationRejectEventKey, {{"invitationId", invitationId}}, nullptr);
}
void GameSparksNetworkTransport::ClanBattleInvitationList() {
    ClanEventCommon(ClanBattleInvitationListEventKey, {}, [](const GSResponse& reply) {
        NetworkEvents::List<ClanBattleInvitation> list;
        // The rows go through the same ClanBattleInvitationFromObject as the battle script
        // messages, but without the HasObjects check those get first. A change to that converter
        // therefore affects both paths.
        for (const auto& row :
             reply.ScriptData().GetGSDataList("invitations").value_or(std::vector<gs::GSData>{})) {
            list.push_back(CommunityRecords::ClanBattleInvitationFromObject(row));
        }
        NetworkEvents::ClanBattleInvitationListReceived(list);
    });
}
void GameSparksNetworkTransport::ClanBattleJoin(const std::string& invitationId) {
    ClanEventCommon(ClanBattleJoinEventKey, {{"invitationId", invitationId}}, nullptr);
}

// Sent without ClanEventCommon: the callback touches nothing of the transport, so it needs no
// `alive_` check, and a success is ignored. ClanBattleScoreChanged is raised from
// "ClanBattleScoreUpdatedMessage" in OnScriptMessage.
void GameSparksNetworkTransport::ClanBattleRequestScore() {
    auto request = gs::LogEventRequest();
    request.SetEventKey(ClanBattleRequestScoreKey);
    backend_->Send(request, [](const GSResponse& reply) {
        if (reply.HasErrors()) {
            engine::Log::Error("GameSparksNetworkTransport.RequestClanBattleMatchInfo() failed: " +
                               reply.JSON());
        }
    });
}

void GameSparksNetworkTransport::SearchPlayers(const std::string& displayName) {
    auto request = gs::LogEventRequest();
    request.SetEventKey(SearchPlayersEventKey);
    request.SetEventAttribute("displayName", displayName);
    std::weak_ptr<bool> alive = alive_;
    backend_->Send(request, [alive](const GSResponse& reply) {
        if (!alive.lock()) return;
        if (reply.HasErrors()) {
            engine::Log::Error("GameSparksNetworkTransport.SearchPlayers() failed: " +
                               reply.JSON());
            return;
        }
        auto result = CommunityRecords::SearchPlayersResultFromReply(reply.ScriptData());
        // Both count checks run before the decision, so an answer that breaks both rules leaves
        // both lines in the log.
        bool consistent = true;
        // The total covers all matches, the returned count just those in this answer. A total of
        // 40 with 10 returned is fine, while a total of 5 with 10 returned is refused.
        if (result->totalCount < result->returnedCount) {
            engine::Log::Error("GameSparksNetworkTransport.SearchPlayers() - totalCount (" +
                               std::to_string(result->totalCount) +
                               ") may not be smaller than returnedCount (" +
                               std::to_string(result->returnedCount) + ")");
            consistent = false;
        }
        // The cast keeps the comparison signed. If the answer claims 10 players and 9 records were
        // read, the result is refused as a whole rather than shown short.
        if (result->returnedCount != static_cast<std::int32_t>(result->players.size())) {
            engine::Log::Error("GameSparksNetworkTransport.SearchPlayers() - returnedCount (" +
                               std::to_string(result->returnedCount) +
                               ") may not be different than players.Count (" +
                               std::to_string(result->players.size()) + ")");
            consistent = false;
        }
        // A refused result raises no event at all, not an empty list, so whatever the listener
        // showed before stays.
        if (consistent) NetworkEvents::PlayerListReceived(result);
    });
}

// ---- chat ----

namespace {

// A chat line to a team by id or by type; a refused one is logged.
void SendChat(gs::IGameSparks& backend, const std::string& teamId, const std::string& teamType,
              const std::string& message) {
    // The callback captures nothing, so it may run after the transport has ended. A delivered line
    // raises nothing here; the sender's own text is not echoed to the listener by this function.
    backend.Send(
        gs::SendTeamChatMessageRequest(teamId, teamType, message), [](const gs::GSResponse& reply) {
            if (reply.HasErrors()) {
                engine::Log::Error("GameSparksNetworkTransport: Failed to deliver chat message ! " +
                                   reply.JSON());
            }
        });
}

}  // namespace

void GameSparksNetworkTransport::SendGlobalChatMessage(const std::string& message) {
    // The global chat is addressed by team id, the clan chat below by team type. The two arguments
    // are both strings, so swapping them would still compile.
    SendChat(*backend_, GlobalChatTeamKey, "", message);
}

void GameSparksNetworkTransport::SendClanChatMessage(const std::string& message) {
    SendChat(*backend_, "", ClanTeamKey, message);
}

void GameSparksNetworkTransport::RequestChat(int entryCount, const std::string& teamId,
                                             const std::string& errorLine, bool clan) {
    // `clan` picks the listener method and `errorLine` is the start of the log line; the rest is
    // the same for both chats.
    std::weak_ptr<bool> alive = alive_;
    backend_->Send(gs::ListTeamChatRequest(entryCount, teamId), [this, alive, errorLine,
                                                                 clan](const GSResponse& reply) {
        // Must stay ahead of any use of `_listener`, which is read through the captured `this`.
        if (!alive.lock()) return;
        if (reply.HasErrors()) {
            engine::Log::Error(errorLine + reply.JSON());
            return;
        }
        // The chat lines sit in the answer itself, hence BaseData and not the ScriptData that the
        // log events above use.
        auto entries =
            reply.BaseData().GetGSDataList("messages").value_or(std::vector<gs::GSData>{});
        // The listener is looked up when the answer arrives, so one set after the request still
        // gets the lines. Without one they are dropped.
        if (!_listener) return;
        // Walks the answer backwards: entries m1, m2, m3 reach the listener as m3, m2, m1. Each
        // goes through the same listener methods as a live line, so the listener can't tell
        // history from new chat.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            const std::string who = it->GetString("who").value_or("");
            const std::string text = it->GetString("message").value_or("");
            if (clan) {
                _listener->OnClanChatMessageReceived(who, text);
            } else {
                _listener->OnGlobalChatMessageReceived(who, text);
            }
        }
    });
}

void GameSparksNetworkTransport::RequestLastGlobalChatMessages(int entryCount) {
    RequestChat(entryCount, GlobalChatTeamKey,
                "GameSparksTransport: Error while requesting global chat entries! ", false);
}

void GameSparksNetworkTransport::RequestLastClanChatMessages(int entryCount) {
    RequestChat(entryCount, ClanTeamKey,
                "GameSparksTransport: Error while requesting clan chat entries! ", true);
}

void GameSparksNetworkTransport::OnTeamChatMessage(const GSData& message) {
    const std::string type = message.GetString("teamType").value_or("");
    const std::string who = message.GetString("who").value_or("");
    const std::string text = message.GetString("message").value_or("");
    // Live lines are sorted by team type alone. With no listener a known type is dropped silently,
    // while an unknown type is logged whether or not there is one.
    if (type == GlobalChatTeamKey) {
        if (_listener) _listener->OnGlobalChatMessageReceived(who, text);
    } else if (type == ClanTeamKey) {
        if (_listener) _listener->OnClanChatMessageReceived(who, text);
    } else {
        engine::Log::Info("GameSparksNetworkTransport.OnTeamChatMessageReceived() - " +
                          message.JSON());
    }
}

// ---- script messages ----

void GameSparksNetworkTransport::OnScriptMessage(const GSData& message) {
    // Turns a backend script message into one NetworkEvents call. Three codes are handled by hand,
    // the others are looked up in `kinds`, and an unknown code is passed on untouched. A known
    // code with incomplete content is logged and dropped, so the converters for table kinds run
    // only on objects that have the nested parts listed.
    const std::string code = message.GetString("extCode").value_or("");
    // Missing "data" becomes an empty object, so the lookups below fail in the ordinary way and
    // end in `missing`.
    const GSData data = message.GetGSData("data").value_or(GSData());
    auto missing = [&code] {
        engine::Log::Error("GameSparksNetworkTransport: dropped the script message " + code +
                           ", which lacks what it carries");
    };
    // Each kind: the nested objects it needs, and what it raises.
    using Raise = std::function<void(const GSData&)>;
    // `payload` is the key of the object inside "data", `required` lists the objects that must lie
    // inside that payload, and `raise` receives the payload, not the whole message.
    struct Kind {
        const char* payload;
        std::vector<const char*> required;
        Raise raise;
    };
    // Built once, on the first message, and shared by later calls. The handlers capture nothing,
    // so they must not come to depend on one transport or one message. To add a kind, add a row;
    // its code must not be one of the three handled below.
    static const std::map<std::string, Kind> kinds = {
        {"JoinedClanMessage",
         {"player",
          {},
          [](const GSData& p) {
              NetworkEvents::JoinedClan(CommunityRecords::PlayerFromObject(p));
          }}},
        {"LeftClanMessage",
         {"player",
          {},
          [](const GSData& p) { NetworkEvents::LeftClan(CommunityRecords::PlayerFromObject(p)); }}},
        {"KickedFromClanMessage",
         {"player",
          {},
          [](const GSData& p) {
              NetworkEvents::KickedFromClan(CommunityRecords::PlayerFromObject(p));
          }}},
        {"InvitedToClanMessage",
         {"invitation",
          {"clan", "inviter", "invitee"},
          [](const GSData& p) {
              NetworkEvents::ClanInvitationReceived(CommunityRecords::InvitationFromObject(p));
          }}},
        {"ClanInvitationAcceptedMessage",
         {"invitation",
          {"clan", "inviter", "invitee"},
          [](const GSData& p) {
              NetworkEvents::ClanInvitationAccepted(CommunityRecords::InvitationFromObject(p));
          }}},
        {"ClanInvitationDeclinedMessage",
         {"invitation",
          {"clan", "inviter", "invitee"},
          [](const GSData& p) {
              NetworkEvents::ClanInvitationDeclined(CommunityRecords::InvitationFromObject(p));
          }}},
        {"ClanApplicationCreatedMessage",
         {"application",
          {"clan", "player"},
          [](const GSData& p) {
              NetworkEvents::ClanApplicationCreated(CommunityRecords::ApplicationFromObject(p));
          }}},
        {"ClanApplicationRemovedMessage",
         {"application",
          {"clan", "player"},
          [](const GSData& p) {
              NetworkEvents::ClanApplicationRemoved(CommunityRecords::ApplicationFromObject(p));
          }}},
        {"ClanApplicationApprovedMessage",
         {"application",
          {"clan", "player"},
          [](const GSData& p) {
              NetworkEvents::ClanApplicationApproved(CommunityRecords::ApplicationFromObject(p));
          }}},
        {"ClanApplicationRejectedMessage",
         {"application",
          {"clan", "player"},
          [](const GSData& p) {
              NetworkEvents::ClanApplicationRejected(CommunityRecords::ApplicationFromObject(p));
          }}},
        {"ClanBattleInvitationCreatedMessage",
         {"invitation",
          {"inviterClan", "inviteeClan"},
          [](const GSData& p) {
              NetworkEvents::ClanBattleInvitationCreated(
                  CommunityRecords::ClanBattleInvitationFromObject(p));
          }}},
        {"ClanBattleInvitationCanceledMessage",
         {"invitation",
          {"inviterClan", "inviteeClan"},
          [](const GSData& p) {
              NetworkEvents::ClanBattleInvitationCanceled(
                  CommunityRecords::ClanBattleInvitationFromObject(p));
          }}},
        {"ClanBattleInvitationRejectedMessage",
         {"invitation",
          {"inviterClan", "inviteeClan"},
          [](const GSData& p) {
              NetworkEvents::ClanBattleInvitationRejected(
                  CommunityRecords::ClanBattleInvitationFromObject(p));
          }}},
        {"ClanBattleInvitationAcceptedMessage",
         {"invitation",
          {"inviterClan", "inviteeClan"},
          [](const GSData& p) {
              NetworkEvents::ClanBattleInvitationAccepted(
                  CommunityRecords::ClanBattleInvitationFromObject(p));
          }}},
        {"ClanBattleJoinedMessage",
         {"invitation",
          {"inviterClan", "inviteeClan"},
          [](const GSData& p) {
              NetworkEvents::ClanBattleJoined(CommunityRecords::ClanBattleInvitationFromObject(p));
          }}},
        {"ClanBattleReminderMessage",
         {"invitation",
          {"inviterClan", "inviteeClan"},
          [](const GSData& p) {
              NetworkEvents::ClanBattleReminder(
                  CommunityRecords::ClanBattleInvitationFromObject(p));
          }}},
        {"ClanBattleStartedMessage",
         {"invitation",
          {"inviterClan", "inviteeClan"},
          [](const GSData& p) {
              NetworkEvents::ClanBattleStarted(CommunityRecords::ClanBattleInvitationFromObject(p));
          }}},
    };
    SALTREIGN_CONSTANT_STATIC(kinds);

    // Kept out of the table because it needs no payload: a table row without one would be dropped
    // as incomplete.
    if (code == "DroppedClanMessage") {
        NetworkEvents::DroppedClan();
        return;
    }
    if (code == "ClanBattleScoreUpdatedMessage") {
        auto score = data.GetGSData("clanBattleScore");
        // The order matters, as `score` must be known to exist before it is dereferenced. The two
        // numbers are the reason for a branch of its own, since `required` can ask for objects
        // only.
        if (!score || !HasObjects(*score, {"inviterClan", "inviteeClan"}) ||
            !score->GetNumber("inviterScore") || !score->GetNumber("inviteeScore")) {
            missing();
            return;
        }
        NetworkEvents::ClanBattleScoreChanged(CommunityRecords::ScoreUpdateFromObject(*score));
        return;
    }
    if (code == "ClanBattleEndedMessage") {
        auto won = data.GetBoolean("hasWonClanBattle");
        // Tests whether the flag is present, not its value. A false is a lost battle and is raised
        // below as ClanBattleEnded(false); only a message without the flag is dropped.
        if (!won) {
            missing();
            return;
        }
        NetworkEvents::ClanBattleEnded(*won);
        return;
    }
    auto kind = kinds.find(code);
    if (kind == kinds.end()) {
        // Passes the whole message, not just its "data", so a receiver can still read "extCode". A
        // code such as "SEASONREWARD", which has no branch or row here, takes this way.
        NetworkEvents::ScriptMessageReceived(message);
        return;
    }
    auto payload = data.GetGSData(kind->second.payload);
    // An "InvitedToClanMessage" whose invitation has "clan" and "invitee" but no "inviter" stops
    // here: one log line, no event.
    if (!payload || !HasObjects(*payload, kind->second.required)) {
        missing();
        return;
    }
    kind->second.raise(*payload);
}

}  // namespace Tindrel::Networking
