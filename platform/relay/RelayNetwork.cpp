/*
 * Turns one datagram link to a relay into matchmaking requests and a host with numbered
 * connections. Outgoing messages pass through Post, which opens the link on demand and holds
 * packets in outbox_ until it is up. Incoming ones arrive in Pump, and Handle either answers the
 * oldest waiting request of that kind or queues a NetEvent for Receive. connections_ records the
 * members that are up, and both Send and received data are checked against it. Channels must exist
 * before AddHost, and Pump must keep running for the link to come up.
 */
#include "platform/relay/RelayNetwork.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace platform::relay {

RelayNetwork::RelayNetwork(std::string host, std::uint16_t port)
    : host_(std::move(host)), port_(port) {}

RelayNetwork::~RelayNetwork() {
    if (datagrams_ && relay_ != 0) {
        datagrams_->Disconnect(relay_);
        // The events of this last poll are discarded, so requests still waiting for an answer are
        // not called back during destruction.
        datagrams_->Poll(0);
    }
}

// True means a connection has been started, not that it is up; up_ turns true only when Pump sees
// Connected. After a loss relay_ is 0, so the next call reconnects using the same datagram host.
bool RelayNetwork::EnsureLink() {
    if (datagrams_ && relay_ != 0) return true;
    if (!datagrams_) datagrams_ = engine::DatagramHost::Create({});
    if (!datagrams_) return false;
    relay_ = datagrams_->Connect(host_, port_);
    up_ = false;
    if (relay_ == 0) {
        engine::Log::Warning("Relay: the relay at " + host_ + ":" + std::to_string(port_) +
                             " cannot be reached");
        return false;
    }
    return true;
}

bool RelayNetwork::Post(const wire::Message& message, engine::DatagramChannel channel) {
    auto bytes = wire::Encode(message);
    // An empty encoding marks a message over its limits. It is refused before EnsureLink, so it
    // does not open a link.
    if (bytes.empty()) {
        engine::Log::Warning("Relay: a request to the relay is over its limits");
        return false;
    }
    if (!EnsureLink()) return false;
    if (up_) {
        datagrams_->Send(relay_, channel, bytes);
    } else {
        // Packets wait here in call order, and Pump sends them in that order once the relay
        // connects.
        outbox_.emplace_back(std::move(bytes), channel);
    }
    return true;
}

void RelayNetwork::ListMatches(int page, int pageSize, MatchList answer) {
    // Clamped before narrowing, so large values do not wrap: page 70000 becomes 65535 rather than
    // 4464, and a negative page becomes 0.
    const wire::List list{static_cast<std::uint16_t>(std::clamp(page, 0, 0xFFFF)),
                          static_cast<std::uint8_t>(std::clamp<int>(pageSize, 0, kMaxListed))};
    if (!Post(list)) {
        // When the request cannot be posted, the answer runs inside this call, before ListMatches
        // returns; CreateMatch and JoinMatch do the same.
        if (answer) answer(false, {});
        return;
    }
    // Replies are matched to requests by order alone, so an entry is added only after Post
    // accepted the message. An extra or missing entry would shift each later answer to the wrong
    // caller.
    listing_.push_back(std::move(answer));
}

void RelayNetwork::CreateMatch(const std::string& name, int size, MatchAnswer answer) {
    if (!Post(wire::Create{name, static_cast<std::uint8_t>(std::clamp(size, 0, 255))})) {
        if (answer) answer(false, "the relay cannot be reached", {});
        return;
    }
    creating_.push_back(std::move(answer));
}

void RelayNetwork::JoinMatch(std::uint64_t networkId, MatchAnswer answer) {
    if (!Post(wire::Join{networkId})) {
        if (answer) answer(false, "the relay cannot be reached", {});
        return;
    }
    joining_.push_back(std::move(answer));
}

int RelayNetwork::AddChannel(bool reliable) {
    channels_.push_back(reliable);
    // The id is the position in channels_: the first channel added is 0, the second 1.
    return static_cast<int>(channels_.size()) - 1;
}

int RelayNetwork::AddHost(int maxConnections, int port) {
    // The host reaches the members through the relay alone: it listens on no port here.
    if (maxConnections <= 0 || channels_.empty() || !EnsureLink()) return -1;
    // Members and events of an earlier host are dropped, but relayEvents_ is kept, so a Connect
    // that arrived during matchmaking can still be read by the new host.
    connections_.clear();
    events_.clear();
    // Ids count up and are not reused, so calls with the id of a closed host fail the hostId_
    // comparison.
    hostId_ = ++lastHostId_;
    return hostId_;
}

void RelayNetwork::ConnectAsNetworkHost(int hostId, const MatchInfo& match) {
    if (hostId != hostId_ || hostId < 0) return;
    Post(wire::Attach{match.networkId, match.nodeId, match.accessToken});
}

int RelayNetwork::ConnectToNetworkPeer(int hostId, const MatchInfo& match) {
    // Unlike the matchmaking requests, this is not queued while the link is coming up. It returns
    // 0, but EnsureLink has started the connection, so a later call can succeed after Pump has
    // seen it.
    if (hostId != hostId_ || hostId < 0 || !EnsureLink() || !up_) return 0;
    if (!Post(wire::Attach{match.networkId, match.nodeId, match.accessToken})) return 0;
    return 1;  // the server is the match's first node
}

void RelayNetwork::Pump() {
    if (!datagrams_) return;
    for (auto& event : datagrams_->Poll(0)) {
        // Skips events of an earlier link; after LostRelay sets relay_ to 0, whatever is left in
        // this batch from the old peer is ignored as well.
        if (event.peer != relay_) continue;
        switch (event.type) {
            case engine::DatagramEvent::Type::Connected:
                up_ = true;
                relayEvents_.push_back(RelayEventType::Connect);
                for (auto& [bytes, channel] : outbox_) datagrams_->Send(relay_, channel, bytes);
                outbox_.clear();
                break;
            case engine::DatagramEvent::Type::Disconnected:
                LostRelay();
                break;
            case engine::DatagramEvent::Type::Received:
                if (auto message = wire::Decode(event.data)) {
                    Handle(*message, event.channel);
                } else {
                    engine::Log::Warning(
                        "Relay: dropped a packet from the relay that does not "
                        "decode (" +
                        std::to_string(event.data.size()) + " bytes)");
                    // The host learns of the unreadable packet as a Data event with connection id
                    // 0 and no bytes, so a reader must check `error` before using the rest.
                    if (hostId_ >= 0) {
                        NetEvent bad;
                        bad.type = NetEvent::Type::Data;
                        bad.error = NetworkError::BadMessage;
                        events_.push_back(std::move(bad));
                    }
                }
                break;
        }
    }
}

void RelayNetwork::LostRelay() {
    engine::Log::Warning("Relay: lost the relay at " + host_ + ":" + std::to_string(port_));
    up_ = false;
    relay_ = 0;
    outbox_.clear();
    relayEvents_.push_back(RelayEventType::Disconnect);
    // Each member gets its own Disconnect event, since the relay can no longer send NodeDown for
    // them.
    for (int connection : connections_) {
        NetEvent down;
        down.type = NetEvent::Type::Disconnect;
        down.connectionId = connection;
        events_.push_back(std::move(down));
    }
    connections_.clear();
    // The queues are moved out before any callback runs: an answer may start a new request at
    // once, which then goes into the emptied queue instead of the one being walked and failed.
    auto listing = std::move(listing_);
    auto creating = std::move(creating_);
    auto joining = std::move(joining_);
    for (auto& answer : listing) {
        if (answer) answer(false, {});
    }
    for (auto& answer : creating) {
        if (answer) answer(false, "lost the relay", {});
    }
    for (auto& answer : joining) {
        if (answer) answer(false, "lost the relay", {});
    }
}

void RelayNetwork::Handle(const wire::Message& message, engine::DatagramChannel channel) {
    if (auto* m = std::get_if<wire::Matches>(&message)) {
        if (listing_.empty()) {
            engine::Log::Warning("Relay: a match list nobody asked for");
            return;
        }
        // Taken off the queue before the call, so a callback that sends another request does not
        // disturb the order.
        auto answer = std::move(listing_.front());
        listing_.pop_front();
        if (answer) answer(true, m->list);
    } else if (auto* a = std::get_if<wire::Answer>(&message)) {
        auto& queue = a->created ? creating_ : joining_;
        if (queue.empty()) {
            engine::Log::Warning("Relay: a match answer nobody asked for");
            return;
        }
        auto answer = std::move(queue.front());
        queue.pop_front();
        if (answer) answer(a->ok, a->info, a->match);
    } else if (auto* up = std::get_if<wire::NodeUp>(&message)) {
        // Node 0 is never a connection; DisconnectNetworkHost uses that number in Drop for the
        // host itself.
        if (hostId_ < 0 || up->node == 0 || up->node > kMaxNodes) return;
        // A repeated NodeUp is ignored, so a member gives one Connect event until it goes down.
        if (!connections_.insert(up->node).second) return;
        NetEvent e;
        e.type = NetEvent::Type::Connect;
        e.connectionId = up->node;
        events_.push_back(std::move(e));
    } else if (auto* down = std::get_if<wire::NodeDown>(&message)) {
        // Also quiet after a local Disconnect, which has already removed the node: the relay's
        // later NodeDown gives no second event.
        if (connections_.erase(down->node) == 0) return;
        NetEvent e;
        e.type = NetEvent::Type::Disconnect;
        e.connectionId = down->node;
        events_.push_back(std::move(e));
    } else if (auto* data = std::get_if<wire::Data>(&message)) {
        if (!data->fromRelay || !connections_.contains(data->node)) {
            engine::Log::Warning("Relay: dropped bytes from node " + std::to_string(data->node) +
                                 ", which is not connected");
            return;
        }
        NetEvent e;
        e.type = NetEvent::Type::Data;
        e.connectionId = data->node;
        // The channel of the same reliability as the one it came on.
        const bool reliable = channel == engine::DatagramChannel::Reliable;
        // Takes the first channel with matching reliability: with channels {reliable, unreliable},
        // an unreliable packet is reported on channel 1. If none matches, channelId stays 0.
        for (std::size_t i = 0; i < channels_.size(); ++i) {
            if (channels_[i] == reliable) {
                e.channelId = static_cast<int>(i);
                break;
            }
        }
        e.data = data->bytes;
        events_.push_back(std::move(e));
    } else if (auto* refused = std::get_if<wire::Refused>(&message)) {
        engine::Log::Warning("Relay: the relay refused a request: " + refused->reason);
    } else {
        engine::Log::Warning("Relay: dropped a packet meant for the relay");
    }
}

RelayEventType RelayNetwork::ReceiveRelayEvent(int hostId) {
    if (hostId != hostId_ || relayEvents_.empty()) return RelayEventType::Nothing;
    const RelayEventType e = relayEvents_.front();
    relayEvents_.pop_front();
    return e;
}

NetEvent RelayNetwork::Receive(int hostId) {
    if (hostId != hostId_ || events_.empty()) return {};
    NetEvent e = std::move(events_.front());
    events_.pop_front();
    return e;
}

NetworkError RelayNetwork::Send(int hostId, int connectionId, int channelId,
                                std::span<const std::uint8_t> data) {
    // Checks run from host to channel to connection to size, and the first that fails decides the
    // code. The connection check also keeps the id within the range of the 16-bit cast below,
    // because connections_ holds only accepted node numbers.
    if (hostId != hostId_ || hostId < 0) return NetworkError::WrongHost;
    if (channelId < 0 || channelId >= static_cast<int>(channels_.size())) {
        return NetworkError::WrongChannel;
    }
    if (!connections_.contains(connectionId)) return NetworkError::WrongConnection;
    if (data.size() > kMaxPayload) return NetworkError::MessageToLong;
    wire::Data out{false, static_cast<std::uint16_t>(connectionId), {data.begin(), data.end()}};
    const auto channel = channels_[static_cast<std::size_t>(channelId)]
                             ? engine::DatagramChannel::Reliable
                             : engine::DatagramChannel::Unreliable;
    // Ok means the packet was handed to the link or queued, not that the member received it.
    return Post(out, channel) ? NetworkError::Ok : NetworkError::NoResources;
}

NetworkError RelayNetwork::Disconnect(int hostId, int connectionId) {
    if (hostId != hostId_ || hostId < 0) return NetworkError::WrongHost;
    // Removed at once and without a Disconnect event, as the caller already knows; data still
    // arriving from that node is dropped in Handle.
    if (connections_.erase(connectionId) == 0) return NetworkError::WrongConnection;
    Post(wire::Drop{static_cast<std::uint16_t>(connectionId)});
    return NetworkError::Ok;
}

NetworkError RelayNetwork::DisconnectNetworkHost(int hostId) {
    if (hostId != hostId_ || hostId < 0) return NetworkError::WrongHost;
    Post(wire::Drop{0});
    // Only the host ends: the relay link, the channels and waiting match requests stay, so another
    // AddHost can follow. Events not yet read are lost.
    connections_.clear();
    events_.clear();
    hostId_ = -1;
    return NetworkError::Ok;
}

}  // namespace platform::relay
