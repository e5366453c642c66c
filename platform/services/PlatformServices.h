#pragma once

// Namespace platform: the set of services the game runs with, each chosen by its setting
// "platform.<service>.impl". "local" (the default) is the stand-in on this machine; the ads
// service also knows "none" (the do-nothing network). An unknown value is logged and the
// stand-in is used. A real adapter joins as one more value here.

#include <memory>

#include "platform/ads/IAdNetwork.h"
#include "platform/android/IAndroidPlatform.h"
#include "platform/common/ServiceContext.h"
#include "platform/facebook/IFacebook.h"
#include "platform/firebase/IAnalytics.h"
#include "platform/firebase/IFirebaseApp.h"
#include "platform/firebase/IMessaging.h"
#include "platform/firebase/IRemoteConfig.h"
#include "platform/gamesparks/IGameSparks.h"
#include "platform/getsocial/IGetSocial.h"
#include "platform/playgames/IPlayGamesPlatform.h"
#include "platform/purchasing/IPurchasing.h"

namespace platform {

struct PlatformServices {
    std::shared_ptr<android::IAndroidPlatform> android;
    std::shared_ptr<playgames::IPlayGamesPlatform> playGames;
    std::shared_ptr<firebase::IFirebaseApp> firebaseApp;
    std::shared_ptr<firebase::IAnalytics> analytics;
    std::shared_ptr<firebase::IRemoteConfig> remoteConfig;
    std::shared_ptr<firebase::IMessaging> messaging;
    std::shared_ptr<gamesparks::IGameSparks> gameSparks;
    std::shared_ptr<facebook::IFacebook> facebook;
    std::shared_ptr<getsocial::IGetSocial> getSocial;
    std::shared_ptr<ads::IAdNetwork> ads;
    std::shared_ptr<purchasing::IPurchasing> purchasing;

    // Builds every service from `context.settings`.
    static PlatformServices Create(const ServiceContext& context);
    // The game's services, built on first use from ServiceContext::Default(). Main thread.
    static PlatformServices& Shared();
    // Drops the game's services (whoever still holds one keeps it): the next Shared() builds
    // them again from the settings of that moment. For a forked test process that moves to
    // its own data folder.
    static void ForgetShared();
};

}  // namespace platform
