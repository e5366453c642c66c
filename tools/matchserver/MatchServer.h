#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BackendStore.h"
#include "engine/io/DatagramHost.h"
#include "platform/gamesparks/MatchProtocol.h"

namespace matchserver {

struct MatchServerConfig {
    std::string bindAddress = "127.0.0.1";
    std::uint16_t port = 25020;  // 0: the system chooses
    // Connections that have signed in at most (sized for a thousand players at once); a few more
    // may be open, not signed in yet: a new one over the limit closes the oldest of those.
    std::size_t maxConnections = 1200;
    // A connection that has not signed in within this is closed.
    std::chrono::milliseconds greetingWait{10'000};
    // The largest message a connection may send, reassembled (the protocol's own limit with room
    // for its fields; well below the transport's).
    std::size_t maxMessageBytes = 128 * 1024;
    std::size_t playersPerMatch = 2;
    std::chrono::seconds matchmakingWait{60};  // then the waiting player gets MatchNotFound
    int rooms = 2;  // the arenas a match may be played in; the matches take them in turn
    // How often the matches' clocks are ticked at most (a poll between two ticks handles only
    // what arrived, so a busy server does not tick every match for every packet).
    std::chrono::milliseconds tickEvery{10};
};

class DivisionLadder;

// Pairs players by short code and match group, numbers each match's peers from 1, relays the
// byte packets of op code 1 between the peers of one match and answers other op codes with the
// match's scripts, speaking as peer 0.
//
// Every peer is a stranger: its packets are checked before use. A connection matchmakes once
// at a time, with a short code of capitals, digits and '_' and the user id it signed in as
// (SignIn; a connection that has not signed in yet signs in with its first request); it joins
// only the match it was found for, with the random token it was given for it; it sends only
// once joined, and the sender of what it sends is its own peer id, never one it names. Anything
// else is answered with Refused and logged.
class MatchServer {
public:
    // What a script of one op code sees: the match and the packet's sender.
    class Match;
    using Script = std::function<void(Match&, int sender, const platform::gamesparks::RTData&)>;

    // Keeps the accounts and ratings in `store` (which must outlive the server); without one,
    // in memory only.
    explicit MatchServer(MatchServerConfig config, BackendStore* store = nullptr);
    ~MatchServer();
    bool Ok() const { return host_ != nullptr; }
    std::uint16_t Port() const;

    // Scripts by op code; the arena's rules register theirs here.
    void SetScript(int opCode, Script script) { scripts_[opCode] = std::move(script); }
    // The match stats of a hull by its network id, sent with every player of a found match (the
    // arena's rules answer them); without it players are sent with none.
    using HullStats = std::function<std::map<std::string, float>(int hull)>;
    void SetHullStats(HullStats stats) { hullStats_ = std::move(stats); }
    // The divisions every new rating decides (none: every player stays in division 0).
    void SetDivisions(std::shared_ptr<const DivisionLadder> divisions) {
        divisions_ = std::move(divisions);
    }
    // Called on a poll, at most every `tickEvery`, for each match whose players have all joined.
    using Ticker = std::function<void(Match&)>;
    void SetTicker(Ticker ticker) { ticker_ = std::move(ticker); }
    // Told of a joined peer that leaves its match (or whose connection goes), while the match
    // still names it; then, when the last peer has gone, that the match is over.
    using PeerLeft = std::function<void(Match&, int peer)>;
    void SetPeerLeft(PeerLeft left) { peerLeft_ = std::move(left); }
    using MatchOver = std::function<void(const std::string& matchId)>;
    void SetMatchOver(MatchOver over) { matchOver_ = std::move(over); }

    // The community side (chat and the like, CommunityServer): its requests go to the handler;
    // Push sends a connection what it answers (false when the connection is gone).
    using CommunityHandler = std::function<void(std::uint32_t connection,
                                                const platform::gamesparks::match::Community&)>;
    void SetCommunity(CommunityHandler handler) { community_ = std::move(handler); }
    // Told of each connection that went away.
    void SetCommunityGone(std::function<void(std::uint32_t connection)> gone) {
        communityGone_ = std::move(gone);
    }
    bool Push(std::uint32_t connection, const platform::gamesparks::match::CommunityPush& push);

    // Binds the connection to a user id, or tells whether it is bound to it. The first claim of
    // a user id is given a token, kept in the store ("SignedIn" {"userId", "token"} pushed to
    // the connection); a later claim from another connection, also after a restart, must bring
    // that token, and is refused while another connection holds the user id. A connection bound
    // to one user id claims no other. False (logged) when the claim is refused.
    bool SignIn(std::uint32_t connection, const std::string& userId, const std::string& token);

    // Handles what arrived within `waitMs` and the matchmaking that timed out.
    void Poll(std::uint32_t waitMs);

    class Match {
    public:
        // Keyed values from peer 0 to the target peers (empty: every joined peer).
        void SendData(int opCode, const platform::gamesparks::RTData& data,
                      const std::vector<int>& targets);
        const std::string& Id() const { return id_; }
        // The arena the match is played in (the matches take the rooms in turn).
        int Room() const { return room_; }
        // The backend user id of a peer; "" for a peer not in the match.
        std::string UserIdOf(int peerId) const;
        // The network id of the hull a peer asked matchmaking with; -1 for a peer not in it.
        int HullOf(int peerId) const;
        // The peer's rating as the server keeps it (for a player it has never rated, the one
        // asked with), as the match's rounds moved it since; 0 for a peer not in it.
        std::int32_t SkillOf(int peerId) const;
        // A peer's rating after a round: its division decided, both kept in the store and for
        // the match's next round, and pushed to the peer's backend as "MatchRating" ("userId",
        // "Elo", "CurrentDivision"), which shows them. A player whose connection is gone hears
        // them with its next matchmaking.
        void StoreRating(int peerId, std::int32_t rating);
        // The peers in seat order, and whether every seat has joined.
        std::vector<int> Peers() const;
        bool AllJoined() const;

    private:
        friend class MatchServer;
        struct Seat {
            std::uint32_t connection = 0;
            std::string userId, displayName, token;
            int peerId = 0;
            std::int32_t skill = 0;
            int division = 0;
            std::int32_t hull = -1;
            bool joined = false;
        };
        MatchServer* server_ = nullptr;
        std::string id_, shortCode_;
        int room_ = 0;
        std::vector<Seat> seats_;
    };

private:
    struct Waiting {
        std::uint32_t connection;
        platform::gamesparks::match::Matchmake request;
        std::chrono::steady_clock::time_point since;
        int division = 0;  // the division kept for the player
    };

    void Handle(std::uint32_t connection, const platform::gamesparks::match::Message& message);
    void OnMatchmake(std::uint32_t connection, const platform::gamesparks::match::Matchmake& m);
    void OnJoin(std::uint32_t connection, const platform::gamesparks::match::Join& m);
    void OnSend(std::uint32_t connection, const platform::gamesparks::match::Send& m);
    // The connection leaves its match or its wait (Leave), or is closed (it also signs out).
    void OnGone(std::uint32_t connection);
    void OnClosed(std::uint32_t connection);
    void Refuse(std::uint32_t connection, const std::string& reason);
    void SendTo(std::uint32_t connection, const platform::gamesparks::match::Message& message,
                engine::DatagramChannel channel = engine::DatagramChannel::Reliable);
    Match* MatchOf(std::uint32_t connection, Match::Seat** seat);
    void TimeOutWaiting();
    // Closes connections that did not sign in in time, and the oldest of them when there are
    // more connections than the limit.
    void CloseStrangers();
    void Close(std::uint32_t connection, const char* why);

    MatchServerConfig config_;
    std::unique_ptr<engine::DatagramHost> host_;
    std::vector<Waiting> waiting_;
    std::map<std::string, Match> matches_;
    std::map<int, Script> scripts_;
    Ticker ticker_;
    PeerLeft peerLeft_;
    MatchOver matchOver_;
    // The rating kept for a user: the store's, or for a player never rated the one asked with.
    StoredRating RatingOf(const std::string& userId, std::int32_t asked);
    void PushRating(std::uint32_t connection, const std::string& userId,
                    const StoredRating& rating);
    std::unique_ptr<BackendStore> ownStore_;
    BackendStore* store_;
    std::shared_ptr<const DivisionLadder> divisions_;
    struct Account {
        std::string token;
        std::uint32_t connection = 0;  // the connection holding it
    };
    std::map<std::string, Account> accounts_;        // the signed-in ones, by user id
    std::map<std::uint32_t, std::string> signedIn_;  // by connection: its user id
    // Connections not signed in yet, by when they came.
    std::map<std::uint32_t, std::chrono::steady_clock::time_point> strangers_;
    std::set<std::uint32_t> closed_;  // closed by the server since the poll began
    HullStats hullStats_;
    CommunityHandler community_;
    std::function<void(std::uint32_t)> communityGone_;
    int matchesMade_ = 0;
    std::chrono::steady_clock::time_point lastTick_{};
};

}  // namespace matchserver
