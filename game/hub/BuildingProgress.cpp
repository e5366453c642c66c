/*
 * Tracks each building's level and timed upgrade, with one progress object per data asset. Records
 * are read from the player prefs on first need, and CheckUpgrade turns a due upgrade into a level.
 * No timer runs here: queries compare the stored start tick plus build time with Now(). Changes
 * are written back by Save, which also tells the listeners.
 */
#include "game/hub/BuildingProgress.h"

#include <algorithm>

#include "engine/core/StaticState.h"
#include "engine/core/TimeSpan.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/time/ProtectedTime.h"

namespace Quorvale::Hub {

SALTREIGN_RESET_STATIC_IN(Events, BuildingProgress::OnGlobalUpgraded,
                          BuildingProgress::OnGlobalUpgraded.Clear());

namespace {
// Every building's progress made this run, by its record; the injected clock, if any.
std::map<const MenuBaseData*, std::unique_ptr<BuildingProgress>> _all;
BuildingProgress::Clock _clock;
SALTREIGN_RESET_STATIC(_all, _all.clear());
SALTREIGN_RESET_STATIC(_clock, _clock = nullptr);
}  // namespace

using Quorvale::Serialize::SerializeToString;

BuildingProgress& BuildingProgress::Of(const std::shared_ptr<MenuBaseData>& data) {
    // The key is the raw address. The progress object shares ownership of the asset, so that
    // address cannot be reused while the entry exists.
    auto& slot = _all[data.get()];
    if (!slot) slot = std::make_unique<BuildingProgress>(data);
    return *slot;
}

std::int64_t BuildingProgress::Now() {
    if (_clock) return _clock();
    return Quorvale::TimeTools::ProtectedTime::GetUTCTime().Ticks();
}

void BuildingProgress::SetClock(Clock clock) {
    _clock = std::move(clock);
}

std::shared_ptr<MenuSaveData> BuildingProgress::ReadStored() const {
    const std::string text = SecurePlayerPrefs::GetString(_data->SaveId(), "");
    auto record = SerializeToString::XmlDeserializeFromString<MenuSaveData>(text);
    // Empty or unreadable text gives a fresh record at level 0 with no upgrade, so callers never
    // receive null.
    return record ? record : std::make_shared<MenuSaveData>();
}

void BuildingProgress::EnsureLoaded() {
    if (!_saveData) Load();
}

void BuildingProgress::Load() {
    // A due upgrade is completed and saved first, so the read below already sees the new level.
    CheckUpgrade(false);
    _saveData = ReadStored();
    OnUpdateEvent();
}

void BuildingProgress::Save() {
    if (!_saveData) return;
    SecurePlayerPrefs::SetString(_data->SaveId(),
                                 SerializeToString::XmlSerializeToString(*_saveData));
    OnUpdateEvent();
}

int BuildingProgress::GetLevel() {
    EnsureLoaded();
    return _saveData->Level;
}

int BuildingProgress::GetBuildTimeMax(int level) {
    EnsureLoaded();
    const auto& times = _data->BuildTimeInSeconds;
    // With times {10, 20}, level 2 reads 20, level 3 gives 0, and level -1 is raised to index 0.
    if (!times.empty() && level - 1 < static_cast<int>(times.size()))
        return times[static_cast<std::size_t>(std::max(level - 1, 0))];
    return 0;
}

std::int64_t BuildingProgress::GetCurrentBuildTime() {
    CheckUpgrade(false);
    const std::int64_t now = Now();
    const std::int64_t d = BuildTicks(_saveData->NextUpgradeLevel);
    if (_saveData->NextUpgradeLevel == -1 || now >= _saveData->UpgradeTime + d) return 0;
    return std::max<std::int64_t>(_saveData->UpgradeTime + d - now, 0);
}

float BuildingProgress::GetCurrentBuildTime01(bool invert) {
    EnsureLoaded();
    const std::int64_t now = Now();
    const std::int64_t d = BuildTicks(_saveData->NextUpgradeLevel);
    // The d <= 0 test keeps the division below from dividing by zero. With 4 of 10 seconds gone, r
    // is 0.6: inverted gives 0.6, otherwise 0.4.
    if (_saveData->NextUpgradeLevel == -1 || now >= _saveData->UpgradeTime + d || d <= 0)
        return 0.0f;
    const float r = static_cast<float>(static_cast<double>(_saveData->UpgradeTime + d - now) /
                                       static_cast<double>(d));
    return invert ? r : 1.0f - r;
}

float BuildingProgress::GetLevel01() {
    EnsureLoaded();
    const int n = static_cast<int>(_data->ShopUpgrades.size());
    if (n <= 1) return 0.0f;
    return static_cast<float>(_saveData->Level) / static_cast<float>(n - 1);
}

void BuildingProgress::UpgradeShop() {
    OnUpgradeStarted.Invoke(true);
    // Finishes an earlier upgrade that is due, so the target is counted from the level really
    // reached.
    CheckUpgrade(false);
    const int n = static_cast<int>(_data->ShopUpgrades.size());
    const int target = std::clamp(_saveData->Level + 1, 0, std::max(n - 1, 0));
    _saveData->NextUpgradeLevel = target;
    // A start time of 0 marks an upgrade without build time, which the next CheckUpgrade completes
    // at once.
    _saveData->UpgradeTime = GetBuildTimeMax(target) != 0 ? Now() : 0;
    CheckUpgrade(false);
    OnGlobalUpgraded.Invoke(_data.get(), target);
    Save();
}

bool BuildingProgress::UpgradeActive() {
    if (!_saveData) return false;
    CheckUpgrade(false);
    return _saveData->NextUpgradeLevel != -1;
}

void BuildingProgress::CheckUpgrade(bool skipTimer) {
    // Read directly, not through Load(), which calls this method first. BuildTicks also needs the
    // record in place.
    if (!_saveData) _saveData = ReadStored();
    const std::int64_t d = BuildTicks(_saveData->NextUpgradeLevel);
    const std::int64_t now = Now();
    if (!skipTimer) {
        if (_saveData->NextUpgradeLevel == -1) return;
        if (_saveData->UpgradeTime != 0 && now < _saveData->UpgradeTime + d) return;
    }
    _saveData->UpgradeTime = 0;
    if (_saveData->NextUpgradeLevel != -1) _saveData->Level = _saveData->NextUpgradeLevel;
    // Cleared before the events, so a handler that queries the progress finds no upgrade left to
    // complete again.
    _saveData->NextUpgradeLevel = -1;
    OnUpgrade.Invoke();
    OnUpdateEvent();
    Save();
}

std::shared_ptr<ShopUpgrade> BuildingProgress::GetCurrentShopUpgrade() {
    if (_data->ShopUpgrades.empty()) return nullptr;
    return _data->ShopUpgrades[static_cast<std::size_t>(_data->ClampLevel(GetLevel()))];
}

}  // namespace Quorvale::Hub
