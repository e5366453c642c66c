/*
 * Holds the one set of services for the whole process; Set and Reset assign into it, so references
 * from Current stay valid.
 */
#include "game/profile/save/SaveServices.h"

#include <utility>

namespace {

SaveServices& Storage() {
    static SaveServices services;
    return services;
}

}  // namespace

SaveServices& SaveServices::Current() {
    return Storage();
}

void SaveServices::Set(SaveServices services) {
    Storage() = std::move(services);
}

void SaveServices::Reset() {
    Storage() = SaveServices{};
}
