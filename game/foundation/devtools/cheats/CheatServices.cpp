/*
 * Holds one shared record, built on first use; Set and Reset assign into it, so references from
 * Current stay valid.
 */
#include "game/foundation/devtools/cheats/CheatServices.h"

#include <utility>

namespace {
CheatServices& Storage() {
    static CheatServices services;
    return services;
}
}  // namespace

CheatServices& CheatServices::Current() {
    return Storage();
}
void CheatServices::Set(CheatServices services) {
    Storage() = std::move(services);
}
void CheatServices::Reset() {
    Storage() = CheatServices();
}
