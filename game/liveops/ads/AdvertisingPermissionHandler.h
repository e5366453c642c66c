#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Quorvale::Ads {

// The consent screen of a start scene: accepting records the consent on this device
// ("AdvertisingPermissionHandled" = 1) and moves on to the scene with build index 1; every
// later start moves on at once.
class AdvertisingPermissionHandler : public engine::Behaviour {
public:
    static constexpr const char* kPreference = "AdvertisingPermissionHandled";

    engine::Ref<engine::GameObject> BlackScreen;

    void Awake() override;
    void Continue();
    void LoadNextScene();
};

// The one-time notice that the game shows adverts, once per profile ("AdsMessage" in the save
// store), never to an ad-free player.
class AdsEnabledPopup : public engine::Behaviour {
public:
    std::string PopupName;

    void Start() override;
};

}  // namespace Quorvale::Ads
