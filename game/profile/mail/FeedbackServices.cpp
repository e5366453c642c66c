/*
 * Holds one shared set of replaceable functions and answers each query through the matching
 * function, or through a default when it is empty. Set replaces the whole set, so a function left
 * out of the new one returns to its default.
 */
#include "game/profile/mail/FeedbackServices.h"

#include <utility>

#include "game/profile/save/SaveServices.h"

namespace {

FeedbackServices& Current() {
    // Created on the first call, so it can be used while other statics are still being
    // initialised.
    static FeedbackServices services;
    return services;
}

}  // namespace

void FeedbackServices::Set(FeedbackServices services) {
    Current() = std::move(services);
}
void FeedbackServices::Reset() {
    Current() = FeedbackServices();
}

std::string FeedbackServices::ProductNameOrDefault() {
    return Current().ProductName ? Current().ProductName() : std::string("Saltreign");
}

std::string FeedbackServices::DeviceModelName() {
    return Current().DeviceModel ? Current().DeviceModel() : SaveServices::DeviceModelName();
}

std::string FeedbackServices::AdvertisingIdentifier() {
    return Current().UniqueIdentifier ? Current().UniqueIdentifier()
                                      : SaveServices::UniqueIdentifier();
}

std::string FeedbackServices::PushRegistrationId() {
    return Current().RegistrationId ? Current().RegistrationId() : std::string();
}
