#pragma once

#include <functional>
#include <string>

#include "platform/gamesparks/GSRequest.h"
#include "platform/gamesparks/IRTSession.h"

namespace platform::gamesparks {

class IGameSparks {
public:
    virtual ~IGameSparks() = default;
    // Availability reports (true once the backend can take requests), on the main loop; the
    // current state is reported right after a listener is added. Listeners are kept under
    // their owner's key; Remove takes out the last one added under that key.
    virtual void AddAvailabilityListener(const void* owner, std::function<void(bool)> listener) = 0;
    virtual void RemoveAvailabilityListener(const void* owner) = 0;
    virtual bool Available() const = 0;
    // Sends a request; `reply` is called once on the main loop, with errors or without.
    virtual void Send(const GSRequest& request, std::function<void(const GSResponse&)> reply) = 0;
    // Pushed messages by kind ("ScriptMessage", "AchievementEarnedMessage"...), main loop.
    virtual int AddMessageListener(const std::string& kind,
                                   std::function<void(const GSData&)> listener) = 0;
    virtual void RemoveMessageListener(int id) = 0;
    virtual std::string DeviceID() const = 0;
    // The real-time client of the matches this backend finds; none when it plays no matches.
    virtual IRTSession* RealtimeSession() { return nullptr; }
};

}  // namespace platform::gamesparks
