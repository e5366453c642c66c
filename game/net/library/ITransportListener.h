#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/net/library/AuthType.h"

namespace platform::gamesparks {
// A structured packet of the backend's real-time service (op code, sender, keyed data), as the
// backend transport hands it on (platform/gamesparks/RTPacket.h).
class RTPacket;
}  // namespace platform::gamesparks

namespace Tindrel::Networking {

class NetworkPlayer;
class NetworkReader;

// How a transport reports back to the match handler, which implements this. Every callback
// arrives on the main loop. A listener overrides what it hears; the others do nothing.
class ITransportListener {
public:
    virtual ~ITransportListener() = default;

    // Progress of setting up a room (no transport reports it).
    virtual void OnRoomSetupProgress(float percent) {}
    // True: the real-time room is ready (the participants already present are reported first).
    // False: matchmaking found no match.
    virtual void OnRoomConnected(bool success) {}
    // The local player has left the room.
    virtual void OnLeftRoom() {}
    // A participant has left (no transport reports it).
    virtual void OnParticipantLeft(const std::shared_ptr<NetworkPlayer>& participant) {}
    // After a peer connected: the peer ids of everyone now connected.
    virtual void OnPeersConnected(const std::vector<std::string>& participantIds) {}
    // After a peer left: the peer ids of everyone still connected.
    virtual void OnPeersDisconnected(const std::vector<std::string>& participantIds) {}
    virtual void OnPeerConnected(const std::string& peerID) {}
    // One peer left, by id; then the same peer as its record (empty when it was not known).
    // A leaving peer is reported as OnPeerDisconnected(id), OnPeerDisconnected(player),
    // OnPeersDisconnected; a joining one as OnPeerConnected, then OnPeersConnected.
    virtual void OnPeerDisconnected(const std::string& peerID) {}
    virtual void OnPeerDisconnected(const std::shared_ptr<NetworkPlayer>& player) {}
    // A peer message from the peer `senderId`, the reader at the message's first byte. The
    // reader is valid during the call only.
    virtual void OnRealTimeMessageReceived(bool isReliable, const std::string& senderId,
                                           NetworkReader& data) {}
    // A server message, as a packet of the backend's real-time service.
    virtual void OnRealTimeMessageReceived(bool isReliable, const std::string& senderId,
                                           const platform::gamesparks::RTPacket& data) {}
    virtual void OnGlobalChatMessageReceived(const std::string& sender,
                                             const std::string& message) {}
    virtual void OnClanChatMessageReceived(const std::string& sender, const std::string& message) {}
    // A friend invites the player to a match; `name` is who invites.
    virtual void OnInvitation(const std::string& name) {}
    // The result of a sign-in.
    virtual void OnAuthenticated(AuthType type, bool isSuccess) {}
    // The service has become available.
    virtual void OnNetworkAvailable() {}
    // The backend reports an earned achievement.
    virtual void OnAchievementUnlocked(const std::string& achievementId, const std::string& title,
                                       const std::string& message) {}
};

}  // namespace Tindrel::Networking
