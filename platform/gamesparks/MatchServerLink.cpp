/*
 * Carries matchmaking, community requests and one real-time session over a single datagram
 * connection, and turns the server's packets into pushes, answers and session callbacks. Requests
 * go through Post, which encodes them, opens the connection when needed and queues the bytes until
 * it is up; session packets go through SendPacket, which never queues. Poll drains the arrived
 * events and gives decoded messages to Handle, which checks them against the state flags first. A
 * session needs its steps in order: a match-found message, Configure with its id and token,
 * Connect, and then the server's Ready, which allows sending.
 */
#include "platform/gamesparks/MatchServerLink.h"

#include <algorithm>
#include <atomic>
#include <climits>

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/io/DatagramHost.h"

namespace platform::gamesparks {
namespace {

// Gives each link its own player loop id: suffix 1 for the first, 2 for the second. With a shared
// id, the second link would find a system already there and never be polled.
std::atomic<int> nextLink{0};

// The match-found message as the backend's matchmaking script writes it: the participants with
// their rating and their hulls' stats, and the match data with the arena's room and each player's
// starting stats.
nlohmann::json MatchFoundJson(const match::MatchFound& found) {
    nlohmann::json participants = nlohmann::json::array();
    nlohmann::json stats = nlohmann::json::object();
    for (const auto& p : found.players) {
        nlohmann::json script = {{"Elo", p.skill},
                                 {"CurrentDivision", p.division},
                                 {"SelectedShip", p.loadout.ship},
                                 {"Flag", p.loadout.flag},
                                 {"Sail", p.loadout.sail}};
        // The hull's match stats as the server knows them.
        if (!p.stats.empty()) {
            // Hides the outer `stats` within this block: here stat names map to one hull's values,
            // outside it user ids map to starting scores.
            nlohmann::json stats = nlohmann::json::object();
            for (const auto& [name, value] : p.stats) stats[name] = value;
            script["Stats"] = stats;
        }
        participants.push_back({{"id", p.userId},
                                {"displayName", p.displayName},
                                {"peerId", p.peerId},
                                {"scriptData", script}});
        // Keyed by user id, so the scores can be looked up without walking the participants. A
        // player with skill 1200 and division 3 starts with Elo 1200, CurrentDivision 3 and four
        // counters at 0.
        stats[p.userId] = {{"Name", p.displayName},
                           {"Kills", 0},
                           {"Deaths", 0},
                           {"Steals", 0},
                           {"Assists", 0},
                           {"Elo", p.skill},
                           {"CurrentDivision", p.division}};
    }
    return {{"@class", ".MatchFoundMessage"},
            {"matchId", found.matchId},
            {"matchShortCode", found.shortCode},
            {"accessToken", found.token},
            {"participants", participants},
            {"matchData", {{"pendingMatchData", {{"Room", found.room}}}, {"PlayerStats", stats}}}};
}

}  // namespace

// Opens no connection and registers nothing in the loop: weak_from_this gives an empty pointer
// until a shared_ptr owns the link, so that waits for the first request.
MatchServerLink::MatchServerLink(
    std::string host, std::uint16_t port,
    std::function<void(const std::string&, const nlohmann::json&)> push)
    : host_(std::move(host)),
      port_(port),
      push_(std::move(push)),
      loopId_("platform.gamesparks.match_server." + std::to_string(++nextLink)) {}

// Answers still waiting in `asked_` are discarded uncalled here; only LostServer tells them null.
MatchServerLink::~MatchServerLink() {
    engine::PlayerLoop::RemoveSystem(loopId_);
    // The server hears at once that this game has gone, so that the player's user id is free
    // for its next start.
    if (datagrams_ && server_ != 0) datagrams_->Drop(server_);
}

// True means a connection exists or is being made, not that it is up; `up_` tells that. After a
// failure `server_` stays 0, so the next request tries again.
bool MatchServerLink::EnsureConnection() {
    if (!engine::PlayerLoop::HasSystem(loopId_)) {
        // The loop holds only a weak pointer, so it does not keep the link alive. While Poll runs,
        // the locked pointer does, even if a callback lets go of the last other owner.
        std::weak_ptr<MatchServerLink> weak = weak_from_this();
        engine::PlayerLoop::AddSystem(engine::LoopPhase::EarlyUpdate, loopId_, [weak] {
            if (auto link = weak.lock()) link->Poll();
        });
    }
    if (datagrams_ && server_ != 0) return true;
    if (!datagrams_) datagrams_ = engine::DatagramHost::Create({});
    if (!datagrams_) return false;
    server_ = datagrams_->Connect(host_, port_);
    // The new peer has not reported Connected yet, so Post must queue instead of sending.
    up_ = false;
    if (server_ == 0) {
        engine::Log::Warning("GameSparks: the match server at " + host_ + ":" +
                             std::to_string(port_) + " cannot be reached");
        return false;
    }
    return true;
}

// True means sent or queued, not received. Encoding comes first, so a message over its limits
// opens no connection.
bool MatchServerLink::Post(const match::Message& message) {
    auto bytes = match::Encode(message);
    if (bytes.empty()) {
        engine::Log::Warning("GameSparks: a request to the match server is over its limits");
        return false;
    }
    if (!EnsureConnection()) return false;
    if (up_) {
        datagrams_->Send(server_, engine::DatagramChannel::Reliable, bytes);
    } else {
        // Poll sends the queue in this order once connected, so a HELLO posted before a request
        // also leaves before it.
        outbox_.push_back(std::move(bytes));
    }
    return true;
}

// `looking_` admits a single result: after two requests in a row, the first match found clears the
// flag and a second one is dropped.
bool MatchServerLink::Matchmake(const match::Matchmake& request) {
    if (!Post(request)) return false;
    looking_ = true;
    return true;
}

// Greets the server only when the user or the friends differ from the last greeting: two equal
// calls send HELLO, request, request. An empty `kind` sends at most the greeting.
bool MatchServerLink::Community(const std::string& userId, const std::string& displayName,
                                const std::string& kind, const nlohmann::json& body,
                                const nlohmann::json& named, const std::string& token) {
    // Anything but an array counts as no friends. The comparison minds the order, so the same ids
    // in another order cause a new greeting.
    const nlohmann::json friends = named.is_array() ? named : nlohmann::json::array();
    if (greeted_ != userId || greetedFriends_ != friends) {
        nlohmann::json hello{
            {"userId", userId}, {"displayName", displayName}, {"friends", friends}};
        if (!token.empty()) hello["token"] = token;
        if (!Post(match::Community{"HELLO", hello.dump()})) return false;
        // Chat and friends belong to the user greeted before. LostServer empties `greeted_`, so
        // lines kept through a lost connection go here, at the next greeting.
        if (greeted_ != userId) {
            chat_.clear();
            friends_.clear();
        }
        // Recorded only once the greeting is accepted; after a failed Post the next call greets
        // again.
        greeted_ = userId;
        greetedFriends_ = friends;
    }
    return kind.empty() || Post(match::Community{kind, body.dump()});
}

// `body` must be an object or null, since setting a key on another kind of JSON throws. Ids count
// on across connections and are not reused after a loss. When Post fails, `answer` is dropped
// uncalled.
bool MatchServerLink::Ask(const std::string& kind, nlohmann::json body,
                          std::function<void(const nlohmann::json&)> answer) {
    const std::string id = std::to_string(++lastAsked_);
    body["requestId"] = id;
    if (!Post(match::Community{kind, body.dump()})) return false;
    asked_[id] = std::move(answer);
    return true;
}

// The server's word on friends: the list of those it sees online, or a friend's message.
void MatchServerLink::OnFriendPush(const std::string& kind, nlohmann::json body) {
    auto text = [&](const nlohmann::json& from, const char* key) {
        auto it = from.find(key);
        return it != from.end() && it->is_string();
    };
    if (kind == "FriendMessage") {
        if (!body.is_object() || !text(body, "from") || !text(body, "who") ||
            !text(body, "message")) {
            engine::Log::Warning("GameSparks: dropped a friend message that is not valid");
            return;
        }
        body["@class"] = ".FriendMessage";
        if (push_) push_("FriendMessage", body);
        return;
    }
    auto list = body.is_object() ? body.find("friends") : body.end();
    if (list == body.end() || !list->is_array()) {
        engine::Log::Warning("GameSparks: dropped a friend list that is not valid");
        return;
    }
    // Built aside and swapped in at the end, so one bad entry rejects the whole list and the
    // friends known before stay. An id listed twice keeps its later entry.
    std::map<std::string, nlohmann::json> known;
    for (const auto& f : *list) {
        if (!f.is_object() || !text(f, "id") || !text(f, "displayName") ||
            !f.value("online", nlohmann::json()).is_boolean()) {
            engine::Log::Warning("GameSparks: dropped a friend list that is not valid");
            return;
        }
        known[f["id"].get<std::string>()] = {
            {"id", f["id"]}, {"displayName", f["displayName"]}, {"online", f["online"]}};
    }
    friends_ = std::move(known);
}

// The server's word on a player's rating and division: a user id, a whole rating from 0 up and
// a tier index from 0 up, or nothing.
void MatchServerLink::OnRatingPush(const nlohmann::json& body) {
    // Compares in 64 bits before narrowing: an Elo of 3000000000 is over INT32_MAX and reads as
    // nothing instead of wrapping. A real such as 12.0 is refused too.
    auto whole = [&body](const char* key, std::int64_t max) -> std::optional<std::int32_t> {
        const auto it = body.is_object() ? body.find(key) : body.end();
        if (it == body.end() || !it->is_number_integer() || it->get<std::int64_t>() < 0 ||
            it->get<std::int64_t>() > max)
            return std::nullopt;
        return static_cast<std::int32_t>(it->get<std::int64_t>());
    };
    const auto user = body.is_object() ? body.find("userId") : body.end();
    const auto elo = whole("Elo", INT32_MAX);
    const auto division = whole("CurrentDivision", 1000);
    // `!elo` and `!division` test for a missing value, not for zero, so a rating of 0 in division
    // 0 passes.
    if (user == body.end() || !user->is_string() || user->get<std::string>().empty() || !elo ||
        !division) {
        engine::Log::Warning("GameSparks: dropped a match rating that is not valid");
        return;
    }
    if (push_)
        push_(
            "MatchRating",
            {{"userId", user->get<std::string>()}, {"Elo", *elo}, {"CurrentDivision", *division}});
}

// `count` limits the lines returned, not those looked at: with A1, B1, A2, A3 kept, asking for 2
// lines of team A gives A3, A2.
nlohmann::json MatchServerLink::ChatLines(const std::string& teamId, std::size_t count) const {
    nlohmann::json lines = nlohmann::json::array();
    for (auto it = chat_.rbegin(); it != chat_.rend() && lines.size() < count; ++it) {
        if (it->value("teamId", std::string()) == teamId) lines.push_back(*it);
    }
    return lines;
}

void MatchServerLink::Poll() {
    if (!datagrams_) return;
    for (auto& event : datagrams_->Poll(0)) {
        // LostServer sets `server_` to 0, so events of the old connection left in this batch are
        // passed over.
        if (event.peer != server_) continue;
        switch (event.type) {
            case engine::DatagramEvent::Type::Connected:
                up_ = true;
                for (auto& bytes : outbox_) {
                    datagrams_->Send(server_, engine::DatagramChannel::Reliable, bytes);
                }
                outbox_.clear();
                break;
            case engine::DatagramEvent::Type::Disconnected:
                LostServer();
                break;
            case engine::DatagramEvent::Type::Received: {
                auto message = match::Decode(event.data);
                if (!message) {
                    engine::Log::Warning(
                        "GameSparks: dropped an ill-formed packet of the match "
                        "server (" +
                        std::to_string(event.data.size()) + " bytes)");
                    // Leaves only the switch; the events after a bad packet are still handled.
                    break;
                }
                Handle(*message);
                break;
            }
        }
        if (!datagrams_) return;  // a handler left the session and the server
    }
}

// Clears the link's state before the callbacks that depend on it, because each may start a new
// request or session from within the call.
void MatchServerLink::LostServer() {
    engine::Log::Warning("GameSparks: the connection to the match server is closed");
    server_ = 0;
    up_ = false;
    outbox_.clear();
    greeted_.clear();
    friends_.clear();  // the server no longer tells who is online
    // Moved out before the calls: an answer that asks again adds to the fresh map, not to the one
    // being walked.
    auto asked = std::move(asked_);
    asked_.clear();
    for (auto& [id, answer] : asked)
        if (answer) answer(nullptr);
    // Remembered and cleared before the push, since a listener may call Matchmake at once and that
    // new search must keep its flag.
    const bool wasLooking = looking_;
    looking_ = false;
    joined_ = false;
    activePeers_.clear();
    if (wasLooking && push_) {
        push_("MatchNotFoundMessage", {{"@class", ".MatchNotFoundMessage"}});
    }
    // The session joined or being joined went with the server: its handler hears it is not
    // ready, and hears nothing more of it.
    if (sessionMatch_.empty()) return;
    sessionMatch_.clear();
    // Taken out first, so an onReady that calls Configure keeps the handlers it sets. A session
    // already joined hears false here after its earlier true.
    auto ready = std::move(handlers_.onReady);
    handlers_ = {};
    if (ready) ready(false);
}

void MatchServerLink::Handle(const match::Message& message) {
    if (auto* found = std::get_if<match::MatchFound>(&message)) {
        if (!looking_ || found->matchId.empty() || found->token.empty()) {
            engine::Log::Warning("GameSparks: dropped a match-found packet nobody asked for");
            return;
        }
        looking_ = false;
        // Stored before the push, because a listener may call Configure straight away and that
        // compares against `found_`.
        found_ = *found;
        if (push_) push_("MatchFoundMessage", MatchFoundJson(*found));
    } else if (auto* notFound = std::get_if<match::MatchNotFound>(&message)) {
        if (!looking_) return;
        looking_ = false;
        if (push_) {
            push_("MatchNotFoundMessage",
                  {{"@class", ".MatchNotFoundMessage"}, {"matchShortCode", notFound->shortCode}});
        }
    } else if (auto* ready = std::get_if<match::Ready>(&message)) {
        // Only the first Ready of a configured session counts; repeats are ignored.
        if (sessionMatch_.empty() || joined_) return;
        joined_ = true;
        activePeers_.clear();
        // Keeps the other players only: for own peer 2 and the list 0, 1, 2, 3 it leaves 1 and 3.
        for (int peer : ready->activePeers) {
            if (peer > 0 && peer != ready->peerId) activePeers_.push_back(peer);
        }
        if (handlers_.onReady) handlers_.onReady(true);
    } else if (auto* connected = std::get_if<match::PeerConnected>(&message)) {
        if (!joined_ || connected->peerId <= 0) return;
        // A peer already listed, as from Ready, is not added twice, but the handler still hears of
        // it.
        if (std::find(activePeers_.begin(), activePeers_.end(), connected->peerId) ==
            activePeers_.end()) {
            activePeers_.push_back(connected->peerId);
        }
        if (handlers_.onPlayerConnect) handlers_.onPlayerConnect(connected->peerId);
    } else if (auto* left = std::get_if<match::PeerDisconnected>(&message)) {
        if (!joined_) return;
        std::erase(activePeers_, left->peerId);
        if (handlers_.onPlayerDisconnect) handlers_.onPlayerDisconnect(left->peerId);
    } else if (auto* packet = std::get_if<match::Packet>(&message)) {
        if (!joined_) return;
        RTPacket rt;
        rt.OpCode = packet->opCode;
        rt.Sender = packet->sender;
        // Sets just one of Stream and Data, so a receiver can tell the kinds apart even when the
        // content is empty.
        if (packet->body.stream) {
            rt.Stream = packet->body.stream;
        } else {
            rt.Data = packet->body.data;
        }
        if (handlers_.onPacket) handlers_.onPacket(rt);
    } else if (auto* pushed = std::get_if<match::CommunityPush>(&message)) {
        // With exceptions off, bad JSON gives a discarded value, which is no object and so fails
        // the checks below.
        auto body = nlohmann::json::parse(pushed->body, nullptr, false);
        if (pushed->kind == "ScriptMessage") {
            if (!body.is_object() || !body.value("extCode", nlohmann::json()).is_string() ||
                !body.value("data", nlohmann::json()).is_object()) {
                engine::Log::Warning("GameSparks: dropped a script message that is not valid");
                return;
            }
            body["@class"] = ".ScriptMessage";
            if (push_) push_("ScriptMessage", body);
            return;
        }
        if (pushed->kind == "SearchPlayersResult" || pushed->kind == "CommunityAnswer") {
            auto id = body.is_object() ? body.find("requestId") : body.end();
            auto waiting = id != body.end() && id->is_string() ? asked_.find(id->get<std::string>())
                                                               : asked_.end();
            if (waiting == asked_.end()) {
                engine::Log::Warning("GameSparks: dropped an answer to nothing asked");
                return;
            }
            // Taken out and erased before the call, so the answer may ask again and a repeated
            // reply finds nothing waiting.
            auto answer = std::move(waiting->second);
            asked_.erase(waiting);
            if (answer) answer(body);
            return;
        }
        if (pushed->kind == "MatchRating") {
            OnRatingPush(body);
            return;
        }
        if (pushed->kind == "SignedIn") {
            // The token this user signs in with from now on, on any connection.
            const auto user = body.is_object() ? body.value("userId", nlohmann::json()) : nullptr;
            const auto token = body.is_object() ? body.value("token", nlohmann::json()) : nullptr;
            // A token of 64 bytes passes; one of 65 drops the whole answer.
            if (!user.is_string() || user.get<std::string>().empty() || !token.is_string() ||
                token.get<std::string>().empty() || token.get<std::string>().size() > 64) {
                engine::Log::Warning("GameSparks: dropped a sign-in answer that is not valid");
                return;
            }
            if (push_) push_("SignedIn", {{"userId", user}, {"token", token}});
            return;
        }
        if (pushed->kind == "FriendList" || pushed->kind == "FriendMessage") {
            OnFriendPush(pushed->kind, body);
            return;
        }
        if (pushed->kind != "TeamChatMessage" || !body.is_object() ||
            !body.value("who", nlohmann::json()).is_string() ||
            !body.value("message", nlohmann::json()).is_string()) {
            engine::Log::Warning("GameSparks: dropped a community push that is not valid");
            return;
        }
        // Kept before "@class" is added, so ChatLines returns the lines without it.
        chat_.push_back(body);
        // The 100 lines are shared by all teams: the 101st pushes out the oldest, whichever team
        // it belongs to.
        if (chat_.size() > 100) chat_.erase(chat_.begin());
        body["@class"] = ".TeamChatMessage";
        if (push_) push_("TeamChatMessage", body);
    } else if (auto* refused = std::get_if<match::Refused>(&message)) {
        engine::Log::Warning("GameSparks: the match server refused a request: " +
                             refused->reason.substr(0, 200));
        // The refusal carries only a reason, not which request it answers, so it ends a search
        // under way.
        if (looking_) {
            looking_ = false;
            if (push_) push_("MatchNotFoundMessage", {{"@class", ".MatchNotFoundMessage"}});
        }
    } else {
        engine::Log::Warning("GameSparks: dropped a packet meant for the match server");
    }
}

// Accepts only the last match found, by both id and token, and sends nothing. A mismatch leaves
// the current session as it was.
bool MatchServerLink::Configure(const GSData& matchFound, Handlers handlers) {
    const auto id = matchFound.GetString("matchId").value_or("");
    const auto token = matchFound.GetString("accessToken").value_or("");
    if (id.empty() || token.empty() || id != found_.matchId || token != found_.token) {
        engine::Log::Warning("GameSparks: the real-time session was given no match it knows");
        return false;
    }
    sessionMatch_ = id;
    joined_ = false;
    activePeers_.clear();
    handlers_ = std::move(handlers);
    return true;
}

// Returns before the outcome is known: the Join may still wait in the queue, and the Ready packet
// reports success through onReady.
void MatchServerLink::Connect() {
    if (sessionMatch_.empty()) {
        engine::Log::Warning("GameSparks: the real-time session is not configured");
        return;
    }
    Post(match::Join{found_.matchId, found_.token});
}

void MatchServerLink::Disconnect() {
    // Without a server there is nobody to tell, and Post would open a connection just to leave.
    if (!sessionMatch_.empty() && server_ != 0) Post(match::Leave{});
    sessionMatch_.clear();
    joined_ = false;
    activePeers_.clear();
    // No handler is called for leaving. `found_` and the connection stay, so the same match can be
    // configured again.
    handlers_ = {};
}

int MatchServerLink::SendBytes(int opCode, DeliveryIntent intent,
                               std::span<const std::uint8_t> bytes,
                               const std::vector<int>& targets) {
    match::Send send;
    // Set even for an empty span, which marks the body as bytes rather than keyed values.
    send.body.stream = std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    return SendPacket(opCode, intent, std::move(send), targets);
}

int MatchServerLink::SendData(int opCode, DeliveryIntent intent, const RTData& data,
                              const std::vector<int>& targets) {
    match::Send send;
    send.body.data = data;
    return SendPacket(opCode, intent, std::move(send), targets);
}

int MatchServerLink::SendPacket(int opCode, DeliveryIntent intent, match::Send send,
                                const std::vector<int>& targets) {
    // Nothing is queued here: a packet sent before Ready, or after the connection is lost, is
    // given back to the caller as kNotConnected.
    if (!joined_ || !up_) return kNotConnected;
    send.opCode = opCode;
    send.intent = intent;
    send.targets.assign(targets.begin(), targets.end());
    auto encoded = match::Encode(send);
    // Encode gives no bytes for a field over its limit, for instance 33 targets where kMaxTargets
    // is 32.
    if (encoded.empty()) return kRefused;
    datagrams_->Send(server_,
                     intent == DeliveryIntent::Reliable ? engine::DatagramChannel::Reliable
                                                        : engine::DatagramChannel::Unreliable,
                     encoded);
    return kOk;
}

}  // namespace platform::gamesparks
