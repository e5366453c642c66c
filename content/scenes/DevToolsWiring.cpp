#include "content/scenes/DevToolsWiring.h"

#include <vector>

#include "game/profile/account/Account.h"

#if defined(SALTREIGN_CHEATS)
#include "game/economy/gemmine/GemMineCollectedGems.h"
#include "game/foundation/devtools/cheats/CheatServices.h"
#include "game/items/goods/InventoryBehaviour.h"
#include "game/profile/account/AccountServices.h"
#endif

namespace content {

namespace {

#if defined(SALTREIGN_CHEATS)
void WireCheats() {
    CheatServices s;
    s.AddHubInventoryItem = [](ItemType type, int amount, int maxAmount) {
        // The warehouse form: one stack per kind; the slot limit plays no part in it.
        auto& hub = Account::Instance()->HubInventory.HardSetProperty();
        InventoryBehaviour::AddInventoryItem(hub, type, amount, maxAmount, false, 100);
    };
    s.SetTreasureLists = [](const std::vector<int>& ids) {
        auto& collected = Account::Instance()->CollectedTreasures.HardSetProperty();
        auto& active = Account::Instance()->ActiveTreasureMaps.HardSetProperty();
        collected.clear();
        active.clear();
        for (int id : ids) {
            collected.push_back(static_cast<TreasureID>(id));
            active.push_back(static_cast<TreasureID>(id));
        }
    };
    // The profile's own neighbours, as the level-up reaches them.
    s.UpdateHeaderLevel = [](int shown) {
        if (auto& f = AccountServices::Current().UpdateHeaderLevel) f(shown);
    };
    s.AddCollectedGems = [](int gems) {
        Quorvale::GemMine::GemMineCollectedGems::AddCollectedGem(gems);
    };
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
