#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace platform::firebase {
class IMessaging;
struct Message;
}  // namespace platform::firebase

// Connects the game to push messaging: it keeps the device's push token, registers it with the
// house-ads server ("/androidpush.php", every value percent-encoded), subscribes the device to
// the topics of `TOPICS`, and shows a message's notification through the phone's push plug-in
// while the game runs. The token is never written to the log. Reward pairs of the same
// messages are taken by the push-reward service.
class FCMBridge : public engine::Behaviour {
public:
    static std::vector<std::string> TOPICS;
    static bool isNotificationReceived;
    static engine::Ref<FCMBridge> instance;

    // The last push token received; empty until the first one.
    static const std::string& RegistrationId() { return registrationId_; }
    static void SetRegistrationId(const std::string& value) { registrationId_ = value; }

    void Register();
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const platform::firebase::Message& message);
    engine::Routine RegisterOnServer(std::string registrationId);
    // True once after a message has arrived.
    static bool CheckNotificationReceivedFlag();

    // The messaging service used; the game's own unless set (tests).
    static void SetMessaging(std::shared_ptr<platform::firebase::IMessaging> messaging);
    static void ResetForTests();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static platform::firebase::IMessaging* Messaging();
    static std::string registrationId_;
    static std::shared_ptr<platform::firebase::IMessaging> messaging_;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
};
