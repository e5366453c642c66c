#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The two channels of a datagram connection.
enum class DatagramChannel : std::uint8_t { Reliable = 0, Unreliable = 1 };

struct DatagramEvent {
    enum class Type : std::uint8_t { Connected, Disconnected, Received };
    Type type = Type::Received;
    std::uint32_t peer = 0;  // this host's id of the peer
    DatagramChannel channel = DatagramChannel::Reliable;
    std::vector<std::uint8_t> data;
};

struct DatagramHostConfig {
    // Address to listen on; empty for a host that only connects out. Port 0 lets the system
    // choose (read it back with Port()).
    std::string bindAddress{};
    std::uint16_t port = 0;
    std::size_t maxPeers = 4;
    // The largest packet a peer may send, reassembled; a larger one is dropped unread as its
    // first fragment comes. 0: the transport's own limit (32 MiB).
    std::size_t maxPacketSize = 0;
    // Whether unreliable packets always go out: the transport otherwise drops a share of them
    // while the round trip grows, which on this machine's loopback follows the processor's load
    // rather than a congested network. Set on either side, it holds for both of a connection.
    bool keepUnreliable = false;
    // The socket's receive buffer in bytes (0: the transport's own, 256 KiB), as far as the
    // system allows: a busy host needs room for what arrives while it is not scheduled.
    std::size_t receiveBuffer = 0;
};

// A datagram endpoint with a reliable, ordered channel and an unreliable, sequenced one (ENet).
// Not thread-safe: the frame loop calls Poll() once per frame and handles what it returns.
class DatagramHost {
public:
    // Nothing (with a logged reason) when the host cannot be created or bound.
    static std::unique_ptr<DatagramHost> Create(const DatagramHostConfig& config);
    ~DatagramHost();
    DatagramHost(const DatagramHost&) = delete;
    DatagramHost& operator=(const DatagramHost&) = delete;

    std::uint16_t Port() const;
    // Starts a connection; a Connected event follows when it is up, Disconnected when it fails
    // (ENet gives up after its own time-out). Returns the peer id, or 0 when it cannot start.
    std::uint32_t Connect(const std::string& host, std::uint16_t port);
    bool Send(std::uint32_t peer, DatagramChannel channel, const std::vector<std::uint8_t>& data);
    void Broadcast(DatagramChannel channel, const std::vector<std::uint8_t>& data);
    void Disconnect(std::uint32_t peer);
    // Ends the connection at once: its slot is free now, and no Disconnected event follows.
    void Drop(std::uint32_t peer);
    std::vector<std::uint32_t> Peers() const;
    // Sends what is queued and returns what arrived, waiting at most `waitMs` (0: never waits).
    std::vector<DatagramEvent> Poll(std::uint32_t waitMs = 0);

private:
    struct Impl;
    explicit DatagramHost(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
