#include "game/economy/gemmine/GemMineCollectedGems.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StaticAreas.h"
#include "engine/core/StaticState.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace Quorvale::GemMine {

SALTREIGN_RESET_STATIC_IN(Events, GemMineCollectedGems::OnCollectedGemsUpdate,
                          GemMineCollectedGems::ResetForTests());
SALTREIGN_RESET_STATIC_IN(Events, GemMineCollectedGems::OnCollectedRewardsUpdate,
                          GemMineCollectedGems::ResetForTests());

namespace {
const int kStoreListener = 0;

// The counts, read from the store on first use (`_loaded`) and again after each load.
bool _loaded = false;
int _collectedGems = 0;
int _collectedRewards = 0;
SALTREIGN_RESET_STATIC(_loaded, GemMineCollectedGems::ResetForTests());
SALTREIGN_RESET_STATIC(_collectedGems, GemMineCollectedGems::ResetForTests());
SALTREIGN_RESET_STATIC(_collectedRewards, GemMineCollectedGems::ResetForTests());
// The cycle is read from the save store once a run.
SALTREIGN_RESTART_WITH("gem mine", GemMineCollectedGems::ResetForTests());
}  // namespace

void GemMineCollectedGems::EnsureLoaded() {
    if (_loaded) return;
    _loaded = true;
    // A save store read anew (another saved game, or all deleted) is read again at the next
    // use, so that the values kept here never write an old game's totals over it.
    SecurePlayerPrefs::OnDataLoaded.RemoveAll(&kStoreListener);
    SecurePlayerPrefs::OnDataLoaded.Add(&kStoreListener, [] { _loaded = false; });
    _collectedGems = std::max(SecurePlayerPrefs::GetInt(kGemsKey, 0), 0);
    _collectedRewards = SecurePlayerPrefs::GetInt(kRewardsKey, 0);
}

int GemMineCollectedGems::CollectedGems() {
    EnsureLoaded();
    return _collectedGems;
}

void GemMineCollectedGems::SetCollectedGems(int value) {
    EnsureLoaded();
    _collectedGems = std::max(value, 0);
    SecurePlayerPrefs::SetInt(kGemsKey, _collectedGems);
}

int GemMineCollectedGems::CollectedRewards() {
    EnsureLoaded();
    return _collectedRewards;
}

void GemMineCollectedGems::SetCollectedRewards(int value) {
    EnsureLoaded();
    _collectedRewards = value;
    SecurePlayerPrefs::SetInt(kRewardsKey, _collectedRewards);
}

void GemMineCollectedGems::AddCollectedGem(int amount) {
    SetCollectedGems(CollectedGems() + amount);
    OnCollectedGemsUpdate.Invoke();
}

void GemMineCollectedGems::SubtractCollectedGem(int amount) {
    SetCollectedGems(CollectedGems() - amount);
    OnCollectedGemsUpdate.Invoke();
}

void GemMineCollectedGems::AddCollectedReward(int amount) {
    SetCollectedRewards(CollectedRewards() + amount);
    OnCollectedRewardsUpdate.Invoke();
}

int GemMineCollectedGems::GetRequiredGems(int index) {
    return std::max(index, 0) * 35 + 40;
}

int GemMineCollectedGems::GetNextRequiredGems(int gemValue) {
    const int cap = GetRequiredGems(3);
    const int index = static_cast<int>(std::ceil((static_cast<double>(gemValue) - 40.0) / 35.0));
    const int b = std::min(GetRequiredGems(index), cap);
    return gemValue == b ? std::min(GetRequiredGems(index + 1), cap) : b;
}

void GemMineCollectedGems::ResetForTests() {
    _loaded = false;
    SecurePlayerPrefs::OnDataLoaded.RemoveAll(&kStoreListener);
    _collectedGems = 0;
    _collectedRewards = 0;
    OnCollectedGemsUpdate.Clear();
    OnCollectedRewardsUpdate.Clear();
}

}  // namespace Quorvale::GemMine
