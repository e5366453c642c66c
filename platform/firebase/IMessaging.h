#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform::firebase {

struct Notification {
    std::string Title;
    std::string Body;
};

struct Message {
    std::string From;
    std::string MessageId;
    std::map<std::string, std::string> Data;
    std::optional<Notification> notification;
};

class IMessaging {
public:
    virtual ~IMessaging() = default;
    // Handlers run on the main loop; each is kept under its owner's key, and Remove takes out
    // the last one added under that key. The token is announced after the first handler is
    // set, and again whenever it changes.
    virtual void AddTokenReceived(const void* owner,
                                  std::function<void(const std::string& token)> handler) = 0;
    virtual void RemoveTokenReceived(const void* owner) = 0;
    virtual void AddMessageReceived(const void* owner,
                                    std::function<void(const Message&)> handler) = 0;
    virtual void RemoveMessageReceived(const void* owner) = 0;
    virtual void Subscribe(const std::string& topic) = 0;
    // Delivers the messages waiting in the local inbox (also done when a message handler is
    // first added). The host calls it when the app returns to the front.
    virtual void DeliverInbox() = 0;
};

}  // namespace platform::firebase
