#pragma once

#include <string>

namespace Tindrel::Networking {

// What a transport's participant record offers: its peer id inside the real-time session, the
// local-player flag and the shown name.
class INetworkPlayer {
public:
    virtual ~INetworkPlayer() = default;

    virtual bool IsOurself() const = 0;
    virtual void SetIsOurself(bool value) = 0;
    virtual const std::string& PeerId() const = 0;
    virtual void SetPeerId(const std::string& value) = 0;
    virtual const std::string& DisplayName() const = 0;
    virtual void SetDisplayName(const std::string& value) = 0;
    virtual void SetNetworkPlayer(const std::string& _peerId, bool _isOurself,
                                  const std::string& _displayName) = 0;
};

}  // namespace Tindrel::Networking
