/*
 * Fills, prints and compares the record of one match participant; equality and hash follow peerId
 * alone, so giving a record a new id through SetNetworkPlayer while it is a key in a hash
 * container would make it unfindable there.
 */
#include "game/net/library/NetworkPlayer.h"

#include <typeinfo>
#include <utility>

namespace Tindrel::Networking {

NetworkPlayer::NetworkPlayer(std::string globalUserId, std::string peerId, bool isOurself,
                             std::string displayName)
    : peerId(std::move(peerId)),
      isOurself(isOurself),
      globalUserId_(std::move(globalUserId)),
      displayName_(std::move(displayName)) {}

void NetworkPlayer::SetNetworkPlayer(const std::string& _peerId, bool _isOurself,
                                     const std::string& _displayName) {
    peerId = _peerId;
    isOurself = _isOurself;
    displayName_ = _displayName;
}

std::string NetworkPlayer::Print() const {
    return "GlobalUserId: " + globalUserId_ + " PeerId: " + peerId +
           ", DisplayName: " + displayName_ + ", isSelf = " + (isOurself ? "True" : "False");
}

bool NetworkPlayer::Equals(const NetworkPlayer* other) const {
    if (other == nullptr) return false;
    if (other == this) return true;
    // NetworkPlayer has virtual methods, so typeid sees the object's real class: here a derived
    // record does not equal a plain one, even with the same peerId.
    if (typeid(*other) != typeid(*this)) return false;
    return Equals(*other);
}

}  // namespace Tindrel::Networking
