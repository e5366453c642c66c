#pragma once

#include "platform/common/ServiceContext.h"
#include "platform/common/Signal.h"
#include "platform/firebase/IMessaging.h"

namespace platform::firebase {

// The push token is "platform.firebase.messaging_token", or one made for this install and
// kept in <data>/firebase/messaging.json with the subscribed topics. Messages come from the
// local inbox <data>/firebase/inbox.json: an array of {"from", "id", "data": {text: text},
// "notification": {"title", "body"}}; delivered messages are taken out of the file. Entries
// that are not objects are logged and dropped. Script: "firebase.Token" (never = no token).
class LocalMessaging : public IMessaging {
public:
    explicit LocalMessaging(ServiceContext context) : context_(std::move(context)) {}
    int AddTokenReceived(std::function<void(const std::string&)> handler) override;
    void RemoveTokenReceived(int id) override;
    int AddMessageReceived(std::function<void(const Message&)> handler) override;
    void RemoveMessageReceived(int id) override;
    void Subscribe(const std::string& topic) override;
    void DeliverInbox() override;

    std::string Token();

private:
    ServiceContext context_;
    Signal<const std::string&> tokenReceived_;
    Signal<const Message&> messageReceived_;
    bool tokenAnnounced_ = false;
    bool inboxRead_ = false;
};

}  // namespace platform::firebase
