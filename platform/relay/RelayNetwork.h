#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/DatagramHost.h"
#include "platform/relay/IRelayNetwork.h"

namespace platform::relay {

// The relay layer over one datagram connection to the relay stand-in (the match server program
// in its relay mode). The connection is made on the first request; what is asked before it is
// up waits for it. Connection ids are the members' nodes. What the relay sends is outside
// input: a packet that does not decode is logged and, while a host exists, handed on as an
// errored event; bytes from a member that is not up are dropped.
class RelayNetwork : public IRelayNetwork {
public:
    RelayNetwork(std::string host, std::uint16_t port);
    ~RelayNetwork() override;

    void ListMatches(int page, int pageSize, MatchList answer) override;
    void CreateMatch(const std::string& name, int size, MatchAnswer answer) override;
    void JoinMatch(std::uint64_t networkId, MatchAnswer answer) override;
    int AddChannel(bool reliable) override;
    int AddHost(int maxConnections, int port) override;
    void ConnectAsNetworkHost(int hostId, const MatchInfo& match) override;
    int ConnectToNetworkPeer(int hostId, const MatchInfo& match) override;
    void Pump() override;
    RelayEventType ReceiveRelayEvent(int hostId) override;
    NetEvent Receive(int hostId) override;
    NetworkError Send(int hostId, int connectionId, int channelId,
                      std::span<const std::uint8_t> data) override;
    NetworkError Disconnect(int hostId, int connectionId) override;
    NetworkError DisconnectNetworkHost(int hostId) override;

private:
    bool EnsureLink();
    bool Post(const wire::Message& message,
              engine::DatagramChannel channel = engine::DatagramChannel::Reliable);
    void Handle(const wire::Message& message, engine::DatagramChannel channel);
    void LostRelay();

    std::string host_;
    std::uint16_t port_;
    std::unique_ptr<engine::DatagramHost> datagrams_;
    std::uint32_t relay_ = 0;
    bool up_ = false;
    std::vector<std::pair<std::vector<std::uint8_t>, engine::DatagramChannel>> outbox_;
    std::deque<MatchList> listing_;
    std::deque<MatchAnswer> creating_, joining_;
    std::deque<RelayEventType> relayEvents_;
    std::deque<NetEvent> events_;
    std::vector<bool> channels_;  // reliable or not, by channel id
    int hostId_ = -1;
    int lastHostId_ = 0;
    std::set<int> connections_;  // the members that are up
};

}  // namespace platform::relay
