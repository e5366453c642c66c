#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/gamesparks/GSData.h"
#include "platform/gamesparks/RTPacket.h"

namespace platform::gamesparks {

// The backend's real-time client: one session at a time, set up from a "MatchFoundMessage".
// Every handler runs on the main loop.
class IRTSession {
public:
    struct Handlers {
        std::function<void(int peerId)> onPlayerConnect;
        std::function<void(int peerId)> onPlayerDisconnect;
        std::function<void(bool ready)> onReady;
        std::function<void(const RTPacket&)> onPacket;
    };

    // Send results.
    static constexpr int kOk = 0;
    static constexpr int kNotConnected = -1;
    static constexpr int kRefused = -2;  // over a limit of the session

    virtual ~IRTSession() = default;
    // Takes the session's access from the match-found message; false (logged) when it carries
    // none or names another match than the one found.
    virtual bool Configure(const GSData& matchFound, Handlers handlers) = 0;
    // Joins the configured session; onReady follows.
    virtual void Connect() = 0;
    // Leaves the session; no handler runs afterwards.
    virtual void Disconnect() = 0;
    // The other peers in the session, in the order they came.
    virtual std::vector<int> ActivePeers() const = 0;
    // Bytes or keyed values under an op code to the target peers (empty: every other peer;
    // peer 0 is the match server).
    virtual int SendBytes(int opCode, DeliveryIntent intent, std::span<const std::uint8_t> bytes,
                          const std::vector<int>& targets) = 0;
    virtual int SendData(int opCode, DeliveryIntent intent, const RTData& data,
                         const std::vector<int>& targets) = 0;
};

}  // namespace platform::gamesparks
