#include "CommunityServer.h"

#include <vector>

#include "PeerChecks.h"
#include "engine/core/Log.h"

namespace matchserver {

namespace match = platform::gamesparks::match;

namespace {

// A text field of the request, or nothing when absent, not text or not printable.
bool Field(const nlohmann::json& body, const char* key, std::size_t max, std::string& out) {
    auto it = body.find(key);
    if (it == body.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return !out.empty() && Printable(out, max);
}

}  // namespace

void CommunityServer::Install(MatchServer& server) {
    server_ = &server;
    server.SetCommunity(
        [this](std::uint32_t connection, const match::Community& c) { OnRequest(connection, c); });
}

void CommunityServer::Push(std::uint32_t connection, const char* kind, const nlohmann::json& body) {
    if (!server_->Push(connection, {kind, body.dump()})) members_.erase(connection);
}

void CommunityServer::OnRequest(std::uint32_t connection, const match::Community& c) {
    const auto body = nlohmann::json::parse(c.body, nullptr, false);
    if (!body.is_object()) {
        engine::Log::Warning("Community: dropped a request that is no object");
        return;
    }
    if (c.kind == "HELLO") {
        Member m;
        if (!Field(body, "userId", 128, m.userId) ||
            !Field(body, "displayName", 128, m.displayName)) {
            engine::Log::Warning("Community: dropped a greeting without a user id and name");
            return;
        }
        members_[connection] = m;
        for (const auto& line : lines_) Push(connection, "TeamChatMessage", line);
        return;
    }
    auto member = members_.find(connection);
    if (member == members_.end()) {
        engine::Log::Warning("Community: dropped a request of a connection that did not greet");
        return;
    }
    if (c.kind == "CHAT") {
        std::string team, message;
        if (!Field(body, "teamId", 64, team) || team != kGlobalTeam ||
            !Field(body, "message", kMaxMessage, message)) {
            engine::Log::Warning("Community: dropped a chat line that is not valid");
            return;
        }
        const nlohmann::json line = {{"teamId", team},
                                     {"teamType", team},
                                     {"who", member->second.displayName},
                                     {"fromId", member->second.userId},
                                     {"message", message}};
        lines_.push_back(line);
        if (lines_.size() > kHistory) lines_.pop_front();
        std::vector<std::uint32_t> all;
        for (const auto& [id, m] : members_) all.push_back(id);
        for (std::uint32_t id : all) Push(id, "TeamChatMessage", line);
        return;
    }
    engine::Log::Warning("Community: dropped a request of the unknown kind " +
                         c.kind.substr(0, 32));
}

}  // namespace matchserver
