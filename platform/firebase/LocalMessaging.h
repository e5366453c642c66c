#pragma once

#include "engine/core/Event.h"
#include "platform/common/ServiceContext.h"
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
    void AddTokenReceived(const void* owner,
                          std::function<void(const std::string&)> handler) override;
    void RemoveTokenReceived(const void* owner) override;
    void AddMessageReceived(const void* owner,
                            std::function<void(const Message&)> handler) override;
    void RemoveMessageReceived(const void* owner) override;
    void Subscribe(const std::string& topic) override;
    void DeliverInbox() override;

    std::string Token();

private:
    ServiceContext context_;
    engine::Event<const std::string&> tokenReceived_;
    engine::Event<const Message&> messageReceived_;
    bool tokenAnnounced_ = false;
    bool inboxRead_ = false;
};

}  // namespace platform::firebase
