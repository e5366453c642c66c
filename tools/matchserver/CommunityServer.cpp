/*
 * Serves the community side of a match server: greetings, friend lists, friend messages, player
 * search, global chat, and the hand-over of clan requests and clan chat to the clan server. A
 * request enters as JSON text and is dispatched by its kind; a connection has to greet before
 * anything else it sends is accepted. The greeting fills the member table, keyed by connection,
 * which the handlers read to decide who hears what. Answers and messages go out through one push
 * routine that removes a member whose connection no longer takes them, so the table can shrink
 * during any send.
 */
#include "CommunityServer.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "PeerChecks.h"
#include "engine/core/Log.h"

namespace matchserver {

namespace match = platform::gamesparks::match;

namespace {

// A text field of the request, or nothing when absent, not text or not printable.
bool Field(const nlohmann::json& body, const char* key, std::size_t max, std::string& out) {
    // The type is tested before the conversion because `get` throws on a value that is not text.
    // `out` is already overwritten when Printable refuses the text, so a caller must not use it
    // after false.
    auto it = body.find(key);
    if (it == body.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return !out.empty() && Printable(out, max);
}

}  // namespace

CommunityServer::CommunityServer(ClanServer::Config clans, BackendStore& store)
    : store_(store),
      clans_(
          clans,
          [this](const std::string& userId, const std::string& extCode,
                 const nlohmann::json& data) {
              // The clan server knows players by user id; PushToUser turns that id into the
              // connections greeted under it.
              PushToUser(userId, "ScriptMessage", {{"extCode", extCode}, {"data", data}});
          },
          [this](const std::string& userId, const nlohmann::json& line) {
              PushToUser(userId, "TeamChatMessage", line);
          },
          store) {
    // Refills the global history so that players greeting after a restart still hear the earlier
    // lines. Parsing runs without exceptions: a stored text that is no JSON object is skipped and
    // the others still load.
    for (const auto& text : store_.ChatLines(kGlobalTeam)) {
        auto line = nlohmann::json::parse(text, nullptr, false);
        if (line.is_object()) lines_.push_back(std::move(line));
    }
}

void CommunityServer::Tick() {
    clans_.Tick(ClanServer::Clock::now());
}

void CommunityServer::RoundFinished(const std::vector<ClanServer::Finisher>& finishers) {
    // Requests, ticks and round results all take their time from this same steady clock, so the
    // battle times derived from them can be compared.
    clans_.RoundFinished(finishers, ClanServer::Clock::now());
}

void CommunityServer::PushToUser(const std::string& userId, const char* kind,
                                 const nlohmann::json& body) {
    // One user may have greeted on several connections, and each of them gets the message. They
    // are collected first because Push may erase from `members_`, which would invalidate the
    // loop's iterator.
    std::vector<std::uint32_t> to;
    for (const auto& [connection, m] : members_)
        if (m.userId == userId) to.push_back(connection);
    for (std::uint32_t connection : to) Push(connection, kind, body);
}

void CommunityServer::OnClanRequest(std::uint32_t connection, const Member& sender,
                                    const std::string& kind, const nlohmann::json& body) {
    std::string requestId;
    auto attributes = body.find("attributes");
    // Attributes may be absent and then count as an empty object, but a value of another type
    // drops the request. Without a valid requestId there is no answer either, since the client
    // could not match it to its request.
    if (!Field(body, "requestId", 64, requestId) ||
        (attributes != body.end() && !attributes->is_object())) {
        engine::Log::Warning("Community: dropped a clan request that is not valid");
        return;
    }
    nlohmann::json answer =
        clans_.Handle(sender.userId, sender.displayName, kind,
                      attributes != body.end() ? *attributes : nlohmann::json::object(),
                      ClanServer::Clock::now());
    if (answer.contains("error"))
        engine::Log::Info("Community: refused " + kind + ": " + answer["error"].dump());
    // The client's own id is echoed on success and refusal alike, so that it can pair the answer
    // with its request.
    answer["requestId"] = requestId;
    Push(connection, "CommunityAnswer", answer);
}

// Must run before any request is handled, because signing in and pushing both go through
// `server_`. The callbacks hold `this`, so this object has to live as long as the server may call
// them.
void CommunityServer::Install(MatchServer& server) {
    server_ = &server;
    server.SetCommunity(
        [this](std::uint32_t connection, const match::Community& c) { OnRequest(connection, c); });
    server.SetCommunityGone([this](std::uint32_t connection) { OnGone(connection); });
}

bool CommunityServer::Member::Names(const std::string& id) const {
    return std::find(friends.begin(), friends.end(), id) != friends.end();
}

void CommunityServer::OnGreeting(std::uint32_t connection, const nlohmann::json& body) {
    // Filled aside and put into `members_` only after every check and the sign-in have passed, so
    // a dropped greeting leaves the connection's earlier entry as it was.
    Member m;
    if (!Field(body, "userId", 128, m.userId) || !Field(body, "displayName", 128, m.displayName)) {
        engine::Log::Warning("Community: dropped a greeting without a user id and name");
        return;
    }
    if (auto list = body.find("friends"); list != body.end()) {
        if (!list->is_array() || list->size() > kMaxFriends) {
            engine::Log::Warning("Community: dropped a greeting whose friends are not a list");
            return;
        }
        // One bad id drops the whole greeting; the list is never shortened to its valid entries.
        for (const auto& id : *list) {
            if (!id.is_string() || id.get<std::string>().empty() ||
                !Printable(id.get<std::string>(), 128)) {
                engine::Log::Warning("Community: dropped a greeting with a friend id not valid");
                return;
            }
            m.friends.push_back(id.get<std::string>());
        }
    }
    const auto token = body.find("token");
    if (token != body.end() && (!token->is_string() || !Printable(token->get<std::string>(), 64))) {
        engine::Log::Warning("Community: dropped a greeting whose token is not valid");
        return;
    }
    if (!server_->SignIn(connection, m.userId,
                         token != body.end() ? token->get<std::string>() : std::string())) {
        engine::Log::Warning("Community: dropped a greeting of a player it may not sign in as");
        return;
    }
    // The friends named are kept; a greeting that names none has the list kept.
    if (body.contains("friends")) {
        // Writes only when the list differs from the stored one. If the write fails, the greeting
        // still goes on with the new list in memory.
        if (store_.Friends(m.userId) != m.friends && !store_.PutFriends(m.userId, m.friends))
            engine::Log::Error("Community: the store did not keep the friends of " + m.userId);
    } else {
        m.friends = store_.Friends(m.userId);
    }
    auto before = members_.find(connection);
    const bool sameUser = before != members_.end() && before->second.userId == m.userId;
    if (before != members_.end() && !sameUser) {
        // The connection changes from one user to another. The old id is copied before its entry
        // is erased, and the erase comes before the telling, so that friends' new lists no longer
        // count this connection as online.
        const std::string left = before->second.userId;
        members_.erase(before);
        TellFriendsOf(left);
    }
    members_[connection] = m;
    clans_.Rename(m.userId, m.displayName);
    // A player greeting again (a new friend list) has heard the chat already.
    if (!sameUser) {
        for (const auto& line : lines_) Push(connection, "TeamChatMessage", line);
        for (const auto& line : clans_.ChatLines(m.userId))
            Push(connection, "TeamChatMessage", line);
    }
    // Both calls need the new entry in `members_`: the first reads this player's friends from it,
    // the second lets the friends' lists show the player online.
    SendFriendList(connection);
    TellFriendsOf(m.userId);
}

void CommunityServer::OnSearch(std::uint32_t connection, const nlohmann::json& body) {
    std::string requestId, wanted;
    auto name = body.find("displayName");
    if (!Field(body, "requestId", 64, requestId) || name == body.end() || !name->is_string() ||
        !Printable(name->get<std::string>(), 128)) {
        engine::Log::Warning("Community: dropped a player search that is not valid");
        return;
    }
    auto lower = [](std::string text) {
        // The cast to unsigned char is needed because `tolower` is undefined for negative values,
        // which bytes above 127 are where char is signed.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    wanted = lower(name->get<std::string>());
    const std::string self = members_[connection].userId;
    nlohmann::json players = nlohmann::json::array();
    std::vector<std::string> seen;
    int total = 0;
    for (const auto& [id, m] : members_) {
        // Skips the searcher and counts a user greeted on several connections once, by the first
        // connection whose name matches.
        if (m.userId == self || std::find(seen.begin(), seen.end(), m.userId) != seen.end() ||
            lower(m.displayName).find(wanted) == std::string::npos)
            continue;
        seen.push_back(m.userId);
        // Counts past the limit on purpose: with kMaxFound + 3 matches, totalCount is kMaxFound +
        // 3 while returnedCount is kMaxFound.
        ++total;
        if (players.size() < kMaxFound)
            players.push_back(
                {{"playerId", m.userId}, {"displayName", m.displayName}, {"isOnline", true}});
    }
    Push(connection, "SearchPlayersResult",
         {{"requestId", requestId},
          {"totalCount", total},
          {"returnedCount", players.size()},
          {"players", players}});
}

void CommunityServer::OnGone(std::uint32_t connection) {
    auto it = members_.find(connection);
    // Nothing to do for a connection that never greeted or that a failed push has already removed.
    if (it == members_.end()) return;
    const std::string userId = it->second.userId;
    members_.erase(it);
    TellFriendsOf(userId);
}

void CommunityServer::SendFriendList(std::uint32_t connection) {
    auto it = members_.find(connection);
    // Looked up anew because an earlier push may have removed the member. A player with no friends
    // is sent no list.
    if (it == members_.end() || it->second.friends.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& id : it->second.friends) {
        // A friend who is not connected keeps these defaults, so the display name is empty
        // whenever `online` is false.
        nlohmann::json entry = {{"id", id}, {"displayName", ""}, {"online", false}};
        for (const auto& [other, m] : members_) {
            if (m.userId != id) continue;
            entry["displayName"] = m.displayName;
            entry["online"] = true;
        }
        list.push_back(entry);
    }
    Push(connection, "FriendList", {{"friends", list}});
}

void CommunityServer::TellFriendsOf(const std::string& userId) {
    // Gathered before sending, as SendFriendList pushes and may thereby erase members.
    std::vector<std::uint32_t> told;
    for (const auto& [id, m] : members_)
        if (m.Names(userId)) told.push_back(id);
    for (std::uint32_t id : told) SendFriendList(id);
}

void CommunityServer::OnFriendMessage(const Member& sender, const nlohmann::json& body) {
    std::string message;
    auto ids = body.find("friendIds");
    if (ids == body.end() || !ids->is_array() || ids->size() > kMaxFriends ||
        !Field(body, "message", kMaxMessage, message)) {
        engine::Log::Warning("Community: dropped a friend message that is not valid");
        return;
    }
    const nlohmann::json pushed = {
        {"from", sender.userId}, {"who", sender.displayName}, {"message", message}};
    std::vector<std::uint32_t> to;
    for (const auto& id : *ids) {
        if (!id.is_string()) continue;
        const std::string target = id.get<std::string>();
        bool reached = false;
        for (const auto& [connection, m] : members_) {
            // Friendship has to be mutual: the sender must name the target and the target must
            // name the sender, otherwise the message does not reach that player.
            if (m.userId != target || !sender.Names(target) || !m.Names(sender.userId)) continue;
            to.push_back(connection);
            reached = true;
        }
        if (!reached)
            engine::Log::Warning("Community: a friend message to a player who is no friend online");
    }
    for (std::uint32_t connection : to) Push(connection, "FriendMessage", pushed);
}

void CommunityServer::Push(std::uint32_t connection, const char* kind, const nlohmann::json& body) {
    // A refused push erases the member, so no caller may hold an iterator or reference into
    // `members_` across this call.
    if (!server_->Push(connection, {kind, body.dump()})) members_.erase(connection);
}

void CommunityServer::OnRequest(std::uint32_t connection, const match::Community& c) {
    const auto body = nlohmann::json::parse(c.body, nullptr, false);
    if (!body.is_object()) {
        engine::Log::Warning("Community: dropped a request that is no object");
        return;
    }
    if (c.kind == "HELLO") {
        OnGreeting(connection, body);
        return;
    }
    auto member = members_.find(connection);
    if (member == members_.end()) {
        engine::Log::Warning("Community: dropped a request of a connection that did not greet");
        return;
    }
    if (c.kind == "FRIEND_MESSAGE") {
        // Copied, not referenced, because a push made while handling the message may erase this
        // very member.
        const Member sender = member->second;
        OnFriendMessage(sender, body);
        return;
    }
    if (c.kind == "SEARCH_PLAYERS") {
        OnSearch(connection, body);
        return;
    }
    if (ClanServer::Handles(c.kind)) {
        const Member sender = member->second;
        OnClanRequest(connection, sender, c.kind, body);
        return;
    }
    // Has to come before the general chat case, which accepts the global team alone. The null
    // default lets a missing or non-text teamType compare unequal instead of throwing.
    if (c.kind == "CHAT" && body.value("teamType", nlohmann::json()) == "CLAN") {
        std::string message;
        if (!Field(body, "message", kMaxMessage, message)) {
            engine::Log::Warning("Community: dropped a clan chat line that is not valid");
            return;
        }
        const Member sender = member->second;
        clans_.Chat(sender.userId, sender.displayName, message);
        return;
    }
    if (c.kind == "CHAT") {
        std::string team, message;
        if (!Field(body, "teamId", 64, team) || team != kGlobalTeam ||
            !Field(body, "message", kMaxMessage, message)) {
            engine::Log::Warning("Community: dropped a chat line that is not valid");
            return;
        }
        // Name and id come from the greeting, not from the request, so a client cannot write under
        // another player's name.
        const nlohmann::json line = {{"teamId", team},
                                     {"teamType", team},
                                     {"who", member->second.displayName},
                                     {"fromId", member->second.userId},
                                     {"message", message}};
        // Stored before it is shown: a line the store refuses reaches nobody and stays out of
        // `lines_`, which keeps memory and store in step.
        if (!store_.AddChatLine(kGlobalTeam, line.dump(), kHistory)) {
            engine::Log::Error("Community: the store did not keep a chat line; dropped");
            return;
        }
        lines_.push_back(line);
        // At most kHistory lines stay in memory: the line that makes it kHistory + 1 pushes out
        // the oldest.
        if (lines_.size() > kHistory) lines_.pop_front();
        std::vector<std::uint32_t> all;
        for (const auto& [id, m] : members_) all.push_back(id);
        for (std::uint32_t id : all) Push(id, "TeamChatMessage", line);
        return;
    }
    // The kind is the client's own text, so it is cut to 32 bytes to keep the log line short.
    engine::Log::Warning("Community: dropped a request of the unknown kind " +
                         c.kind.substr(0, 32));
}

}  // namespace matchserver
