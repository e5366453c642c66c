#include "game/foundation/devtools/cheats/CheatButtons.h"

#include "game/economy/chests/ITreasures.h"
#include "game/foundation/core/Providers.h"
#include "game/hub/IHub.h"

namespace {

CheatServices& S() {
    return CheatServices::Current();
}

}  // namespace

bool CheatsAllowed() {
    return S().TestMode && S().TestMode();
}

void GetLoodCheat::OnClick() {
    if (!CheatsAllowed()) return;
    if (S().AddGold) S().AddGold(Gold);
    IHub& hub = providers::Provider<IHub>::Get();
    for (int type = static_cast<int>(ItemType::None) + 1; type < static_cast<int>(ItemType::COUNT);
         ++type) {
        hub.AddHubInventoryItem(static_cast<ItemType>(type), amountInventoryItem,
                                amountInventoryItem);
    }
}

void LevelUpCheatREMOVETHIS::LevelUpCheat() {
    if (!CheatsAllowed() || !S().GainExperience || !S().XpRequiredForLevelUp) return;
    int level = S().Level ? S().Level() : 0;
    S().GainExperience(S().XpRequiredForLevelUp(level + 1));
}

void LevelUpCheatREMOVETHIS::FreeMoney() {
    if (!CheatsAllowed() || !S().SetHardCurrency || !S().HardCurrency) return;
    S().SetHardCurrency(S().HardCurrency() + Gold);
}

void KillAllEnemyShips::KillAll() {
    if (CheatsAllowed() && S().DamageAllEnemies) S().DamageAllEnemies(Damage);
}

void KillAllEnemyShips::KillPlayer() {
    if (CheatsAllowed() && S().DamagePlayer) S().DamagePlayer(Damage);
}

void AddGemsCheat::OnClick() {
    if (CheatsAllowed()) providers::Provider<ITreasures>::Get().AddCollectedGems(Gems);
}
