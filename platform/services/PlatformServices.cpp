/*
 * Builds the set of platform services from the settings and keeps one shared set for the game.
 * Create makes a fresh, independent set on each call, while Shared fills a single slot when it
 * finds it empty and ForgetShared empties it again. The services of one set are all given the same
 * context, except the do-nothing ad network, which takes none.
 */
#include "platform/services/PlatformServices.h"

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/android/LocalAndroidPlatform.h"
#include "platform/facebook/LocalFacebook.h"
#include "platform/firebase/LocalAnalytics.h"
#include "platform/firebase/LocalFirebaseApp.h"
#include "platform/firebase/LocalMessaging.h"
#include "platform/firebase/LocalRemoteConfig.h"
#include "platform/gamesparks/LocalGameSparks.h"
#include "platform/getsocial/LocalGetSocial.h"
#include "platform/playgames/LocalPlayGamesPlatform.h"
#include "platform/purchasing/LocalPurchasing.h"

namespace platform {
namespace {

// The implementation named by "platform.<service>.impl", one of `known` (the first is the
// default); anything else is logged and gives the default.
std::string Choice(const engine::Settings& settings, const std::string& service,
                   std::initializer_list<const char*> known) {
    // `known` must hold at least one name, as its first is read unconditionally.
    std::string first = *known.begin();
    std::string value = settings.GetString("platform." + service + ".impl", first);
    for (const char* k : known) {
        // The match is exact, including case: "Local" is logged as unknown and gives "local".
        if (value == k) return value;
    }
    engine::Log::Error("Platform: unknown implementation \"" + value + "\" for " + service +
                       "; using \"" + first + "\"");
    return first;
}

}  // namespace

PlatformServices PlatformServices::Create(const ServiceContext& context) {
    const auto& s = context.settings;
    PlatformServices p;
    // With one implementation to pick from the result is not needed; the call is made so that an
    // unknown value gets logged.
    Choice(s, "android", {"local"});
    p.android = std::make_shared<android::LocalAndroidPlatform>(context);
    Choice(s, "playgames", {"local"});
    p.playGames = std::make_shared<playgames::LocalPlayGamesPlatform>(context);
    // One setting covers the four Firebase services built below.
    Choice(s, "firebase", {"local"});
    p.firebaseApp = std::make_shared<firebase::LocalFirebaseApp>(context);
    p.analytics = std::make_shared<firebase::LocalAnalytics>(context);
    p.remoteConfig = std::make_shared<firebase::LocalRemoteConfig>(context);
    p.messaging = std::make_shared<firebase::LocalMessaging>(context);
    Choice(s, "gamesparks", {"local"});
    p.gameSparks = std::make_shared<gamesparks::LocalGameSparks>(context);
    Choice(s, "facebook", {"local"});
    p.facebook = std::make_shared<facebook::LocalFacebook>(context);
    Choice(s, "getsocial", {"local"});
    p.getSocial = std::make_shared<getsocial::LocalGetSocial>(context);
    // Here the result does decide. An unknown value comes back as "local", so ads are turned off
    // only by exactly "none".
    if (Choice(s, "ads", {"local", "none"}) == "none") {
        p.ads = std::make_shared<ads::NullAdNetwork>();
    } else {
        p.ads = std::make_shared<ads::LocalAdNetwork>(context);
    }
    Choice(s, "purchasing", {"local"});
    p.purchasing = std::make_shared<purchasing::LocalPurchasing>(context);
    return p;
}

namespace {

// Returns the slot itself, not the services, so that callers can both fill and empty it.
std::unique_ptr<PlatformServices>& SharedSlot() {
    static std::unique_ptr<PlatformServices> services;
    // Built again on the next use: a player signed in to the game service, and what the
    // stand-ins keep in memory, do not outlive the run that made them.
    SALTREIGN_RESET_LOCAL_IN(Services, services, PlatformServices::ForgetShared());
    return services;
}

}  // namespace

PlatformServices& PlatformServices::Shared() {
    auto& services = SharedSlot();
    // The check and the fill take no lock, hence the main thread rule. The slot is assigned only
    // once Create has returned, so if it throws, the next call tries again.
    if (!services) services = std::make_unique<PlatformServices>(Create(ServiceContext::Default()));
    return *services;
}

void PlatformServices::ForgetShared() {
    // Does nothing when the slot is already empty. Otherwise the PlatformServices object is
    // destroyed, so a reference obtained earlier from Shared() must not be used afterwards; only
    // copied shared pointers keep their service alive.
    SharedSlot().reset();
}

}  // namespace platform
