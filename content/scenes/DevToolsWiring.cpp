#include "content/scenes/DevToolsWiring.h"

#include <vector>

#include "game/profile/account/Account.h"

#if defined(SALTREIGN_CHEATS)
#include "game/foundation/devtools/cheats/CheatServices.h"
#include "game/profile/account/AccountServices.h"
#endif

namespace content {

namespace {

#if defined(SALTREIGN_CHEATS)
void WireCheats() {
    CheatServices s;
    // The profile's own neighbours, as the level-up reaches them.
    CheatServices::Set(std::move(s));
}
#endif

const bool wired = [] {
    WireDevTools();
    return true;
}();

}  // namespace

void WireDevTools() {
#if defined(SALTREIGN_CHEATS)
    WireCheats();
#endif
}

}  // namespace content
