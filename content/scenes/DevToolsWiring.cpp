#include "content/scenes/DevToolsWiring.h"

#include <vector>

#include "game/foundation/quality/QualityServices.h"
#include "game/profile/account/Account.h"

#if defined(SALTREIGN_CHEATS)
#include "game/foundation/devtools/cheats/CheatServices.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/liveops/store/IAPManager.h"
#include "game/missions/endless/SettlementFortDefence.h"
#include "game/profile/account/AccountServices.h"
#include "game/profile/account/XpManager.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/factions/NationsManager.h"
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
    using Quorvale::RemoteConfig::RemoteConfig;
    CheatServices s;
    s.TestMode = [] { return IAPManager::TestMode(); };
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
    // The profile's own neighbours, as the level-up reaches them.
    s.IncrementStat = [](const std::string& name, int amount) {
        auto& f = AccountServices::Current().IncrementStat;
        for (int i = 0; f && i < amount; ++i) f(name);
    };
    s.CheckMainQuest = [] {
        if (auto& f = AccountServices::Current().CheckMainQuest) f();
    };
    s.CheckStoryQuest = [] {
        if (auto& f = AccountServices::Current().CheckStoryQuest) f();
    };
    s.SaveStore = [] { SecurePlayerPrefs::Save(); };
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
    WireQuality();
#if defined(SALTREIGN_CHEATS)
    WireCheats();
#endif
}

}  // namespace content
