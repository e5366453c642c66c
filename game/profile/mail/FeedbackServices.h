#pragma once

#include <functional>
#include <string>

// What the feedback forms need of the rest of the game: the product name, the device model, the
// device's advertising identifier and the push registration id. Pieces left empty fall back to
// the defaults (the save store's device services; no registration id until push is set up).
struct FeedbackServices {
    std::function<std::string()> ProductName;
    std::function<std::string()> DeviceModel;
    std::function<std::string()> UniqueIdentifier;
    std::function<std::string()> RegistrationId;

    static void Set(FeedbackServices services);
    static void Reset();

    static std::string ProductNameOrDefault();
    static std::string DeviceModelName();
    static std::string AdvertisingIdentifier();
    static std::string PushRegistrationId();
};
