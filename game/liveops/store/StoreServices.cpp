/*
 * Keeps one shared StoreServices, created on first use, which Set replaces, Reset returns to
 * defaults and Current exposes by reference.
 */
#include "game/liveops/store/StoreServices.h"

#include <utility>

namespace {

StoreServices& Held() {
    static StoreServices services;
    return services;
}

}  // namespace

StoreServices& StoreServices::Current() {
    return Held();
}

void StoreServices::Set(StoreServices services) {
    Held() = std::move(services);
}

void StoreServices::Reset() {
    Held() = {};
}
