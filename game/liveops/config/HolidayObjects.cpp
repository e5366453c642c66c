/*
 * Ties scene objects to one remote switch: enabling subscribes Fetch, disabling unsubscribes it,
 * and each run sets the references that still resolve active or inactive.
 */
#include "game/liveops/config/HolidayObjects.h"

#include "game/liveops/config/RemoteConfig.h"

namespace Quorvale::RemoteConfig {

void HolidayObjects::OnEnable() {
    RemoteConfig::AddFetch(this, &HolidayObjects::Fetch);
}

void HolidayObjects::OnDisable() {
    RemoteConfig::RemoveFetch(this, &HolidayObjects::Fetch);
}

void HolidayObjects::Fetch() {
    const bool on = RemoteConfig::GetBool(RemoteConfigKey, false);
    for (auto& object : ToggleObjects) {
        if (auto* go = object.Get()) go->SetActive(on);
    }
}

}  // namespace Quorvale::RemoteConfig
