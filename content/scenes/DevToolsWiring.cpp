#include "content/scenes/DevToolsWiring.h"

#include <vector>

#include "game/profile/account/Account.h"

#if defined(SALTREIGN_CHEATS)
#include "game/economy/gemmine/GemMineCollectedGems.h"
#include "game/foundation/devtools/cheats/CheatServices.h"
#include "game/items/goods/InventoryBehaviour.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/liveops/store/IAPManager.h"
#include "game/missions/endless/SettlementFortDefence.h"
#include "game/profile/account/AccountServices.h"
#include "game/quests/factions/NationsManager.h"
#endif

namespace content {

namespace {

#if defined(SALTREIGN_CHEATS)
void WireCheats() {
    using Quorvale::RemoteConfig::RemoteConfig;
    CheatServices s;
    s.TestMode = [] { return IAPManager::TestMode(); };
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
    s.CheckMainQuest = [] {
        if (auto& f = AccountServices::Current().CheckMainQuest) f();
    };
    s.CheckStoryQuest = [] {
        if (auto& f = AccountServices::Current().CheckStoryQuest) f();
    };
    s.AddCollectedGems = [](int gems) {
        Quorvale::GemMine::GemMineCollectedGems::AddCollectedGem(gems);
    };
    s.AddAffinity = [](Factions faction, float amount) {
        Quorvale::Quests::NationsManager::AddAffinity(faction, amount);
    };
    s.SaveAffinities = [] { Quorvale::Quests::NationsManager::Save(); };
    s.RemoteConfigKeys = [] {
        std::vector<std::string> keys;
        for (const auto& entry : RemoteConfig::Keys()) keys.emplace_back(entry.key);
        return keys;
    };
    s.RemoteConfigGetString = [](const std::string& key, const std::string& defaultValue) {
        return RemoteConfig::GetString(key, defaultValue);
    };
    s.RemoteConfigSetKeyCheat = [](const std::string& key, const std::string& value) {
        RemoteConfig::SetKeyCheat(key, value);
    };
    // During an endless wave the mission cheat only ends the wave.
    s.FinishEndlessWave = [] {
        EndlessManager* mode = EndlessManager::Instance();
        if (!mode || dynamic_cast<SettlementFortDefence*>(mode)) return false;
        mode->WaveFinished();
        return true;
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
