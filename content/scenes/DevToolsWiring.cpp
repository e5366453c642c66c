#include "content/scenes/DevToolsWiring.h"

#include <vector>

#include "game/foundation/quality/QualityServices.h"
#include "game/profile/account/Account.h"

#if defined(SALTREIGN_CHEATS)
#include "game/economy/gemmine/GemMineCollectedGems.h"
#include "game/foundation/devtools/cheats/CheatServices.h"
#include "game/items/goods/InventoryBehaviour.h"
#include "game/profile/account/AccountServices.h"
#include "game/profile/account/XpManager.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#endif

namespace content {

namespace {

void WireQuality() {
    Quorvale::Quality::QualityServices services;
    services.HardMode = [] { return Account::Instance()->HardMode; };
    services.SetHardMode = [](bool value) { Account::Instance()->HardMode = value; };
    Quorvale::Quality::QualityServices::Set(std::move(services));
}

#if defined(SALTREIGN_CHEATS)
void WireCheats() {
    CheatServices s;
    s.Level = [] { return Account::Instance()->Level(); };
    s.SetLevel = [](int level) { Account::Instance()->SetLevel(level); };
    s.HardCurrency = [] { return Account::Instance()->HardCurrency(); };
    s.SetHardCurrency = [](int gold) { Account::Instance()->SetHardCurrency(gold); };
    s.AddGold = [](int gold) { Account::Instance()->HardCurrencyProperty.AddCurrency(gold); };
    s.XpRequiredForLevelUp = [](int level) {
        return Quorvale::Saltreign::XP::XpManager::GetXpRequiredForLevelUp(level);
    };
    s.GainExperience = [](int amount) {
        Account::Instance()->GainExperience(amount, false, false);
    };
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
    s.IncrementStat = [](const std::string& name, int amount) {
        auto& f = AccountServices::Current().IncrementStat;
        for (int i = 0; f && i < amount; ++i) f(name);
    };
    s.SaveStore = [] { SecurePlayerPrefs::Save(); };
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
    WireQuality();
#if defined(SALTREIGN_CHEATS)
    WireCheats();
#endif
}

}  // namespace content
