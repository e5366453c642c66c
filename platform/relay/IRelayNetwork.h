#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/relay/RelayProtocol.h"

namespace platform::relay {

// The layer's result codes.
enum class NetworkError : int {
    Ok = 0,
    WrongHost = 1,
    WrongConnection = 2,
    WrongChannel = 3,
    NoResources = 4,
    BadMessage = 5,
    Timeout = 6,
    MessageToLong = 7,
    WrongOperation = 8,
};

enum class RelayEventType { Nothing, Connect, Disconnect };

// One event of a host: a member of the match came up or went (its connection id is its node),
// or bytes arrived from it. `error` other than Ok marks an event that did not arrive intact.
struct NetEvent {
    enum class Type { Nothing, Data, Connect, Disconnect };
    Type type = Type::Nothing;
    int connectionId = 0;
    int channelId = 0;
    std::vector<std::uint8_t> data;
    NetworkError error = NetworkError::Ok;
};

// The low-level datagram layer with its matchmaking service and relay: a game process finds,
// creates or joins a match, sets up one host and reaches the other members through the relay.
// The match's creator is its server: its connections are the clients; a client's one
// connection is the server. Answers come while Pump runs (the frame loop calls it).
class IRelayNetwork {
public:
    virtual ~IRelayNetwork() = default;

    using MatchList = std::function<void(bool success, const std::vector<MatchDesc>& matches)>;
    using MatchAnswer =
        std::function<void(bool success, const std::string& info, const MatchInfo& match)>;

    // Matchmaking.
    virtual void ListMatches(int page, int pageSize, MatchList answer) = 0;
    virtual void CreateMatch(const std::string& name, int size, MatchAnswer answer) = 0;
    virtual void JoinMatch(std::uint64_t networkId, MatchAnswer answer) = 0;

    // The host: its channels (reliable first, unreliable second), then the host itself; the
    // host id, or -1.
    virtual int AddChannel(bool reliable) = 0;
    virtual int AddHost(int maxConnections, int port) = 0;
    // The server's host reaches the relay as the match's host.
    virtual void ConnectAsNetworkHost(int hostId, const MatchInfo& match) = 0;
    // A client's host asks the relay for its connection to the server: the connection id, or 0
    // when the relay cannot be asked now.
    virtual int ConnectToNetworkPeer(int hostId, const MatchInfo& match) = 0;

    // Handles what the relay sent; called once per frame.
    virtual void Pump() = 0;
    // The relay's own state changes, then the member events, one per call.
    virtual RelayEventType ReceiveRelayEvent(int hostId) = 0;
    virtual NetEvent Receive(int hostId) = 0;

    virtual NetworkError Send(int hostId, int connectionId, int channelId,
                              std::span<const std::uint8_t> data) = 0;
    virtual NetworkError Disconnect(int hostId, int connectionId) = 0;
    virtual NetworkError DisconnectNetworkHost(int hostId) = 0;
};

}  // namespace platform::relay
