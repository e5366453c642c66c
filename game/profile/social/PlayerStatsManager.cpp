/*
 * Keeps named counters in memory and writes the whole table to the secure preferences after each
 * change made through its methods. The single instance loads the stored table when first asked
 * for. Code that changes Stats directly has to call SaveData itself.
 */
#include "game/profile/social/PlayerStatsManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/social/PlayerStatsUpdater.h"
#include "game/profile/social/SocialStatsManager.h"

namespace Quorvale::SocialPlatforms {
namespace {
// Holds the instance behind a function so that it is created on first use and the registered reset
// can drop it; the next Instance() call then loads again.
std::unique_ptr<PlayerStatsManager>& Slot() {
    static std::unique_ptr<PlayerStatsManager> manager;
    SALTREIGN_RESET_LOCAL(manager, manager.reset());
    return manager;
}
}  // namespace

PlayerStatsManager& PlayerStatsManager::Instance() {
    if (!Slot()) {
        Slot() = std::make_unique<PlayerStatsManager>();
        Slot()->LoadData();
    }
    return *Slot();
}

void PlayerStatsManager::IncrementStat(const std::string& name, std::int64_t amount) {
    Stats[name] += amount;
    SaveData();
}

void PlayerStatsManager::DecrementStat(const std::string& name, std::int64_t amount) {
    Stats[name] -= amount;
    SaveData();
}

void PlayerStatsManager::SetStats(const std::string& name, std::int64_t value) {
    Stats[name] = value;
    SaveData();
}

std::int64_t PlayerStatsManager::GetStat(const std::string& name) const {
    const std::int64_t* value = Stats.Find(name);
    return value ? *value : 0;
}

void PlayerStatsManager::LoadData() {
    const std::string text = SecurePlayerPrefs::GetString(kSaveKey, "");
    // Nothing stored yet, as on a first run: Stats stays as it is and no warning is logged.
    if (text.empty()) return;
    std::string error;
    if (!Stats.FromXmlDocument(text, &error)) {
        engine::Log::Warning(std::string("PlayerStatsManager: the stored ") + kSaveKey +
                             " does not read (" + error + "); keeping the counters read so far");
    }
}

void PlayerStatsManager::SaveData() {
    SecurePlayerPrefs::SetString(kSaveKey, Stats.ToXmlDocument());
}

// The counter is saved first, then the achievement side advances by the same amount.
void PlayerStatsManager::CountStat(const std::string& name, int amount) {
    Instance().IncrementStat(name, amount);
    SocialStatsManager::Instance().IncrementCollection(name, amount);
}

// Moves only when the stored counter does, so seconds not yet added to it are missing.
double PlayerStatsManager::PlayTimeSeconds() {
    return static_cast<double>(Instance().GetStat(PlayerStatsUpdater::Game_Time));
}

}  // namespace Quorvale::SocialPlatforms
