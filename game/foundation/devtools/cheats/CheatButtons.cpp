/*
 * Turns button clicks into calls on the profile, hub, battle and treasure services. Each operation
 * first asks CheatsAllowed, which reads the shop's test mode afresh, so a change of mode takes
 * effect at the next click.
 */
#include "game/foundation/devtools/cheats/CheatButtons.h"

#include "game/economy/api/ITreasures.h"
#include "game/foundation/core/Providers.h"
#include "game/hub/api/IHub.h"
#include "game/liveops/api/IShop.h"
#include "game/missions/api/IBattle.h"
#include "game/profile/api/IProfile.h"

bool CheatsAllowed() {
    return providers::Provider<IShop>::Get().TestMode();
}

void GetLoodCheat::OnClick() {
    if (!CheatsAllowed()) return;
    providers::Provider<IProfile>::Get().AddGold(Gold);
    IHub& hub = providers::Provider<IHub>::Get();
    // Starts just past None and stops before COUNT, so the ItemType values between them must be
    // contiguous.
    for (int type = static_cast<int>(ItemType::None) + 1; type < static_cast<int>(ItemType::COUNT);
         ++type) {
        hub.AddHubInventoryItem(static_cast<ItemType>(type), amountInventoryItem,
                                amountInventoryItem);
    }
}

void LevelUpCheatREMOVETHIS::LevelUpCheat() {
    if (!CheatsAllowed()) return;
    IProfile& profile = providers::Provider<IProfile>::Get();
    // At level 4 the curve is asked about level 5.
    profile.GainExperience(profile.XpRequiredForLevelUp(profile.Level() + 1));
}

void LevelUpCheatREMOVETHIS::FreeMoney() {
    if (!CheatsAllowed()) return;
    IProfile& profile = providers::Provider<IProfile>::Get();
    // The Gold constant is added to the hard-currency balance here: 50 becomes 10000050.
    profile.SetHardCurrency(profile.HardCurrency() + Gold);
}

void KillAllEnemyShips::KillAll() {
    if (CheatsAllowed()) providers::Provider<IBattle>::Get().DamageAllEnemies(Damage);
}

void KillAllEnemyShips::KillPlayer() {
    if (CheatsAllowed()) providers::Provider<IBattle>::Get().DamagePlayer(Damage);
}

void AddGemsCheat::OnClick() {
    if (CheatsAllowed()) providers::Provider<ITreasures>::Get().AddCollectedGems(Gems);
}
