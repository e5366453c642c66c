/*
 * Keeps one shared EndScreenServices, built on first use; Set and Reset assign into it, so
 * references from Current() stay valid.
 */
#include "game/missions/end/EndScreenServices.h"

#include <utility>

namespace {
EndScreenServices& Storage() {
    static EndScreenServices services;
    return services;
}
}  // namespace

EndScreenServices& EndScreenServices::Current() {
    return Storage();
}

void EndScreenServices::Set(EndScreenServices services) {
    Storage() = std::move(services);
}

void EndScreenServices::Reset() {
    Storage() = EndScreenServices();
}
