#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "game/net/library/INetworkPlayer.h"

namespace Tindrel::Networking {

// One participant of a real-time match. Records are shared (std::shared_ptr): the transport
// owns them, and the match handler, the object registry and the game hold the same objects.
// Two records are equal when their peer ids are equal, whatever their names; an unset peer id
// is the empty text, so two unset ids are equal.
class NetworkPlayer : public INetworkPlayer {
public:
    NetworkPlayer() = default;
    NetworkPlayer(std::string globalUserId, std::string peerId, bool isOurself,
                  std::string displayName);

    bool IsOurself() const override { return isOurself; }
    void SetIsOurself(bool value) override { isOurself = value; }
    const std::string& PeerId() const override { return peerId; }
    void SetPeerId(const std::string& value) override { peerId = value; }
    const std::string& DisplayName() const override { return displayName_; }
    void SetDisplayName(const std::string& value) override { displayName_ = value; }
    // Sets peer id, local flag and name; the backend id stays.
    void SetNetworkPlayer(const std::string& _peerId, bool _isOurself,
                          const std::string& _displayName) override;

    const std::string& GlobalUserId() const { return globalUserId_; }
    void SetGlobalUserId(const std::string& value) { globalUserId_ = value; }

    // "GlobalUserId: <id> PeerId: <peer>, DisplayName: <name>, isSelf = True|False".
    std::string Print() const;

    // Equal peer ids.
    bool Equals(const NetworkPlayer& other) const { return peerId == other.peerId; }
    // Comparison with any record: true for the same object, false for none or for a record of
    // another class (a transport's own player kind), otherwise by peer id.
    bool Equals(const NetworkPlayer* other) const;
    bool operator==(const NetworkPlayer& other) const { return Equals(other); }
    std::size_t GetHashCode() const { return std::hash<std::string>{}(peerId); }

    // The participant's id inside the real-time session: for the backend's sessions the peer
    // number in decimal ("1", "2", ...).
    std::string peerId;
    // True for the local player's own record.
    bool isOurself = false;

private:
    std::string globalUserId_;  // the player's backend account id
    std::string displayName_;   // the name shown to other players
};

}  // namespace Tindrel::Networking

template <>
struct std::hash<Tindrel::Networking::NetworkPlayer> {
    std::size_t operator()(const Tindrel::Networking::NetworkPlayer& player) const {
        return player.GetHashCode();
    }
};
