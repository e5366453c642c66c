#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/gamesparks/IRTSession.h"
#include "platform/gamesparks/MatchProtocol.h"

namespace engine {
class DatagramHost;
}

namespace platform::gamesparks {

// The backend stand-in's line to the match server program: matchmaking goes out over it, and
// the real-time session runs on it. One datagram connection, made on the first request; the
// frame loop polls it (engine::PlayerLoop, early update) while it exists. What the server
// sends is outside input: a packet that does not decode, or does not fit the state it arrives
// in, is logged and dropped.
class MatchServerLink : public IRTSession, public std::enable_shared_from_this<MatchServerLink> {
public:
    // `push(kind, message)` hands a pushed message ("MatchFoundMessage",
    // "MatchNotFoundMessage") to the backend's listeners, and to the backend's store the server's
    // rating of a player ("MatchRating": "userId", "Elo" and "CurrentDivision", whole numbers from
    // 0) and the token of a first sign-in ("SignedIn": "userId", "token").
    MatchServerLink(std::string host, std::uint16_t port,
                    std::function<void(const std::string&, const nlohmann::json&)> push);
    ~MatchServerLink() override;

    // Sends a matchmaking request; false when the server cannot be reached at all.
    bool Matchmake(const match::Matchmake& request);
    // The community side (MatchProtocol's Community): the player named to the server with the
    // friends' user ids (again when they change), then a request of `kind` with its fields;
    // false when the server cannot be reached. Pushed team chat lines go to the listeners as
    // "TeamChatMessage" and are kept, friend messages go as "FriendMessage", and the friends
    // the server sees online are kept.
    // `token` is the one the server gave the user at its first sign-in (pushed as "SignedIn"
    // {"userId", "token"}), which every later sign-in must bring.
    bool Community(const std::string& userId, const std::string& displayName,
                   const std::string& kind, const nlohmann::json& body,
                   const nlohmann::json& friends = nlohmann::json::array(),
                   const std::string& token = "");
    // A community request the server answers (the answer push, "SearchPlayersResult" or
    // "CommunityAnswer", carries the request's "requestId"); pushed "ScriptMessage"s go to the
    // listeners: `answer` gets the answer, or null when the server is lost first. False when
    // the server cannot be reached.
    bool Ask(const std::string& kind, nlohmann::json body,
             std::function<void(const nlohmann::json&)> answer);
    // The friends the server last told of ({"id", "displayName", "online"}), by user id.
    const std::map<std::string, nlohmann::json>& Friends() const { return friends_; }
    // The last `count` chat lines of a team heard on this connection, newest first.
    nlohmann::json ChatLines(const std::string& teamId, std::size_t count) const;
    // Handles what arrived (the frame loop calls this).
    void Poll();
    // Whether the connection to the server is up (requests made before it wait for it).
    bool Connected() const { return up_; }

    bool Configure(const GSData& matchFound, Handlers handlers) override;
    void Connect() override;
    void Disconnect() override;
    std::vector<int> ActivePeers() const override { return activePeers_; }
    int SendBytes(int opCode, DeliveryIntent intent, std::span<const std::uint8_t> bytes,
                  const std::vector<int>& targets) override;
    int SendData(int opCode, DeliveryIntent intent, const RTData& data,
                 const std::vector<int>& targets) override;

private:
    bool EnsureConnection();
    bool Post(const match::Message& message);
    void Handle(const match::Message& message);
    void LostServer();
    void OnFriendPush(const std::string& kind, nlohmann::json body);
    void OnRatingPush(const nlohmann::json& body);
    int SendPacket(int opCode, DeliveryIntent intent, match::Send send,
                   const std::vector<int>& targets);

    std::string host_;
    std::uint16_t port_;
    std::function<void(const std::string&, const nlohmann::json&)> push_;
    std::unique_ptr<engine::DatagramHost> datagrams_;
    std::uint32_t server_ = 0;
    bool up_ = false;
    std::vector<std::vector<std::uint8_t>> outbox_;  // waits for the connection
    bool looking_ = false;
    match::MatchFound found_;  // the last match found (no id: none)
    std::string sessionMatch_;
    bool joined_ = false;
    Handlers handlers_;
    std::vector<int> activePeers_;
    std::string loopId_;
    std::string greeted_;            // the user named to the server on this connection
    nlohmann::json greetedFriends_;  // and the friends named with it
    std::map<std::string, nlohmann::json> friends_;
    std::map<std::string, std::function<void(const nlohmann::json&)>> asked_;
    int lastAsked_ = 0;
    std::vector<nlohmann::json> chat_;  // oldest first
};

}  // namespace platform::gamesparks
