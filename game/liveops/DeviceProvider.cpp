#include "game/liveops/DeviceProvider.h"

#include "game/liveops/houseads/qv_interstitial.h"
#include "game/liveops/push/FCMBridge.h"

namespace {
// The owner of the identifier handlers: they outlive any one provider.
const char kIdentifierListeners = 0;
}  // namespace

std::string DeviceProvider::DeviceIdentifier() {
    return qv_interstitial::UniqueIdentifier;
}

void DeviceProvider::AddDeviceIdentifierSetHandler(std::function<void()> handler) {
    qv_interstitial::OnUniqueIdentifierSet.Add(&kIdentifierListeners, std::move(handler));
}

std::string DeviceProvider::PushRegistrationId() {
    return FCMBridge::RegistrationId();
}
