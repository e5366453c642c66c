// libFuzzer target: the stand-ins' stores that fuzz_backend does not read. The first byte picks
// the file (the device's identifiers and pending notifications, the messaging token, the
// remote configuration's active values and override, the games service's player record, the
// social friends and referred users); the rest is its text. Each stand-in then reads and writes
// it as the game does.
#include <iterator>

#include "platform/android/LocalAndroidPlatform.h"
#include "platform/facebook/LocalFacebook.h"
#include "platform/firebase/LocalMessaging.h"
#include "platform/firebase/LocalRemoteConfig.h"
#include "platform/getsocial/LocalGetSocial.h"
#include "platform/playgames/LocalPlayGamesPlatform.h"
#include "tools/fuzz/FuzzServices.h"

namespace {

// Like the other runners here, this one discards what the calls report: a run is judged only by
// whether it ends normally, so the lambdas are empty and results are cast to void.
void Device(fuzz::Services& services) {
    platform::android::LocalAndroidPlatform device(services.context);
    device.RequestAdvertisingIdentifierAsync([](const auto&) {});
    services.Frame();
}

void Notifications(fuzz::Services& services) {
    // The list is read before and after the changes, so they are applied to whatever the input
    // left behind and the outcome is read back.
    platform::android::LocalAndroidPlatform device(services.context);
    (void)device.PendingNotifications();
    device.ScheduleNotification(3, 1'700'000'100'000, "Subject", "Message\xff");
    device.CancelNotification(3);
    device.SendNotification(1'700'000'200'000, "Subject", "Message");
    (void)device.PendingNotifications();
}

void Messaging(fuzz::Services& services) {
    platform::firebase::LocalMessaging messaging(services.context);
    (void)messaging.Token();
}

// Two rows of the table use this runner, one for each file, so a single run varies either the
// active values or the override.
void RemoteConfig(fuzz::Services& services) {
    platform::firebase::LocalRemoteConfig config(services.context);
    config.SetDefaults({{"a", std::string("x")}, {"b", true}});
    config.FetchAsync(std::chrono::seconds(0), [](const auto&) {});
    services.Frame();
    config.ActivateFetched();
    // Asks for the text form of every listed key, whatever type its value has; the defaults above
    // include a bool for that reason.
    for (const auto& key : config.Keys()) (void)config.GetValue(key).StringValue();
}

void Player(fuzz::Services& services) {
    platform::playgames::LocalPlayGamesPlatform games(services.context);
    games.InitializeInstance({});
    games.Authenticate(true, [](bool) {});
    services.Frame();
}

void Friends(fuzz::Services& services) {
    platform::facebook::LocalFacebook facebook(services.context);
    facebook.Init([] {}, [](bool) {});
    services.Frame();
    facebook.LogInWithReadPermissions({"user_friends"}, [](const auto&) {});
    services.Frame();
    facebook.API("/me/friends", platform::facebook::HttpMethod::GET, [](const auto&) {});
    services.Frame();
}

void Referred(fuzz::Services& services) {
    platform::getsocial::LocalGetSocial social(services.context);
    social.Init([] {});
    services.Frame();
    social.GetReferredUsers([](const auto&) {}, [](const auto&) {});
    services.Frame();
}

}  // namespace

// The first byte is needed to choose a store, so an empty input ends at once. An input of one byte
// is valid and stands for an empty file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    struct Store {
        const char* file;
        void (*run)(fuzz::Services&);
    };
    static const Store stores[] = {
        {"android/device.json", Device},
        {"android/pending_notifications.json", Notifications},
        {"firebase/messaging.json", Messaging},
        {"firebase/remote_config_active.json", RemoteConfig},
        {"remote_config_override.json", RemoteConfig},
        {"playgames/player.json", Player},
        {"facebook/friends.json", Friends},
        {"getsocial/referred_users.json", Referred},
    };
    // With the eight rows above, a first byte of 10 gives 10 % 8 = 2, the messaging token. Adding
    // or moving a row changes which store the existing inputs reach.
    const Store& store = stores[data[0] % std::size(stores)];
    fuzz::FreshFile(store.file, fuzz::Text(data + 1, size - 1));
    fuzz::Services services;
    store.run(services);
    return 0;
}
