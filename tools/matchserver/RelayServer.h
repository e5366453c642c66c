#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/io/DatagramHost.h"
#include "platform/relay/RelayProtocol.h"

namespace matchserver {

struct RelayServerConfig {
    std::string bindAddress = "127.0.0.1";
    std::uint16_t port = 25012;  // 0: the system chooses
    std::size_t maxConnections = 64;
};

// The relay stand-in: the matchmaking service that lists, creates and joins matches, and the
// relay that carries bytes between a match's host (node 1, its creator) and its clients (the
// lowest free nodes after it, up to the match's size, at most platform::relay::kMaxNodes).
//
// Every connection is a stranger: a connection holds one node at a time; it attaches only as
// the node it was given, with that node's random token; a client sends only to its host, the
// host only to its own attached clients, and the relay names the sender itself. Anything else
// is answered with Refused and logged. A host that leaves closes its match; a client that
// leaves frees its node.
class RelayServer {
public:
    explicit RelayServer(RelayServerConfig config);
    ~RelayServer();
    bool Ok() const { return host_ != nullptr; }
    std::uint16_t Port() const;
    // Handles what arrived within `waitMs`.
    void Poll(std::uint32_t waitMs);

private:
    struct Node {
        std::uint32_t connection = 0;
        std::string token;
        bool attached = false;
    };
    struct Match {
        std::string name;
        std::uint8_t size = 0;
        std::map<std::uint16_t, Node> nodes;
    };
    struct Seat {
        std::uint64_t match = 0;
        std::uint16_t node = 0;
    };

    void Handle(std::uint32_t connection, const platform::relay::wire::Message& message);
    void OnCreate(std::uint32_t connection, const platform::relay::wire::Create& m);
    void OnJoin(std::uint32_t connection, const platform::relay::wire::Join& m);
    void OnAttach(std::uint32_t connection, const platform::relay::wire::Attach& m);
    void OnData(std::uint32_t connection, const platform::relay::wire::Data& m,
                engine::DatagramChannel channel);
    // The connection gives up its node: a host closes its match.
    void Leave(std::uint32_t connection);
    void Refuse(std::uint32_t connection, const std::string& reason);
    void SendTo(std::uint32_t connection, const platform::relay::wire::Message& message,
                engine::DatagramChannel channel = engine::DatagramChannel::Reliable);
    platform::relay::MatchInfo InfoOf(std::uint64_t match, std::uint16_t node) const;

    RelayServerConfig config_;
    std::unique_ptr<engine::DatagramHost> host_;
    std::map<std::uint64_t, Match> matches_;
    std::map<std::uint32_t, Seat> seats_;  // by connection
    std::uint64_t lastMatch_ = 0;
};

}  // namespace matchserver
