/*
 * Runs the match server as one loop: Poll takes what the datagram host received, decodes each
 * packet and hands it to the handler for its kind, then at most once per tick does the timed work.
 * A connection starts as a stranger, is bound to a user id by SignIn, waits in a queue, and gets a
 * seat in a match once enough players of its short code and group wait. It must then join with its
 * token before it may send or receive match packets. Leaving and closing both go through OnGone,
 * which empties the seat and ends a match with no seats left. The handlers and callbacks share the
 * maps of matches, accounts and strangers without locks, so they belong on the thread that polls.
 */
#include "MatchServer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "DivisionLadder.h"
#include "PeerChecks.h"

#include "engine/core/Log.h"
#include "platform/common/ServiceContext.h"

namespace matchserver {
namespace match = platform::gamesparks::match;
using platform::gamesparks::DeliveryIntent;

namespace {

// From 1 to 64 characters of the listed set: "DUEL_2" passes, "duel" and "" do not.
bool ValidShortCode(const std::string& code) {
    return !code.empty() && code.size() <= 64 &&
           code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string::npos;
}

// Slots above the limit, so that a newcomer can still connect and close an idle stranger.
constexpr std::size_t kSpareSlots = 32;

}  // namespace

// store_ points at the caller's store or at the server's own one. It is initialised from
// ownStore_, so ownStore_ must stay declared before it in the class.
MatchServer::MatchServer(MatchServerConfig config, BackendStore* store)
    : config_(std::move(config)),
      ownStore_(store ? nullptr : MemoryStore()),
      store_(store ? store : ownStore_.get()) {
    engine::DatagramHostConfig host;
    host.bindAddress = config_.bindAddress;
    host.port = config_.port;
    // With the default limit of 1200 the host gets 1232 slots; CloseStrangers brings the count
    // back towards the limit.
    host.maxPeers = config_.maxConnections + kSpareSlots;
    host.maxPacketSize = config_.maxMessageBytes;
    host.keepUnreliable = true;    // its players are on this machine
    host.receiveBuffer = 8 << 20;  // a tenth of a second of a thousand players' packets, and more
    // A null host is not reported here: Ok turns false, Port gives 0 and Poll returns at once.
    host_ = engine::DatagramHost::Create(host);
}

MatchServer::~MatchServer() = default;

std::uint16_t MatchServer::Port() const {
    return host_ ? host_->Port() : 0;
}

void MatchServer::Poll(std::uint32_t waitMs) {
    if (!host_) return;
    // Kept for one batch only. The events were gathered before a connection was closed, so some of
    // its packets may still follow in the same loop, and handling them would sign it in or seat it
    // again.
    closed_.clear();
    for (auto& event : host_->Poll(waitMs)) {
        if (closed_.contains(event.peer)) continue;  // closed by the server in this batch
        switch (event.type) {
            case engine::DatagramEvent::Type::Connected:
                engine::Log::Info("Match server: connection " + std::to_string(event.peer));
                // The time is noted before the check, so that the newcomer counts as the youngest
                // stranger and an older one is closed first.
                strangers_[event.peer] = std::chrono::steady_clock::now();
                CloseStrangers();
                break;
            case engine::DatagramEvent::Type::Disconnected:
                OnClosed(event.peer);
                // Called after OnClosed, when the connection has already left its match and its
                // user id is free. Close keeps the same order.
                if (communityGone_) communityGone_(event.peer);
                break;
            case engine::DatagramEvent::Type::Received: {
                auto message = match::Decode(event.data);
                if (!message) {
                    engine::Log::Warning("Match server: dropped an ill-formed packet of " +
                                         std::to_string(event.data.size()) +
                                         " bytes from connection " + std::to_string(event.peer));
                    break;
                }
                Handle(event.peer, *message);
                break;
            }
        }
    }
    const auto now = std::chrono::steady_clock::now();
    // With the default of 10 ms, a poll 4 ms after the last tick ends here; its packets are
    // already handled, and the timeouts wait for a later poll.
    if (now - lastTick_ < config_.tickEvery) return;
    lastTick_ = now;
    TimeOutWaiting();
    CloseStrangers();
    if (ticker_) {
        // The ids are copied and each is looked up again, because a ticker may lead to a match
        // being erased, which would break a loop running over matches_ itself.
        std::vector<std::string> ids;
        for (auto& [id, m] : matches_) ids.push_back(id);
        for (const auto& id : ids) {
            auto it = matches_.find(id);
            if (it != matches_.end() && it->second.AllJoined()) ticker_(it->second);
        }
    }
}

std::string MatchServer::Match::UserIdOf(int peerId) const {
    for (const auto& seat : seats_) {
        if (seat.peerId == peerId) return seat.userId;
    }
    return {};
}

int MatchServer::Match::HullOf(int peerId) const {
    for (const auto& seat : seats_) {
        if (seat.peerId == peerId) return seat.hull;
    }
    return -1;
}

// A 0 does not prove that the peer is missing, since a new player's rating can be 0 too; use
// UserIdOf to tell.
std::int32_t MatchServer::Match::SkillOf(int peerId) const {
    for (const auto& seat : seats_) {
        if (seat.peerId == peerId) return seat.skill;
    }
    return 0;
}

// Moves the seat to the new rating first, then stores and pushes it. If the store fails, that is
// logged and the match goes on with the new values.
void MatchServer::Match::StoreRating(int peerId, std::int32_t rating) {
    for (auto& seat : seats_) {
        if (seat.peerId != peerId || !server_) continue;
        const auto& ladder = server_->divisions_;
        // The ladder needs the old division and the old rating beside the new one, so this must
        // come before the seat is overwritten.
        const StoredRating kept{rating,
                                ladder ? ladder->Next(seat.division, seat.skill, rating) : 0};
        seat.skill = kept.elo;
        seat.division = kept.division;
        if (!server_->store_->PutRating(seat.userId, kept))
            engine::Log::Error("Match server: the store did not keep the rating of " + seat.userId);
        server_->PushRating(seat.connection, seat.userId, kept);
    }
}

// The store's rating wins over the asked one. A first rating is raised to at least 0 (asked -50
// gives 0) and is not stored here, so an unrated player gets whatever it asks with each time until
// StoreRating runs.
StoredRating MatchServer::RatingOf(const std::string& userId, std::int32_t asked) {
    if (auto kept = store_->Rating(userId)) return *kept;
    const std::int32_t first = std::max(asked, 0);
    return {first, divisions_ ? divisions_->Start(first) : 0};
}

// A failed push is not repeated. OnMatchmake pushes the kept rating when the backend next asks
// with a different Elo.
void MatchServer::PushRating(std::uint32_t connection, const std::string& userId,
                             const StoredRating& rating) {
    const nlohmann::json body = {
        {"userId", userId}, {"Elo", rating.elo}, {"CurrentDivision", rating.division}};
    if (!Push(connection, {"MatchRating", body.dump()}))
        engine::Log::Warning("Match server: the rating of " + userId +
                             " did not reach its backend; it hears it when it comes back");
}

// Includes seats that have not joined yet, unlike the peers listed in Ready.
std::vector<int> MatchServer::Match::Peers() const {
    std::vector<int> peers;
    for (const auto& seat : seats_) peers.push_back(seat.peerId);
    return peers;
}

// Looks only at the seats still there. If one of two players leaves, the match still counts as
// joined when the other has, and it goes on being ticked. The empty check is needed because all_of
// is true for no seats.
bool MatchServer::Match::AllJoined() const {
    return !seats_.empty() &&
           std::all_of(seats_.begin(), seats_.end(), [](const Seat& s) { return s.joined; });
}

void MatchServer::Handle(std::uint32_t connection, const match::Message& message) {
    if (auto* m = std::get_if<match::Matchmake>(&message)) {
        OnMatchmake(connection, *m);
    } else if (auto* j = std::get_if<match::Join>(&message)) {
        OnJoin(connection, *j);
    } else if (std::holds_alternative<match::Leave>(message)) {
        // Gives up the match or the wait only; the connection stays open and signed in, and may
        // matchmake again.
        OnGone(connection);
    } else if (auto* s = std::get_if<match::Send>(&message)) {
        // A community request without a handler set fails this test and is refused like an unknown
        // message.
        OnSend(connection, *s);
    } else if (auto* c = std::get_if<match::Community>(&message); c && community_) {
        community_(connection, *c);
    } else {
        Refuse(connection, "not a request");
    }
}

// Searches every seat of every match. A connection has at most one seat, because OnMatchmake turns
// away busy ones. `seat` is left untouched when nothing is found, and the pointer it gets dies as
// soon as a seat is erased from that match.
MatchServer::Match* MatchServer::MatchOf(std::uint32_t connection, Match::Seat** seat) {
    for (auto& [id, m] : matches_) {
        for (auto& s : m.seats_) {
            if (s.connection == connection) {
                if (seat) *seat = &s;
                return &m;
            }
        }
    }
    return nullptr;
}

void MatchServer::OnMatchmake(std::uint32_t connection, const match::Matchmake& m) {
    if (!ValidShortCode(m.shortCode) || m.userId.empty() || !Printable(m.userId, 128) ||
        !Printable(m.displayName, 128) || !Printable(m.group, 128)) {
        Refuse(connection, "matchmaking request not valid");
        return;
    }
    // With an empty token this either confirms a user id the connection is already bound to or
    // opens an account the store does not know yet.
    if (!SignIn(connection, m.userId, "")) {
        Refuse(connection, "not signed in as that player");
        return;
    }
    // Keeps a connection to one wait or one seat, which MatchOf and OnGone rely on.
    const bool busy = MatchOf(connection, nullptr) != nullptr ||
                      std::any_of(waiting_.begin(), waiting_.end(),
                                  [&](const Waiting& w) { return w.connection == connection; });
    if (busy) {
        Refuse(connection, "already matchmaking or in a match");
        return;
    }
    // The player matchmakes with the rating the server keeps; a backend that asked with another
    // (one that missed a rating while its game was away) hears the kept one.
    const StoredRating rating = RatingOf(m.userId, m.skill);
    waiting_.push_back({connection, m, std::chrono::steady_clock::now(), rating.division});
    // The queue entry carries the kept rating from here on, and the seat copies it. `m` still
    // holds the asked one, which the next line compares.
    waiting_.back().request.skill = rating.elo;
    if (rating.elo != m.skill) PushRating(connection, m.userId, rating);
    engine::Log::Info("Match server: connection " + std::to_string(connection) + " waits for " +
                      m.shortCode);

    // Players of one short code and group, each user once (a user never meets itself).
    std::vector<std::size_t> same;
    std::vector<std::string> users;
    // The queue is in order of arrival, so those who waited longest get the lowest peer ids.
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
        const auto& request = waiting_[i].request;
        if (request.shortCode != m.shortCode || request.group != m.group ||
            std::find(users.begin(), users.end(), request.userId) != users.end())
            continue;
        users.push_back(request.userId);
        same.push_back(i);
    }
    // Each request adds one entry and is checked at once, so a match gets exactly playersPerMatch
    // players: with 2, the first request returns here and the second goes on. A setting of 0
    // counts as 1.
    if (same.size() < std::max<std::size_t>(config_.playersPerMatch, 1)) return;

    Match made;
    made.server_ = this;
    made.id_ = platform::RandomHex(24);
    made.shortCode_ = m.shortCode;
    match::MatchFound found;
    found.matchId = made.id_;
    found.shortCode = m.shortCode;
    // With two rooms the matches get 0, 1, 0, 1; the max keeps a setting of 0 from dividing by
    // zero.
    found.room = matchesMade_++ % std::max(config_.rooms, 1);
    made.room_ = found.room;
    int peer = 0;
    for (std::size_t i : same) {
        Match::Seat seat;
        seat.connection = waiting_[i].connection;
        seat.userId = waiting_[i].request.userId;
        seat.displayName = waiting_[i].request.displayName;
        seat.token = platform::RandomHex(32);
        // Counts from 1, because sender 0 stands for the server in SendData.
        seat.peerId = ++peer;
        seat.skill = waiting_[i].request.skill;
        seat.division = waiting_[i].division;
        seat.hull = waiting_[i].request.loadout.ship;
        made.seats_.push_back(seat);
        found.players.push_back(
            {seat.userId, seat.displayName, seat.peerId, seat.skill, seat.division,
             waiting_[i].request.loadout,
             hullStats_ ? hullStats_(seat.hull) : std::map<std::string, float>()});
    }
    // Erased from the back, so the smaller indexes stay right: for 0 and 3, erasing 0 first would
    // move the other player to 2.
    for (auto it = same.rbegin(); it != same.rend(); ++it) waiting_.erase(waiting_.begin() + *it);
    engine::Log::Info("Match server: match " + made.id_ + " of " + m.shortCode + " for " +
                      std::to_string(made.seats_.size()) + " players");
    for (const auto& seat : made.seats_) {
        // The message is the same for all except the token, which is replaced before each send so
        // that no player learns another's.
        found.token = seat.token;
        SendTo(seat.connection, found);
    }
    // Moved in last, since the loops above still read `made`. No Join can be handled before this,
    // as packets wait for Poll.
    matches_[made.id_] = std::move(made);
}

// The connection must already own the seat; the match id and token have to agree with it as well.
// A second Join is refused, so the others hear of a peer once.
void MatchServer::OnJoin(std::uint32_t connection, const match::Join& j) {
    Match::Seat* seat = nullptr;
    Match* m = MatchOf(connection, &seat);
    if (!m || m->id_ != j.matchId || !SameToken(seat->token, j.token) || seat->joined) {
        Refuse(connection, "no such match for this connection");
        return;
    }
    seat->joined = true;
    // Each pair learns of the other exactly once. If peer 1 joins first, its Ready lists nobody;
    // when peer 2 joins, its Ready lists 1, and peer 1 gets PeerConnected for 2.
    match::Ready ready;
    ready.peerId = seat->peerId;
    for (const auto& other : m->seats_) {
        if (other.joined && other.peerId != seat->peerId) ready.activePeers.push_back(other.peerId);
    }
    SendTo(connection, ready);
    for (const auto& other : m->seats_) {
        if (other.joined && other.peerId != seat->peerId) {
            SendTo(other.connection, match::PeerConnected{seat->peerId});
        }
    }
}

void MatchServer::OnSend(std::uint32_t connection, const match::Send& s) {
    Match::Seat* seat = nullptr;
    Match* m = MatchOf(connection, &seat);
    if (!m || !seat->joined) {
        Refuse(connection, "not in a session");
        return;
    }
    // Used for relayed packets only; what a script answers through SendData goes out reliably.
    const auto channel = s.intent == DeliveryIntent::Reliable ? engine::DatagramChannel::Reliable
                                                              : engine::DatagramChannel::Unreliable;
    if (s.opCode == 1 && s.body.stream) {
        // The sender comes from the seat, so a client cannot speak as another peer.
        match::Packet packet{s.opCode, seat->peerId, s.body};
        for (const auto& other : m->seats_) {
            if (!other.joined || other.peerId == seat->peerId) continue;
            // No targets means every other joined peer. Ids that match nobody are passed over:
            // peer 1 sending to 2 and 9 in a match of two reaches 2 only.
            if (!s.targets.empty() &&
                std::find(s.targets.begin(), s.targets.end(), other.peerId) == s.targets.end())
                continue;
            SendTo(other.connection, packet, channel);
        }
        return;
    }
    auto script = scripts_.find(s.opCode);
    // Also catches a byte stream under an op code other than 1, even one with a script, since
    // scripts take keyed values only. The packet is logged and dropped without a Refused answer.
    if (script == scripts_.end() || s.body.stream) {
        engine::Log::Warning("Match server: no script for op code " + std::to_string(s.opCode) +
                             "; packet of peer " + std::to_string(seat->peerId) + " dropped");
        return;
    }
    script->second(*m, seat->peerId, s.body.data);
}

// Seats that have not joined get nothing, even when named as targets.
void MatchServer::Match::SendData(int opCode, const platform::gamesparks::RTData& data,
                                  const std::vector<int>& targets) {
    match::Packet packet;
    packet.opCode = opCode;
    packet.sender = 0;
    packet.body.data = data;
    for (const auto& seat : seats_) {
        if (!seat.joined) continue;
        if (!targets.empty() &&
            std::find(targets.begin(), targets.end(), seat.peerId) == targets.end())
            continue;
        server_->SendTo(seat.connection, packet);
    }
}

// Does at once what a Disconnected event would do, so matches and accounts do not wait for one.
// Marking the connection in closed_ makes Poll skip the rest of its events in the batch.
void MatchServer::Close(std::uint32_t connection, const char* why) {
    engine::Log::Warning("Match server: closed connection " + std::to_string(connection) + ": " +
                         why);
    host_->Drop(connection);
    closed_.insert(connection);
    OnClosed(connection);
    if (communityGone_) communityGone_(connection);
}

void MatchServer::CloseStrangers() {
    const auto now = std::chrono::steady_clock::now();
    // Collected first, because Close erases from strangers_ and would break the loop over it.
    std::vector<std::uint32_t> late;
    for (const auto& [connection, since] : strangers_)
        if (now - since >= config_.greetingWait) late.push_back(connection);
    for (std::uint32_t connection : late) Close(connection, "it did not sign in in time");
    // Each Close removes one stranger, so the loop ends even if the host stays over the limit.
    // Signed-in players are never closed to make room.
    while (!strangers_.empty() && host_->Peers().size() > config_.maxConnections) {
        const auto oldest =
            std::min_element(strangers_.begin(), strangers_.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        Close(oldest->first, "more connections than the limit, and it has not signed in");
    }
}

void MatchServer::OnClosed(std::uint32_t connection) {
    strangers_.erase(connection);
    // The match is left before the sign-out, so peerLeft_ runs while the user id is still held.
    OnGone(connection);
    if (const auto bound = signedIn_.find(connection); bound != signedIn_.end()) {
        // Must come before signedIn_ is erased, as the user id is read through `bound`. Afterwards
        // another connection can claim it with its token.
        accounts_.erase(bound->second);  // the store keeps its token
        signedIn_.erase(bound);
    }
}

void MatchServer::OnGone(std::uint32_t connection) {
    std::erase_if(waiting_, [&](const Waiting& w) { return w.connection == connection; });
    Match::Seat* seat = nullptr;
    Match* m = MatchOf(connection, &seat);
    if (!m) return;
    // Copied now, because `seat` points into the vector that is erased from below.
    const int peer = seat->peerId;
    const bool wasJoined = seat->joined;
    // Runs while the seat still exists, so the callback can still read the leaver's rating or
    // store a new one.
    if (wasJoined && peerLeft_) peerLeft_(*m, peer);
    std::erase_if(m->seats_, [&](const Match::Seat& s) { return s.connection == connection; });
    // A player who never joined goes silently, as the others were never told of it.
    if (wasJoined) {
        for (const auto& other : m->seats_) {
            if (other.joined) SendTo(other.connection, match::PeerDisconnected{peer});
        }
    }
    if (m->seats_.empty()) {
        engine::Log::Info("Match server: match " + m->id_ + " is over");
        // The id is copied because erasing the match destroys the string that matchOver_ still
        // needs.
        const std::string id = m->id_;
        matches_.erase(id);
        if (matchOver_) matchOver_(id);
    }
}

void MatchServer::TimeOutWaiting() {
    const auto now = std::chrono::steady_clock::now();
    // The index moves on only when nothing is erased; after an erase the next entry has slid into
    // place i. The player stays signed in and may ask again.
    for (std::size_t i = 0; i < waiting_.size();) {
        if (now - waiting_[i].since >= config_.matchmakingWait) {
            SendTo(waiting_[i].connection, match::MatchNotFound{waiting_[i].request.shortCode});
            waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// Answers but does not close: the connection may try again.
void MatchServer::Refuse(std::uint32_t connection, const std::string& reason) {
    engine::Log::Warning("Match server: refused connection " + std::to_string(connection) + ": " +
                         reason);
    SendTo(connection, match::Refused{reason});
}

bool MatchServer::SignIn(std::uint32_t connection, const std::string& userId,
                         const std::string& token) {
    auto refuse = [&](const char* why) {
        engine::Log::Warning("Match server: connection " + std::to_string(connection) +
                             " may not sign in as " + userId.substr(0, 128) + ": " + why);
        return false;
    };
    // A bound connection is settled here without looking at the token, and no second "SignedIn" is
    // pushed.
    if (const auto bound = signedIn_.find(connection); bound != signedIn_.end())
        return bound->second == userId || refuse("it signed in as another player");
    if (userId.empty() || !Printable(userId, 128)) return refuse("no user id");
    // accounts_ holds signed-in users only, and this connection is known to be unbound, so a hit
    // always means another connection.
    if (accounts_.contains(userId)) return refuse("another connection holds it");
    // An account the store keeps from before needs its token; a new one is kept before it is
    // answered.
    Account account{store_->Token(userId).value_or(""), connection};
    if (!account.token.empty() && !SameToken(account.token, token)) return refuse("not its token");
    if (account.token.empty()) {
        account.token = platform::RandomHex(32);
        // Nothing is bound yet at this point, so a store failure leaves the connection a stranger
        // that may try again.
        if (!store_->PutToken(userId, account.token))
            return refuse("the store did not keep the account");
    }
    // The three maps change together: OnClosed finds the account through signedIn_, and a
    // connection left in strangers_ would be closed when greetingWait runs out.
    accounts_[userId] = account;
    signedIn_[connection] = userId;
    strangers_.erase(connection);
    engine::Log::Info("Match server: connection " + std::to_string(connection) + " signed in as " +
                      userId);
    const nlohmann::json body = {{"userId", userId}, {"token", account.token}};
    Push(connection, {"SignedIn", body.dump()});
    return true;
}

// False also when the message could not be encoded, which shows as empty bytes.
bool MatchServer::Push(std::uint32_t connection, const match::CommunityPush& push) {
    auto bytes = match::Encode(push);
    return !bytes.empty() && host_->Send(connection, engine::DatagramChannel::Reliable, bytes);
}

// Sends nothing when encoding fails and ignores the result of the send; callers that must know use
// Push.
void MatchServer::SendTo(std::uint32_t connection, const match::Message& message,
                         engine::DatagramChannel channel) {
    auto bytes = match::Encode(message);
    if (!bytes.empty()) host_->Send(connection, channel, bytes);
}

}  // namespace matchserver
