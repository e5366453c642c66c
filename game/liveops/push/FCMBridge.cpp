/*
 * Receives push tokens and messages through callbacks registered under the bridge's address.
 * `Awake` calls `Register`; a token is then stored, sent to the server and followed by the topic
 * subscriptions, while a message ends in a shown notification and a flag that is read once. Token,
 * topics, flag and messaging service are static, so the static handlers work on them directly and
 * need the bridge object only to run the server request as its coroutine.
 */
#include "game/liveops/push/FCMBridge.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/StaticState.h"
#include "game/liveops/houseads/HouseAdComponent.h"
#include "game/liveops/houseads/HouseAdFetch.h"
#include "game/liveops/houseads/HouseAdsRequest.h"
#include "game/liveops/houseads/qv_interstitial.h"
#include "platform/android/IAndroidPlatform.h"
#include "platform/firebase/IMessaging.h"
#include "platform/services/PlatformServices.h"

decltype(FCMBridge::TOPICS) FCMBridge::TOPICS{"global"};
SALTREIGN_RESET_STATIC(FCMBridge::TOPICS, FCMBridge::ResetForTests());
decltype(FCMBridge::isNotificationReceived) FCMBridge::isNotificationReceived = false;
SALTREIGN_RESET_STATIC(FCMBridge::isNotificationReceived, FCMBridge::ResetForTests());
decltype(FCMBridge::instance) FCMBridge::instance;
SALTREIGN_RESET_STATIC(FCMBridge::instance, FCMBridge::ResetForTests());
decltype(FCMBridge::registrationId_) FCMBridge::registrationId_;
// A static member's initialiser may name the private statics, so they are registered from here.
// Both entries run the same full reset, which gives the same state however often it runs.
const bool FCMBridge::staticResets_ = [] {
    engine::StaticState::Add(&registrationId_, sizeof(registrationId_),
                             [] { FCMBridge::ResetForTests(); });
    engine::StaticState::Add(&messaging_, sizeof(messaging_), [] { FCMBridge::ResetForTests(); });
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();
decltype(FCMBridge::messaging_) FCMBridge::messaging_;

void FCMBridge::SetMessaging(std::shared_ptr<platform::firebase::IMessaging> messaging) {
    messaging_ = std::move(messaging);
}

void FCMBridge::ResetForTests() {
    TOPICS = {"global"};
    isNotificationReceived = false;
    instance = {};
    registrationId_.clear();
    messaging_.reset();
}

platform::firebase::IMessaging* FCMBridge::Messaging() {
    // Looked up on first use and then kept, so `OnDestroy` takes its listeners off the service
    // that `Register` put them on, unless `SetMessaging` changed it in between. A null result is
    // not kept: the next call looks again.
    if (!messaging_) messaging_ = platform::PlatformServices::Shared().messaging;
    return messaging_.get();
}

void FCMBridge::Awake() {
    engine::Log::Info("FCMBridge: Awaken");
    Register();
    instance = engine::Ref<FCMBridge>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
}

void FCMBridge::Register() {
    engine::Log::Info("FCMBridge: Registering Firebase callbacks !!!");
    if (auto* messaging = Messaging()) {
        messaging->AddTokenReceived(this, [](const std::string& token) { OnTokenReceived(token); });
        messaging->AddMessageReceived(
            this, [](const platform::firebase::Message& m) { OnMessageReceived(m); });
    }
}

void FCMBridge::OnDestroy() {
    // Both listeners are keyed by `this`, so they have to be removed before the object goes.
    if (auto* messaging = Messaging()) {
        messaging->RemoveMessageReceived(this);
        messaging->RemoveTokenReceived(this);
    }
    // Another bridge may have taken the slot since; its reference must stay.
    if (instance.Get() == this) instance = {};
}

void FCMBridge::OnTokenReceived(const std::string& token) {
    // The token addresses this device: the log says only that one came.
    engine::Log::Info("Received FCM Token");
    registrationId_ = token;
    // Without a live bridge only the server request is left out: the token is already kept and the
    // topics are still subscribed.
    if (auto* bridge = instance.Get()) bridge->StartCoroutine(bridge->RegisterOnServer(token));
    if (auto* messaging = Messaging())
        for (const std::string& topic : TOPICS) messaging->Subscribe(topic);
}

// Takes the token by value, since the coroutine can still be suspended at the `co_await` when the
// caller's string is gone. The reply is awaited but not read.
engine::Routine FCMBridge::RegisterOnServer(std::string registrationId) {
    const std::string url =
        Quorvale::HouseAds::BuildRequest(qv_interstitial::houseadslink, "/androidpush.php",
                                         {{"savedevicecode", registrationId},
                                          {"bid", qv_interstitial::GBundleId},
                                          {"deviceid", qv_interstitial::UniqueIdentifier}});
    engine::Log::Info(">>>>>>>> FCMBridge: Register On Server");
    std::optional<std::string> reply;
    co_await Quorvale::HouseAds::FetchReply(url, &reply);
}

void FCMBridge::OnMessageReceived(const platform::firebase::Message& message) {
    engine::Log::Info("FCMBridge: Message callback received !!");
    // Needs text in both title and body. A message that lacks either one shows nothing but still
    // raises the flag below.
    if (message.notification && !message.notification->Title.empty() &&
        !message.notification->Body.empty()) {
        Quorvale::HouseAds::HouseAdComponent::Platform().ShowPushNotification(
            message.notification->Title, message.notification->Body);
    }
    isNotificationReceived = true;
}

// Reading clears the flag and messages are not counted: three messages before one call give true
// once, then false.
bool FCMBridge::CheckNotificationReceivedFlag() {
    if (!isNotificationReceived) return false;
    isNotificationReceived = false;
    return true;
}
