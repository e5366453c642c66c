/*
 * Turns one remote key into a switch that stays on, sharing its state between OnValidate and the
 * answer it requests.
 */
#include "game/liveops/config/RemoteConfigObject.h"

#include "game/liveops/config/RemoteConfig.h"

namespace Quorvale::RemoteConfig {

void RemoteConfigObject::OnValidate(std::function<void(std::int64_t)> callback,
                                    std::function<void()> disabledCallback) {
    if (disabled == 1) {
        if (callback && configValue) callback(*configValue);
        return;
    }
    if (disabled == 0) return;
    // Set before the request, because the answer may arrive inside CheckKeyEnabled and a later
    // assignment would overwrite its 1.
    disabled = 0;
    callback_ = std::move(callback);
    RemoteConfig::CheckKeyEnabled(
        Key,
        [this](std::int64_t value) {
            disabled = 1;
            configValue = value;
            if (callback_) callback_(value);
            Validated();
        },
        Owner);
    if (disabled == 0 && disabledCallback) disabledCallback();
}

}  // namespace Quorvale::RemoteConfig
