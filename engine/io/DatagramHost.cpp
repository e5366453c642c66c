#include "engine/io/DatagramHost.h"

#include <enet/enet.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::size_t kChannels = 2;

bool InitOnce() {
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] {
        ok = enet_initialize() == 0;
        if (!ok) Log::Error("DatagramHost: the datagram library did not start");
    });
    return ok;
}

}  // namespace

struct DatagramHost::Impl {
    ENetHost* host = nullptr;
    bool keepUnreliable = false;
    std::map<std::uint32_t, ENetPeer*> peers;
    std::uint32_t nextId = 1;

    std::uint32_t IdOf(ENetPeer* peer) {
        auto id = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(peer->data));
        if (id == 0) {
            id = nextId++;
            peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
            peers[id] = peer;
        }
        return id;
    }

    ~Impl() {
        if (host != nullptr) enet_host_destroy(host);
    }
};

DatagramHost::DatagramHost(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
DatagramHost::~DatagramHost() = default;

std::unique_ptr<DatagramHost> DatagramHost::Create(const DatagramHostConfig& config) {
    if (!InitOnce()) return nullptr;
    auto impl = std::make_unique<Impl>();
    ENetAddress address{};
    ENetAddress* bind = nullptr;
    if (!config.bindAddress.empty()) {
        if (enet_address_set_host(&address, config.bindAddress.c_str()) != 0) {
            Log::Error("DatagramHost: unknown address " + config.bindAddress);
            return nullptr;
        }
        address.port = config.port;
        bind = &address;
    }
    impl->host = enet_host_create(bind, config.maxPeers, kChannels, 0, 0);
    if (impl->host == nullptr) {
        Log::Error("DatagramHost: cannot open a datagram socket on " + config.bindAddress + ":" +
                   std::to_string(config.port));
        return nullptr;
    }
    if (config.maxPacketSize > 0) impl->host->maximumPacketSize = config.maxPacketSize;
    impl->keepUnreliable = config.keepUnreliable;
    if (config.receiveBuffer > 0 &&
        enet_socket_set_option(
            impl->host->socket, ENET_SOCKOPT_RCVBUF,
            static_cast<int>(std::min<std::size_t>(config.receiveBuffer, 1u << 30))) != 0)
        Log::Warning("DatagramHost: the receive buffer keeps its size");
    return std::unique_ptr<DatagramHost>(new DatagramHost(std::move(impl)));
}

std::uint16_t DatagramHost::Port() const {
    ENetAddress address{};
    if (enet_socket_get_address(impl_->host->socket, &address) != 0) return 0;
    return address.port;
}

std::uint32_t DatagramHost::Connect(const std::string& host, std::uint16_t port) {
    ENetAddress address{};
    if (enet_address_set_host(&address, host.c_str()) != 0) {
        Log::Error("DatagramHost: unknown host " + host);
        return 0;
    }
    address.port = port;
    ENetPeer* peer = enet_host_connect(impl_->host, &address, kChannels, 0);
    if (peer == nullptr) {
        Log::Error("DatagramHost: no free connection slot for " + host);
        return 0;
    }
    peer->data = nullptr;
    return impl_->IdOf(peer);
}

bool DatagramHost::Send(std::uint32_t peer, DatagramChannel channel,
                        const std::vector<std::uint8_t>& data) {
    auto it = impl_->peers.find(peer);
    if (it == impl_->peers.end()) return false;
    enet_uint32 flags = channel == DatagramChannel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(data.data(), data.size(), flags);
    if (enet_peer_send(it->second, static_cast<enet_uint8>(channel), packet) != 0) {
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

void DatagramHost::Broadcast(DatagramChannel channel, const std::vector<std::uint8_t>& data) {
    for (const auto& [id, peer] : impl_->peers) {
        if (peer->state == ENET_PEER_STATE_CONNECTED) Send(id, channel, data);
    }
}

void DatagramHost::Disconnect(std::uint32_t peer) {
    auto it = impl_->peers.find(peer);
    if (it != impl_->peers.end()) enet_peer_disconnect(it->second, 0);
}

void DatagramHost::Drop(std::uint32_t peer) {
    auto it = impl_->peers.find(peer);
    if (it == impl_->peers.end()) return;
    enet_peer_disconnect_now(it->second, 0);
    it->second->data = nullptr;
    impl_->peers.erase(it);
}

std::vector<std::uint32_t> DatagramHost::Peers() const {
    std::vector<std::uint32_t> out;
    for (const auto& [id, peer] : impl_->peers) {
        if (peer->state == ENET_PEER_STATE_CONNECTED) out.push_back(id);
    }
    return out;
}

std::vector<DatagramEvent> DatagramHost::Poll(std::uint32_t waitMs) {
    std::vector<DatagramEvent> out;
    ENetEvent event;
    int got = enet_host_service(impl_->host, &event, waitMs);
    while (got > 0) {
        DatagramEvent e;
        e.peer = impl_->IdOf(event.peer);
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                // No deceleration: the throttle stays full, and the other side is told so.
                if (impl_->keepUnreliable)
                    enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                                 ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
                e.type = DatagramEvent::Type::Connected;
                out.push_back(std::move(e));
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                e.type = DatagramEvent::Type::Disconnected;
                impl_->peers.erase(e.peer);
                event.peer->data = nullptr;
                out.push_back(std::move(e));
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                e.type = DatagramEvent::Type::Received;
                e.channel =
                    event.channelID == 0 ? DatagramChannel::Reliable : DatagramChannel::Unreliable;
                e.data.assign(event.packet->data, event.packet->data + event.packet->dataLength);
                enet_packet_destroy(event.packet);
                out.push_back(std::move(e));
                break;
            case ENET_EVENT_TYPE_NONE:
                break;
        }
        got = enet_host_check_events(impl_->host, &event);
    }
    if (got < 0) Log::Error("DatagramHost: polling the datagram socket failed");
    return out;
}

}  // namespace engine
