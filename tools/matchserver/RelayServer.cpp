/*
 * Every packet ends up as a change to, or a lookup in, two maps that must agree: `matches_` holds
 * the members of each match, and `seats_` says which node a connection holds. Poll drives
 * everything: it decodes a packet, sends bytes for a peer to OnData and the rest through Handle. A
 * connection first gets a seat and a token from OnCreate or OnJoin, then proves the token in
 * OnAttach, and only then may its bytes pass. Leave undoes a seat in both maps, whether the
 * connection dropped or asked to go.
 */
#include "RelayServer.h"

#include "PeerChecks.h"

#include "engine/core/Log.h"
#include "platform/common/ServiceContext.h"

namespace matchserver {
namespace wire = platform::relay::wire;
using platform::relay::kMaxNodes;

RelayServer::RelayServer(RelayServerConfig config) : config_(std::move(config)) {
    engine::DatagramHostConfig host;
    host.bindAddress = config_.bindAddress;
    host.port = config_.port;
    host.maxPeers = config_.maxConnections;
    // Ok, Port and Poll all test this pointer, so a server without a host reports port 0 and polls
    // nothing.
    host_ = engine::DatagramHost::Create(host);
}

RelayServer::~RelayServer() = default;

std::uint16_t RelayServer::Port() const {
    // Asks the host and not `config_`, where a port of 0 only means that the system picks one.
    return host_ ? host_->Port() : 0;
}

void RelayServer::Poll(std::uint32_t waitMs) {
    if (!host_) return;
    for (auto& event : host_->Poll(waitMs)) {
        switch (event.type) {
            case engine::DatagramEvent::Type::Connected:
                engine::Log::Info("Relay: connection " + std::to_string(event.peer));
                break;
            case engine::DatagramEvent::Type::Disconnected:
                // Harmless for a connection that never created or joined a match: Leave finds no
                // seat and returns.
                Leave(event.peer);
                break;
            case engine::DatagramEvent::Type::Received: {
                auto message = wire::Decode(event.data);
                if (!message) {
                    Refuse(event.peer,
                           "ill-formed packet of " + std::to_string(event.data.size()) + " bytes");
                    break;
                }
                // Data is split off because OnData needs the channel, to pass the bytes on over
                // the one they came by.
                if (auto* data = std::get_if<wire::Data>(&*message)) {
                    OnData(event.peer, *data, event.channel);
                } else {
                    Handle(event.peer, *message);
                }
                break;
            }
        }
    }
}

void RelayServer::Handle(std::uint32_t connection, const wire::Message& message) {
    if (auto* list = std::get_if<wire::List>(&message)) {
        // Open matches whose host is attached, oldest first, one page of them.
        wire::Matches out;
        // Page 2 with 10 to a page skips 20. Only matches that pass the filter below use up the
        // skip, so hidden matches leave no gaps in the pages.
        std::size_t skip = static_cast<std::size_t>(list->page) * list->pageSize;
        for (const auto& [id, m] : matches_) {
            auto host = m.nodes.find(1);
            if (host == m.nodes.end() || !host->second.attached || m.nodes.size() >= m.size) {
                continue;
            }
            if (skip > 0) {
                --skip;
                continue;
            }
            // A page size of 0 stops here at the first match and answers an empty list.
            if (out.list.size() >= list->pageSize) break;
            out.list.push_back({id, m.name, m.size, static_cast<std::uint8_t>(m.nodes.size())});
        }
        SendTo(connection, out);
    } else if (auto* create = std::get_if<wire::Create>(&message)) {
        OnCreate(connection, *create);
    } else if (auto* join = std::get_if<wire::Join>(&message)) {
        OnJoin(connection, *join);
    } else if (auto* attach = std::get_if<wire::Attach>(&message)) {
        OnAttach(connection, *attach);
    } else if (auto* drop = std::get_if<wire::Drop>(&message)) {
        auto seat = seats_.find(connection);
        // Any other drop, such as one from a client or a host naming node 1, means that the sender
        // itself leaves.
        if (seat != seats_.end() && seat->second.node == 1 && drop->node > 1) {
            // The host lets one client go.
            Match& m = matches_.at(seat->second.match);
            auto client = m.nodes.find(drop->node);
            if (client == m.nodes.end()) return;
            // A copy, because Leave erases the node from the map and its connection is still
            // needed afterwards. Leave tells the host about the client; the line after it tells
            // the client about the host.
            const Node gone = client->second;
            Leave(gone.connection);
            if (gone.attached) SendTo(gone.connection, wire::NodeDown{1});
        } else {
            Leave(connection);
        }
    } else {
        Refuse(connection, "a packet the relay sends, not receives");
    }
}

// Both lookups throw for an unknown key, so the node must be stored before this is called. The
// result carries the node's token and so belongs only in the answer to the connection that holds
// the node.
platform::relay::MatchInfo RelayServer::InfoOf(std::uint64_t match, std::uint16_t node) const {
    const Match& m = matches_.at(match);
    return {config_.bindAddress, Port(), match, node, m.nodes.at(node).token};
}

void RelayServer::OnCreate(std::uint32_t connection, const wire::Create& c) {
    wire::Answer answer;
    answer.created = true;
    if (seats_.contains(connection)) {
        answer.info = "already in a match";
    } else if (c.name.empty() || !Printable(c.name, 64)) {
        answer.info = "a match name of 1 to 64 printable bytes";
    } else {
        // A match holds its host and at least one client, and at most kMaxNodes members.
        Match m;
        m.name = c.name;
        // A requested size of 0 or 1 becomes 2.
        m.size = static_cast<std::uint8_t>(std::clamp<int>(c.size, 2, kMaxNodes));
        // The host starts unattached, which keeps the match out of the list until OnAttach has
        // seen its token.
        m.nodes[1] = {connection, platform::RandomHex(32), false};
        const std::uint64_t id = ++lastMatch_;
        // `m` is empty after the move, so the log line below reads the size from the map.
        matches_[id] = std::move(m);
        seats_[connection] = {id, 1};
        answer.ok = true;
        answer.match = InfoOf(id, 1);
        engine::Log::Info("Relay: match " + std::to_string(id) + " \"" + c.name + "\" of " +
                          std::to_string(matches_[id].size) + " created");
    }
    if (!answer.ok) engine::Log::Warning("Relay: create refused: " + answer.info);
    SendTo(connection, answer);
}

void RelayServer::OnJoin(std::uint32_t connection, const wire::Join& j) {
    wire::Answer answer;
    auto it = matches_.find(j.networkId);
    if (seats_.contains(connection)) {
        answer.info = "already in a match";
    } else if (it == matches_.end()) {
        answer.info = "no such match";
    } else if (it->second.nodes.size() >= it->second.size) {
        answer.info = "the match is full";
    } else {
        // With nodes 1, 2 and 4 taken in a match of 5 this gives 3. The match is not full here, so
        // a free number no greater than its size exists and the loop ends.
        std::uint16_t node = 2;
        while (it->second.nodes.contains(node)) ++node;
        it->second.nodes[node] = {connection, platform::RandomHex(32), false};
        seats_[connection] = {j.networkId, node};
        answer.ok = true;
        answer.match = InfoOf(j.networkId, node);
    }
    if (!answer.ok) engine::Log::Warning("Relay: join refused: " + answer.info);
    SendTo(connection, answer);
}

void RelayServer::OnAttach(std::uint32_t connection, const wire::Attach& a) {
    auto seat = seats_.find(connection);
    if (seat == seats_.end() || seat->second.match != a.networkId ||
        seat->second.node != a.nodeId) {
        Refuse(connection, "attach to a node this connection was not given");
        return;
    }
    // Neither lookup can throw: the seat has just been matched to these ids, and a seat is erased
    // together with its node.
    Match& m = matches_.at(a.networkId);
    Node& node = m.nodes.at(a.nodeId);
    if (!SameToken(node.token, a.token)) {
        Refuse(connection, "attach with a wrong token");
        return;
    }
    if (node.attached) return;  // a repeated attempt
    node.attached = true;
    // Host and client may attach in either order. Whichever comes second triggers the NodeUp to
    // both sides, so each pair is announced once.
    if (a.nodeId == 1) {
        for (const auto& [n, client] : m.nodes) {
            if (n == 1 || !client.attached) continue;
            SendTo(connection, wire::NodeUp{n});
            SendTo(client.connection, wire::NodeUp{1});
        }
        return;
    }
    const Node& host = m.nodes.at(1);
    if (host.attached) {
        SendTo(host.connection, wire::NodeUp{a.nodeId});
        SendTo(connection, wire::NodeUp{1});
    }
}

void RelayServer::OnData(std::uint32_t connection, const wire::Data& d,
                         engine::DatagramChannel channel) {
    auto seat = seats_.find(connection);
    if (d.fromRelay || seat == seats_.end()) {
        Refuse(connection, "bytes from a connection outside a match");
        return;
    }
    Match& m = matches_.at(seat->second.match);
    // The sender's number comes from its seat, not from the packet, where `node` names the target.
    const std::uint16_t from = seat->second.node;
    auto to = m.nodes.find(d.node);
    // A client speaks to its host only; the host to any of its clients; both attached.
    const bool allowed = m.nodes.at(from).attached && to != m.nodes.end() && to->second.attached &&
                         (from == 1) != (d.node == 1);
    // Exactly one end must be node 1: from 3 to 1 passes, while 2 to 3 and 1 to 1 are refused.
    if (!allowed) {
        Refuse(connection, "bytes for node " + std::to_string(d.node) + ", which it cannot reach");
        return;
    }
    SendTo(to->second.connection, wire::Data{true, from, d.bytes}, channel);
}

void RelayServer::Leave(std::uint32_t connection) {
    auto seat = seats_.find(connection);
    if (seat == seats_.end()) return;
    // Copied before the erase, which invalidates the iterator.
    const Seat left = seat->second;
    seats_.erase(seat);
    auto it = matches_.find(left.match);
    if (it == matches_.end()) return;
    Match& m = it->second;
    const bool wasAttached = m.nodes.at(left.node).attached;
    m.nodes.erase(left.node);
    if (left.node == 1) {
        for (const auto& [n, client] : m.nodes) {
            if (client.attached) SendTo(client.connection, wire::NodeDown{1});
            // Frees the clients' connections to create or join another match, and leaves no seat
            // pointing at the match erased below.
            seats_.erase(client.connection);
        }
        engine::Log::Info("Relay: match " + std::to_string(left.match) + " closed");
        matches_.erase(it);
        return;
    }
    const Node& host = m.nodes.at(1);
    // The host heard NodeUp only if both were attached, so NodeDown goes out under the same
    // condition.
    if (wasAttached && host.attached) SendTo(host.connection, wire::NodeDown{left.node});
}

void RelayServer::Refuse(std::uint32_t connection, const std::string& reason) {
    engine::Log::Warning("Relay: refused connection " + std::to_string(connection) + ": " + reason);
    // Only answers: the connection stays open and keeps its seat.
    SendTo(connection, wire::Refused{reason});
}

void RelayServer::SendTo(std::uint32_t connection, const wire::Message& message,
                         engine::DatagramChannel channel) {
    auto bytes = wire::Encode(message);
    // An empty encoding is not sent. `host_` needs no test, since every path here begins in Poll,
    // which returns early without one.
    if (!bytes.empty()) host_->Send(connection, channel, bytes);
}

}  // namespace matchserver
